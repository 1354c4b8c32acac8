// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The live forecast: what the user does in the selectors and on the result lines, and what
// the five lines then show.
#include "ui/forecast_text.h"
#include "ui/main_windows.h"
#include "ui/program.h"

#include "platform/application.h"
#include "platform/notification.h"
#include "platform/text.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Opens the selector's list and clicks the row, as a user does.
void pick(TComboBox* combo, int row)
{
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
}

// Types text into the selector's field one character at a time, Cyrillic included.
void type(TComboBox* combo, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// As the lines hand it to Qt: the engine's text with the Cyrillic er in Russian words.
QString shown(Prognoz_strings lines, int i)
{
    return WithRussianEr(FromWin1251(lines[i]));
}

// Calls back each time the widget is shown.
class ShowWatch : public QObject
{
public:
    ShowWatch(QWidget* widget, std::function<void()> shown)
        : shown_(std::move(shown))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

class ForecastTest : public QObject
{
    Q_OBJECT

    TMain_windows* window = nullptr;

    QList<TLabel*> lines() const
    {
        return {window->Result_calk_string1, window->Result_calk_string1_1, window->Result_calk_string1_2,
                window->Result_calk_string2, window->Result_calk_string2_2};
    }
    // The five lines show exactly the engine's texts for these result codes.
    void expectForecast(int prognoz, int duration, int addition)
    {
        QCOMPARE(Prognoz.Prognoz_code, prognoz);
        QCOMPARE(Prognoz.Duration_code, duration);
        QCOMPARE(Prognoz.Addition_code, addition);
        const Prognoz_strings expected = Result_strings(Prognoz);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(lines()[i]->text(), shown(expected, i));
    }

private slots:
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

    void nothing_is_computed_while_the_window_opens()
    {
        QCOMPARE(Prognoz.Prognoz_code, 0);
        for (TLabel* line : lines())
            QCOMPARE(line->text(), QString());
    }

    void picking_spring_then_rising_shows_the_two_forecasts()
    {
        pick(window->Season_year, 0);
        QCOMPARE(Prognoz.Season_code, 2);
        expectForecast(4, 0, 2);
        QCOMPARE(window->Result_calk_string1->text(), QStringLiteral("Сильный ветер            "));
        pick(window->Index_barometr, 1);
        expectForecast(2, 0, 4);
        QCOMPARE(window->Result_calk_string2->text(), QStringLiteral("Возможно будет оттепель."));
        QCOMPARE(window->Result_calk_string2_2->text(), QString(24, u' '));
    }

    // After summer is picked (2, 1, 2), one pick in each selector; every row's forecast differs
    // from that one and from every other row's, so a handler that reads another selector or
    // leaves out the recompute shows the wrong lines.
    void a_pick_in_each_selector_recomputes_from_its_own_item_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("prognoz");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("addition");
        QTest::newRow("season: autumn") << "Season_year" << 2 << 4 << 0 << 5;
        QTest::newRow("weather: bad") << "Status_weather" << 1 << 1 << 1 << 6;
        QTest::newRow("period: long") << "Period_weather" << 1 << 2 << 0 << 2;
        QTest::newRow("barometer: rising") << "Index_barometr" << 1 << 2 << 1 << 1;
        QTest::newRow("change: slowly") << "Change_index_barometr" << 1 << 2 << 2 << 15;
    }
    void a_pick_in_each_selector_recomputes_from_its_own_item()
    {
        QFETCH(QString, selector);
        QFETCH(int, item);
        QFETCH(int, prognoz);
        QFETCH(int, duration);
        QFETCH(int, addition);
        pick(window->Season_year, 1);   // summer
        expectForecast(2, 1, 2);
        auto* combo = window->findChild<TComboBox*>(selector);
        QVERIFY(combo != nullptr);
        pick(combo, item);
        expectForecast(prognoz, duration, addition);
    }

    void every_pick_recomputes_even_when_nothing_changes()
    {
        pick(window->Season_year, 3);   // winter
        expectForecast(2, 1, 5);
        // Mess up the shown lines; picking the same item again must write them anew.
        window->Result_calk_string1->SetCaption("x");
        pick(window->Season_year, 3);
        expectForecast(2, 1, 5);
    }

    void the_empty_items_store_nothing_but_still_redisplay()
    {
        pick(window->Change_index_barometr, 1);    // slowly
        QCOMPARE(Prognoz.Change_code, 1);
        expectForecast(2, 1, 12);
        window->Result_calk_string1->SetCaption("x");
        pick(window->Change_index_barometr, 3);
        QCOMPARE(Prognoz.Change_code, 1);
        expectForecast(2, 1, 12);
        QCOMPARE(window->Change_index_barometr->currentText(), QString());
    }

    void typing_an_item_in_any_case_picks_it()
    {
        window->Season_year->lineEdit()->selectAll();
        type(window->Season_year, QStringLiteral("зИМА"));
        QCOMPARE(window->Season_year->ItemIndex(), 3);
        QCOMPARE(Prognoz.Season_code, 1);
        expectForecast(2, 1, 5);
        QCOMPARE(window->Season_year->currentText(), QStringLiteral("зИМА"));
    }

    void typing_text_that_matches_no_item_keeps_every_code()
    {
        pick(window->Status_weather, 1);   // bad
        const Prognoz_state before = Prognoz;
        QSignalSpy changes(window->Status_weather, &TComboBox::changed);
        window->Status_weather->lineEdit()->selectAll();
        type(window->Status_weather, QStringLiteral("ясно"));
        QCOMPARE(changes.count(), 4);   // one event per typed character
        QCOMPARE(window->Status_weather->ItemIndex(), -1);
        QCOMPARE(Prognoz.Status_code, before.Status_code);
        expectForecast(before.Prognoz_code, before.Duration_code, before.Addition_code);
        QCOMPARE(window->Status_weather->currentText(), QStringLiteral("ясно"));
    }

    void a_click_on_a_line_rewrites_without_recomputing()
    {
        // Before any pick: no headline, and the code-0 duration and addition texts.
        QTest::mouseClick(window->Result_calk_string2, Qt::LeftButton);
        expectForecast(0, 0, 0);
        QCOMPARE(window->Result_calk_string1->text(), QString());
        QCOMPARE(window->Result_calk_string2->text(), QString(32, u' '));

        pick(window->Period_weather, 1);
        Prognoz.Season_code = 1;   // not recomputed until the next change
        const Prognoz_state before = Prognoz;
        window->Result_calk_string1_1->SetCaption("x");
        QTest::mouseClick(window->Result_calk_string1_1, Qt::LeftButton, {}, QPoint(2, 2));
        expectForecast(before.Prognoz_code, before.Duration_code, before.Addition_code);
    }

    void copied_forecast_reads_as_two_sentences_data()
    {
        QTest::addColumn<int>("prognoz");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("addition");
        QTest::addColumn<QString>("text");
        QTest::newRow("two sentences") << 4 << 0 << 2
            << "Сильный ветер продержится совсем недолго (меньше суток). Возможно будет ливень или гроза.";
        QTest::newRow("word broken with a hyphen") << 2 << 2 << 1
            << "Хорошая погода продержиться очень долго. Возможно будет солнечная погода.";
        QTest::newRow("outlook on one line") << 2 << 0 << 4
            << "Хорошая погода продержится совсем недолго (меньше суток). Возможно будет оттепель.";
        QTest::newRow("no outlook") << 1 << 2 << 0 << "Плохая погода продержиться очень долго.";
        QTest::newRow("no forecast yet") << 0 << 0 << 0 << "";
    }
    void copied_forecast_reads_as_two_sentences()
    {
        QFETCH(int, prognoz);
        QFETCH(int, duration);
        QFETCH(int, addition);
        QFETCH(QString, text);
        Prognoz_state state;
        state.Prognoz_code = prognoz;
        state.Duration_code = duration;
        state.Addition_code = addition;
        const Prognoz_strings lines = Result_strings(state);
        QCOMPARE(Forecast_text({shown(lines, 0), shown(lines, 1), shown(lines, 2), shown(lines, 3), shown(lines, 4)}),
                 text);
    }

    // The lines hand on the letters they show, the Cyrillic er they were given included; the
    // letter the engine writes as the Latin p is the Cyrillic one in every forecast copied or
    // announced.
    void copied_forecast_has_the_cyrillic_er_in_russian_words()
    {
        QCOMPARE(Forecast_text({QStringLiteral("Пробный pH-метр  "), QStringLiteral("P-волна"), {}, {}, {}}),
                 QStringLiteral("Пробный pH-метр P-волна"));
        for (int prognoz = 1; prognoz < 7; ++prognoz)
            for (int duration = 0; duration < 3; ++duration) {
                Prognoz.Prognoz_code = prognoz;
                Prognoz.Duration_code = duration;
                Prognoz.Addition_code = (prognoz * 3 + duration) % 16;
                window->Result_calk_string1Click(nullptr);
                const QString copied = window->Shown_forecast();
                QVERIFY(!copied.isEmpty());
                QCOMPARE(copied, WithRussianEr(copied));
            }
    }

    void lines_grow_rightwards_from_their_left_edge()
    {
        pick(window->Season_year, 1);
        for (TLabel* line : lines()) {
            QCOMPARE(line->x(), 216);
            QCOMPARE(line->width(), line->fontMetrics().horizontalAdvance(line->text()));
        }
        QVERIFY(window->Result_calk_string1->width() > 100);
    }

    // Every pick redisplays; only a forecast that differs from the last one announced is news
    // for a screen reader (a notification shown anew).
    void a_forecast_is_announced_once_until_it_changes()
    {
        auto* notice = window->findChild<TNotification*>();
        QVERIFY(notice);
        QList<QString> announced;
        auto* message = notice->findChild<QLabel*>();
        QVERIFY(message);
        ShowWatch watch(notice, [&] { announced.append(message->text()); });
        pick(window->Season_year, 3);   // winter
        pick(window->Season_year, 3);
        QTest::mouseClick(window->Result_calk_string1, Qt::LeftButton, {}, QPoint(2, 2));
        pick(window->Season_year, 1);   // summer
        pick(window->Season_year, 3);
        QCOMPARE(announced.size(), 3);
        QCOMPARE(announced[0], announced[2]);
        QVERIFY(announced[0] != announced[1]);
    }
};

int main(int argc, char* argv[])
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    ForecastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "forecast_test.moc"
