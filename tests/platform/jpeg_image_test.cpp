// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jpeg_samples.h"
#include "test_main.h"

#include "platform/exception.h"
#include "platform/jpeg_image.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace jpeg_samples;

namespace {

// Every message these tests check starts with this prefix, and each row's reason follows it
// directly.
const QString picturePrefix = QStringLiteral("Cannot load the JPEG picture: ");

// Runs one of libjpeg's own tools on data; empty if it is not installed or gives nothing.
QByteArray RunTool(const QString& tool, const QStringList& arguments, const QByteArray& input)
{
    // The tool is searched for on the PATH. A missing tool gives an empty result, which callers
    // take as not installed.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    // Waits at most a minute; whatever reached standard output by then is returned.
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

QImage AsRgb(const QImage& image)
{
    // Converting both sides to one format lets indexed and 32-bit images be compared by colour
    // alone.
    return image.convertToFormat(QImage::Format_RGB888);
}

// Returns the EJPEG message raised by asking for the bitmap at this depth, or an empty string if
// nothing is thrown. Other exceptions pass through.
QString FailureOf(TJPEGImage& picture, int depth)
{
    try {
        picture.Bitmap(depth);
    } catch (const EJPEG& failure) {
        return failure.Message();
    }
    return {};
}

}  // namespace

class JpegImageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test below builds its data from this photograph.
        QVERIFY(!Photo().isEmpty());
    }

    void ABadHeaderThrowsAndKeepsThePictureLoaded_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "Empty input file";
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a photograph") << "Not a JPEG file: starts with 0x47 0x49";
        QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << "JPEG datastream contains no image";
        QTest::newRow("header cut short") << Photo().left(300) << "Invalid JPEG file structure";
        // The header declares 20000 by 20000 pixels, which the loader refuses as too large.
        QTest::newRow("too many pixels") << WithSize(Photo(), 20000, 20000) << "20000 by 20000 pixels is too large";
    }

    void ABadHeaderThrowsAndKeepsThePictureLoaded()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        TJPEGImage picture;
        // A good picture is loaded first, to show that a failing load leaves it as it was, 332 by
        // 468.
        picture.LoadFromData(Photo());
        try {
            picture.LoadFromData(data);
            QFAIL("no EJPEG thrown");
        } catch (const EJPEG& failure) {
            QVERIFY2(failure.Message().startsWith(picturePrefix + reason), qPrintable(failure.Message()));
        }
        QCOMPARE(picture.Width(), 332);
        QCOMPARE(picture.Height(), 468);
        QCOMPARE(AsRgb(picture.Bitmap(24)).size(), QSize(332, 468));
    }

    void DecodesAsLibjpegsOwnDecoderDoes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("24-bit screen") << Photo() << 24 << QStringList{} << QImage::Format_RGB888;
        // At depth 8 the result is indexed, and djpeg is asked for the same 236 colours to compare
        // with.
        QTest::newRow("256-colour screen") << Photo() << 8 << QStringList{"-colors", "236"} << QImage::Format_Indexed8;
        // Two thirds of the file: each decoder gives what it can make of it, and the two results
        // must match.
        QTest::newRow("truncated data, as far as it goes")
            << Photo().left(Photo().size() * 2 / 3) << 32 << QStringList{} << QImage::Format_RGB888;
    }

    void DecodesAsLibjpegsOwnDecoderDoes()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, depth);
        QFETCH(QStringList, options);
        QFETCH(QImage::Format, format);
        // The row's options come before those for the integer DCT and PPM output. No output means
        // djpeg is absent or failed, and the row is skipped.
        const QByteArray reference = RunTool(QStringLiteral("djpeg"), options + QStringList{"-dct", "int", "-ppm"}, data);
        if (reference.isEmpty())
            QSKIP("djpeg (libjpeg-turbo-progs) is not installed");
        TJPEGImage picture;
        picture.LoadFromData(data);
        const QImage& pixels = picture.Bitmap(depth);
        QCOMPARE(pixels.format(), format);
        if (format == QImage::Format_Indexed8)
            QVERIFY(pixels.colorCount() > 0 && pixels.colorCount() <= 236);
        QCOMPARE(AsRgb(pixels), AsRgb(QImage::fromData(reference, "PPM")));
    }

    void ADecodeFailureIsReportedOnEveryRequest_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no quantisation tables") << WithoutSegments(Photo(), 0xDB) << "Quantization table 0x00 was not defined";
        // jpegtran makes the photo progressive; without jpegtran this row is left out.
        const QByteArray progressive = RunTool(QStringLiteral("jpegtran"), {"-progressive"}, Photo());
        if (!progressive.isEmpty())
            QTest::newRow("endless scans") << WithFirstScanRepeated(progressive, 600) << "More than 500 scans";
    }

    void ADecodeFailureIsReportedOnEveryRequest()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        TJPEGImage picture;
        picture.LoadFromData(data);
        // The load succeeds and the size is known; the failure comes only when pixels are asked
        // for.
        QCOMPARE(picture.Width(), 332);
        const QString first = FailureOf(picture, 24);
        QVERIFY2(first.startsWith(picturePrefix + reason), qPrintable(first));
        // The same message comes again, and at another depth, so the failure is reported on every
        // request.
        QCOMPARE(FailureOf(picture, 24), first);
        QCOMPARE(FailureOf(picture, 8), first);
    }
};

PLATFORM_TEST_MAIN(JpegImageTest)
#include "jpeg_image_test.moc"
