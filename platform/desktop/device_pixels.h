// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QtGlobal>

#include <cmath>

// Screens of a fractional scale (1.25, 1.5, 1.75) are where a pixel of the layout is not a whole
// number of the screen's pixels: there Qt's way of drawing at whole scales (each pixel repeated,
// text placed where the layout puts it) gives blocky pictures and uneven edges, so the picture box
// and the captions draw differently. This is the one test for it.
inline bool IsFractionalScale(qreal ratio)
{
    return ratio != std::round(ratio);
}

// A point of the layout moved to the nearest whole device pixel.
inline QPointF OnDevicePixels(QPointF at, qreal ratio)
{
    return QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio);
}
