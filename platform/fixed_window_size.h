// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window at its designed size as far as the windowing system lets it.
//
// The size is declared to the windowing system as both the least and the largest the window
// takes, so that window managers and tiling compositors float the window and offer no maximise.
// A size a Wayland compositor imposes anyway (maximised, full screen, a tile, a resize by
// command) must be taken exactly, or the compositor shows what lies behind the window, or ends
// the program. X11 window managers keep to the declaration. From Qt 6.7 on, Qt's Wayland client
// takes whatever size it is configured to. Before 6.7 it keeps the window inside its declared
// sizes, so there they are lifted for a configure that brings a new size, and declared again
// once the window is back at its designed size. Where a configure leaves the size to the program
// in the normal state (weston's after a drag of the frame), every Qt keeps the size last imposed:
// the window takes its designed size again.
class FixedWindowSize : public QObject
{
    Q_OBJECT

public:
    enum class Client {
        KeepsToDeclaration,  // X11's: the window manager keeps the declared size
        HeldToLimits,        // Qt's Wayland client before 6.7
        TakesAnySize,        // Qt's Wayland client from 6.7 on
    };

    // The client the program runs with, asked of the running Qt.
    static Client RunningClient();

    // Declares window's present size, its designed one, and keeps to it as client needs.
    FixedWindowSize(QWidget* window, Client client);

    // On Wayland: the compositor has sent a configure of that window geometry (0 where it leaves
    // the size to the program), and later Qt has applied it. Qt's own log tells of both.
    void Configured(QSize size);
    void Applied(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Settle();
    void TakeDesignedSize();
    bool Normal() const;
    void Declare();
    void AllowAnySize();

    QWidget* window_;
    QSize designed_;
    bool lifted_ = false;
    // A configure that the window must take is on its way: the limits stay lifted until applied.
    bool awaiting_ = false;
    // The last configure applied left the size to the program.
    bool leftToProgram_ = false;
};
