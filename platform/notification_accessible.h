// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class TNotification;

// What screen readers see of a TNotification: a notification, its message in a label inside.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(TNotification* notification);

    // The accessibility factory (see QAccessible::installFactory): this interface for a
    // TNotification, nothing for any other object.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};
