// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bare_window.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The program's window, border band included.
constexpr QSize programWindowSize(483, 346);

}  // namespace

// Both children take this window as parent, so Qt deletes them with it; Combo and Label hand out
// those pointers without passing ownership.
BareWindow::BareWindow(QWidget* parent)
    : QWidget(parent)
    , combo_(new QComboBox(this))
    , label_(new QLabel(this))
{
    // The start-up baseline's FirstPaintReport looks for exactly this name, so renaming it means
    // its first paint is never reported.
    setObjectName(QStringLiteral("Bare_window"));
    setFixedSize(programWindowSize);
    combo_->setEditable(true);
    combo_->addItems({QStringLiteral("Весна"), QStringLiteral("Лето"), QStringLiteral("Осень"), QStringLiteral("Зима")});
    combo_->setGeometry(8, 8, 109, 21);
    label_->setText(QStringLiteral("Прогноз"));
    label_->move(216, 8);
}

QComboBox* BareWindow::Combo() const
{
    return combo_;
}

QLabel* BareWindow::Label() const
{
    return label_;
}
