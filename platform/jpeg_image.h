// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// A JPEG picture decoded by libjpeg. The header is read when the data is loaded; the pixels
// are decoded at the first request for them and kept. Every libjpeg error arrives as an EJPEG;
// warnings about damaged data are accepted.
class TJPEGImage
{
public:
    // Reads the header now; throws EJPEG on a bad header or a picture too large to decode,
    // leaving the picture as it was.
    void LoadFromData(QByteArray data);

    int Width() const;
    int Height() const;
    bool Empty() const;

    // The pixels at full size and best quality: 24-bit colour (QImage::Format_RGB888), or on a
    // screen of at most 8 bits, 8-bit colour quantised to 236 colours (QImage::Format_Indexed8).
    // A null image when empty. Throws EJPEG if decoding fails, and again on every later call
    // without decoding again.
    const QImage& Bitmap(int screenDepth);

private:
    QImage Decode(bool quantise) const;

    QByteArray data_;
    int width_ = 0;
    int height_ = 0;
    QImage bitmap_;
    std::optional<QString> failure_;
};
