// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QEvent;
class QWidget;

// Waits, by running the event loop, until each of some widgets has been painted since the last
// Reset: the end of a repaint as the user would see it.
class PaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit PaintWatch(const QList<QWidget*>& widgets, QObject* parent = nullptr);

    void Reset();
    // False if they were not all painted within a few seconds.
    bool WaitForAll();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> widgets_;
    QList<bool> painted_;
    qsizetype remaining_ = 0;
};
