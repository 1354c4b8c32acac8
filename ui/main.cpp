// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_windows.h"
#include "ui/program.h"

int main(int argc, char* argv[])
{
    return Run_program(argc, argv, Main_windows);
}
