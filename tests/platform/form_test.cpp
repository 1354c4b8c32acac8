#include "test_main.h"

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"

#include <QAccessible>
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
        QCOMPARE(form.size(), QSize(483, 346));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.isWindow());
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
