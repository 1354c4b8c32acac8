// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A message for screen readers alone: a widget that takes no room, paints nothing, never takes
// the focus and is no stop for Tab, which screen readers see as a notification. Screen readers
// speak a notification when it appears, wherever the focus is, so each message shows it anew.
//
// The message is the text of a label inside the notification, as desktop notifications carry
// their body: a braille display shows a notification's labels, not its name, and a screen reader
// would skip a label that only repeats the name, so the notification itself has none. Screen
// readers see it as a notification through NotificationAccessible, which the application installs.
class TNotification : public QWidget
{
    Q_OBJECT

public:
    explicit TNotification(QWidget* parent = nullptr);

    // Gives screen readers text as a newly shown notification. Every call is news, the same text
    // again included: whoever calls decides what is worth saying.
    void Notify(const QString& text);

private:
    QLabel* message_ = nullptr;
};
