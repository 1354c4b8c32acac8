// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/object.h"

#include <QComboBox>
#include <QString>

class QLineEdit;

// An editable drop-down selector: a free text field (no length limit, scrolling sideways) and
// a list kept in its stored order, eight rows at a time, with no auto-completion and no
// insertion of typed text.
// Items and texts are held as given, and what the user types as typed.
class TComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE setText)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const;
    // Shows text in the field with no item selected; fires nothing. Items added to an empty
    // list afterwards leave it so.
    void setText(const QString& text);

    // The selected item: 0 for the first, -1 for none. After the user has typed, it is the first
    // item whose text equals the field's ignoring case, a Latin p in a Russian word (typed or in
    // the item) counting as the Cyrillic р, if any.
    int ItemIndex() const;

    // Opens the list; its chosen row is drawn white on navy whatever the theme.
    void showPopup() override;

signals:
    // Once per user pick in the list (the item already shown and empty items included; arrow
    // keys and the wheel count too), after the field shows the item; once per edit typed in the
    // field. Never for changes made by code, nor for Enter or leaving the field.
    void changed(TObject* sender);

protected:
    // Leaving the selector (to another control, another window or a popup) selects nothing.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Picked();
    void Typed();
    void RememberFieldBeforeFirstItems();
    void RestoreFieldAfterFirstItems();

    // How deep we are inside a field signal on which QComboBox may re-select and report an
    // "activated" item by itself (Enter); those are not user picks.
    int fieldSignalDepth_ = 0;
    bool typed_ = false;
    bool listWasEmpty_ = false;
    bool listColoured_ = false;
    QString fieldBeforeFirstItems_;
};
