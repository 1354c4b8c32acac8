#pragma once

#include "platform/object.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTextLayout>

#include <string_view>

// A one-line caption that sizes itself to its text: on every change of caption or font it
// keeps its left edge and takes the width of the text (trailing blanks included; an empty
// caption counts as one blank) and the font's line height. Transparent: it paints its text,
// and the edge around the letters when it has one, and nothing else. Never takes the focus;
// "&" is shown as itself.
//
// Its text never runs past its room: the width the layout designed for it or, without one,
// up to its parent's right edge. A face wider than the one the layout was made with has its
// letters condensed just enough to fit; text that fits is drawn as it is.
//
// It is a QLabel so that a control it names as its buddy is related to it for screen readers
// (Qt relates a control only to a QLabel naming it); QLabel's own drawing and sizing are not
// used. The caption is set through TLabel: QLabel::setText is not virtual, and a caption
// given to it past TLabel would be read out but not drawn.
//
// A label inside a form that is still being built is measured once the form is shown, so
// that the fonts and captions the stored layout sets one after another are laid out only
// as they end up.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE setText)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE setOutlineColor)
    Q_PROPERTY(int room READ Room WRITE setRoom)

public:
    explicit TLabel(QWidget* parent = nullptr);

    // The program's texts are Windows-1251 bytes.
    void SetCaption(std::string_view win1251);
    // As drawn and as screen readers get it: the caption with the Cyrillic er wherever a Russian
    // word has the Latin p, so that speech and braille get Russian words; the two letters look
    // the same.
    QString Caption() const;

    // A colour for a thin edge around each letter, so that the text reads over any background;
    // an invalid colour (the default) draws none. The edge lies inside the label's rectangle
    // and is as wide on every side, a pixel at the designed scale.
    QColor OutlineColor() const;
    void setOutlineColor(const QColor& color);

    // The designed width of the caption in pixels; 0 (the default) leaves it the room up to
    // its parent's right edge.
    int Room() const;
    void setRoom(int width);

public slots:
    void setText(const QString& text);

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
    void FitToText();
    qreal LayOut(const QFont& font);
    bool Deferred() const;
    QPointF TextOrigin(qreal ratio) const;
    QPixmap OutlinedText(const QColor& color, qreal ratio) const;

    // The caption as last measured, shaped once and drawn from there.
    QTextLayout layout_;
    // The laid-out font's key, for the cache of outlined pictures.
    QString fontKey_;
    QColor outline_;
    int room_ = 0;
    bool fitPending_ = false;
    bool leftPressed_ = false;
};
