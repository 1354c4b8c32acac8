#pragma once

#include "platform/object.h"

#include <QLabel>
#include <QString>

#include <string_view>

// A one-line caption that sizes itself to its text: on every change of caption or font it
// keeps its left edge and takes the width of the text (trailing blanks included; an empty
// caption counts as one blank) and the font's line height. Transparent: it paints only its
// text. Never takes the focus; "&" is shown as itself.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE setText)

public:
    explicit TLabel(QWidget* parent = nullptr);

    // The program's texts are Windows-1251 bytes.
    void SetCaption(std::string_view win1251);
    QString Caption() const;
    // Hides QLabel::setText so that every caption, the stored layout's too, is measured.
    void setText(const QString& text);

signals:
    // A left click that starts and ends inside the label's own rectangle.
    void clicked(TObject* sender);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToText();

    bool leftPressed_ = false;
};
