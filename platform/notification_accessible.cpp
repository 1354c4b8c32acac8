// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notification_accessible.h"

#include "platform/notification.h"

// The Notification role passed to the base is what makes screen readers treat the widget as a
// notification.
NotificationAccessible::NotificationAccessible(TNotification* notification)
    : QAccessibleWidget(notification, QAccessible::Notification)
{
}

QAccessibleInterface* NotificationAccessible::Create(const QString& /*className*/, QObject* object)
{
    // Returning null for any other object leaves Qt to look to its other factories.
    if (auto* notification = qobject_cast<TNotification*>(object))
        return new NotificationAccessible(notification);
    return nullptr;
}
