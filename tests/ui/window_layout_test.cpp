// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as its stored layout builds it: every control where the layout puts it,
// with its texts, fonts, colours, stacking and keyboard order.
#include "ui/main_windows.h"
#include "ui/program.h"

#include "platform/application.h"
#include "tests/ink_width.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

namespace {

// Joins the item texts with '|' so that one comparison checks their count, order and texts
// together. An empty item shows as nothing between bars: "Быстро|Медленно||" is four items, the
// last two empty.
QString itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts.join(u'|');
}

// The captions as the layout designs them: Label2 to Label6 must stay in their designed widths,
// Label1 inside the window.
struct Caption
{
    // The objectName that findChild looks up under ClientArea.
    const char* name;
    // The left, top and height are the designed position and size. For Label2 to Label6 the width
    // is also the room the caption must fit in; Label1's width is not used as a room.
    QRect designed;
    QString text;
};
// Shared by the geometry rows and by every_text_stays_within_its_room. Label1 is the one caption
// whose room runs from its left edge to the client area's right edge, 477 - 312 = 165 pixels.
const Caption captions[] = {
    {"Label2", QRect(64, 86, 81, 13), QStringLiteral("ВРЕМЯ ГОДА:")},
    {"Label3", QRect(2, 183, 204, 13), QStringLiteral("ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?")},
    {"Label4", QRect(39, 135, 131, 13), QStringLiteral("СОСТОЯНИЕ ПОГОДЫ:")},
    {"Label5", QRect(30, 231, 152, 13), QStringLiteral("ПОКАЗАНИЯ БАРОМЕТРА:")},
    {"Label6", QRect(5, 279, 199, 13), QStringLiteral("КАК МЕНЯЮТСЯ ЭТИ ПОКАЗАНИЯ?")},
    {"Label1", QRect(312, 320, 149, 13), QStringLiteral("© 2026 Авторы программы")},
};

} // namespace

// Each test function gets a window of its own: init builds it and cleanup deletes it, so focus,
// captions and grabs do not carry over from one test to the next.
class WindowLayoutTest : public QObject
{
    Q_OBJECT

    TMain_windows* window = nullptr;

private slots:
    // Waiting until the window is exposed matters because label widths, focus and grabbed pixels
    // are only final once the window has been shown.
    void init()
    {
        window = new TMain_windows;
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    // The client area is inset 3 pixels on every side: 3 + 477 + 3 = 483 and 3 + 340 + 3 = 346.
    // The pixels (1, 1) and (481, 344) lie inside that band, so they must show the window's own
    // blue.
    void window_is_fixed_size_with_a_blue_band_around_the_client_area()
    {
        QCOMPARE(window->size(), QSize(483, 346));
        // Equal minimum and maximum sizes are what make the window fixed-size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->ClientArea->geometry(), QRect(3, 3, 477, 340));
        QCOMPARE(window->windowTitle(), QStringLiteral("Прогноз погоды"));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(shot.pixelColor(481, 344), QColor(Qt::blue));
        QVERIFY(!window->windowIcon().isNull());
        // Only the first size the icon offers is checked, and it must be 32 by 32.
        QCOMPARE(window->windowIcon().availableSizes().value(0), QSize(32, 32));
    }

    void controls_stand_where_the_layout_puts_them_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");
        // The layout's aqua is Qt::cyan.
        const QColor yellow(Qt::yellow), white(Qt::white), black(Qt::black), aqua(Qt::cyan);
        // Labels size themselves to their text: only their left, top and height are fixed here.
        for (const Caption& caption : captions)
            QTest::newRow(caption.name) << caption.name << caption.designed << caption.text << 11
                                        << (caption.name == QLatin1String("Label1") ? aqua : yellow);
        // The result lines start with no text, 5 pixels wide and 24 high at x 216. The empty ""
        // still gets compared, unlike a null text.
        for (auto [name, top] : {std::pair{"Result_calk_string1", 104}, {"Result_calk_string1_1", 133},
                                 {"Result_calk_string1_2", 161}, {"Result_calk_string2", 188},
                                 {"Result_calk_string2_2", 216}})
            QTest::newRow(name) << name << QRect(216, top, 5, 24) << "" << 19 << white;
        // Each selector's field shows its first item's text, yet ItemIndex stays -1: nothing is
        // chosen at start.
        QTest::newRow("Season_year") << "Season_year" << QRect(52, 105, 109, 21) << "Весна" << 11 << black;
        QTest::newRow("Status_weather") << "Status_weather" << QRect(52, 153, 109, 21) << "Хорошая" << 11 << black;
        QTest::newRow("Period_weather") << "Period_weather" << QRect(52, 201, 109, 21) << "Недавно" << 11 << black;
        QTest::newRow("Index_barometr") << "Index_barometr" << QRect(52, 249, 109, 21) << "Падают" << 11 << black;
        QTest::newRow("Change_index_barometr") << "Change_index_barometr" << QRect(52, 298, 109, 21) << "Быстро" << 11 << black;
        // A null text skips the caption comparison. If a control is neither a TLabel nor a
        // TComboBox, only its position and size are checked.
        QTest::newRow("Image_season") << "Image_season" << QRect(208, 16, 265, 292) << QString() << 11 << black;
        QTest::newRow("epigraf") << "epigraf" << QRect(8, 8, 265, 64) << QString() << -1 << QColor(128, 0, 128);
    }
    void controls_stand_where_the_layout_puts_them()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(QColor, colour);
        // findChild searches all descendants of ClientArea by objectName; a missing control fails
        // the row at the QVERIFY.
        auto* control = window->ClientArea->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->pos(), geometry.topLeft());
        if (auto* label = qobject_cast<TLabel*>(control)) {
            if (!text.isNull())
                QCOMPARE(label->text(), text);
            QCOMPARE(label->font().pixelSize(), pixelSize);
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            // Measured once the window is shown, whatever the order the layout set font and caption in.
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text().isEmpty() ? QStringLiteral(" ")
                                                                                                    : label->text()));
            // The substitute font is close to the designed one, not identical.
            QVERIFY2(qAbs(label->width() - geometry.width()) <= geometry.width() / 6 + 1,
                     qPrintable(QString::number(label->width())));
            // The height may differ by up to 3 pixels, so a designed 13 accepts 10 to 16. The
            // width tolerance above is a sixth plus one: Label3's 204 accepts 169 to 239.
            QVERIFY2(qAbs(label->height() - geometry.height()) <= 3, qPrintable(QString::number(label->height())));
        } else if (auto* combo = qobject_cast<TComboBox*>(control)) {
            QCOMPARE(control->size(), geometry.size());
            QCOMPARE(combo->currentText(), text);
            QCOMPARE(combo->ItemIndex(), -1);
            QCOMPARE(combo->font().pixelSize(), pixelSize);
            QCOMPARE(combo->palette().color(QPalette::Text), colour);
        } else {
            QCOMPARE(control->size(), geometry.size());
        }
        // Exactly the combo boxes may take focus. Labels, the photograph and the disabled epigraph
        // must stay out of the tab order.
        const bool takesFocus = control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
        QCOMPARE(takesFocus, bool(qobject_cast<TComboBox*>(control)));
    }

    // The layout writes "Хоpошая", "Быстpо" and the epigraph with the Latin p; the controls hold the
    // Cyrillic р, which draws the same.
    void selectors_hold_their_items_in_stored_order()
    {
        QCOMPARE(itemTexts(window->Season_year), QStringLiteral("Весна|Лето|Осень|Зима"));
        QCOMPARE(itemTexts(window->Status_weather), QStringLiteral("Хорошая|Плохая"));
        QCOMPARE(itemTexts(window->Period_weather), QStringLiteral("Недавно|Давно"));
        QCOMPARE(itemTexts(window->Index_barometr), QStringLiteral("Падают|Растут|Не меняются"));
        // The two trailing empty items are part of the stored list.
        QCOMPARE(itemTexts(window->Change_index_barometr), QStringLiteral("Быстро|Медленно||"));
        // Season_year must stay editable, because users may type or paste into its field.
        QVERIFY(window->Season_year->isEditable());
    }

    void epigraph_is_five_centred_lines_that_take_no_input()
    {
        // Five parts with an empty fifth mean the text ends in a line break after the fourth line.
        const QStringList lines = window->epigraf->Lines().split(u'\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("   Когда  после  достаточно   долгого   периода       "));
        QCOMPARE(lines[1], QStringLiteral("хорошей  погоды   барометр начинает быстро и  "));
        QCOMPARE(lines[2], QStringLiteral("непрерывно падать - это верный признак дождя."));
        QVERIFY(lines[3].startsWith(QStringLiteral("   ")));
        QVERIFY(lines[3].contains(QStringLiteral("<<")) && lines[3].endsWith(QStringLiteral(">>")));
        QCOMPARE(lines[4], QString());
        // Being disabled is what keeps the epigraph from taking input or focus.
        QVERIFY(!window->epigraf->isEnabled());
        // The layout's line height 15 is the raster face's 11-pixel size.
        QCOMPARE(window->epigraf->font().pixelSize(), 11);
        QCOMPARE(window->epigraf->layoutDirection(), Qt::LeftToRight);
        // The colour checked is the Base colour of the disabled state, the one the epigraph is
        // drawn with here.
        QCOMPARE(window->epigraf->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::cyan));
    }

    void result_lines_paint_over_the_photograph_and_selectors_over_everything()
    {
        // children() lists widgets in stacking order: a later child paints over an earlier one.
        const QObjectList order = window->ClientArea->children();
        const auto at = [&](const char* name) { return order.indexOf(window->ClientArea->findChild<QWidget*>(name)); };
        QVERIFY(at("Image_season") < at("Result_calk_string1"));
        QVERIFY(at("Image_season") < at("Result_calk_string2_2"));
        QVERIFY(at("Result_calk_string1_2") < at("Change_index_barometr"));
        QVERIFY(at("Image_season") < at("epigraf"));
        // Without a filled background, a result line shows the photograph behind its text.
        QVERIFY(!window->Result_calk_string1->autoFillBackground());
    }

    void focus_starts_in_the_season_and_tab_cycles_through_the_selectors()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // QTRY_COMPARE waits because focus settles only after activation is processed.
        QTRY_COMPARE(QApplication::focusWidget(), window->Season_year);
        const QList<QWidget*> expected{window->Status_weather, window->Period_weather, window->Index_barometr,
                                       window->Change_index_barometr, window->Season_year};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Backtab from Season_year wraps back to the last selector.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window->Change_index_barometr);
    }

    // The 332 by 468 picture is centred in the 265 by 292 control. The offset is (332 - 265) / 2 =
    // 33 rounded down and (468 - 292) / 2 = 88, and three probe points are compared under it.
    void photograph_is_centred_and_clipped()
    {
        QTRY_VERIFY(!window->Image_season->Picture().Empty());
        QCOMPARE(window->Image_season->Picture().Width(), 332);
        QCOMPARE(window->Image_season->Picture().Height(), 468);
        const QImage shown = window->Image_season->grab().toImage().convertToFormat(QImage::Format_RGB888);
        const QImage& photo = window->Image_season->Picture().Bitmap(24);
        for (QPoint p : {QPoint(0, 0), QPoint(264, 291), QPoint(100, 150)})
            QCOMPARE(shown.pixelColor(p), photo.pixelColor(p + QPoint(33, 88)));
    }

    // Whatever sans face the machine has (this test also runs with DejaVu alone), no caption runs
    // past the width the layout gave it and no result line past the window's edge. With the face
    // the layout is matched with, every text fits as it is: none is condensed.
    void every_text_stays_within_its_room()
    {
        // Only with Liberation Sans must a label's width equal its text's advance exactly; any
        // other face only has to keep its ink within the room.
        const bool reference = QFontInfo(window->Label2->font()).family() == QLatin1String("Liberation Sans");
        auto holds = [&](TLabel* label, int room) {
            // The ink is measured on the label's own grab, so it is whatever the actual face drew.
            const int ink = InkWidth(label->grab().toImage());
            QVERIFY2(label->x() + ink <= label->x() + room,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 > %4").arg(label->objectName(), label->text()).arg(ink).arg(room)));
            if (reference)
                QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text().isEmpty() ? QStringLiteral(" ")
                                                                                                        : label->text()));
        };
        for (const Caption& caption : captions) {
            auto* label = window->ClientArea->findChild<TLabel*>(caption.name);
            const bool designedRoom = caption.name != QLatin1String("Label1");
            // Room() is the designed width for Label2 to Label6 and 0 for Label1, whose bound is
            // the client area's edge instead.
            QCOMPARE(label->Room(), designedRoom ? caption.designed.width() : 0);
            holds(label, designedRoom ? caption.designed.width() : window->ClientArea->width() - label->x());
        }
        // Sixteen forecasts show every headline, every duration and every outlook.
        for (int i = 0; i < 16; ++i) {
            // With 16 rounds, i % 7 reaches all seven headlines, i % 3 all three durations, and
            // Addition_code runs from 0 to 15.
            Prognoz.Prognoz_code = i % 7;
            Prognoz.Duration_code = i % 3;
            Prognoz.Addition_code = i;
            // This redisplays from Prognoz without recomputing it, so the codes set just above are
            // shown as they are.
            window->Result_calk_string1Click(nullptr);
            for (TLabel* line : {window->Result_calk_string1, window->Result_calk_string1_1, window->Result_calk_string1_2,
                                 window->Result_calk_string2, window->Result_calk_string2_2}) {
                // Result lines have no designed room; each must end within the client area, 477 -
                // 216 = 261 pixels from its left edge.
                QCOMPARE(line->Room(), 0);
                holds(line, window->ClientArea->width() - line->x());
            }
        }
    }
};

int main(int argc, char* argv[])
{
    // The application object, with its translation catalogue, exists before any window is built by
    // the tests.
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_layout_test.moc"
