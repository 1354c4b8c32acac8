// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QtMath>

// How far from its left edge a picture of a label shows anything but its background (the colour
// of most of the picture), in pixels of the layout.
inline int InkWidth(const QImage& shot)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    for (int x = shot.width() - 1; x >= 0; --x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != background)
                return qCeil((x + 1) / shot.devicePixelRatio());
    return 0;
}
