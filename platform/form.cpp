#include "platform/form.h"

#include "platform/combo_box.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/text.h"

#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>

namespace {

// Listing the title bar's buttons leaves out maximise, in the frame and the system menu alike.
constexpr Qt::WindowFlags formFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

// A stored font height is in pixels at 96 dpi, as layouts give it (see Fonts::AtStoredHeight).
void applyFontHeight(QWidget* widget)
{
    bool ok = false;
    const int height = widget->property("fontHeight").toInt(&ok);
    if (!ok || height == 0)
        return;
    widget->setFont(Fonts::AtStoredHeight(widget->font(), height));
}

// The stored layout's texts enter the window here, as the engine's enter through
// TLabel::SetCaption: each control is handed them once, with the Cyrillic er (see WithRussianEr),
// and from then on holds what it is given.
void giveRussianEr(QWidget* widget)
{
    if (auto* label = qobject_cast<TLabel*>(widget)) {
        const QString russian = WithRussianEr(label->text());
        if (russian != label->text())
            label->setText(russian);
    } else if (auto* combo = qobject_cast<TComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) {
            const QString russian = WithRussianEr(combo->itemText(i));
            if (russian != combo->itemText(i))
                combo->setItemText(i, russian);
        }
        const QString russian = WithRussianEr(combo->Text());
        if (russian != combo->Text())
            combo->setText(russian);
    } else if (auto* memo = qobject_cast<TMemo*>(widget)) {
        const QString russian = WithRussianEr(memo->Lines());
        if (russian != memo->Lines())
            memo->setLines(russian);
    }
}

// On Wayland the compositor may impose a size: the whole screen when it maximises a window or
// makes it full screen, whatever size hints the window gives, and the window's next frame must
// have exactly that size or the compositor ends its connection. Qt 6.4 keeps a window inside its
// minimum and maximum sizes when it takes a size from the compositor, and tells the widget of
// the new state only after it has acknowledged the size, too late to lift a maximum there. So on
// Wayland the form sets no maximum. Qt's own title bar there offers maximise whatever the flags.
bool compositorImposesSizes()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, formFlags)
{
}

bool TForm::Loading() const
{
    return loading_;
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontHeight")
        applyFontHeight(this);
    // Without a maximum the frame's edges would stretch the window: only the compositor's
    // maximised and full-screen states may change its size, and it returns to its own after them.
    if (event->type() == QEvent::Resize && designedSize_.isValid() && size() != designedSize_ &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(designedSize_);
    return QWidget::event(event);
}

void TForm::Loaded()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        applyFontHeight(child);
        giveRussianEr(child);
    }
    loading_ = false;
    if (compositorImposesSizes()) {
        // A larger size only widens the window's background beyond the laid-out client area.
        designedSize_ = size();
        setMinimumSize(designedSize_);
    } else {
        // Equal minimum and maximum sizes also tell the window manager not to offer maximise.
        setFixedSize(size());
    }
    show();
}
