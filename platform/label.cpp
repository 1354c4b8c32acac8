#include "platform/label.h"

#include "platform/text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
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

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    FitToText();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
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

void TLabel::FitToText()
{
    const QFontMetrics metrics(font());
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(measured), metrics.height());
}
