// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/combo_box.h"
#include "platform/combo_box_accessible.h"
#include "platform/label.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// Four distinct items, so each index gives a different text.
const QStringList seasons = {QStringLiteral("Весна"), QStringLiteral("Лето"), QStringLiteral("Осень"),
                             QStringLiteral("Зима")};
// Two non-empty items come before two empty ones at indices 2 and 3. Changes between the empty
// items differ only by index, and an emptied field has an empty item to match.
const QStringList speeds = {QStringLiteral("Быстро"), QStringLiteral("Медленно"), QString(), QString()};
// As the program stores it, with the Latin p for the Russian letter er.
const QStringList weathers = {QStringLiteral("Плохая"), QStringLiteral("Хоpошая")};

// What the program's handler would see at each change event.
struct Change
{
    QString text;
    // The selection index at that event, -1 when no item is selected.
    int itemIndex;
    // Defaulted equality lets QCOMPARE compare lists of Change, and Q_DECLARE_METATYPE below makes
    // QList<Change> usable as a test column.
    bool operator==(const Change&) const = default;
};

// A shown, active window holding one selector loaded as the stored layout loads it, with every
// change event recorded.
struct Selector
{
    // Items are added before the text, the order the loading test calls "items, then text". The
    // other field gives the focus somewhere to go. The window is shown and activated so key and
    // focus events reach the selector.
    explicit Selector(const QStringList& items, const QString& text = QString())
    {
        combo = new TComboBox(&window);
        // The sender check records only this selector's events, reading the field's text and
        // ItemIndex at the moment each event fires.
        QObject::connect(combo, &TComboBox::changed, combo, [this](TObject* sender) {
            if (sender == combo)
                changes.append({combo->currentText(), combo->ItemIndex()});
        });
        combo->addItems(items);
        combo->setText(text);
        other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        window.activateWindow();
        combo->setFocus();
    }

    // Opens the popup and makes index the list's current item, then either clicks that item's
    // centre or presses Return on the list. Any value of how other than "mouse" takes the keyboard
    // path.
    void Pick(int index, const QString& how)
    {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex item = combo->model()->index(index, 0);
        list->setCurrentIndex(item);
        if (how == QLatin1String("mouse"))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        else
            QTest::keyClick(list, Qt::Key_Return);
    }

    // One key press per character; "\b" is Backspace. Goes through QKeyEvent's text, so
    // Cyrillic letters are typed as a keyboard layout would type them.
    void Type(const QString& keys)
    {
        for (QChar key : keys) {
            // Backspace needs its key code to delete anything. Every other character goes with
            // Qt::Key_unknown and the character as the event's text.
            if (key == u'\b')
                QTest::keyClick(combo, Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, combo, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }

    QWidget window;
    TComboBox* combo = nullptr;
    QLineEdit* other = nullptr;
    QList<Change> changes;
};

// Records why a widget last lost the focus.
class FocusSpy : public QObject
{
public:
    // Keeps a reference to the caller's variable, which must outlive the spy; the filter installed
    // here writes into it.
    FocusSpy(QWidget* widget, Qt::FocusReason& lost)
        : lost_(lost)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            lost_ = static_cast<QFocusEvent*>(event)->reason();
        // Returns false so the focus change still happens.
        return false;
    }

private:
    Qt::FocusReason& lost_;
};

}  // namespace

// Lets Change values, and lists of them, be test columns and fetched data.
Q_DECLARE_METATYPE(Change)

class ComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void LoadingShowsTheStoredTextWithNothingSelectedAndFiresNothing_data()
    {
        QTest::addColumn<bool>("textFirst");
        QTest::newRow("items, then text") << false;
        QTest::newRow("text, then items") << true;
    }

    void LoadingShowsTheStoredTextWithNothingSelectedAndFiresNothing()
    {
        QFETCH(bool, textFirst);
        TComboBox combo;
        int changes = 0;
        // Counts every change event; loading must fire none.
        connect(&combo, &TComboBox::changed, this, [&changes] { ++changes; });
        if (textFirst)
            combo.setText(QStringLiteral("Весна"));
        combo.addItems(seasons);
        if (!textFirst)
            combo.setProperty("text", QStringLiteral("Весна"));
        QCOMPARE(combo.Text(), QStringLiteral("Весна"));
        QCOMPARE(combo.ItemIndex(), -1);
        // Selecting index 2 and then setting the text must clear the selection again. A set text
        // never selects an item, even one it matches.
        combo.setCurrentIndex(2);
        combo.setText(QStringLiteral("Лето"));
        QCOMPARE(combo.ItemIndex(), -1);
        QCOMPARE(changes, 0);
        QCOMPARE(combo.count(), 4);
    }

    void EveryPickFiresOnceAfterTheFieldShowsTheItem_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<Change>>("changes");
        for (const char* how : {"mouse", "keyboard"}) {
            // Picking the item already shown still fires each time. With the empty items of
            // speeds, the two changes differ only in their index.
            QTest::addRow("two items, %s", how)
                << seasons << QString(how) << QList<int>{3, 1} << QList<Change>{{"Зима", 3}, {"Лето", 1}};
            QTest::addRow("the item already shown, %s", how)
                << seasons << QString(how) << QList<int>{2, 2} << QList<Change>{{"Осень", 2}, {"Осень", 2}};
            QTest::addRow("empty items, %s", how)
                << speeds << QString(how) << QList<int>{3, 2} << QList<Change>{{"", 3}, {"", 2}};
        }
    }

    void EveryPickFiresOnceAfterTheFieldShowsTheItem()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, how);
        QFETCH(QList<int>, picks);
        QFETCH(QList<Change>, changes);
        // The field starts with a typed text that is no item, so each pick must replace it.
        Selector selector(items, QStringLiteral("typed"));
        for (int pick : picks)
            selector.Pick(pick, how);
        QCOMPARE(selector.changes, changes);
    }

    void ArrowKeysAndTheWheelPickWhenTheyMoveTheSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<Change>>("changes");
        // From nothing selected, Down selects index 0. From the last index (3) Down has nowhere to
        // go, so no event fires.
        QTest::newRow("down from nothing selected") << -1 << "down" << QList<Change>{{"Весна", 0}};
        QTest::newRow("up") << 2 << "up" << QList<Change>{{"Лето", 1}};
        QTest::newRow("down past the last item") << 3 << "down" << QList<Change>{};
        // A wheel angle of -120 is one notch down, which moves index 1 to 2.
        QTest::newRow("wheel down") << 1 << "wheel" << QList<Change>{{"Осень", 2}};
    }

    void ArrowKeysAndTheWheelPickWhenTheyMoveTheSelection()
    {
        QFETCH(int, start);
        QFETCH(QString, input);
        QFETCH(QList<Change>, changes);
        Selector selector(seasons);
        selector.combo->setCurrentIndex(start);
        if (input == QLatin1String("wheel")) {
            const QPointF centre = selector.combo->rect().center();
            QWheelEvent wheel(centre, selector.combo->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(selector.combo, &wheel);
        } else {
            QTest::keyClick(selector.combo, input == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(selector.changes, changes);
    }

    void EveryTypedEditFiresOnceAndSelectsTheItemMatchingIgnoringCase_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("itemIndex");
        // The changes column counts one event per key: "Лето" is four keys and four events.
        // "Летоо\b" is six keys and ends on "Лето" at index 1. "ы\b" types a letter and deletes
        // it, leaving an empty field that selects index 2, the first empty item in speeds.
        QTest::newRow("an item's text") << seasons << "Лето" << "Лето" << 4 << 1;
        QTest::newRow("an item's text in other case") << seasons << "зИМА" << "зИМА" << 4 << 3;
        QTest::newRow("no item matches") << seasons << "Ливень" << "Ливень" << 6 << -1;
        QTest::newRow("backspace is an edit too") << seasons << "Летоо\b" << "Лето" << 6 << 1;
        QTest::newRow("an emptied field matches the first empty item") << speeds << "ы\b" << "" << 2 << 2;
        // A Russian keyboard types the Cyrillic р; the items may hold the Latin p that looks the same.
        QTest::newRow("Cyrillic р for an item's Latin p") << weathers << "хорошая" << "хорошая" << 7 << 1;
        QTest::newRow("Latin p as stored") << weathers << "Хоpошая" << "Хоpошая" << 7 << 1;
        QTest::newRow("Latin P in capitals") << weathers << "ХОPОШАЯ" << "ХОPОШАЯ" << 7 << 1;
        // The match treats Latin p and Cyrillic р alike in either direction and in capitals, so
        // "БЫСТPО" selects "Быстро" at index 0. The next row types a Latin X for the Cyrillic Х
        // and must match nothing.
        QTest::newRow("Latin P for an item's Cyrillic р") << speeds << "БЫСТPО" << "БЫСТPО" << 6 << 0;
        QTest::newRow("other look-alike letters still differ") << weathers << "Xорошая" << "Xорошая" << 7 << -1;
    }

    void EveryTypedEditFiresOnceAndSelectsTheItemMatchingIgnoringCase()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, changes);
        QFETCH(int, itemIndex);
        Selector selector(items);
        selector.Type(keys);
        QCOMPARE(selector.combo->Text(), text);
        QCOMPARE(selector.changes.size(), changes);
        // The last event must already show the final text and the selection chosen for it, so the
        // selection is made before the event fires.
        QCOMPARE(selector.changes.last(), (Change{text, itemIndex}));
        QCOMPARE(selector.combo->ItemIndex(), itemIndex);
    }

    void EnterAndLeavingTheFieldFireNothingAndInsertNothing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("itemIndex");
        QTest::newRow("an item's text") << "Лето" << 1;
        QTest::newRow("an item's text in other case") << "лЕТО" << 1;
        QTest::newRow("no item matches") << "Ливень" << -1;
    }

    void EnterAndLeavingTheFieldFireNothingAndInsertNothing()
    {
        QFETCH(QString, keys);
        QFETCH(int, itemIndex);
        Selector selector(seasons);
        // Waits for activation so that Return, Enter and the focus change go through the window's
        // real focus handling.
        QVERIFY(QTest::qWaitForWindowActive(&selector.window));
        selector.Type(keys);
        // The events fired while typing. Return, Enter and leaving the field must add none.
        const qsizetype typed = selector.changes.size();
        QTest::keyClick(selector.combo, Qt::Key_Return);
        QTest::keyClick(selector.combo, Qt::Key_Enter);
        selector.other->setFocus();
        QTRY_VERIFY(selector.other->hasFocus());
        QCOMPARE(selector.changes.size(), typed);
        // The count staying at four shows that Return inserted no item for the typed text.
        QCOMPARE(selector.combo->count(), seasons.size());
        // The text stays exactly as typed, case included, even when it matches an item written in
        // another case.
        QCOMPARE(selector.combo->Text(), keys);
        QCOMPARE(selector.combo->ItemIndex(), itemIndex);
    }

    // Qt's editable combo box selects the item its field shows whenever the field's editing
    // finishes, and losing the focus finishes it: then the next Down steps past that item.
    // A reader says a selector's caption, its kind and its value: the name must be the caption
    // whatever the field holds, or the value is said twice. Qt's own interface names an editable
    // combo box on Linux by its text.
    void ReadersFindTheCaptionAsTheNameAndTheFieldAsTheValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("value");
        QTest::newRow("stored text") << "stored" << "Весна";
        QTest::newRow("picked") << "picked" << "Лето";
        QTest::newRow("typed") << "typed" << "зим";
        QTest::newRow("empty") << "empty" << "";
    }

    void ReadersFindTheCaptionAsTheNameAndTheFieldAsTheValue()
    {
        QFETCH(QString, how);
        QFETCH(QString, value);
        // The selector starts with the text "Весна", and the caption's buddy link is what ties the
        // caption's text to the selector.
        Selector selector(seasons, QStringLiteral("Весна"));
        auto* caption = new TLabel(&selector.window);
        caption->setText(QStringLiteral("ВРЕМЯ ГОДА:"));
        caption->setBuddy(selector.combo);
        QVERIFY(QTest::qWaitForWindowActive(&selector.window));
        if (how == QLatin1String("picked"))
            selector.Pick(1, QStringLiteral("keys"));
        else if (how == QLatin1String("typed"))
            selector.Type(QStringLiteral("\b\b\b\b\bзим"));
        else if (how == QLatin1String("empty"))
            selector.combo->setText(QString());

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(selector.combo);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("ВРЕМЯ ГОДА:"));
        QCOMPARE(box->text(QAccessible::Value), value);
        QVERIFY(box->state().editable);
        // The list's items and the field stay where readers look for them.
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(0)->object(), selector.combo->view());
        QCOMPARE(box->child(1)->object(), selector.combo->lineEdit());
        QCOMPARE(box->focusChild(), box->child(1));
        QCOMPARE(box->indexOfChild(box->child(0)), 0);
        QCOMPARE(box->state().expanded, false);
        // The show-menu action opens the popup, and QTRY_VERIFY waits for it to appear. The
        // expanded state must follow, and hidePopup closes the popup afterwards.
        box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(selector.combo->view()->isVisible());
        QVERIFY(box->state().expanded);
        selector.combo->hidePopup();
    }

    // The stored layout may make a selector non-editable, and Qt then takes its field away:
    // readers get the item shown as the value, the list as the only child, and no field.
    void ReadersFindTheItemOfASelectorWithoutAField()
    {
        Selector selector(seasons);
        // Turning editing off leaves lineEdit null, which the next check confirms.
        selector.combo->setEditable(false);
        selector.combo->setCurrentIndex(2);
        QCOMPARE(selector.combo->lineEdit(), nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&selector.window));

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(selector.combo);
        // The interface must be the program's ComboBoxAccessible, so these checks cover its
        // handling of a selector without a field.
        QVERIFY(dynamic_cast<ComboBoxAccessible*>(box) != nullptr);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Осень"));
        QVERIFY(!box->state().editable);
        QCOMPARE(box->childCount(), 1);
        QCOMPARE(box->child(0)->object(), selector.combo->view());
        QCOMPARE(box->indexOfChild(box->child(0)), 0);
        // With the list as the only child, index 1 and the focus child are null, and a point in
        // the selector's middle finds no child there.
        QCOMPARE(box->child(1), nullptr);
        QCOMPARE(box->focusChild(), nullptr);
        const QPoint inside = selector.combo->mapToGlobal(selector.combo->rect().center());
        QCOMPARE(box->childAt(inside.x(), inside.y()), nullptr);
    }

    void LeavingAndComingBackSelectsNothingAndFiresNothing_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::newRow("Tab") << Qt::TabFocusReason;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason;
        QTest::newRow("a click elsewhere") << Qt::MouseFocusReason;
        QTest::newRow("another window") << Qt::ActiveWindowFocusReason;
        QTest::newRow("a popup menu") << Qt::PopupFocusReason;
        QTest::newRow("code") << Qt::OtherFocusReason;
    }

    void LeavingAndComingBackSelectsNothingAndFiresNothing()
    {
        QFETCH(Qt::FocusReason, reason);
        Selector selector(seasons, QStringLiteral("Весна"));
        QVERIFY(QTest::qWaitForWindowActive(&selector.window));
        QVERIFY(selector.combo->hasFocus());
        // FocusSpy writes the reason here at each focus-out, so the later check confirms the focus
        // left for the reason the row names.
        Qt::FocusReason lost = Qt::NoFocusReason;
        FocusSpy spy(selector.combo, lost);
        if (reason == Qt::ActiveWindowFocusReason) {
            // Another top-level window takes the activation and then gives it back, so the
            // selector loses and regains the focus through a window change.
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            selector.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&selector.window));
        } else if (reason == Qt::PopupFocusReason) {
            // Opening the menu takes the focus away with a popup reason, and closing it gives the
            // focus back to the selector.
            QMenu menu(&selector.window);
            menu.addAction(QStringLiteral("Копировать"));
            menu.popup(selector.window.mapToGlobal(QPoint(0, 60)));
            QTRY_VERIFY(menu.isVisible());
            menu.close();
        } else {
            // For the remaining reasons the focus moves to the other field and back, each time
            // with the row's reason.
            selector.other->setFocus(reason);
            selector.combo->setFocus(reason);
        }
        QTRY_VERIFY(selector.combo->hasFocus());
        QCOMPARE(lost, reason);
        // Coming back must leave nothing selected and the text untouched.
        QCOMPARE(selector.combo->currentIndex(), -1);
        QCOMPARE(selector.combo->ItemIndex(), -1);
        QCOMPARE(selector.combo->Text(), QStringLiteral("Весна"));
        QCOMPARE(selector.changes, QList<Change>{});
        // Down from no selection picks index 0. Had leaving the field selected the matching
        // "Весна", Down would have moved on to index 1 instead.
        QTest::keyClick(selector.combo, Qt::Key_Down);
        QCOMPARE(selector.changes, (QList<Change>{{"Весна", 0}}));
    }
};

PLATFORM_TEST_MAIN(ComboBoxTest)
#include "combo_box_test.moc"
