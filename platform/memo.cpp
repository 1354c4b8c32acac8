// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/memo.h"

#include "platform/desktop/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontInfo>
#include <QPalette>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The roles a disabled text box would otherwise grey out: its background, its text and the
// band behind the edge.
constexpr QPalette::ColorRole keptRoles[] = {QPalette::Base, QPalette::Text, QPalette::Window};

// How far down the box's text reaches: the bottom of its last line that holds text.
qreal LastLineBottom(QTextDocument* text)
{
    for (QTextBlock block = text->lastBlock(); block.isValid(); block = block.previous())
        if (!block.text().trimmed().isEmpty())
            return text->documentLayout()->blockBoundingRect(block).bottom();
    return 0;
}

}  // namespace

TMemo::TMemo(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    KeepColoursWhenDisabled();
}

QString TMemo::Lines() const
{
    return toPlainText();
}

void TMemo::setLines(const QString& lines)
{
    setPlainText(lines);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(centred);
    if (isVisible())
        FitText();
}

void TMemo::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        KeepColoursWhenDisabled();
    if (event->type() == QEvent::FontChange && isVisible())
        FitText();
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (isVisible())
        FitText();
}

void TMemo::showEvent(QShowEvent* event)
{
    // Fitted once the layout has set the box's size and font, not at each step of setting them.
    FitText();
    QTextEdit::showEvent(event);
}

// With no scroll bars, text below the box would be lost. A face wider or taller than the one the
// text was laid out for (a machine without a metric-compatible face) is fitted to the box
// (Fonts::Fitted) until every line that holds text is inside it; the widget keeps its own font.
// With the designed face the text already fits and nothing changes.
void TMemo::FitText()
{
    // With no scroll bars the text's area is the frame's inside.
    const QRect inside = contentsRect();
    QTextDocument* text = document();
    if (text->textWidth() != inside.width())
        text->setTextWidth(inside.width());
    Fonts::Fitted(font(), inside.height(), Fonts::Shape::Lines, [text](const QFont& font) {
        if (text->defaultFont() != font)
            text->setDefaultFont(font);
        return LastLineBottom(text);
    });
}

void TMemo::KeepColoursWhenDisabled()
{
    QPalette colours = palette();
    bool alreadyKept = true;
    for (QPalette::ColorRole role : keptRoles)
        alreadyKept = alreadyKept && colours.brush(QPalette::Disabled, role) == colours.brush(QPalette::Active, role);
    if (alreadyKept)
        return;  // also ends the PaletteChange our own setPalette sends
    for (QPalette::ColorRole role : keptRoles)
        colours.setBrush(QPalette::Disabled, role, colours.brush(QPalette::Active, role));
    setPalette(colours);
}
