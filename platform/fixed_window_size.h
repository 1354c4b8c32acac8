// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window at its designed size as far as the windowing system lets it.
//
// The size is declared to the windowing system as both the least and the largest the window
// takes, so that window managers and tiling compositors float the window and offer no maximise.
// Where the system honours that (an X11 window manager), nothing more is needed. Where it may
// impose another size anyway (a Wayland compositor maximising, making full screen or tiling the
// window, or resizing it by a command), the window must take exactly that size or the
// compositor shows what lies behind it, or ends the program: then any size is let in while the
// compositor's request is applied, and the declaration returns once the window is back at its
// designed size.
class FixedWindowSize : public QObject
{
    Q_OBJECT

public:
    enum class Sizes {
        Honoured,  // the windowing system keeps the window at the size it declares
        Imposed,   // the windowing system may give the window any size
    };

    // The rule of the platform the program runs on.
    static Sizes PlatformSizes();

    // Declares window's present size, its designed one, and keeps to it as sizes says.
    FixedWindowSize(QWidget* window, Sizes sizes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Declares the designed size if the window has it, else lets in any size.
    void Settle();
    void Declare();
    void AllowAnySize();

    QWidget* window_;
    QSize designed_;
    // Any size is let in ahead of a request of the compositor's, until the window has taken it.
    bool awaitingSize_ = false;
};
