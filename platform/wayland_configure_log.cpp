// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland_configure_log.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

namespace {

constexpr char category[] = "qt.qpa.wayland";

WaylandConfigureLog* instance = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
QtMessageHandler previousHandler = nullptr;
// Whether the logging rules in force without this log ask for the category's debug lines.
std::atomic<bool> wanted = false;

void filter(QLoggingCategory* logging)
{
    // While this filter is installed, each category is as the rules left it.
    if (previousFilter)
        previousFilter(logging);
    if (qstrcmp(logging->categoryName(), category) == 0) {
        wanted = logging->isDebugEnabled();
        logging->setEnabled(QtDebugMsg, true);
    }
}

QSize sizeIn(const QString& message)
{
    static const QRegularExpression size(QStringLiteral(R"(QSize\((-?\d+), (-?\d+)\))"));
    const QRegularExpressionMatch found = size.match(message);
    return found.hasMatch() ? QSize(found.captured(1).toInt(), found.captured(2).toInt()) : QSize();
}

}  // namespace

WaylandConfigureLog* WaylandConfigureLog::Instance()
{
    if (!instance) {
        instance = new WaylandConfigureLog;
        previousHandler = qInstallMessageHandler(Handle);
        previousFilter = QLoggingCategory::installFilter(filter);
    }
    return instance;
}

WaylandConfigureLog::WaylandConfigureLog() = default;

void WaylandConfigureLog::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg && context.category && qstrcmp(context.category, category) == 0) {
        // Qt reads the window's events on the main thread; any other thread's lines are not these.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            instance->Read(message);
        if (!wanted)
            return;
    }
    previousHandler(type, context, message);
}

void WaylandConfigureLog::Read(const QString& message)
{
    // The lines of qwaylandxdgshell.cpp, the same from 6.4.0 to 6.6.3.
    if (message.startsWith(QLatin1String("Received xdg_toplevel.configure with ")))
        emit Received(sizeIn(message));
    else if (message.startsWith(QLatin1String("Applied pending xdg_toplevel configure event: ")))
        emit Applied(sizeIn(message));
}
