// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/object.h"
#include "platform/desktop/outlined_text.h"

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QString>

#include <string_view>

class QMovie;
class QPicture;
class QPixmap;

// A one-line caption that sizes itself to its text: on every change of caption or font it
// keeps its left edge and takes the width of the text (trailing blanks included; an empty
// caption counts as one blank) and the font's line height; that size is also its size hint.
// Transparent: it paints its text, and the edge around the letters when it has one, and nothing
// else. Never takes the focus.
//
// Its text never runs past its room: the designed width of its caption or, without one, up to
// its parent's right edge. A face wider than the one the layout was made with gets its text
// fitted (Fonts::Fitted); text that fits is drawn as it is.
//
// It is a QLabel so that a control it names as its buddy is related to it for screen readers
// (Qt relates a control only to a QLabel naming it); QLabel's own drawing and sizing are not
// used. Its caption is set through TLabel (setText, SetCaption, clear, setNum, the "text"
// property): QLabel's members are not virtual, and a caption given to QLabel past TLabel would
// be read out but neither drawn nor measured. A label shows a caption and nothing else: QLabel's
// pictures and movies are not offered.
//
// "&" is a character like any other: shown, read out and given to its buddy's name as itself;
// a buddy takes no Alt shortcut from it.
//
// A label inside a form that is still being built is measured once the form is shown, so
// that the fonts and captions the stored layout sets one after another are laid out only
// as they end up.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE setOutlineColor)
    Q_PROPERTY(bool fitsDesignedWidth READ FitsDesignedWidth WRITE setFitsDesignedWidth)

public:
    explicit TLabel(QWidget* parent = nullptr);

    // The engine's texts are Windows-1251 bytes; they enter the window here, in the window's
    // language (see Translations::ForWindow).
    void SetCaption(std::string_view win1251);
    // The caption as set, as drawn and as screen readers get it.
    QString Caption() const;
    QString text() const;

    // A colour for a thin edge around each letter, so that the text reads over any background;
    // an invalid colour (the default) draws none.
    QColor OutlineColor() const;
    void setOutlineColor(const QColor& color);

    // The designed width of the caption in pixels; 0 (the default) leaves it the room up to
    // its parent's right edge.
    int Room() const;
    void setRoom(int width);

    // For a label a form's stored layout builds: true when the width the layout gives it is the
    // room of its caption (the caption was laid out to that width, as the designed face drew it).
    // Taken as the room once the form is loaded, before the label measures its caption.
    bool FitsDesignedWidth() const;
    void setFitsDesignedWidth(bool fits);

    void setBuddy(QWidget* buddy);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setPixmap(const QPixmap&) = delete;
    void setPicture(const QPicture&) = delete;
    void setMovie(QMovie*) = delete;

public slots:
    void setText(const QString& text);
    void setNum(int number);
    void setNum(double number);
    void clear();

signals:
    // A left click that starts and ends inside the label's own rectangle.
    void clicked(TObject* sender);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void HandToQLabel();
    void FitToText();
    bool Deferred() const;

    QString caption_;
    // The caption as last measured, shaped once and drawn from there.
    OutlinedText shaped_;
    QSize fitted_;
    QColor outline_;
    int room_ = 0;
    bool fitsDesignedWidth_ = false;
    bool fitPending_ = false;
    bool leftPressed_ = false;
};
