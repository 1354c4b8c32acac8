// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/paint_watch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace {

// Far beyond any repaint: only a repaint that never comes ends the wait here.
constexpr int patienceMs = 5000;

}  // namespace

// painted_ keeps one flag per widget in the same order as widgets_, which eventFilter relies on
// when it looks a widget up by index.
PaintWatch::PaintWatch(const QList<QWidget*>& widgets, QObject* parent)
    : QObject(parent)
    , widgets_(widgets)
    , painted_(widgets.size(), false)
{
    for (QWidget* widget : widgets_)
        widget->installEventFilter(this);
    Reset();
}

void PaintWatch::Reset()
{
    painted_.fill(false);
    remaining_ = widgets_.size();
}

bool PaintWatch::WaitForAll()
{
    const QDeadlineTimer deadline(patienceMs);
    // The loop delivers pending paint events itself and returns as soon as every widget has
    // counted, or after patienceMs.
    while (remaining_ > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return remaining_ == 0;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        const qsizetype i = widgets_.indexOf(watched);
        // A repeated paint of one widget counts once; a widget listed twice matches only its first
        // index, so remaining_ would never reach 0.
        if (i >= 0 && !painted_[i]) {
            painted_[i] = true;
            --remaining_;
        }
    }
    // Returning false lets the paint still reach the widget.
    return false;
}
