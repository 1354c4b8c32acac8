// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/prognoz.h"
#include "platform/form.h"
#include "platform/object.h"
#include "ui_main_windows.h"

#include <QString>

class TNotification;

// The program's one window: five selectors for the observations, five result lines over
// the photograph, the epigraph. Its layout is stored in main_windows.ui; its controls are
// public members under the layout's names.
class TMain_windows : public TForm, public Ui::TMain_windows
{
    Q_OBJECT

public:
    explicit TMain_windows(QWidget* parent = nullptr);

    // Recomputes the forecast from all five observations in the program's record.
    void Calk_prognoz();

    // Each selector's change: store what it now shows, recompute, show the forecast.
    void Season_yearChange(TObject* Sender);
    void Status_weatherChange(TObject* Sender);
    void Period_weatherChange(TObject* Sender);
    void Index_barometrChange(TObject* Sender);
    void Change_index_barometrChange(TObject* Sender);

    // Writes the five result lines from the record's result codes; also the click on any of them.
    // Then offers the forecast for copying and hands it to screen readers as one message.
    void Result_calk_string1Click(TObject* Sender);

    // The copy command (context menu of the photograph and its lines, Ctrl+Shift+C anywhere in
    // the window): puts the shown forecast on the clipboard as plain sentences. Before the first
    // forecast it is disabled and copies nothing.
    void Copy_prognozExecute(TObject* Sender);

    // The shown forecast as plain sentences; empty before the first forecast.
    QString Shown_forecast() const;

private:
    void Create_copy_menu();
    void Selector_changed(Selector selector, const TComboBox* combo, TObject* Sender);
    void Announce(const QString& forecast);

    // Tells screen readers of each new forecast; the forecast it last told.
    TNotification* forecastNotice_ = nullptr;
    QString announced_;
};

// The program-wide reference to the window; set when the application creates it.
extern TMain_windows* Main_windows;

// What the user observed and what the rules concluded; one record for the program's life.
extern Prognoz_state Prognoz;
