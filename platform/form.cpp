#include "platform/form.h"

namespace {

// Listing the title bar's buttons leaves out maximise, in the frame and the system menu alike.
constexpr Qt::WindowFlags formFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, formFlags)
{
}

void TForm::Loaded()
{
    // Equal minimum and maximum sizes also tell the window manager not to offer maximise.
    setFixedSize(size());
    show();
}
