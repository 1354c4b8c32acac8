#include "platform/memo.h"

#include "platform/text.h"

#include <QEvent>
#include <QPalette>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace {

// The roles a disabled text box would otherwise grey out: its background, its text and the
// band behind the edge.
constexpr QPalette::ColorRole keptRoles[] = {QPalette::Base, QPalette::Text, QPalette::Window};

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
}

void TMemo::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        KeepColoursWhenDisabled();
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
