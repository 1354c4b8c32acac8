#include "ui/main_windows.h"

TMain_windows* Main_windows = nullptr;
Prognoz_state Prognoz;

TMain_windows::TMain_windows(QWidget* parent)
    : TForm(parent)
{
    setupUi(this);
    connect(Season_year, &TComboBox::changed, this, &TMain_windows::Season_yearChange);
    connect(Status_weather, &TComboBox::changed, this, &TMain_windows::Status_weatherChange);
    connect(Period_weather, &TComboBox::changed, this, &TMain_windows::Period_weatherChange);
    connect(Index_barometr, &TComboBox::changed, this, &TMain_windows::Index_barometrChange);
    connect(Change_index_barometr, &TComboBox::changed, this, &TMain_windows::Change_index_barometrChange);
    for (TLabel* line : {Result_calk_string1, Result_calk_string1_1, Result_calk_string1_2, Result_calk_string2,
                         Result_calk_string2_2})
        connect(line, &TLabel::clicked, this, &TMain_windows::Result_calk_string1Click);
    Loaded();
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
}
