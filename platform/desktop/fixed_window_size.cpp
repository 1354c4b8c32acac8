// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/fixed_window_size.h"

#include "platform/desktop/wayland_configure_log.h"

#include <QEvent>
#include <QGuiApplication>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

// Qt 6.4 to 6.6 apply a Wayland configure (the first one at once, the later ones from a call
// queued to the platform's window) by resizing the window within its least and largest sizes,
// then acknowledge it and draw the next frame at the size kept. So the limits are lifted only for
// a configure that brings a new size, while it is applied, and declared again before the window
// draws a frame at its designed size. (Up to 6.6.0 each change of the limits also goes to the
// compositor at once with a commit of its own; 6.6.1 sends them with the next frame.)
FixedWindowSize::Client FixedWindowSize::RunningClient()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return Client::KeepsToDeclaration;
    return QVersionNumber::fromString(QLatin1String(qVersion())) < QVersionNumber(6, 7) ? Client::HeldToLimits
                                                                                         : Client::TakesAnySize;
}

FixedWindowSize::FixedWindowSize(QWidget* window, Client client)
    : QObject(window)
    , window_(window)
    , designed_(window->size())
    , client_(client)
{
    window->setFixedSize(designed_);
    if (client == Client::KeepsToDeclaration)
        return;
    // The platform's window, made now, carries the limits from the start.
    window->winId();
    window->windowHandle()->installEventFilter(this);
    enlarged_ = !Normal();
    if (client == Client::HeldToLimits && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        connect(WaylandConfigureLog::Instance(), &WaylandConfigureLog::Received, this, &FixedWindowSize::Configured);
        connect(WaylandConfigureLog::Instance(), &WaylandConfigureLog::Unclaimed, this, &FixedWindowSize::Unclaimed);
    }
}

void FixedWindowSize::Configured(QSize size, bool normal)
{
    // The geometry a compositor configures holds the frame Qt draws around the window; in the
    // normal state, the designed size is the compositor keeping to the limits as Qt 6.4 and 6.5
    // declared them (without the frame).
    const QSize frame = window_->windowHandle()->frameGeometry().size();
    const bool newSize = ((size.width() > 0 && size.width() != frame.width()) ||
                          (size.height() > 0 && size.height() != frame.height())) &&
                         !(normal && size == designed_);
    if (!newSize && !lifted_)
        return;
    awaiting_ = true;
    if (!lifted_)
        AllowAnySize();
}

void FixedWindowSize::Applied(QSize size)
{
    awaiting_ = false;
    leftToProgram_ = size.width() <= 0 || size.height() <= 0;
}

void FixedWindowSize::Unclaimed()
{
    // Another window's configure: this one's limits need not wait for it.
    if (!awaiting_)
        return;
    awaiting_ = false;
    Settle();
}

bool FixedWindowSize::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Expose:
        // Qt delivers these right after applying a configure to this window.
        if (client_ == Client::HeldToLimits && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            if (const auto applied = WaylandConfigureLog::Instance()->TakeApplied())
                Applied(*applied);
        }
        if (event->type() == QEvent::WindowStateChange) {
            const bool enlarged = !Normal();
            // Back from maximised or full screen: the designed size goes after Qt's own steps of
            // the same configure, which come next.
            if (enlarged_ && !enlarged)
                QMetaObject::invokeMethod(this, &FixedWindowSize::TakeDesignedSize, Qt::QueuedConnection);
            enlarged_ = enlarged;
            return false;
        }
        [[fallthrough]];
    case QEvent::UpdateRequest:
        // Each comes before the window draws a frame, and a new size before anything else; a
        // configure that keeps the size brings only an expose.
        if ((lifted_ || leftToProgram_) && !awaiting_)
            Settle();
        return false;
    default:
        return false;
    }
}

void FixedWindowSize::Settle()
{
    if (leftToProgram_ && Normal()) {
        leftToProgram_ = false;
        // Qt would keep the size last imposed: the designed size goes after Qt's own steps, and
        // the resize's own event settles.
        QMetaObject::invokeMethod(this, &FixedWindowSize::TakeDesignedSize, Qt::QueuedConnection);
        return;
    }
    if (lifted_ && window_->windowHandle()->size() == designed_)
        Declare();
}

void FixedWindowSize::TakeDesignedSize()
{
    if (Normal() && window_->windowHandle()->size() != designed_)
        window_->resize(designed_);
}

bool FixedWindowSize::Normal() const
{
    return !(window_->windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FixedWindowSize::Declare()
{
    QWindow* window = window_->windowHandle();
    window->setMinimumSize(designed_);
    window->setMaximumSize(designed_);
    lifted_ = false;
}

void FixedWindowSize::AllowAnySize()
{
    QWindow* window = window_->windowHandle();
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window->setMinimumSize(QSize(0, 0));
    lifted_ = true;
}
