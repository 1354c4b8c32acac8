// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include "platform/combo_box.h"
#include "platform/desktop/fonts.h"
#include "platform/label.h"
#include "platform/desktop/maximise_undo.h"
#include "platform/memo.h"
#include "platform/translations.h"

#include <QAction>

#include <QDynamicPropertyChangeEvent>

namespace {

// Listing the title bar's buttons leaves out maximise, in the frame and the system menu alike
// (where the window manager draws them: Qt's own Wayland title bars ignore it, see MaximiseUndo).
constexpr Qt::WindowFlags formFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                      Qt::WindowCloseButtonHint;

// A stored font height is in pixels at 96 dpi, as layouts give it (see Fonts::AtStoredHeight).
void applyFontHeight(QWidget* widget)
{
    bool ok = false;
    const int height = widget->property("fontHeight").toInt(&ok);
    if (!ok || height == 0)
        return;
    widget->setFont(Fonts::AtStoredHeight(widget->font(), height));
}

// The stored layout's texts enter the window here, as the engine's enter through
// TLabel::SetCaption: each control is handed them once, in the window's language, and from then
// on holds what it is given.
void giveStoredTexts(QWidget* widget)
{
    auto given = [widget](const QString& stored) { return Translations::ForWindow(widget, stored); };
    if (auto* label = qobject_cast<TLabel*>(widget)) {
        const QString shown = given(label->text());
        if (shown != label->text())
            label->setText(shown);
    } else if (auto* combo = qobject_cast<TComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) {
            const QString shown = given(combo->itemText(i));
            if (shown != combo->itemText(i))
                combo->setItemText(i, shown);
        }
        const QString shown = given(combo->Text());
        if (shown != combo->Text())
            combo->setText(shown);
    } else if (auto* memo = qobject_cast<TMemo*>(widget)) {
        const QString shown = given(memo->Lines());
        if (shown != memo->Lines())
            memo->setLines(shown);
    }
}

}  // namespace

TForm::TForm(QWidget* parent, FixedWindowSize::Client client)
    : QWidget(parent, formFlags)
    , client_(client)
{
}

bool TForm::Loading() const
{
    return loading_;
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontHeight")
        applyFontHeight(this);
    return QWidget::event(event);
}

void TForm::Loaded()
{
    setWindowTitle(Translations::ForWindow(this, windowTitle()));
    for (QWidget* child : findChildren<QWidget*>()) {
        applyFontHeight(child);
        giveStoredTexts(child);
    }
    for (QAction* action : findChildren<QAction*>())
        action->setText(Translations::ForWindow(this, action->text()));
    loading_ = false;
    new FixedWindowSize(this, client_);
    // Only a Wayland client draws a title bar of Qt's own.
    if (client_ != FixedWindowSize::Client::KeepsToDeclaration)
        new MaximiseUndo(this);
    show();
}
