// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline's start-up: a bare Qt window of the program's size, ending at its first paint.
#include "bench/bare_window.h"
#include "bench/first_paint_report.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.installEventFilter(new FirstPaintReport(QStringLiteral("Bare_window"), &application));
    BareWindow window;
    window.show();
    return QApplication::exec();
}
