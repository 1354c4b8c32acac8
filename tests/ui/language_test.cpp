// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the language its environment asks for (PROGNOZ_TEST_LANGUAGE says which the test
// expects): English where English comes first, with no Russian word left anywhere a user can see
// or hear one; Russian otherwise, every text as stored (the Cyrillic er aside), and every one of
// them marked for the translators.
#include "ui/main_windows.h"
#include "ui/program.h"
#include "ui/window_texts.h"

#include "platform/application.h"
#include "platform/memo.h"
#include "platform/text.h"

#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <span>

namespace {

bool English()
{
    return qEnvironmentVariable("PROGNOZ_TEST_LANGUAGE") == QLatin1String("en");
}

bool HasCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// Every text the window holds for a user: its title, the captions, the selectors' fields and
// items, the epigraph, the copy command.
QStringList WindowTexts(const TMain_windows& window)
{
    QStringList texts = {window.windowTitle(), Application->Title()};
    for (const TLabel* label : window.findChildren<TLabel*>())
        texts << label->text();
    for (const TComboBox* combo : window.findChildren<TComboBox*>()) {
        texts << combo->Text();
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    for (const TMemo* memo : window.findChildren<TMemo*>())
        texts << memo->Lines();
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    return texts;
}

// Every forecast line the engine has: all six headlines, three durations and sixteen outlooks,
// shown in turn; with each forecast as copied and announced, into forecasts.
QStringList ForecastLines(TMain_windows& window, QStringList* forecasts = nullptr)
{
    QStringList texts;
    for (int i = 0; i < 18; ++i) {
        Prognoz.Prognoz_code = 1 + i % 6;
        Prognoz.Duration_code = i % 3;
        Prognoz.Addition_code = i % 16;
        window.Result_calk_string1Click(nullptr);
        for (const TLabel* line : {window.Result_calk_string1, window.Result_calk_string1_1,
                                   window.Result_calk_string1_2, window.Result_calk_string2,
                                   window.Result_calk_string2_2})
            texts << line->Caption();
        if (forecasts)
            *forecasts << window.Shown_forecast();
    }
    return texts;
}

bool HasQtTranslation(const char* language)
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(language)));
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

    TMain_windows* window = nullptr;

private slots:
    void init()
    {
        Prognoz = Prognoz_state{};
        Application->SetTitle(QCoreApplication::translate("TMain_windows", "Прогноз погоды"));
        window = new TMain_windows;
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void the_window_speaks_the_language_asked_for()
    {
        QStringList forecasts;
        const QStringList texts = WindowTexts(*window) + ForecastLines(*window, &forecasts) + forecasts;
        // The forecasts were shown.
        QCOMPARE(forecasts.size(), 18);
        QVERIFY(!forecasts.contains(QString()));
        if (English()) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Weather Forecast"));
            for (const QString& text : texts)
                QVERIFY2(!HasCyrillic(text), qPrintable(text));
        } else {
            QCOMPARE(window->windowTitle(), QStringLiteral("Прогноз погоды"));
            for (const QString& text : texts)
                QVERIFY2(text.trimmed().isEmpty() || HasCyrillic(text), qPrintable(text));
        }
        // Qt's own texts (here the field's menu) follow, where the machine has Qt's translations.
        const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
        if (English())
            QCOMPARE(copy, QStringLiteral("&Copy"));
        else if (HasQtTranslation("ru"))
            QVERIFY2(HasCyrillic(copy), qPrintable(copy));
    }

    // Under Russian every text the window shows, the layout's and the engine's, is one the
    // translators are given: none is left out of their files, and none is marked that the window
    // never shows.
    void every_text_shown_is_marked_for_translation()
    {
        if (English())
            QSKIP("the marked texts are the Russian ones");
        QSet<QString> shown;
        for (const QString& text : WindowTexts(*window) + ForecastLines(*window))
            if (!text.trimmed().isEmpty())
                shown.insert(text);
        QSet<QString> marked;
        for (const char* text : Window_texts())
            marked.insert(QString::fromUtf8(text));
        QCOMPARE(shown - marked, QSet<QString>());
        QCOMPARE(marked - shown, QSet<QString>());
    }

    // Typing picks the item as the user reads it, in any letter case; only a whole item picks one.
    void typing_picks_items_in_the_language_shown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");
        if (English()) {
            QTest::newRow("spring") << QStringLiteral("spring") << 0;
            QTest::newRow("Spring") << QStringLiteral("Spring") << 0;
            QTest::newRow("AUTUMN") << QStringLiteral("AUTUMN") << 2;
            QTest::newRow("winter") << QStringLiteral("winter") << 3;
            QTest::newRow("a prefix") << QStringLiteral("spr") << -1;
            QTest::newRow("a word that starts alike") << QStringLiteral("sprint") << -1;
            QTest::newRow("the Russian item, not shown") << QStringLiteral("весна") << -1;
        } else {
            QTest::newRow("весна") << QStringLiteral("весна") << 0;
            QTest::newRow("ОСЕНЬ") << QStringLiteral("ОСЕНЬ") << 2;
            QTest::newRow("a prefix") << QStringLiteral("зим") << -1;
            QTest::newRow("the English item, not shown") << QStringLiteral("spring") << -1;
        }
    }

    void typing_picks_items_in_the_language_shown()
    {
        QFETCH(QString, typed);
        QFETCH(int, item);
        // From summer, so that any season picked shows as a change of the record.
        window->Season_year->setCurrentIndex(1);
        Store_condition(Prognoz, Selector::Season_year, 1);
        QLineEdit* field = window->Season_year->lineEdit();
        field->selectAll();
        for (QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(window->Season_year->Text(), typed);
        QCOMPARE(window->Season_year->ItemIndex(), item);
        constexpr int seasonCodes[] = {2, 0, 3, 1};
        QCOMPARE(Prognoz.Season_code, item < 0 ? 0 : seasonCodes[item]);
        QVERIFY(!window->Shown_forecast().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
