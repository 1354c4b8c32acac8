#include "platform/label.h"

#include "platform/form.h"
#include "platform/text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QTextLine>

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

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    FitToText();
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish && fitPending_)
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
    // A caption set through QLabel::setText has not been measured yet.
    if (text() != laidOut_ || fitPending_)
        FitToText();
    if (text().isEmpty())
        return;
    QPainter painter(this);
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QColor color = palette().color(group, foregroundRole());
    if (!outline_.isValid()) {
        painter.setPen(color);
        layout_.draw(&painter, TextOrigin());
        return;
    }
    painter.drawPixmap(0, 0, OutlinedText(color));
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
// of the repaint together.
QPixmap TLabel::OutlinedText(const QColor& color) const
{
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("TLabel:%1:%2:%3:%4:%5x%6:%7")
                            .arg(font().key(), color.name(QColor::HexArgb), outline_.name(QColor::HexArgb))
                            .arg(ratio)
                            .arg(width())
                            .arg(height())
                            .arg(laidOut_);
    QPixmap text;
    if (QPixmapCache::find(key, &text))
        return text;
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const QPointF origin = TextOrigin();
        // The text a pixel off in each diagonal leaves a one-pixel edge all round the letters.
        painter.setPen(outline_);
        for (const QPointF shift : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)})
            layout_.draw(&painter, origin + shift);
        painter.setPen(color);
        layout_.draw(&painter, origin);
    }
    text = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, text);
    return text;
}

// Where the measured line starts, aligned in the label's rectangle as a caption is aligned;
// the label is as wide as its caption's whole pixels, so a centred one can lie a fraction off.
QPointF TLabel::TextOrigin() const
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
    return origin;
}

// Until its form is loaded a label's font and caption are still being set.
bool TLabel::Deferred() const
{
    const auto* form = qobject_cast<const TForm*>(window());
    return form != nullptr && form->Loading() && !testAttribute(Qt::WA_WState_Polished);
}

void TLabel::FitToText()
{
    if (Deferred()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    laidOut_ = text();
    layout_.setText(laidOut_.isEmpty() ? QStringLiteral(" ") : laidOut_);
    layout_.setFont(QFont(font(), this));
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    layout_.endLayout();
    resize(qRound(line.horizontalAdvance()), QFontMetrics(font()).height());
}
