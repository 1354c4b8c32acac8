#include "platform/label.h"

#include "platform/form.h"
#include "platform/text.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QTextLine>
#include <QTransform>

#include <cmath>

namespace {

// Narrowest the letters are condensed to; below it a face is given a smaller size instead.
constexpr int narrowestStretch = 50;

// At a fractional scale the text starts on a whole device pixel, as it does at a whole scale;
// there a centred caption's fraction of a pixel stays as laid out.
bool Fractional(qreal ratio)
{
    return ratio != std::round(ratio);
}

qreal ToDevicePixel(qreal at, qreal ratio)
{
    return std::round(at * ratio) / ratio;
}

}  // namespace

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    layout_.setCacheEnabled(true);
    FitToText();
}

void TLabel::SetCaption(std::string_view win1251)
{
    setText(FromWin1251(win1251));
}

QString TLabel::Caption() const
{
    return text();
}

QColor TLabel::OutlineColor() const
{
    return outline_;
}

void TLabel::setOutlineColor(const QColor& color)
{
    outline_ = color;
    update();
}

int TLabel::Room() const
{
    return room_;
}

void TLabel::setRoom(int width)
{
    room_ = width;
    FitToText();
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(WithRussianEr(text));
    FitToText();
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if ((event->type() == QEvent::Polish && fitPending_) || event->type() == QEvent::ContentsRectChange)
        FitToText();
    return handled;
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TLabel::paintEvent(QPaintEvent* /*event*/)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    const QColor color = palette().color(foregroundRole());
    const qreal ratio = devicePixelRatio();
    if (!outline_.isValid()) {
        painter.setPen(color);
        layout_.draw(&painter, TextOrigin(ratio));
        return;
    }
    painter.drawPixmap(0, 0, OutlinedText(color, ratio));
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    leftPressed_ = true;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !leftPressed_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    leftPressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked(this);
}

// The caption with its edge, drawn once and then kept: a forecast shows a few dozen captions
// in turn, and drawing the text five times over for every repaint would cost more than the rest
// of the repaint together. The key holds everything the picture is drawn from.
QPixmap TLabel::OutlinedText(const QColor& color, qreal ratio) const
{
    const QPointF origin = TextOrigin(ratio);
    // Everything the picture depends on; numbers as whole units (thousandths of the ratio, the
    // text's own 64ths of a pixel for the origin), which are cheaper to write than fractions.
    const QString key = QStringLiteral("TLabel:") + fontKey_ + u':' + QString::number(color.rgba(), 16) + u':' +
                        QString::number(outline_.rgba(), 16) + u':' + QString::number(qRound(ratio * 1000)) + u':' +
                        QString::number(width()) + u'x' + QString::number(height()) + u':' +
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
    const bool fractional = Fractional(ratio);
    const int step = qRound(ratio);
    const QSize device = size() * ratio;
    QImage edges[2];
    for (const int side : {-1, 1}) {
        QImage& edge = edges[side > 0];
        edge = QImage(device + QSize(0, 2 * step), QImage::Format_ARGB32_Premultiplied);
        edge.fill(Qt::transparent);
        if (!fractional)
            edge.setDevicePixelRatio(ratio);
        QPainter painter(&edge);
        painter.setPen(outline_);
        if (fractional) {
            painter.setTransform(QTransform::fromScale(ratio, ratio) * QTransform::fromTranslate(side * step, step));
            layout_.draw(&painter, origin);
        } else {
            layout_.draw(&painter, origin + QPointF(side, 1));
        }
    }
    // Laid in the order the copies would be drawn, so that each pixel is blended exactly so; then
    // the letters over them. The first copy lies on nothing yet, so it is simply copied.
    for (QImage& edge : edges)
        edge.setDevicePixelRatio(1);
    QImage image = edges[0].copy(QRect(QPoint(0, 2 * step), device));
    QPainter painter(&image);
    painter.drawImage(QPoint(0, -2 * step), edges[1]);
    painter.drawImage(QPoint(0, 0), edges[0]);
    painter.drawImage(QPoint(0, 0), edges[1]);
    painter.setPen(color);
    painter.setTransform(QTransform::fromScale(ratio, ratio));
    layout_.draw(&painter, origin);
    painter.end();
    image.setDevicePixelRatio(ratio);
    text = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, text);
    return text;
}

// Where the measured line starts, aligned in the label's rectangle as a caption is aligned;
// the label is as wide as its caption's whole pixels, so a centred one can lie a fraction off.
QPointF TLabel::TextOrigin(qreal ratio) const
{
    const QRectF area = contentsRect();
    const QTextLine line = layout_.lineAt(0);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    QPointF origin = area.topLeft();
    if (align & Qt::AlignRight)
        origin.rx() += area.width() - line.horizontalAdvance();
    else if (align & Qt::AlignHCenter)
        origin.rx() += (area.width() - line.horizontalAdvance()) / 2;
    if (align & Qt::AlignBottom)
        origin.ry() += area.height() - line.height();
    else if (align & Qt::AlignVCenter)
        origin.ry() += (area.height() - line.height()) / 2;
    if (Fractional(ratio))
        origin = QPointF(ToDevicePixel(origin.x(), ratio), ToDevicePixel(origin.y(), ratio));
    return origin;
}

// Until its form is loaded a label's font and caption are still being set.
bool TLabel::Deferred() const
{
    const auto* form = qobject_cast<const TForm*>(window());
    return form != nullptr && form->Loading() && !testAttribute(Qt::WA_WState_Polished);
}

// Shapes the caption in the font and gives the width of its letters, trailing blanks left out.
qreal TLabel::LayOut(const QFont& font)
{
    layout_.setFont(font);
    fontKey_ = font.key();
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    return line.naturalTextWidth();
}

void TLabel::FitToText()
{
    if (Deferred()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    layout_.setText(text().isEmpty() ? QStringLiteral(" ") : text());
    QFont font(this->font(), this);
    qreal letters = LayOut(font);
    const QMargins margins = contentsMargins();
    const int room = (room_ > 0                  ? room_
                      : parentWidget() != nullptr ? parentWidget()->width() - x()
                                                  : 0) -
                     margins.left() - margins.right();
    if (room > 0 && letters > room) {
        // Condensed in proportion first; rounding in the face can leave it a pixel over.
        const QFont wide = font;
        const qreal wideLetters = letters;
        int stretch = std::max(narrowestStretch, int(100 * room / letters));
        font.setStretch(stretch);
        letters = LayOut(font);
        while (letters > room && letters < wideLetters && stretch > narrowestStretch) {
            font.setStretch(--stretch);
            letters = LayOut(font);
        }
        // A face that cannot be condensed is made smaller.
        if (letters >= wideLetters)
            font = wide;
        for (int size = QFontInfo(font).pixelSize() - 1; letters > room && size > 1; --size) {
            font.setPixelSize(size);
            letters = LayOut(font);
        }
    }
    resize(qRound(layout_.lineAt(0).horizontalAdvance()) + margins.left() + margins.right(),
           QFontMetrics(this->font()).height() + margins.top() + margins.bottom());
}
