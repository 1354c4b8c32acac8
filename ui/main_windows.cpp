#include "ui/main_windows.h"

#include "program_icon.h"
#include "ui/forecast_text.h"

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

// The five lines change one by one; a screen reader following them would speak five fragments.
// It speaks a change of accessible description, but only of the object that has the focus: so a
// new forecast goes, as one event, into the description of the selector the user is on. A
// redisplay of the same forecast (every pick redisplays) is not news and says nothing. Only one
// selector holds the forecast, always the current one, so that coming back to a selector never
// reads out an old forecast. (Qt 6.4 sends the event without the new text, so a reader that
// speaks the event's text says it only once it reads the selector again; later Qt sends the text.)
void TMain_windows::Announce(const QString& forecast)
{
    if (forecast == announced_)
        return;
    announced_ = forecast;
    TComboBox* holder = Focused_selector();
    if (holder == nullptr)
        holder = forecastHolder_;
    if (holder == nullptr)
        return;
    if (forecastHolder_ != nullptr && forecastHolder_ != holder)
        forecastHolder_->setAccessibleDescription(QString());
    forecastHolder_ = holder;
    holder->setAccessibleDescription(forecast);
}

TComboBox* TMain_windows::Focused_selector() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (TComboBox* selector : {Season_year, Status_weather, Period_weather, Index_barometr, Change_index_barometr})
        if (focus != nullptr && (focus == selector || selector->isAncestorOf(focus)))
            return selector;
    return nullptr;
}
