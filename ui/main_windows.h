#pragma once

#include "platform/form.h"
#include "ui_main_windows.h"

// The program's one window: five selectors for the observations, five result lines over
// the photograph, the epigraph. Its layout is stored in main_windows.ui.
class TMain_windows : public TForm, public Ui::TMain_windows
{
    Q_OBJECT

public:
    explicit TMain_windows(QWidget* parent = nullptr);
};

// The program-wide reference to the window; set when the application creates it.
extern TMain_windows* Main_windows;
