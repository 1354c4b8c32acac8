// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

#include <optional>

// Tells when the compositor configures a toplevel window and when Qt has applied that
// configure, for Qt 6.4 to 6.6 only: their Wayland client holds a window inside its declared
// sizes as it applies a configure, so the limits must be lifted between the two, and those
// releases tell of either nowhere but in their own debug log (no event, no signal, nothing in the
// platform window's native interface). The releases are frozen, and so are their log lines. Never
// made from Qt 6.7 on, where the client takes any size and the window code needs no configure.
//
// The log's category is turned on for this; its lines reach the other handlers only where the
// user's logging rules ask for them. A line names no window: a configure received is told to
// every window, and an applied one belongs to the window whose events Qt delivers right after
// the line (see TakeApplied).
class WaylandConfigureLog : public QObject
{
    Q_OBJECT

public:
    // The process's one log, made on first use from the main thread; it lasts as long as the
    // process.
    static WaylandConfigureLog* Instance();

    // The configure (its window geometry) the log told was applied last, if no window has taken
    // it yet. Qt delivers the configured window's own events (state, resize, expose) right after
    // the line, before anything queued meanwhile: the first window to ask from one of those takes
    // it. One no window takes before the event loop goes on is told of as Unclaimed.
    std::optional<QSize> TakeApplied();

signals:
    // size: the window geometry configured, 0 where the compositor leaves it to the program;
    // normal: neither maximised nor full screen.
    void Received(QSize size, bool normal);
    // A configure was applied to a window that did not take it (see TakeApplied).
    void Unclaimed();

private:
    WaylandConfigureLog();

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Puts the handler back on top where another was installed over it (see the .cpp).
    static void StayOnTop();

    void Read(const QString& message);
    void Unclaim(quint64 line);

    std::optional<QSize> applied_;
    quint64 appliedLine_ = 0;
};
