#include "platform/form.h"

#include <QDynamicPropertyChangeEvent>
#include <QFontMetrics>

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

}  // namespace

TForm::TForm(QWidget* parent, FixedWindowSize::Sizes sizes)
    : QWidget(parent, formFlags)
    , sizes_(sizes)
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
    return QWidget::event(event);
}

void TForm::Loaded()
{
    for (QWidget* child : findChildren<QWidget*>())
        applyFontHeight(child);
    loading_ = false;
    new FixedWindowSize(this, sizes_);
    show();
}
