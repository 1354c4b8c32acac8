// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr QSize designed(483, 346);

// A form as the program's window builds itself: the stored layout sizes it, then Loaded().
class LaidOutForm : public TForm
{
public:
    explicit LaidOutForm(FixedWindowSize::Client client = FixedWindowSize::RunningClient())
        : TForm(nullptr, client)
    {
        resize(designed);
        Loaded();
    }
};

bool declaredFixed(const QWindow* window)
{
    return window->minimumSize() == designed && window->maximumSize() == designed;
}

// What the platform does with a request of the compositor's: a state, and a size where it is
// given (as a tile's is); none where the state leaves the size to the platform. A state the
// compositor sets reaches the window with Qt's own state event, as the offscreen platform's does,
// and the widget's state with it: it is set through the widget here, as the title bar never does.
void impose(QWidget* form, Qt::WindowState state, QSize size)
{
    if (form->windowState() != state)
        form->setWindowState(state);
    if (size.isValid())
        form->windowHandle()->resize(size);
}

// Counts the state events Qt sends a window: one for each configure it applies on Wayland.
class StateEvents : public QObject
{
public:
    explicit StateEvents(QWindow* window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            ++count;
        return false;
    }

    int count = 0;
};

// Returns once what is queued now has run (the window code's calls after Qt's steps).
void runQueued()
{
    bool ran = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(ran);
}

// A form whose stored layout writes the Russian letter er as the Latin p, as the program's does,
// in a caption, a selector's items and field, and a text box.
class FormWithStoredTexts : public TForm
{
public:
    FormWithStoredTexts()
    {
        caption = new TLabel(this);
        caption->setText(QStringLiteral("ВЕТЕP pH:"));
        combo = new TComboBox(this);
        combo->addItems({QStringLiteral("Хоpошая"), QStringLiteral("pH")});
        combo->setText(QStringLiteral("Быстpо"));
        caption->setBuddy(combo);
        memo = new TMemo(this);
        memo->setLines(QStringLiteral("баpометp\n<<Беpёзовая pоща>>\n"));
        Loaded();
    }

    TLabel* caption = nullptr;
    TComboBox* combo = nullptr;
    TMemo* memo = nullptr;
};

QString AccessibleText(QWidget* widget, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

}  // namespace

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void LoadedShowsTheWindowAtAFixedSizeWithoutMaximise()
    {
        LaidOutForm form;
        QVERIFY(form.isVisible());
        form.resize(800, 600);
        QCOMPARE(form.size(), designed);
        QVERIFY(declaredFixed(form.windowHandle()));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.isWindow());
    }

    // Qt's Wayland client from 6.7 on, played here by the test: it takes any size configured and
    // tells the window of each configure's states with a state event, which the offscreen
    // platform sends as well. The fixed size stays declared throughout: Qt 6.8 would resize the
    // window into any limits changed meanwhile. Back in the normal state, the designed size is
    // taken whatever size came with the way back; a tile in the normal state is kept.
    void ImposedSizeIsTakenAndTheDesignedOneAfterMaximisedOrFullScreen_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QSize>("size");  // none: the platform's size for the state
        QTest::addColumn<QSize>("back");  // what Qt makes of the configure that undoes it
        // GNOME Shell 48 configures the designed size on the way back, which Qt takes as the
        // size with its title bar; Qt 6.11 takes its normal size for the window with its frame.
        const QSize withoutTitleBar(483, 346 - 40), withFrame(483 + 2, 346 + 40 + 1);
        QTest::newRow("maximised, back without the title bar") << Qt::WindowMaximized << QSize() << withoutTitleBar;
        QTest::newRow("full screen, back without the title bar") << Qt::WindowFullScreen << QSize() << withoutTitleBar;
        QTest::newRow("full screen, back with the frame") << Qt::WindowFullScreen << QSize() << withFrame;
        QTest::newRow("a tile, kept in the normal state") << Qt::WindowNoState << QSize(1276, 774) << QSize();
        QTest::newRow("a tile smaller than the layout, kept") << Qt::WindowNoState << QSize(1276, 241) << QSize();
    }

    void ImposedSizeIsTakenAndTheDesignedOneAfterMaximisedOrFullScreen()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(QSize, size);
        QFETCH(QSize, back);
        LaidOutForm form(FixedWindowSize::Client::TakesAnySize);
        QWindow* window = form.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        StateEvents events(window);
        impose(&form, state, size);
        if (state != Qt::WindowNoState)
            QTRY_COMPARE(events.count, 1);
        QTRY_VERIFY(form.size() != designed);
        if (size.isValid())
            QCOMPARE(form.size(), size);
        QVERIFY(declaredFixed(window));

        if (!back.isValid()) {
            // Kept through what the window code queued meanwhile.
            runQueued();
            QCOMPARE(form.size(), size);
            return;
        }
        impose(&form, Qt::WindowNoState, back);
        QTRY_COMPARE(events.count, 2);
        QTRY_COMPARE(form.size(), designed);
        QCOMPARE(window->windowState(), Qt::WindowNoState);
        QVERIFY(declaredFixed(window));
    }

    // Qt's own title bar asks for maximised through the window, with no state event, and the
    // compositor grants it (the offscreen platform does at once); the program undoes it when
    // it hears of the grant. One the program asks for through the widget stays.
    void TitleBarMaximiseIsUndone_data()
    {
        QTest::addColumn<FixedWindowSize::Client>("client");
        QTest::newRow("Qt 6.7 on") << FixedWindowSize::Client::TakesAnySize;
        QTest::newRow("Qt 6.4 to 6.6") << FixedWindowSize::Client::HeldToLimits;
    }

    void TitleBarMaximiseIsUndone()
    {
        QFETCH(FixedWindowSize::Client, client);
        LaidOutForm form(client);
        QWindow* window = form.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        StateEvents events(window);
        QSignalSpy states(window, &QWindow::windowStateChanged);
        window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        QCOMPARE(states.count(), 1);
        QCOMPARE(events.count, 0);
        QTRY_VERIFY(events.count >= 1);  // the grant
        QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
        QTRY_COMPARE(form.size(), designed);
        QVERIFY(declaredFixed(window));

        form.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(events.count, 3);  // the undo's, and this one's
        runQueued();
        QCOMPARE(window->windowState(), Qt::WindowMaximized);
    }

    // Qt's Wayland client before 6.7, played here by the test: it holds the window inside its
    // limits as it applies a configure, and tells of the configure first and of its being
    // applied after. A configure that brings a new size must find the limits lifted; the next
    // that brings the window back (its designed size, or the size left to the program in the
    // normal state) must see them declared again before the window draws.
    void ConfiguredSizeIsTakenAndTheFixedSizeDeclaredAgainAfterIt_data()
    {
        QTest::addColumn<QSize>("superseded");  // configured before the size, never applied
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QSize>("size");        // none: the platform's size for the state
        QTest::addColumn<QSize>("back");        // the configure that undoes it
        const QSize none, leftToProgram(0, 0);
        QTest::newRow("a tile") << none << Qt::WindowNoState << QSize(1276, 774) << designed;
        QTest::newRow("a tile smaller than the layout") << none << Qt::WindowNoState << QSize(1276, 241) << designed;
        QTest::newRow("a tile as wide as the layout") << none << Qt::WindowNoState << QSize(483, 241) << designed;
        QTest::newRow("a resize command") << none << Qt::WindowNoState << QSize(300, 200) << designed;
        QTest::newRow("maximised") << none << Qt::WindowMaximized << none << leftToProgram;
        QTest::newRow("full screen") << none << Qt::WindowFullScreen << none << leftToProgram;
        // Qt keeps the size a drag of the frame left when the compositor leaves it to the program.
        QTest::newRow("a frame drag") << none << Qt::WindowNoState << QSize(600, 400) << leftToProgram;
        // The window never leaves its size, so only an expose follows the configure.
        QTest::newRow("a new size superseded by the designed one")
            << QSize(800, 600) << Qt::WindowNoState << designed << none;
    }

    void ConfiguredSizeIsTakenAndTheFixedSizeDeclaredAgainAfterIt()
    {
        QFETCH(QSize, superseded);
        QFETCH(Qt::WindowState, state);
        QFETCH(QSize, size);
        QFETCH(QSize, back);
        LaidOutForm form(FixedWindowSize::Client::HeldToLimits);
        auto* fixed = form.findChild<FixedWindowSize*>();
        QWindow* window = form.windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(declaredFixed(window));

        if (superseded.isValid())
            fixed->Configured(superseded);
        const QSize configured = size.isValid() ? size : window->screen()->size();
        fixed->Configured(configured);
        QVERIFY(!declaredFixed(window));
        impose(&form, state, size);
        fixed->Applied(configured);
        window->requestUpdate();
        if (size == designed) {
            QTRY_VERIFY(declaredFixed(window));
            QCOMPARE(form.size(), designed);
            return;
        }
        QTRY_VERIFY(form.size() != designed);
        if (size.isValid())
            QCOMPARE(form.size(), size);
        // Declared fixed at another size, the window would be held there at the next configure.
        QCOMPARE(window->minimumSize(), QSize(0, 0));
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        fixed->Configured(back);
        impose(&form, Qt::WindowNoState, back.isEmpty() ? QSize() : back);
        fixed->Applied(back);
        window->requestUpdate();
        QTRY_COMPARE(form.size(), designed);
        QTRY_VERIFY(declaredFixed(window));
    }

    // What the window shows and what screen readers read are Russian words in Cyrillic letters:
    // the stored texts enter the window with the Cyrillic er, and each control then holds what it
    // is given.
    void LoadingHandsTheStoredTextsToTheControlsWithTheCyrillicEr()
    {
        FormWithStoredTexts form;
        QCOMPARE(form.caption->text(), QStringLiteral("ВЕТЕР pH:"));
        QCOMPARE(AccessibleText(form.caption, QAccessible::Name), QStringLiteral("ВЕТЕР pH:"));
        const auto labelledBy = QAccessible::queryAccessibleInterface(form.combo)->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->text(QAccessible::Name), QStringLiteral("ВЕТЕР pH:"));
        QCOMPARE(form.combo->itemText(0), QStringLiteral("Хорошая"));
        QCOMPARE(form.combo->itemText(1), QStringLiteral("pH"));
        QCOMPARE(form.combo->Text(), QStringLiteral("Быстро"));
        QCOMPARE(AccessibleText(form.combo, QAccessible::Value), QStringLiteral("Быстро"));
        QCOMPARE(form.memo->Lines(), QStringLiteral("барометр\n<<Берёзовая роща>>\n"));
        QCOMPARE(form.combo->ItemIndex(), -1);
        form.caption->setText(QStringLiteral("Ветеp"));
        QCOMPARE(form.caption->text(), QStringLiteral("Ветеp"));
    }
};

PLATFORM_TEST_MAIN(FormTest)
#include "form_test.moc"
