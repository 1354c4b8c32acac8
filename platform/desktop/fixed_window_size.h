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
// the program. Back in the normal state from maximised or full screen, the window takes its
// designed size again, whatever size came with the way back.
//
// What it does on which Qt (asked of the running Qt, never of the headers built with):
//
//   Platform, Qt          | The declared sizes                  | Learns of a configure from
//   ----------------------+-------------------------------------+-------------------------------
//   X11, any              | kept by the window manager          | nothing needed
//   Wayland, 6.4 to 6.6   | lifted for a configure that brings  | Qt's debug log, the only place
//                         | a new size (Qt holds the window in  | these frozen releases tell of
//                         | them as it applies one), declared   | one before it is applied
//                         | again back at the designed size     | (WaylandConfigureLog)
//   Wayland, 6.7 on       | declared once, never changed (Qt    | the window's own state events;
//                         | takes any size configured, and 6.8  | Qt's log is never read
//                         | resizes a window into its limits    |
//                         | whenever they change)               |
//
// On both Wayland rows the designed size is taken again after leaving maximised or full screen:
// GNOME Shell 48 sends the size without Qt's title bar on the way back, and Qt 6.11 takes its
// normal size for the window with its frame from full screen. Where a configure leaves the size
// to the program in the normal state (weston 14 after a drag of the frame), every Qt keeps the
// size last imposed: 6.4 to 6.6 learn of that from the log and take the designed size; from
// 6.7 on nothing public tells of it, and the window keeps that size, whole, until maximised or
// full screen and back. A maximise Qt's own title bar asks for is undone (MaximiseUndo).
//
// Qt 6.4 and 6.5 declare the limits to the compositor without the title bar and frame they draw
// (6.6 on add them), and a compositor that keeps a window to its declared limits (GNOME's mutter
// 43, as the window first shows) configures the designed size for the window with its frame.
// Taken, it would cut the window by the frame; in the normal state that size is not taken, and
// Qt holds the window at its designed size.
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

    // HeldToLimits only: the compositor has sent a configure of that window geometry (0 where it
    // leaves the size to the program), in the normal state or not, to one of the program's
    // windows, maybe this one; later Qt has applied it to this one, or applied it to another
    // (Unclaimed).
    void Configured(QSize size, bool normal = true);
    void Applied(QSize size);
    void Unclaimed();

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
    Client client_;
    bool lifted_ = false;
    // A configure that the window may have to take is on its way: the limits stay lifted until
    // it has been applied.
    bool awaiting_ = false;
    // The last configure applied left the size to the program.
    bool leftToProgram_ = false;
    // The window was maximised or full screen at its last state event.
    bool enlarged_ = false;
};
