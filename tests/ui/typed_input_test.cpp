// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a user types or pastes into a selector's field, the program neither crashes nor
// stalls, and an observation's code changes only when the field's text equals one of that
// selector's items, ignoring case and taking the Latin p and the Cyrillic р for one letter.
// Checked after every single key.
#include "ui/main_windows.h"
#include "ui/program.h"

#include "platform/application.h"
#include "platform/text.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Input { Typed, Pasted };

QList<int> Codes(const Prognoz_state& state)
{
    return {state.Season_code,   state.Status_code,  state.Period_code,   state.Barometr_code,
            state.Change_code,   state.Prognoz_code, state.Duration_code, state.Addition_code};
}

QString CyrillicAlphabet()
{
    QString letters;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        letters += QChar(c);
    return letters + u'Ё' + u'ё';
}

// Printable text of any length: Cyrillic and Latin letters, digits, punctuation and blanks.
QString LongText(qsizetype length)
{
    const QString pattern = CyrillicAlphabet() + QStringLiteral(" abcXYZ 0123456789 .,;:!?-()«» ");
    return pattern.repeated(length / pattern.size() + 1).left(length);
}

QStringList ControlCharacters()
{
    QStringList characters;
    for (char16_t c = 0; c < 0x20; ++c)
        characters << QString(QChar(c));
    for (char16_t c : {u'\x7F', u'\x85', u'\u00AD', u'\u200B', u'\u200E', u'\u202E', u'\u2028', u'\uFEFF', u'\uFFFF'})
        characters << QString(QChar(c));
    characters << QString(QChar(0xD800)) << QString(QChar(0xDC00));  // halves of a pair, each alone
    return characters;
}

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Selector)

class TypedInputTest : public QObject
{
    Q_OBJECT

    TMain_windows* window = nullptr;

    TComboBox* selectorWidget(Selector selector) const
    {
        switch (selector) {
        case Selector::Season_year:
            return window->Season_year;
        case Selector::Status_weather:
            return window->Status_weather;
        case Selector::Period_weather:
            return window->Period_weather;
        case Selector::Index_barometr:
            return window->Index_barometr;
        case Selector::Change_index_barometr:
            return window->Change_index_barometr;
        }
        return nullptr;
    }

    // The item the field's text equals ignoring case and the p/р look-alike, or -1: worked out
    // here from the items' texts, not asked of the selector.
    static int matchingItem(const TComboBox* combo)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (WithRussianEr(combo->itemText(i)).compare(WithRussianEr(combo->currentText()), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // One user action on the field, then the record as it must be: unchanged without a change
    // event; otherwise only this selector's code may have changed, to its matching item's, and
    // the forecast is recomputed and shown.
    template <class Action>
    void expectAfter(Selector selector, Action action)
    {
        TComboBox* combo = selectorWidget(selector);
        const Prognoz_state before = Prognoz;
        QSignalSpy changes(combo, &TComboBox::changed);
        action(combo->lineEdit());
        Prognoz_state expected = before;
        if (!changes.isEmpty()) {
            QCOMPARE(combo->ItemIndex(), matchingItem(combo));
            Store_condition(expected, selector, matchingItem(combo));
            ::Calk_prognoz(expected);
        }
        QCOMPARE(Codes(Prognoz), Codes(expected));
        if (changes.isEmpty())
            return;
        const Prognoz_strings shown = Result_strings(Prognoz);
        const QList<TLabel*> lines = {window->Result_calk_string1, window->Result_calk_string1_1,
                                      window->Result_calk_string1_2, window->Result_calk_string2,
                                      window->Result_calk_string2_2};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(lines[i]->text(), WithRussianEr(FromWin1251(shown[i])));
    }

    void selectAll(Selector selector)
    {
        expectAfter(selector, [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); });
    }

    // Replaces the field's text one key at a time, as a keyboard layout types it (Qt Test's
    // keyClicks cannot type Cyrillic); an empty text is a Backspace over the whole field.
    void type(Selector selector, const QString& text)
    {
        selectAll(selector);
        if (text.isEmpty())
            expectAfter(selector, [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Backspace); });
        for (QChar c : text) {
            expectAfter(selector, [c](QLineEdit* field) {
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            });
            if (QTest::currentTestFailed())
                return;
        }
    }

    void paste(Selector selector, const QString& text)
    {
        selectAll(selector);
        QGuiApplication::clipboard()->setText(text);
        expectAfter(selector, [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); });
    }

private slots:
    void initTestCase()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
        if (QGuiApplication::clipboard()->text() != QLatin1String("probe"))
            QSKIP("this platform has no clipboard to paste from");
    }

    void init()
    {
        Prognoz = Prognoz_state{};
        window = new TMain_windows;
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void a_code_changes_only_when_the_field_equals_an_item_data()
    {
        QTest::addColumn<Selector>("selector");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QStringList>("texts");
        const QString alphabet = CyrillicAlphabet();
        QStringList letters;
        for (QChar c : alphabet)
            letters << QString(c);
        QTest::newRow("every Cyrillic letter, one by one") << Selector::Season_year << Input::Typed << letters;
        QTest::newRow("the whole alphabet, in one go") << Selector::Status_weather << Input::Typed << QStringList{alphabet};
        QTest::newRow("items in other cases, and past them")
            << Selector::Season_year << Input::Typed
            << QStringList{QStringLiteral("лЕТО"), QStringLiteral("ЗИМА!"), QStringLiteral("осень")};
        QTest::newRow("an item with a blank or an accent more")
            << Selector::Index_barometr << Input::Typed
            << QStringList{QStringLiteral("не МЕНЯЮТСЯ"), QStringLiteral("Растут "), QStringLiteral(" Падают"),
                           QStringLiteral("Ра́стут")};
        // The stored items "Хоpошая" and "Быстpо" have a Latin p; a Russian keyboard types the
        // Cyrillic р, another layout the Latin p. No other look-alike letter counts: the Latin X
        // and c stay other letters.
        QTest::newRow("the letter er as a Russian keyboard types it")
            << Selector::Status_weather << Input::Typed
            << QStringList{QStringLiteral("плохая"), QStringLiteral("хорошая"), QStringLiteral("Xорошая"),
                           QStringLiteral("ХОРОШАЯ"), QStringLiteral("Хоpошая"), QStringLiteral("ХОPОШАЯ")};
        QTest::newRow("the letter er, Latin or Cyrillic, in either case")
            << Selector::Change_index_barometr << Input::Typed
            << QStringList{QStringLiteral("медленно"), QStringLiteral("быстро"), QStringLiteral("Быcтро"),
                           QStringLiteral("бЫСТpО"), QStringLiteral("БЫСТPО")};
        // The list's two empty items match an emptied field; they store nothing.
        QTest::newRow("an emptied field")
            << Selector::Change_index_barometr << Input::Typed << QStringList{QStringLiteral("Медленно"), QString()};
        QStringList controls = ControlCharacters();
        for (const QString& c : ControlCharacters())
            controls << QStringLiteral("Дав") + c + QStringLiteral("но");
        QTest::newRow("control characters, alone and inside an item")
            << Selector::Period_weather << Input::Typed << controls;
        QTest::newRow("a long text typed") << Selector::Status_weather << Input::Typed << QStringList{LongText(2000)};
        QTest::newRow("pasted items and lines")
            << Selector::Season_year << Input::Pasted
            << QStringList{QStringLiteral("ОСЕНЬ"), QStringLiteral("Лето\n"), QStringLiteral("Зима\nВесна"),
                           QStringLiteral("\tЗима"), QString(QChar(0xD800)) + QStringLiteral("Весна")};
        QTest::newRow("pasted control characters") << Selector::Period_weather << Input::Pasted << ControlCharacters();
        QTest::newRow("100 000 characters pasted, then an item")
            << Selector::Index_barometr << Input::Pasted
            << QStringList{LongText(100'000), QStringLiteral("растут"), LongText(100'000)};
    }

    void a_code_changes_only_when_the_field_equals_an_item()
    {
        QFETCH(Selector, selector);
        QFETCH(Input, input);
        QFETCH(QStringList, texts);
        for (const QString& text : texts) {
            if (input == Input::Typed)
                type(selector, text);
            else
                paste(selector, text);
            if (QTest::currentTestFailed()) {
                qWarning() << "while entering" << text.left(20) << "of" << text.size() << "characters";
                return;
            }
            // The window must also draw whatever the field now holds.
            QVERIFY(!window->grab().isNull());
        }
    }

    void a_pasted_text_is_kept_whole()
    {
        const QString text = LongText(100'000);
        paste(Selector::Season_year, text);
        QCOMPARE(window->Season_year->currentText(), text);
        // Typing at the end of so long a field still edits it.
        expectAfter(Selector::Season_year, [](QLineEdit* field) {
            QTest::keyClick(field, Qt::Key_End);
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
        });
        QCOMPARE(window->Season_year->currentText(), text + u'ж');
    }
};

int main(int argc, char* argv[])
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    TypedInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "typed_input_test.moc"
