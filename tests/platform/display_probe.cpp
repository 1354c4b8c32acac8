// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"

// Builds the application object and stops: enough to see how start-up fails without a display.
int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    return 0;
}
