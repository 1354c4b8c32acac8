#include "ui/main_windows.h"

TMain_windows* Main_windows = nullptr;

TMain_windows::TMain_windows(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    Loaded();
}
