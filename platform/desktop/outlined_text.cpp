// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/outlined_text.h"

#include "platform/desktop/device_pixels.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTextLine>
#include <QTransform>

OutlinedText::OutlinedText()
{
    layout_.setCacheEnabled(true);
}

qreal OutlinedText::LayOut(const QString& text, const QFont& font)
{
    if (layout_.text() != text)
        layout_.setText(text);
    layout_.setFont(font);
    fontKey_ = font.key();
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    return line.naturalTextWidth();
}

qreal OutlinedText::Advance() const
{
    return layout_.lineAt(0).horizontalAdvance();
}

void OutlinedText::Draw(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QSize& widget,
                        const QColor& colour, const QColor& edge) const
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const QPointF origin = Origin(area, alignment, ratio);
    if (!edge.isValid()) {
        painter.setPen(colour);
        layout_.draw(&painter, origin);
        return;
    }
    painter.drawPixmap(0, 0, WithEdge(origin, widget, colour, edge, ratio));
}

// Where the line starts, aligned in the area; the area is as wide as the line's whole pixels, so
// a centred line can lie a fraction off. At a fractional scale the text starts on a whole device
// pixel, as it does at a whole scale; there a centred line's fraction of a pixel stays as laid out.
QPointF OutlinedText::Origin(const QRect& area, Qt::Alignment alignment, qreal ratio) const
{
    const QTextLine line = layout_.lineAt(0);
    QPointF origin = QRectF(area).topLeft();
    if (alignment & Qt::AlignRight)
        origin.rx() += area.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        origin.rx() += (area.width() - line.horizontalAdvance()) / 2;
    if (alignment & Qt::AlignBottom)
        origin.ry() += area.height() - line.height();
    else if (alignment & Qt::AlignVCenter)
        origin.ry() += (area.height() - line.height()) / 2;
    if (IsFractionalScale(ratio))
        origin = OnDevicePixels(origin, ratio);
    return origin;
}

// Drawn once and then kept: a forecast shows a few dozen captions in turn, and drawing the text
// five times over for every repaint would cost more than the rest of the repaint together.
QPixmap OutlinedText::WithEdge(QPointF origin, const QSize& widget, const QColor& colour, const QColor& edge,
                               qreal ratio) const
{
    // Everything the picture depends on; numbers as whole units (thousandths of the ratio, the
    // text's own 64ths of a pixel for the origin), which are cheaper to write than fractions.
    const QString key = QStringLiteral("OutlinedText:") + fontKey_ + u':' + QString::number(colour.rgba(), 16) + u':' +
                        QString::number(edge.rgba(), 16) + u':' + QString::number(qRound(ratio * 1000)) + u':' +
                        QString::number(widget.width()) + u'x' + QString::number(widget.height()) + u':' +
                        QString::number(qRound(origin.x() * 64)) + u',' + QString::number(qRound(origin.y() * 64)) +
                        u':' + layout_.text();
    QPixmap text;
    if (QPixmapCache::find(key, &text))
        return text;
    // Drawing text is what a new caption costs, so the edge's copies share their drawing: the text
    // is drawn once a step to the left and once a step to the right, each into a picture a step
    // taller above and below, and each picture is laid twice under the letters, a step up and a
    // step down. That gives the pixels of four copies, one a step off in each diagonal, for two
    // drawings of the text (a step up or down moves glyphs by whole pixels; a step sideways can
    // change how a glyph's fraction of a pixel is rendered, so those are drawn as they are). At
    // whole scales a step is a pixel of the layout. Where a pixel of the layout is not a whole
    // number of device pixels the text is drawn through a scale and the step is a whole number
    // of device pixels, so that each copy has the same shape and the edge is as wide on every side.
    const bool fractional = IsFractionalScale(ratio);
    const int step = qRound(ratio);
    const QSize device = widget * ratio;
    QImage edges[2];
    for (const int side : {-1, 1}) {
        QImage& copy = edges[side > 0];
        copy = QImage(device + QSize(0, 2 * step), QImage::Format_ARGB32_Premultiplied);
        copy.fill(Qt::transparent);
        if (!fractional)
            copy.setDevicePixelRatio(ratio);
        QPainter painter(&copy);
        painter.setPen(edge);
        if (fractional) {
            painter.setTransform(QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(side * step, step));
            layout_.draw(&painter, origin);
        } else {
            layout_.draw(&painter, origin + QPointF(side, 1));
        }
    }
    // Laid in the order the copies would be drawn, so that each pixel is blended exactly so; then
    // the letters over them. The first copy lies on nothing yet, so it is simply copied.
    for (QImage& copy : edges)
        copy.setDevicePixelRatio(1);
    QImage image = edges[0].copy(QRect(QPoint(0, 2 * step), device));
    QPainter painter(&image);
    painter.drawImage(QPoint(0, -2 * step), edges[1]);
    painter.drawImage(QPoint(0, 0), edges[0]);
    painter.drawImage(QPoint(0, 0), edges[1]);
    painter.setPen(colour);
    painter.setTransform(QTransform::fromScale(ratio, ratio));
    layout_.draw(&painter, origin);
    painter.end();
    image.setDevicePixelRatio(ratio);
    text = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, text);
    return text;
}
