// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/fixed_window_size.h"

#include <QWidget>

// A top-level window of fixed size with only minimise and close on its title bar. Its colour,
// font and title come from its stored layout; the derived form sets its icon in code. Where the
// desktop imposes another size anyway (maximised, full screen or tiled on Wayland) it takes that
// size, keeps its layout at the top left, clipped where the size is smaller, and shows its
// background colour in the rest.
class TForm : public QWidget
{
    Q_OBJECT

public:
    // client: how the windowing system's client keeps to the size the window declares.
    explicit TForm(QWidget* parent = nullptr,
                   FixedWindowSize::Client client = FixedWindowSize::RunningClient());

    // True from construction until Loaded(): the stored layout is still being applied.
    bool Loading() const;

protected:
    // The form's own stored font height is applied as soon as the layout sets it, before any
    // control exists, so that every control starts with the font it will show.
    bool event(QEvent* event) override;

    // For the derived form's constructor, right after its stored layout has been applied:
    // hands the form and each control (its actions too) their stored texts anew in the window's
    // language (see Translations::ForWindow);
    // gives each control the font height the layout stores in its "fontHeight" property,
    // declares the size the layout gave the window as its fixed size and shows it, as the
    // layout asks.
    void Loaded();

private:
    bool loading_ = true;
    FixedWindowSize::Client client_;
};
