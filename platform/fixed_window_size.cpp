// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fixed_window_size.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Qt 6.4 on Wayland applies each size the compositor configures later, from a call queued to the
// platform's window object, and there keeps the size inside the window's least and largest
// sizes, acknowledges it, and draws the next frame at the kept size before the widget hears of
// any new state. A compositor that maximises or makes full screen ends a program whose frame
// has another size than it asked for; a tiling compositor leaves the rest of its tile showing
// what lies behind. So the least and largest sizes are lifted as such a call arrives (which call
// it is cannot be told from outside), and declared again before the window draws its next frame
// if it still has its designed size. Qt hands each change of them to the compositor at once: the
// compositor sees them lifted for as long as the call takes, and declared whenever the window
// has its own size.
namespace {

bool isPlatformWindow(const QObject* object)
{
    return object->inherits("QtWaylandClient::QWaylandWindow");
}

}  // namespace

FixedWindowSize::Sizes FixedWindowSize::PlatformSizes()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? Sizes::Imposed
                                                                                 : Sizes::Honoured;
}

FixedWindowSize::FixedWindowSize(QWidget* window, Sizes sizes)
    : QObject(window)
    , window_(window)
    , designed_(window->size())
{
    window->setFixedSize(designed_);
    // Only the application sees the events of the platform's window objects.
    if (sizes == Sizes::Imposed)
        QCoreApplication::instance()->installEventFilter(this);
}

bool FixedWindowSize::eventFilter(QObject* watched, QEvent* event)
{
    if (!window_->windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MetaCall:
        if (awaitingSize_ || !isPlatformWindow(watched))
            return false;
        awaitingSize_ = true;
        AllowAnySize();
        // Delivered here, so that whatever size the call leaves can be declared right after it.
        watched->event(event);
        if (awaitingSize_)
            Settle();
        return true;
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        // Each comes before the window draws a frame, and a new size before anything else.
        if (watched == window_->windowHandle())
            Settle();
        return false;
    default:
        return false;
    }
}

void FixedWindowSize::Settle()
{
    awaitingSize_ = false;
    if (window_->windowHandle()->size() == designed_)
        Declare();
    else
        AllowAnySize();
}

void FixedWindowSize::Declare()
{
    QWindow* window = window_->windowHandle();
    window->setMinimumSize(designed_);
    window->setMaximumSize(designed_);
}

void FixedWindowSize::AllowAnySize()
{
    QWindow* window = window_->windowHandle();
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}
