// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The white result lines read over every part of the photograph, its white trunks included:
// around each letter there is a pixel dark enough to stand out against white text.
#include "ui/main_windows.h"
#include "ui/program.h"

#include "platform/application.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast of white text against it.
double luminance(QRgb pixel)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrastWithWhite(QRgb pixel)
{
    return 1.05 / (luminance(pixel) + 0.05);
}

// Letter pixels are the bright ones that the forecast changed; an edge pixel is a letter pixel
// beside one that is not. Counts the edge pixels and those with no pixel of 4.5:1 contrast within
// two pixels.
struct Edges
{
    int all = 0;
    int unreadable = 0;
};

Edges letterEdges(const QImage& photograph, const QImage& shown, const QRect& area)
{
    auto letter = [&](int x, int y) {
        return shown.pixel(x, y) != photograph.pixel(x, y) && luminance(shown.pixel(x, y)) >= 0.5;
    };
    Edges edges;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!letter(x, y) ||
                (letter(x - 1, y) && letter(x + 1, y) && letter(x, y - 1) && letter(x, y + 1)))
                continue;
            ++edges.all;
            bool readable = false;
            for (int dy = -2; dy <= 2 && !readable; ++dy)
                for (int dx = -2; dx <= 2 && !readable; ++dx)
                    readable = contrastWithWhite(shown.pixel(x + dx, y + dy)) >= 4.5;
            edges.unreadable += readable ? 0 : 1;
        }
    return edges;
}

} // namespace

class ReadabilityTest : public QObject
{
    Q_OBJECT

    QList<TLabel*> lines(const TMain_windows& window) const
    {
        return {window.Result_calk_string1, window.Result_calk_string1_1, window.Result_calk_string1_2,
                window.Result_calk_string2, window.Result_calk_string2_2};
    }

private slots:
    void every_letter_edge_has_a_dark_pixel_beside_it_data()
    {
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("barometer");
        QTest::newRow("spring, falling") << 0 << 0;
        QTest::newRow("summer, rising") << 1 << 1;
        QTest::newRow("autumn, unchanged") << 2 << 2;
        QTest::newRow("winter, rising") << 3 << 1;
    }

    void every_letter_edge_has_a_dark_pixel_beside_it()
    {
        QFETCH(int, season);
        QFETCH(int, barometer);
        Prognoz = Prognoz_state{};
        TMain_windows window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage photograph = window.grab().toImage();
        window.Index_barometr->setCurrentIndex(barometer);
        window.Index_barometrChange(window.Index_barometr);
        window.Season_year->setCurrentIndex(season);
        window.Season_yearChange(window.Season_year);

        // Plain white letters, for comparison: over the trunks some of their edges are lost.
        for (TLabel* line : lines(window))
            line->setOutlineColor(QColor());
        const QImage plain = window.grab().toImage();
        for (TLabel* line : lines(window))
            line->setOutlineColor(Qt::black);
        const QImage shown = window.grab().toImage();

        Edges plainEdges, shownEdges;
        for (TLabel* line : lines(window)) {
            const QRect area(line->mapTo(&window, QPoint(0, 0)), line->size());
            const Edges inPlain = letterEdges(photograph, plain, area);
            const Edges inShown = letterEdges(photograph, shown, area);
            plainEdges.all += inPlain.all;
            plainEdges.unreadable += inPlain.unreadable;
            shownEdges.all += inShown.all;
            shownEdges.unreadable += inShown.unreadable;
        }
        QVERIFY2(plainEdges.unreadable > 0, "the forecast does not cross a white trunk");
        QVERIFY(shownEdges.all > 100);
        QCOMPARE(shownEdges.unreadable, 0);
    }
};

int main(int argc, char* argv[])
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    ReadabilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "readability_test.moc"
