// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The photograph, and damaged copies of it made by editing its JPEG segments.
namespace jpeg_samples {

inline QByteArray Photo()
{
    QFile file(QStringLiteral(PLATFORM_TEST_PHOTO));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Segment
{
    uchar marker;
    qsizetype begin;
    qsizetype end;  // past the segment, and for a scan past its coded data
};

// The segments after the start marker, up to the end marker or the end of the data.
inline QList<Segment> Segments(const QByteArray& jpeg)
{
    const auto at = [&jpeg](qsizetype i) { return static_cast<uchar>(jpeg[i]); };
    QList<Segment> segments;
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && at(i) == 0xFF && at(i + 1) != 0xD9) {
        Segment segment{at(i + 1), i, i + 2 + (at(i + 2) << 8 | at(i + 3))};
        if (segment.marker == 0xDA) {
            // Coded data runs to the next marker that is neither a stuffed 0xFF nor a restart.
            qsizetype j = segment.end;
            while (j + 1 < jpeg.size() && !(at(j) == 0xFF && at(j + 1) != 0 && (at(j + 1) & 0xF8) != 0xD0))
                ++j;
            segment.end = j;
        }
        segments.append(segment);
        i = segment.end;
    }
    return segments;
}

inline QByteArray WithoutSegments(QByteArray jpeg, uchar marker)
{
    const QList<Segment> segments = Segments(jpeg);
    for (auto s = segments.crbegin(); s != segments.crend(); ++s)
        if (s->marker == marker)
            jpeg.remove(s->begin, s->end - s->begin);
    return jpeg;
}

inline QByteArray WithSize(QByteArray jpeg, int width, int height)
{
    for (const Segment& segment : Segments(jpeg))
        if (segment.marker == 0xC0 || segment.marker == 0xC2) {
            const qsizetype at = segment.begin + 5;
            jpeg[at] = static_cast<char>(height >> 8);
            jpeg[at + 1] = static_cast<char>(height);
            jpeg[at + 2] = static_cast<char>(width >> 8);
            jpeg[at + 3] = static_cast<char>(width);
        }
    return jpeg;
}

// The first scan followed by copies of itself.
inline QByteArray WithFirstScanRepeated(QByteArray jpeg, int copies)
{
    for (const Segment& segment : Segments(jpeg))
        if (segment.marker == 0xDA) {
            const QByteArray scan = jpeg.mid(segment.begin, segment.end - segment.begin);
            jpeg.insert(segment.end, scan.repeated(copies));
            break;
        }
    return jpeg;
}

}  // namespace jpeg_samples
