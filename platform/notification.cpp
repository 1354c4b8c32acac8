#include "platform/notification.h"

#include "platform/notification_accessible.h"

#include <QAccessible>

TNotification::TNotification(QWidget* parent)
    : QWidget(parent)
{
    // Qt keeps one factory however often it is installed.
    QAccessible::installFactory(&NotificationAccessible::Create);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
}

// Screen readers learn of a notification from its being shown; one that is already showing
// says nothing more, so it is hidden first.
void TNotification::Notify(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}
