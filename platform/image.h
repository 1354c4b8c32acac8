// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/jpeg_image.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <exception>

// The picture box: shows its JPEG picture centred and unscaled, cut off at the box's edges.
// On a screen of fractional scale the picture is resampled smoothly to the screen's pixels.
// It paints nothing else and never takes the focus.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ PictureSource WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    // Reads the file (normally a resource such as ":/assets/birches.jpg") and its JPEG header.
    // Throws Exception if the file cannot be read, EJPEG if it is no readable JPEG picture.
    void setPicture(const QString& path);
    QString PictureSource() const;

    TJPEGImage& Picture();

protected:
    // Decodes at the first paint. A picture that cannot be decoded is reported once, through
    // the application's error box, and leaves the box empty.
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& AtDevicePixels(const QImage& pixels);
    void ReportOnce(std::exception_ptr failure);

    TJPEGImage picture_;
    QString source_;
    bool failureReported_ = false;
    QImage scaled_;
    qint64 scaledFrom_ = 0;
};
