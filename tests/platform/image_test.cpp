// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_boxes.h"
#include "jpeg_samples.h"
#include "test_main.h"

#include "platform/exception.h"
#include "platform/image.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace jpeg_samples;

namespace {

// Magenta background for the rendering; a pixel still this colour was not painted by the box.
const QColor unpainted(Qt::magenta);

// The box as painted over a background that no photograph pixel is likely to match exactly.
QImage Render(TImage& box)
{
    QImage shot(box.size(), QImage::Format_RGB32);
    shot.fill(unpainted);
    // DrawWindowBackground is left out of the flags, so only what the box paints itself covers the
    // magenta. The empty region renders the whole widget.
    box.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// Returns the written file's path, or an empty string if the file cannot be opened or is written
// short.
QString WriteFile(const QTemporaryDir& directory, const QByteArray& data)
{
    const QString path = directory.filePath(QStringLiteral("picture.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    return path;
}

}  // namespace

class ImageTest : public QObject
{
    Q_OBJECT

private slots:
    void DrawsThePictureCentredUnscaledAndClipped_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("offset");
        // Each offset is half of box minus picture, truncated toward zero. With a 332 by 468
        // picture, 265 by 292 gives (-67/2, -176/2) = (-33, -88), and a height of 293 gives -175/2
        // = -87.
        QTest::newRow("the window's picture box") << QSize(265, 292) << QPoint(-33, -88);
        QTest::newRow("odd overhang rounds toward zero") << QSize(265, 293) << QPoint(-33, -87);
        // A larger box leaves a margin: 400 by 500 gives (68/2, 32/2) = (34, 16), and 401 by 501
        // gives 69/2 = 34 and 33/2 = 16.
        QTest::newRow("box larger than the picture") << QSize(400, 500) << QPoint(34, 16);
        QTest::newRow("odd margin rounds down") << QSize(401, 501) << QPoint(34, 16);
    }

    void DrawsThePictureCentredUnscaledAndClipped()
    {
        QFETCH(QSize, box);
        QFETCH(QPoint, offset);
        TImage image;
        image.resize(box);
        image.setPicture(QStringLiteral(PLATFORM_TEST_PHOTO));
        QCOMPARE(image.PictureSource(), QStringLiteral(PLATFORM_TEST_PHOTO));
        const QImage shot = Render(image);
        // The picture decoded at depth 32. Each checked pixel inside the photo area must equal
        // this bitmap's pixel at that point less the offset.
        const QImage& photo = image.Picture().Bitmap(32);
        const QRect photoArea(offset, photo.size());
        // The box's corners and a few inner points, and the photograph's first and last pixels with
        // the ones just outside them, which tell an offset one pixel off.
        const QPoint photoEnd = offset + QPoint(photo.width() - 1, photo.height() - 1);
        for (const QPoint& at : {QPoint(0, 0), QPoint(box.width() - 1, box.height() - 1), QPoint(box.width() / 2, 7),
                                 QPoint(5, box.height() - 9), offset, offset - QPoint(1, 1), photoEnd,
                                 photoEnd + QPoint(1, 1)}) {
            // A negative offset puts some of these points outside the rendering, such as (-33,
            // -88) itself; those points are skipped.
            if (!shot.rect().contains(at))
                continue;
            const QColor expected = photoArea.contains(at) ? photo.pixelColor(at - offset) : unpainted;
            QCOMPARE(shot.pixelColor(at), expected);
        }
    }

    void AnUnreadableOrBadPictureThrowsFromSetPicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("jpegError");
        QTest::newRow("no such file") << QByteArray() << false;
        QTest::newRow("not a JPEG") << QByteArray("GIF89a") << true;
    }

    void AnUnreadableOrBadPictureThrowsFromSetPicture()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, jpegError);
        QTemporaryDir directory;
        // An empty row writes nothing, so the path names a file that does not exist.
        const QString path = data.isEmpty() ? directory.filePath(QStringLiteral("missing.jpg")) : WriteFile(directory, data);
        TImage image;
        try {
            image.setPicture(path);
            QFAIL("nothing thrown");
        } catch (const EJPEG&) {
            QVERIFY(jpegError);
        } catch (const Exception& failure) {
            QVERIFY(!jpegError);
            QVERIFY2(failure.Message().contains(path), qPrintable(failure.Message()));
        }
        QVERIFY(image.Picture().Empty());
        QVERIFY(image.PictureSource().isEmpty());
    }

    void APictureThatCannotBeDecodedIsReportedOnceAndLeavesTheBoxEmpty()
    {
        QTemporaryDir directory;
        TImage image;
        image.resize(265, 292);
        // setPicture does not throw for this file; the decode failure comes only when the box
        // paints.
        image.setPicture(WriteFile(directory, WithoutSegments(Photo(), 0xDB)));
        // Created after setPicture, so it records only the boxes that painting raises.
        ErrorBoxes boxes;
        for (int paint = 0; paint < 3; ++paint) {
            const QImage shot = Render(image);
            QCOMPARE(shot.pixelColor(100, 100), unpainted);
            QTest::qWait(20);
        }
        QTRY_COMPARE(boxes.Shown().size(), 1);
        // A further wait, ten polls of the recorder, shows that the repeated paints bring no
        // second box.
        QTest::qWait(50);
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY(boxes.Shown().first().text.startsWith(QStringLiteral("Cannot load the JPEG picture: ")));
    }
};

PLATFORM_TEST_MAIN(ImageTest)
#include "image_test.moc"
