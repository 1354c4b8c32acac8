// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/label.h"

#include "platform/desktop/fonts.h"
#include "platform/form.h"
#include "platform/text.h"
#include "platform/translations.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
    setText(Translations::ForWindow(this, FromWin1251(win1251)));
}

QString TLabel::Caption() const
{
    return caption_;
}

QString TLabel::text() const
{
    return caption_;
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
    updateGeometry();
}

bool TLabel::FitsDesignedWidth() const
{
    return fitsDesignedWidth_;
}

void TLabel::setFitsDesignedWidth(bool fits)
{
    fitsDesignedWidth_ = fits;
}

// QLabel takes a shortcut from an "&" in its text as it takes the buddy; the caption handed to it
// anew gives the shortcut back.
void TLabel::setBuddy(QWidget* buddy)
{
    QLabel::setBuddy(buddy);
    HandToQLabel();
}

QSize TLabel::sizeHint() const
{
    return fitted_;
}

QSize TLabel::minimumSizeHint() const
{
    return fitted_;
}

void TLabel::setText(const QString& text)
{
    caption_ = text;
    HandToQLabel();
    FitToText();
}

void TLabel::setNum(int number)
{
    setText(QString::number(number));
}

void TLabel::setNum(double number)
{
    setText(QString::number(number));
}

void TLabel::clear()
{
    setText(QString());
}

// QLabel keeps the caption for screen readers, which read it as the label's name and, with a
// buddy, as the buddy's name too, with one "&" of each pair taken out as a shortcut's mark. With
// a buddy each "&" goes to it doubled, so that it reads as itself and marks no shortcut.
void TLabel::HandToQLabel()
{
    if (buddy() != nullptr && caption_.contains(u'&'))
        QLabel::setText(QString(caption_).replace(u'&', QStringLiteral("&&")));
    else
        QLabel::setText(caption_);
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
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    shaped_.Draw(painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), size(),
                 palette().color(foregroundRole()), outline_);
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
    // The first measure of a label the stored layout built: its width is still the layout's.
    if (fitPending_ && fitsDesignedWidth_ && room_ == 0)
        room_ = width();
    fitPending_ = false;
    const QString shown = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const QMargins margins = contentsMargins();
    const int room = (room_ > 0                  ? room_
                      : parentWidget() != nullptr ? parentWidget()->width() - x()
                                                  : 0) -
                     margins.left() - margins.right();
    Fonts::Fitted(QFont(font(), this), room, Fonts::Shape::OneLine,
                  [this, &shown](const QFont& font) { return shaped_.LayOut(shown, font); });
    fitted_ = QSize(qRound(shaped_.Advance()) + margins.left() + margins.right(),
                    QFontMetrics(font()).height() + margins.top() + margins.bottom());
    resize(fitted_);
}
