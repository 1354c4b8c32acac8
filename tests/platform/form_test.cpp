#include "test_main.h"

#include "platform/form.h"

#include <QTest>
#include <QWindow>

namespace {

constexpr QSize designed(483, 346);

// A form as the program's window builds itself: the stored layout sizes it, then Loaded().
class LaidOutForm : public TForm
{
public:
    explicit LaidOutForm(FixedWindowSize::Sizes sizes = FixedWindowSize::PlatformSizes())
        : TForm(nullptr, sizes)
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

    // What a compositor does to a window's size, whatever the window declares, and how it undoes
    // it. The platform here, like a compositor, gives the window the size it is asked for.
    void ImposedSizeIsTakenAndTheFixedSizeDeclaredAgainAfterIt_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a tile") << Qt::WindowNoState << QSize(1276, 774);
        QTest::newRow("a tile smaller than the layout") << Qt::WindowNoState << QSize(1276, 241);
        QTest::newRow("a resize command") << Qt::WindowNoState << QSize(300, 200);
        QTest::newRow("maximised") << Qt::WindowMaximized << QSize();
        QTest::newRow("full screen") << Qt::WindowFullScreen << QSize();
    }

    void ImposedSizeIsTakenAndTheFixedSizeDeclaredAgainAfterIt()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(QSize, size);
        LaidOutForm form(FixedWindowSize::Sizes::Imposed);
        QWindow* window = form.windowHandle();
        QVERIFY(declaredFixed(window));

        if (state == Qt::WindowNoState)
            window->resize(size);
        else
            window->setWindowState(state);
        QTRY_VERIFY(form.size() != designed);
        if (size.isValid())
            QCOMPARE(form.size(), size);
        // Declared fixed at another size, the window would be held there at the next request.
        QCOMPARE(window->minimumSize(), QSize(0, 0));
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        if (state == Qt::WindowNoState)
            window->resize(designed);
        else
            window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(form.size(), designed);
        QVERIFY(declaredFixed(window));
    }
};

PLATFORM_TEST_MAIN(FormTest)
#include "form_test.moc"
