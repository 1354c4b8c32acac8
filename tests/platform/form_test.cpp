// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/memo.h"

#include <QAccessible>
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
