// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QEvent;

// Ends a start-up measurement: when the object with the given name first receives a paint
// event, and once that paint is over, prints the process's CPU time and peak memory so far on
// one line ("first-paint cpu_ms=… peak_rss_kib=…") and quits the application. Installed on the
// application object, so it sees every object's events and needs no hook in the window.
class FirstPaintReport : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintReport(QString watchedName, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportAndQuit();

    QString watchedName_;
    bool seen_ = false;
};
