// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

// Tells when the compositor configures a toplevel window and when Qt has applied that
// configure, for the Qt versions (6.4 to 6.6) whose Wayland client tells it nowhere but in its own
// debug log. Those releases are frozen, and so are their log lines. The log's category is turned
// on for this; its lines reach the message handler that was there before only where the user's
// logging rules ask for them.
class WaylandConfigureLog : public QObject
{
    Q_OBJECT

public:
    // The process's one log, made on first use from the main thread; it lasts as long as the
    // process.
    static WaylandConfigureLog* Instance();

signals:
    // size: the window geometry configured, 0 where the compositor leaves it to the program.
    void Received(QSize size);
    void Applied(QSize size);

private:
    WaylandConfigureLog();

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    void Read(const QString& message);
};
