// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

// One line of text, shaped once and drawn from there as often as it is painted: in its colour, or
// with a thin edge round each letter so that it reads over any background. The edge is a pixel
// at the designed scale, as wide on every side at every screen scale, and lies inside the area
// given. A line with its edge is drawn once and kept (Qt's pixmap cache), under a key that holds
// everything its picture is drawn from.
class OutlinedText
{
public:
    OutlinedText();

    // Shapes the text in the font; gives the width of its letters, trailing blanks left out.
    qreal LayOut(const QString& text, const QFont& font);
    // The width the line takes, trailing blanks included.
    qreal Advance() const;

    // Draws the line aligned in area, of a widget of the given size (the picture with the edge
    // covers it all), at the painter's device pixel ratio. An invalid edge colour draws none.
    void Draw(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QSize& widget,
              const QColor& colour, const QColor& edge) const;

private:
    QPointF Origin(const QRect& area, Qt::Alignment alignment, qreal ratio) const;
    QPixmap WithEdge(QPointF origin, const QSize& widget, const QColor& colour, const QColor& edge, qreal ratio) const;

    QTextLayout layout_;
    // The laid-out font's key, for the cache of pictures with an edge.
    QString fontKey_;
};
