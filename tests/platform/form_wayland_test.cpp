// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_main.h"

#include "platform/form.h"
#include "platform/desktop/wayland_configure_log.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The form as a client of a real compositor (under_weston.py runs it in one), with the client
// and the workaround the running Qt gets. A compositor that maximises or makes a window full
// screen ends a client whose frame has another size than it configured: the window taking the
// size exactly is what keeps this test running.
namespace {

constexpr QSize designed(483, 346);

class LaidOutForm : public TForm
{
public:
    LaidOutForm()
    {
        resize(designed);
        Loaded();
    }
};

bool declaredFixed(const QWindow* window)
{
    return window->minimumSize() == designed && window->maximumSize() == designed;
}

}  // namespace

class FormOnWaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    // The compositor's desktop shell: the state the window asks for, granted at the size the
    // compositor chooses, and left again for the designed size.
    void StateGrantedIsTakenAndLeftForTheDesignedSize_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void StateGrantedIsTakenAndLeftForTheDesignedSize()
    {
        QFETCH(Qt::WindowState, state);
        LaidOutForm form;
        QWindow* window = form.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(form.size(), designed);
        QVERIFY(declaredFixed(window));

        // Asked through the widget, as the program asks: a state asked of the platform window
        // alone is what Qt's own title bar does, which the window undoes.
        form.setWindowState(state);
        // The state comes back only with the compositor's configure.
        QTRY_COMPARE(window->windowState(), state);
        QTRY_VERIFY(form.size() != designed);
        if (state == Qt::WindowFullScreen)
            QCOMPARE(form.size(), window->screen()->size());
        QVERIFY(form.size().width() > designed.width() && form.size().height() > designed.height());

        form.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
        QTRY_COMPARE(form.size(), designed);
        QTRY_VERIFY(declaredFixed(window));
        // Still a client: a round trip to the compositor after all that.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Leaks on purpose while Qt takes a window's first configure, inside libwayland's dispatch of
    // the compositor's event: run alone by a test that passes only on the leak checker's report
    // of it, so that what the checks leave out of Qt's own leaves nothing of ours out. The
    // configure log is made here on any Qt: its line is written from inside that dispatch.
    void LeakWhileAConfigureIsReceived()
    {
        int received = 0;
        QObject context;
        connect(WaylandConfigureLog::Instance(), &WaylandConfigureLog::Received, &context, [&received] {
            if (received++ == 0) {
                QSize* volatile lost = new QSize(designed);
                static_cast<void>(lost);
            }
        });
        LaidOutForm form;
        QTRY_VERIFY(received > 0);
    }

    // A shell that makes every window full screen from its first configure on.
    void FirstConfigureIsTaken()
    {
        LaidOutForm form;
        QWindow* window = form.windowHandle();
        QTRY_COMPARE(window->windowState(), Qt::WindowFullScreen);
        QTRY_COMPARE(form.size(), window->screen()->size());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
};

PLATFORM_TEST_MAIN(FormOnWaylandTest)
#include "form_wayland_test.moc"
