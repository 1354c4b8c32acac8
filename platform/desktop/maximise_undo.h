// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Undoes a maximise that Qt's own Wayland title bar asks for on a window of fixed size.
//
// Qt draws that title bar where the compositor draws none (GNOME's mutter and Shell, weston):
// bradient (Qt 6.4 on) draws a maximise button whatever the window's flags, and adwaita (6.8
// on) maximises on a double-click on the bar; both ask the compositor to maximise, which grants
// it, fixed size or not. No Qt release read (6.4 to 6.11) lets a program hide that button or
// turn off that double-click: the title bar consults neither the window's flags nor its size
// limits, and the request leaves before the program hears of it. So the program undoes it once
// the compositor has answered: the window comes back at its designed size (FixedWindowSize).
//
// The title bar asks through the window itself, and its state changes at once, with no state
// event; a state the compositor sets comes with its event, and one the program asks for passes
// through the widget first. A maximise the compositor imposes of its own (a key of its own, a
// rule) is taken as any imposed size is.
class MaximiseUndo : public QObject
{
    Q_OBJECT

public:
    explicit MaximiseUndo(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StateChanged();
    void Judge(quint64 change);
    void Undo();

    QWidget* window_;
    // Counts the window's state events: a change no event followed was asked for in the process.
    quint64 stateEvents_ = 0;
    // The title bar has asked for maximised: the compositor's answer (a state event) is undone.
    bool asked_ = false;
};
