#pragma once

#include "platform/object.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QTextLayout>

#include <string_view>

// A one-line caption that sizes itself to its text: on every change of caption or font it
// keeps its left edge and takes the width of the text (trailing blanks included; an empty
// caption counts as one blank) and the font's line height. Transparent: it paints only its
// text. Never takes the focus; "&" is shown as itself.
//
// A label inside a form that is still being built is measured once the form is shown, so
// that the fonts and captions the stored layout sets one after another are laid out only
// as they end up.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE setText)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE setOutlineColor)

public:
    explicit TLabel(QWidget* parent = nullptr);

    // The program's texts are Windows-1251 bytes.
    void SetCaption(std::string_view win1251);
    QString Caption() const;

    // A colour for a thin edge around each letter, so that the text reads over any background;
    // an invalid colour (the default) draws none. The edge lies inside the label's rectangle.
    QColor OutlineColor() const;
    void setOutlineColor(const QColor& color);

public slots:
    // Measures the new caption. A caller that reaches QLabel::setText instead (through a
    // QLabel pointer) gets the label fitted when it is next painted.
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
    bool Deferred() const;
    QPointF TextOrigin() const;
    QPixmap OutlinedText(const QColor& color) const;

    // The caption as last measured, shaped once and drawn from there.
    QTextLayout layout_;
    QString laidOut_;
    QColor outline_;
    bool fitPending_ = false;
    bool leftPressed_ = false;
};
