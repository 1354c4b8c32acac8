// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, unchanged, ending at the first paint of the photograph.
#include "bench/first_paint_report.h"
#include "ui/main_windows.h"
#include "ui/program.h"

#include <QCoreApplication>

namespace {

// Runs inside the application object's constructor, before the window exists.
void WatchForThePhotograph()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintReport(QStringLiteral("Image_season"), application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForThePhotograph)

int main(int argc, char* argv[])
{
    return Run_program(argc, argv, Main_windows);
}
