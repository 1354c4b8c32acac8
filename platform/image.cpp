// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/image.h"

#include "platform/application.h"
#include "platform/desktop/device_pixels.h"
#include "platform/exception.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QTimer>

namespace {

// Used when the widget is not on any screen yet.
constexpr int usualDepth = 24;

// A picture built into the program is read where it lies, in the program's own file: a copy of
// its bytes would be kept as long as the picture is.
QByteArray ReadPicture(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.data() != nullptr && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read the picture %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

}  // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::setPicture(const QString& path)
{
    picture_.LoadFromData(ReadPicture(path));
    source_ = path;
    failureReported_ = false;
    update();
}

QString TImage::PictureSource() const
{
    return source_;
}

TJPEGImage& TImage::Picture()
{
    return picture_;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.Empty())
        return;
    const int depth = screen() != nullptr ? screen()->depth() : usualDepth;
    try {
        const QImage& pixels = picture_.Bitmap(depth);
        // Integer division truncates toward zero, as the layout's arithmetic expects.
        const QPoint topLeft((width() - pixels.width()) / 2, (height() - pixels.height()) / 2);
        QPainter(this).drawImage(topLeft, AtDevicePixels(pixels));
    } catch (const Exception&) {
        ReportOnce(std::current_exception());
    }
}

const QImage& TImage::AtDevicePixels(const QImage& pixels)
{
    // At a whole scale Qt repeats each pixel, which keeps the picture sharp; at a fractional one
    // that repeats some pixels and not others and the picture looks blocky, so it is resampled
    // once to the screen's pixels and kept for the following paints.
    const qreal ratio = devicePixelRatioF();
    if (!IsFractionalScale(ratio))
        return pixels;
    if (scaled_.isNull() || scaledFrom_ != pixels.cacheKey() || scaled_.devicePixelRatio() != ratio) {
        scaled_ = pixels.scaled(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
        scaledFrom_ = pixels.cacheKey();
    }
    return scaled_;
}

void TImage::ReportOnce(std::exception_ptr failure)
{
    if (failureReported_)
        return;
    failureReported_ = true;
    // A modal box must not open inside a paint event; it opens once the paint is over.
    QTimer::singleShot(0, this, [failure] {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& exception) {
            if (Application != nullptr)
                Application->ShowException(exception);
        }
    });
}
