// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input kept from fuzzing (the seeds and the findings since fixed), replayed in the
// ordinary build, so that a fault found once stays found without clang or libFuzzer.
#include "picture_check.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

class JpegReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A moved folder must not pass as a run with nothing to replay.
        QVERIFY(!QDir(QStringLiteral(FUZZ_CORPUS_DIR)).isEmpty());
    }

    void Every_kept_input_gives_a_picture_or_an_EJPEG_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {FUZZ_CORPUS_DIR, FUZZ_REGRESSIONS_DIR})
            for (const QFileInfo& file : QDir(QString::fromUtf8(folder)).entryInfoList(QDir::Files, QDir::Name))
                // Each input's licence lies beside it as text (REUSE); that is no input.
                if (file.suffix() != QLatin1String("license"))
                    QTest::newRow(qPrintable(file.fileName())) << file.filePath();
        QTest::newRow("the photograph") << QStringLiteral(FUZZ_PHOTO);
    }

    void Every_kept_input_gives_a_picture_or_an_EJPEG()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY(picture_check::DecodesOrRefuses(file.readAll()));
    }
};

QTEST_GUILESS_MAIN(JpegReplayTest)
#include "replay_test.moc"
