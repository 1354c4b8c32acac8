// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up with a window whose stored photograph is damaged: the start-up
// error path, as a user would meet it, without touching the real program.
#include "platform/form.h"
#include "platform/image.h"
#include "ui/program.h"

class TBroken_windows : public TForm
{
public:
    explicit TBroken_windows(QWidget* parent = nullptr)
        : TForm(parent)
    {
        resize(200, 100);
        auto* image = new TImage(this);
        image->setPicture(QStringLiteral(":/broken/not_a_photograph.jpg"));
        Loaded();
    }
};

namespace {
TBroken_windows* Broken_windows = nullptr;
}

int main(int argc, char* argv[])
{
    return Run_program(argc, argv, Broken_windows);
}
