#include "platform/memo.h"

#include "platform/text.h"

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

// Below this the letters are no longer worth reading.
constexpr int smallestPixelSize = 6;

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
    setPlainText(WithRussianEr(lines));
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
// text was laid out for (a machine without a metric-compatible face) gets a smaller size until
// every line that holds text is inside the box; the widget keeps its own font. With the designed
// face the text already fits and nothing changes.
void TMemo::FitText()
{
    QFont font = this->font();
    if (document()->defaultFont() != font)
        document()->setDefaultFont(font);
    for (int size = QFontInfo(font).pixelSize(); !TextFits() && size > smallestPixelSize;) {
        font.setPixelSize(--size);
        document()->setDefaultFont(font);
    }
}

bool TMemo::TextFits()
{
    // With no scroll bars the text's area is the frame's inside.
    const QRect inside = contentsRect();
    QTextDocument* text = document();
    if (text->textWidth() != inside.width())
        text->setTextWidth(inside.width());
    for (QTextBlock block = text->lastBlock(); block.isValid(); block = block.previous())
        if (!block.text().trimmed().isEmpty())
            return text->documentLayout()->blockBoundingRect(block).bottom() <= inside.height();
    return true;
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
