// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_paint_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <sys/resource.h>

#include <cstdio>
#include <utility>

namespace {

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

}  // namespace

FirstPaintReport::FirstPaintReport(QString watchedName, QObject* parent)
    : QObject(parent)
    , watchedName_(std::move(watchedName))
{
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == watchedName_) {
        seen_ = true;
        // Queued, so that it runs after this paint and the rest of the window's have reached
        // the screen.
        QMetaObject::invokeMethod(this, &FirstPaintReport::ReportAndQuit, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintReport::ReportAndQuit()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-paint cpu_ms=%.3f peak_rss_kib=%ld\n", Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}
