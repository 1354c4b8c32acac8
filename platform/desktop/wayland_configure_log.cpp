// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/wayland_configure_log.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

// Qt 6.4 to 6.6's own category for their Wayland client.
constexpr char category[] = "qt.qpa.wayland";

WaylandConfigureLog* instance = nullptr;
std::atomic<QLoggingCategory::CategoryFilter> previousFilter = nullptr;
// The handler installed before this one, and one installed over it later, which this one then
// went back over: a message goes to the latter, and on to the former if the latter hands it down.
std::atomic<QtMessageHandler> below = nullptr;
std::atomic<QtMessageHandler> above = nullptr;
// Set once below is stored: a message from another thread meanwhile waits for it.
std::atomic<bool> ready = false;
// The thread is inside the handler above, which has handed its message down to this one.
thread_local bool handedDown = false;
// Whether the logging rules in force without this log ask for the category's debug lines.
std::atomic<bool> wanted = false;

void filter(QLoggingCategory* logging)
{
    // Qt calls the filter with its registry locked; while this one is being installed the
    // previous is not known yet, and each category stays as the previous filter left it.
    if (const auto previous = previousFilter.load())
        previous(logging);
    if (qstrcmp(logging->categoryName(), category) == 0) {
        wanted = logging->isDebugEnabled();
        logging->setEnabled(QtDebugMsg, true);
    }
}

void pass(QtMessageHandler handler, QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (handler) {
        handler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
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
        below = qInstallMessageHandler(Handle);
        ready.store(true, std::memory_order_release);
        previousFilter = QLoggingCategory::installFilter(filter);
        // Qt reads the compositor's events after the event loop wakes.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, instance,
                &WaylandConfigureLog::StayOnTop);
    }
    return instance;
}

WaylandConfigureLog::WaylandConfigureLog() = default;

void WaylandConfigureLog::StayOnTop()
{
    const QtMessageHandler current = qInstallMessageHandler(Handle);
    if (current != Handle)
        above = current;
}

std::optional<QSize> WaylandConfigureLog::TakeApplied()
{
    return std::exchange(applied_, std::nullopt);
}

void WaylandConfigureLog::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    while (!ready.load(std::memory_order_acquire))
        std::this_thread::yield();
    if (handedDown) {
        pass(below, type, context, message);
        return;
    }
    if (type == QtDebugMsg && context.category && qstrcmp(context.category, category) == 0) {
        // Qt reads the window's events on the main thread; any other thread's lines are not these.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            instance->Read(message);
        if (!wanted)
            return;
    }
    if (const QtMessageHandler over = above) {
        handedDown = true;
        over(type, context, message);
        handedDown = false;
        return;
    }
    pass(below, type, context, message);
}

void WaylandConfigureLog::Read(const QString& message)
{
    // The lines of qwaylandxdgshell.cpp, the same from 6.4.0 to 6.6.3.
    if (message.startsWith(QLatin1String("Received xdg_toplevel.configure with "))) {
        // "… with QSize(w, h) and QFlags<Qt::WindowState>(WindowMaximized|WindowActive)"
        emit Received(sizeIn(message), !message.contains(QLatin1String("WindowMaximized")) &&
                                           !message.contains(QLatin1String("WindowFullScreen")));
    } else if (message.startsWith(QLatin1String("Applied pending xdg_toplevel configure event: "))) {
        applied_ = sizeIn(message);
        const quint64 line = ++appliedLine_;
        QMetaObject::invokeMethod(this, [this, line] { Unclaim(line); }, Qt::QueuedConnection);
    }
}

void WaylandConfigureLog::Unclaim(quint64 line)
{
    if (line == appliedLine_ && applied_) {
        applied_.reset();
        emit Unclaimed();
    }
}
