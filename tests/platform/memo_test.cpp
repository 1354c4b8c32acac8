// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "platform/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Compared exactly against grabbed pixels, so the box's background must be drawn in precisely this
// colour.
const QColor cyan(Qt::cyan);
const QColor darkMagenta(0x80, 0x00, 0x80);

// A disabled text box coloured as the epigraph, by a palette that names only the colours of
// an enabled box.
void ColourAsTheEpigraph(TMemo& memo)
{
    QPalette colours = memo.palette();
    // Only the enabled groups get the colours; the Disabled group keeps whatever the default
    // palette gives it, so the memo itself must carry these colours over once it is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, cyan);
        colours.setColor(group, QPalette::Text, darkMagenta);
    }
    memo.setPalette(colours);
    // Disabled after the palette is set, so the palette change happens while the box is still
    // enabled.
    memo.setEnabled(false);
}

// Four lines shaped as the epigraph's, and the empty line after them; at 11 pixels of the
// metric-compatible face they fill the 265 by 64 box without wrapping.
const QString epigraphShape = QStringLiteral(
    "   Когда  после  достаточно   долгого   периода       \n"
    "хорошей  погоды   барометр начинает быстро и  \n"
    "непрерывно падать - это верный признак дождя.\n"
    "   А. ЛЕСНОЙ <<Берёзовая роща>>\n");

// Scans row by row and stops at the first pixel exactly equal to the colour; an empty image gives
// false.
bool HasPixel(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

}  // namespace

class MemoTest : public QObject
{
    Q_OBJECT

private slots:
    void CentresEveryLineAndWrapsWithoutScrollBars_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short lines and a final line break") << "Когда\nбарометр падает\n\n" << false;
        QTest::newRow("a line longer than the box")
            << "непрерывно падать - это верный признак дождя, и долго ещё будет лить дождь\n" << true;
    }

    // Checks that the lines read back as they were set, that neither scroll bar shows, that only
    // an overlong first line wraps, and that every laid-out line is centred.
    void CentresEveryLineAndWrapsWithoutScrollBars()
    {
        QFETCH(QString, lines);
        QFETCH(bool, wraps);
        TMemo memo;
        memo.resize(265, 64);
        memo.setLines(lines);
        memo.show();
        QCOMPARE(memo.Lines(), lines);
        QVERIFY(!memo.verticalScrollBar()->isVisible());
        QVERIFY(!memo.horizontalScrollBar()->isVisible());
        // Only the first block is checked for wrapping; both rows put their deciding line first.
        QCOMPARE(memo.document()->begin().layout()->lineCount() > 1, wraps);
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QRectF text = line.naturalTextRect();
                QVERIFY(text.right() <= line.width());
                QVERIFY2(qAbs(text.left() - (line.width() - text.right())) <= 1.0, qPrintable(block.text()));
            }
        }
    }

    // The box has no scroll bars, so a face wider or taller than the text was laid out for must
    // not push lines out of sight; with the face it was laid out for nothing may change.
    void EveryLineWithTextStaysInsideTheBox_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("metric-compatible face keeps its size") << "Liberation Sans" << 11 << epigraphShape << false;
        QTest::newRow("wider face") << "DejaVu Sans" << 11 << epigraphShape << true;
        QTest::newRow("far too large") << "Liberation Sans" << 40 << "Когда\nпосле\n" << true;
        QTest::newRow("one long line wraps and fits")
            << "Liberation Sans" << 13 << "непрерывно падать - это верный признак дождя, и долго ещё будет лить дождь\n"
            << false;
    }

    void EveryLineWithTextStaysInsideTheBox()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QString, lines);
        QFETCH(bool, shrinks);
        TMemo memo;
        memo.resize(265, 64);
        memo.setLines(lines);
        QFont font(family);
        font.setPixelSize(pixelSize);
        memo.setFont(font);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        // Fails outright when the face is not installed, rather than testing whatever face Qt
        // substitutes.
        QCOMPARE(QFontInfo(memo.font()).family(), family);

        QTextDocument* text = memo.document();
        // Shrinking shows in the document's default font only; the widget's own font stays as it
        // was set, as the next check requires.
        QCOMPARE(text->defaultFont().pixelSize() < pixelSize, shrinks);
        QCOMPARE(memo.font().pixelSize(), pixelSize);
        // Each line break ends one shown line; the empty block after the last break is not
        // checked. For "Когда\nпосле\n" this gives 2, so two of the three blocks are checked.
        const qsizetype shown = lines.count(u'\n');
        for (QTextBlock block = text->begin(); block.blockNumber() < shown; block = block.next()) {
            // Each checked block must end within the viewport's height, since there is no scroll
            // bar to reach it.
            QVERIFY2(text->documentLayout()->blockBoundingRect(block).bottom() <= memo.viewport()->height(),
                     qPrintable(block.text()));
            // Smaller letters, not new line breaks, make the lines fit.
            if (shown > 1)
                QCOMPARE(block.layout()->lineCount(), 1);
        }
    }

    // A large bold face gives letters thick enough that some pixels are drawn in the full text
    // colour, not only blended edge pixels.
    void DisabledKeepsItsBackgroundAndTextColours()
    {
        TMemo memo;
        memo.resize(265, 64);
        QFont big = memo.font();
        big.setPixelSize(30);
        big.setBold(true);
        memo.setFont(big);
        memo.setLines(QStringLiteral("ЖЖЖ\n"));
        ColourAsTheEpigraph(memo);
        QVERIFY(memo.isReadOnly());
        const QImage shot = memo.grab().toImage();
        // Ten pixels in from the bottom right corner lies away from the centred short line, so the
        // pixel there should be the background.
        QCOMPARE(shot.pixelColor(memo.width() - 10, memo.height() - 10), cyan);
        QVERIFY(HasPixel(shot, darkMagenta));
    }
};

PLATFORM_TEST_MAIN(MemoTest)
#include "memo_test.moc"
