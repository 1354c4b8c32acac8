// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/desktop/wayland_configure_log.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

// The log as Qt 6.4 to 6.6's Wayland client writes it, played here by the test under Qt's own
// category; the log reads it whatever the process does with its messages meanwhile.
namespace {

Q_LOGGING_CATEGORY(waylandClient, "qt.qpa.wayland")

QStringList seen;
QtMessageHandler handedTo = nullptr;

// A handler installed after the log's, which keeps every message to itself.
void keeping(QtMsgType, const QMessageLogContext&, const QString& message)
{
    seen << message;
}

// One that hands each message on to the handler it was installed over.
void handing(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    seen << message;
    handedTo(type, context, message);
}

void received(int width, int height, const char* states = "WindowActive")
{
    qCDebug(waylandClient).nospace() << "Received xdg_toplevel.configure with QSize(" << width << ", " << height
                                     << ") and QFlags<Qt::WindowState>(" << states << ")";
}

void applied(int width, int height)
{
    qCDebug(waylandClient).nospace() << "Applied pending xdg_toplevel configure event: QSize(" << width << ", "
                                     << height << ") QFlags<Qt::WindowState>(WindowActive)";
}

// The event loop wakes, as it does before Qt reads the compositor's events.
void wake()
{
    bool ran = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(ran);
}

}  // namespace

class WaylandConfigureLogTest : public QObject
{
    Q_OBJECT

private slots:
    // Each applied configure is taken once, by the first window to ask before the event loop
    // goes on; one none took is told of as unclaimed.
    void AppliedConfigureIsTakenOnceOrToldOfAsUnclaimed()
    {
        WaylandConfigureLog* log = WaylandConfigureLog::Instance();
        QSignalSpy unclaimed(log, &WaylandConfigureLog::Unclaimed);
        applied(800, 600);
        QCOMPARE(log->TakeApplied(), std::optional<QSize>(QSize(800, 600)));
        QCOMPARE(log->TakeApplied(), std::nullopt);
        applied(0, 0);
        QTRY_COMPARE(unclaimed.count(), 1);
        QCOMPARE(log->TakeApplied(), std::nullopt);
    }

    // A configure tells its window geometry and whether it leaves the window in the normal state.
    void ConfigureTellsItsSizeAndState_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("normal");
        QTest::newRow("normal") << QSize(489, 379) << QStringLiteral("WindowActive") << true;
        QTest::newRow("no state") << QSize(0, 0) << QString() << true;
        QTest::newRow("maximised") << QSize(1024, 768) << QStringLiteral("WindowMaximized|WindowActive") << false;
        QTest::newRow("full screen") << QSize(1024, 768) << QStringLiteral("WindowFullScreen") << false;
    }

    void ConfigureTellsItsSizeAndState()
    {
        QFETCH(QSize, size);
        QFETCH(QString, states);
        QFETCH(bool, normal);
        QSignalSpy configures(WaylandConfigureLog::Instance(), &WaylandConfigureLog::Received);
        received(size.width(), size.height(), qPrintable(states));
        QCOMPARE(configures.count(), 1);
        QCOMPARE(configures.first().at(0).toSize(), size);
        QCOMPARE(configures.first().at(1).toBool(), normal);
    }

    // A handler installed after the log's, whether it keeps messages to itself or hands them
    // on, leaves the log reading its lines once the event loop has woken; every other message
    // reaches it once, and the log's own lines reach it only where the logging rules ask.
    void LinesAreReadWhateverHandlerIsInstalledAfterTheLog_data()
    {
        QTest::addColumn<bool>("handsOn");
        QTest::newRow("a handler that keeps messages") << false;
        QTest::newRow("a handler that hands them on") << true;
    }

    void LinesAreReadWhateverHandlerIsInstalledAfterTheLog()
    {
        QFETCH(bool, handsOn);
        WaylandConfigureLog* log = WaylandConfigureLog::Instance();
        QSignalSpy configures(log, &WaylandConfigureLog::Received);
        seen.clear();
        handedTo = qInstallMessageHandler(handsOn ? handing : keeping);
        wake();
        received(1276, 774);
        qInfo("not the log's");
        const QtMessageHandler mine = qInstallMessageHandler(handedTo);
        QVERIFY(mine != keeping && mine != handing);  // the log went back on top
        wake();
        QCOMPARE(configures.count(), 1);
        QCOMPARE(configures.first().first().toSize(), QSize(1276, 774));
        QCOMPARE(seen, QStringList{QStringLiteral("not the log's")});
    }
};

PLATFORM_TEST_MAIN(WaylandConfigureLogTest)
#include "wayland_configure_log_test.moc"
