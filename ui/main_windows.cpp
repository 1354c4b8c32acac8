// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_windows.h"

#include "program_icon.h"
#include "ui/forecast_text.h"

#include "platform/notification.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QMenu>

#include <initializer_list>

TMain_windows* Main_windows = nullptr;
Prognoz_state Prognoz;

TMain_windows::TMain_windows(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(Program_icon_pixels), Program_icon_size,
                                                  Program_icon_size, QImage::Format_ARGB32))));
    connect(Season_year, &TComboBox::changed, this, &TMain_windows::Season_yearChange);
    connect(Status_weather, &TComboBox::changed, this, &TMain_windows::Status_weatherChange);
    connect(Period_weather, &TComboBox::changed, this, &TMain_windows::Period_weatherChange);
    connect(Index_barometr, &TComboBox::changed, this, &TMain_windows::Index_barometrChange);
    connect(Change_index_barometr, &TComboBox::changed, this, &TMain_windows::Change_index_barometrChange);
    for (TLabel* line : {Result_calk_string1, Result_calk_string1_1, Result_calk_string1_2, Result_calk_string2,
                         Result_calk_string2_2})
        connect(line, &TLabel::clicked, this, &TMain_windows::Result_calk_string1Click);
    connect(Copy_prognoz, &QAction::triggered, this, [this] { Copy_prognozExecute(Copy_prognoz); });
    Create_copy_menu();
    forecastNotice_ = new TNotification(this);
    Loaded();
}

// One menu, kept for the window's life: a screen reader cannot find the items of a menu made
// afresh for each right click (this Qt keeps describing the first one's, long deleted).
void TMain_windows::Create_copy_menu()
{
    auto* menu = new QMenu(this);
    menu->addAction(Copy_prognoz);
    const std::initializer_list<QWidget*> areas = {Image_season,          Result_calk_string1,
                                                   Result_calk_string1_1, Result_calk_string1_2,
                                                   Result_calk_string2,   Result_calk_string2_2};
    for (QWidget* area : areas)
        connect(area, &QWidget::customContextMenuRequested, menu,
                [menu, area](const QPoint& at) { menu->popup(area->mapToGlobal(at)); });
}

void TMain_windows::Calk_prognoz()
{
    ::Calk_prognoz(Prognoz);
}

void TMain_windows::Season_yearChange(TObject* Sender)
{
    Selector_changed(Selector::Season_year, Season_year, Sender);
}

void TMain_windows::Status_weatherChange(TObject* Sender)
{
    Selector_changed(Selector::Status_weather, Status_weather, Sender);
}

void TMain_windows::Period_weatherChange(TObject* Sender)
{
    Selector_changed(Selector::Period_weather, Period_weather, Sender);
}

void TMain_windows::Index_barometrChange(TObject* Sender)
{
    Selector_changed(Selector::Index_barometr, Index_barometr, Sender);
}

void TMain_windows::Change_index_barometrChange(TObject* Sender)
{
    Selector_changed(Selector::Change_index_barometr, Change_index_barometr, Sender);
}

// Every change recomputes and redisplays, whether or not it stored anything: the handlers
// compare nothing with the previous state.
void TMain_windows::Selector_changed(Selector selector, const TComboBox* combo, TObject* Sender)
{
    Store_condition(Prognoz, selector, combo->ItemIndex());
    Calk_prognoz();
    Result_calk_string1Click(Sender);
}

void TMain_windows::Result_calk_string1Click(TObject* /*Sender*/)
{
    const Prognoz_strings lines = Result_strings(Prognoz);
    Result_calk_string1->SetCaption(lines[0]);
    Result_calk_string1_1->SetCaption(lines[1]);
    Result_calk_string1_2->SetCaption(lines[2]);
    Result_calk_string2->SetCaption(lines[3]);
    Result_calk_string2_2->SetCaption(lines[4]);
    const QString forecast = Shown_forecast();
    Copy_prognoz->setEnabled(!forecast.isEmpty());
    Announce(forecast);
}

void TMain_windows::Copy_prognozExecute(TObject* /*Sender*/)
{
    const QString forecast = Shown_forecast();
    if (!forecast.isEmpty())
        QApplication::clipboard()->setText(forecast);
}

QString TMain_windows::Shown_forecast() const
{
    return Forecast_text({Result_calk_string1->Caption(), Result_calk_string1_1->Caption(),
                          Result_calk_string1_2->Caption(), Result_calk_string2->Caption(),
                          Result_calk_string2_2->Caption()});
}

// The five lines change one by one; a screen reader following them would speak five fragments,
// and it follows changes only of the object with the focus. A notification it speaks as soon as
// it appears, wherever the focus is, after what the pick or the typing changed in the selector:
// so each new forecast reaches it as one notification. A redisplay of the same forecast (every
// pick redisplays) is not news and says nothing.
void TMain_windows::Announce(const QString& forecast)
{
    if (forecast == announced_)
        return;
    announced_ = forecast;
    forecastNotice_->Notify(forecast);
}
