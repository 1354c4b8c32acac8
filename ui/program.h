// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application.h"
#include "platform/exception.h"

#include <QString>

// The program's name among the desktop's applications: its desktop entry, icon and metainfo are
// installed under it, and its windows carry it (the Wayland app id) so that the desktop shows
// them with that entry's icon and name.
inline constexpr char16_t Application_id[] = u"org.prognozpogody.Prognoz";

// The base name of the program's built-in translations (ui/translations/prognoz_<language>.ts).
inline constexpr char16_t Translation_catalogue[] = u"prognoz";

// The program's start-up and shutdown, for any main window class: the application object,
// its title, the one window, the message loop. Anything of ours that escapes start-up is
// shown in the error box; the program then ends normally.
template <class MainForm>
int Run_program(int argc, char* argv[], MainForm*& main_form)
{
    TApplication application(argc, argv, QString::fromUtf16(Translation_catalogue));
    try {
        Application->Initialize();
        Application->SetTitle(QCoreApplication::translate("TMain_windows", "Прогноз погоды"));
        TApplication::setDesktopFileName(QString::fromUtf16(Application_id));
        Application->CreateForm(main_form);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    }
    return 0;
}
