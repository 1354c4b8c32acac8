// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/notification.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

namespace {

// The message as screen readers find it: the text of the notification's one label, shown with it.
QString Message(QAccessibleInterface* notification)
{
    if (notification->childCount() != 1)
        return QStringLiteral("%1 children").arg(notification->childCount());
    QAccessibleInterface* label = notification->child(0);
    if (label->role() != QAccessible::StaticText || label->state().invisible)
        return QStringLiteral("no label showing");
    return label->text(QAccessible::Name);
}

// Screen readers learn of a notification as it is shown (Qt tells them of each show of a hidden
// widget) and then read it: every show, with the message then.
class ShowRecorder : public QObject
{
public:
    explicit ShowRecorder(QWidget* watched)
    {
        watched->installEventFilter(this);
    }

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown << Message(QAccessible::queryAccessibleInterface(watched));
        return false;
    }
};

}  // namespace

class NotificationTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryMessageIsShownAnewAsANotification()
    {
        QWidget window;
        auto* notification = new TNotification(&window);
        ShowRecorder recorder(notification);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(recorder.shown, QStringList());   // nothing to say yet
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notification);
        QVERIFY(reader->state().invisible);

        for (const QString& message : {QStringLiteral("Первое"), QStringLiteral("Первое"), QStringLiteral("Второе")})
            notification->Notify(message);
        QCOMPARE(recorder.shown, (QStringList{"Первое", "Первое", "Второе"}));
        QCOMPARE(reader->role(), QAccessible::Notification);
        // A reader skips a label that repeats the notification's name: braille would show nothing.
        QCOMPARE(reader->text(QAccessible::Name), QString());
        QCOMPARE(Message(reader), QStringLiteral("Второе"));
        QVERIFY(!reader->state().invisible);
    }

    void ItLeavesTheWindowsLookAsItWas()
    {
        QWidget window;
        window.resize(80, 40);
        window.setPalette(QPalette(Qt::darkBlue));
        window.setAutoFillBackground(true);
        auto* notification = new TNotification(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        notification->Notify(QStringLiteral("Сообщение"));
        QVERIFY(notification->isVisible());
        QCOMPARE(window.grab().toImage(), before);
    }

    void ItNeverTakesTheFocus()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* notification = new TNotification(&window);
        notification->Notify(QStringLiteral("Сообщение"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);   // the field is the only stop for Tab
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(!QAccessible::queryAccessibleInterface(notification)->state().focusable);
    }
};

PLATFORM_TEST_MAIN(NotificationTest)
#include "notification_test.moc"
