// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/maximise_undo.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

MaximiseUndo::MaximiseUndo(QWidget* window)
    : QObject(window)
    , window_(window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->installEventFilter(this);
    connect(handle, &QWindow::windowStateChanged, this, &MaximiseUndo::StateChanged);
}

void MaximiseUndo::StateChanged()
{
    if (!(window_->windowHandle()->windowStates() & Qt::WindowMaximized))
        return;
    // Where the compositor set the state, its event follows at once, before this call.
    const quint64 change = stateEvents_;
    QMetaObject::invokeMethod(this, [this, change] { Judge(change); }, Qt::QueuedConnection);
}

void MaximiseUndo::Judge(quint64 change)
{
    const bool eventFollowed = stateEvents_ != change;
    const bool programAsked = window_->windowState() & Qt::WindowMaximized;
    if (!eventFollowed && !programAsked)
        asked_ = true;
}

bool MaximiseUndo::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return false;
    ++stateEvents_;
    // The compositor answers every request with a configure, granted or not, and Qt tells of
    // each configure's states with a state event.
    if (asked_) {
        asked_ = false;
        if (window_->windowHandle()->windowStates() & Qt::WindowMaximized)
            QMetaObject::invokeMethod(this, &MaximiseUndo::Undo, Qt::QueuedConnection);
    }
    return false;
}

void MaximiseUndo::Undo()
{
    QWindow* window = window_->windowHandle();
    window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
}
