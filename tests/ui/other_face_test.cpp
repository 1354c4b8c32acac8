// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a machine whose fonts share no metrics with the designed ones (run with a font
// configuration that knows DejaVu only): the designed names stand for the machine's sans face and
// the epigraph's lines still stand inside its box, one line each.
#include "ui/main_windows.h"
#include "ui/program.h"

#include "platform/application.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class OtherFaceTest : public QObject
{
    Q_OBJECT

private slots:
    void epigraph_lines_fit_their_box_in_the_machines_face()
    {
        TMain_windows window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString face = QString::fromLocal8Bit(qgetenv("PROGNOZ_TEST_FACE"));
        QCOMPARE(QFontInfo(window.epigraf->font()).family(), face);
        QCOMPARE(QFontInfo(window.Label2->font()).family(), face);

        QTextDocument* text = window.epigraf->document();
        if (face == QLatin1String("Liberation Sans"))  // the designed metrics: the designed size
            QCOMPARE(text->defaultFont().pixelSize(), window.epigraf->font().pixelSize());
        QCOMPARE(text->blockCount(), 5);
        for (QTextBlock block = text->begin(); block.blockNumber() < 4; block = block.next()) {
            QCOMPARE(block.layout()->lineCount(), 1);
            QVERIFY2(text->documentLayout()->blockBoundingRect(block).bottom() <= window.epigraf->viewport()->height(),
                     qPrintable(block.text()));
        }
    }
};

int main(int argc, char* argv[])
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    OtherFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "other_face_test.moc"
