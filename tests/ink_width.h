// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QtMath>

// The colour of most of a picture of a label: its background.
inline QRgb Background(const QImage& shot)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    return background;
}

// How far from its left edge a picture of a label shows anything but its background, in pixels
// of the layout.
inline int InkWidth(const QImage& shot)
{
    const QRgb background = Background(shot);
    for (int x = shot.width() - 1; x >= 0; --x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != background)
                return qCeil((x + 1) / shot.devicePixelRatio());
    return 0;
}

// How many rows of a picture of a label show anything but its background, from the first such
// row to the last, in device pixels.
inline int InkHeight(const QImage& shot)
{
    const QRgb background = Background(shot);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}
