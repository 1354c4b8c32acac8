#pragma once

#include "platform/application.h"
#include "platform/exception.h"

#include <QString>

// The program's start-up and shutdown, for any main window class: the application object,
// its title, the one window, the message loop. Anything of ours that escapes start-up is
// shown in the error box; the program then ends normally.
template <class MainForm>
int Run_program(int argc, char* argv[], MainForm*& main_form)
{
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Прогноз погоды"));
        Application->CreateForm(main_form);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    }
    return 0;
}
