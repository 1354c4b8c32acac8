// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// What one error box looked like when it was up.
struct ShownBox
{
    QString title;
    QString text;
    Qt::TextFormat textFormat;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;
};

// While it exists, records and closes (with its OK button) every message box that comes up,
// so a test can run code that opens a modal box and look at the box afterwards.
class ErrorBoxes : public QObject
{
public:
    ErrorBoxes()
    {
        connect(&timer_, &QTimer::timeout, this, &ErrorBoxes::CloseVisible);
        timer_.start(5);
    }

    const QList<ShownBox>& Shown() const { return shown_; }

private:
    void CloseVisible()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible())
                continue;
            shown_.append({box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->standardButtons(),
                           box->buttons().size()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
    }

    QTimer timer_;
    QList<ShownBox> shown_;
};
