// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notification.h"

#include <QLabel>

TNotification::TNotification(QWidget* parent)
    : QWidget(parent)
    , message_(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    message_->setTextFormat(Qt::PlainText);
    message_->setFixedSize(0, 0);
    setFixedSize(0, 0);
    hide();
}

// Screen readers learn of a notification from its being shown; one that is already showing
// says nothing more, so it is hidden first.
void TNotification::Notify(const QString& text)
{
    hide();
    message_->setText(text);
    show();
}
