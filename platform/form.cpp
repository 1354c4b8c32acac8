#include "platform/form.h"

#include <QDynamicPropertyChangeEvent>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// Listing the title bar's buttons leaves out maximise, in the frame and the system menu alike.
constexpr Qt::WindowFlags formFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

// "MS Sans Serif" is a raster face: it comes only in a few sizes, given here as line height
// and character height in pixels at 96 dpi. A request for a line height gets the largest size
// whose line fits, which is what layouts made with it were measured with.
constexpr struct {
    int line;
    int characters;
} rasterSizes[] = {{13, 11}, {16, 13}, {20, 16}, {24, 19}, {29, 24}, {37, 32}};

int rasterCharacterHeight(int lineHeight)
{
    int characters = rasterSizes[0].characters;
    for (auto size : rasterSizes)
        if (size.line <= lineHeight)
            characters = size.characters;
    return characters;
}

// A stored font height is in pixels at 96 dpi, as layouts give it: a negative height is the
// height of the characters (the font's pixel size), a positive one the height of the whole line.
// The size is worked out for the face the layout names; the font then names the face this
// machine has in its place, so that no font is ever looked up under a name the machine lacks.
void applyFontHeight(QWidget* widget)
{
    bool ok = false;
    const int height = widget->property("fontHeight").toInt(&ok);
    if (!ok || height == 0)
        return;
    QFont font = widget->font();
    const QString designed = font.family();
    font.setFamily(QFont::substitute(designed));
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (designed == QLatin1String("MS Sans Serif")) {
        font.setPixelSize(rasterCharacterHeight(height));
    } else {
        int size = height;
        do
            font.setPixelSize(size);
        while (QFontMetrics(font).height() > height && --size > 1);
    }
    widget->setFont(font);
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
    for (QWidget* child : findChildren<QWidget*>())
        applyFontHeight(child);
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
