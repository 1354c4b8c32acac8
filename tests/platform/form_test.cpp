#include "test_main.h"

#include "platform/form.h"

#include <QTest>

namespace {

// A form as the program's window builds itself: the stored layout sizes it, then Loaded().
class LaidOutForm : public TForm
{
public:
    LaidOutForm()
    {
        resize(483, 346);
        Loaded();
    }
};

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
        QCOMPARE(form.size(), QSize(483, 346));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.isWindow());
    }
};

PLATFORM_TEST_MAIN(FormTest)
#include "form_test.moc"
