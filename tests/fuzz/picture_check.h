// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/exception.h"
#include "platform/jpeg_image.h"

#include <QByteArray>
#include <QImage>

#include <cstdlib>

// What any bytes may do to a JPEG picture: be refused with an EJPEG, or give pixels of exactly
// the size the header announced, in the format asked for, on both kinds of screen. Anything
// else (a crash, another exception, a wrong picture) is a fault. Shared by the fuzzer, which
// only sees a failed check as a crash, and by the replay test.
namespace picture_check {

inline bool FailsAgain(TJPEGImage& picture)
{
    try {
        picture.Bitmap(24);
    } catch (const EJPEG&) {
        return true;
    }
    return false;
}

// Returns false when the pixels contradict the header; true for a picture or a clean refusal.
inline bool DecodesOrRefuses(const QByteArray& bytes)
{
    TJPEGImage picture;
    try {
        picture.LoadFromData(bytes);
    } catch (const EJPEG&) {
        return picture.Empty();
    }
    if (picture.Empty())
        return false;
    for (const int depth : {24, 8}) {
        try {
            const QImage& pixels = picture.Bitmap(depth);
            if (pixels.width() != picture.Width() || pixels.height() != picture.Height())
                return false;
            if (depth > 8 && pixels.format() != QImage::Format_RGB888)
                return false;
            if (depth <= 8 && (pixels.format() != QImage::Format_Indexed8 || pixels.colorCount() < 1 ||
                               pixels.colorCount() > 236))
                return false;
        } catch (const EJPEG&) {
            // A picture that failed to decode keeps failing, whatever the screen.
            return FailsAgain(picture);
        }
    }
    return true;
}

}  // namespace picture_check
