// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/combo_box.h"

#include "platform/text.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include <limits>

namespace {

constexpr int visibleRows = 8;

// Selected text in the field and the chosen row of the open list, in the classic selection
// colours: white on navy reads at 16:1, where the themes' lighter blues give white text less
// than 4.5:1. Set on the field and the list themselves, so the box's own focus frame keeps the
// theme's colour.
void UseReadableSelection(QWidget* widget)
{
    QPalette colours = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    widget->setPalette(colours);
}

}  // namespace

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    auto* field = new QLineEdit(this);
    field->setMaxLength(std::numeric_limits<int>::max());
    // Connected before QComboBox connects its own handlers (in setLineEdit) and again after
    // them, these bracket whatever QComboBox does on Enter.
    auto enter = [this] { ++fieldSignalDepth_; };
    auto leave = [this] { --fieldSignalDepth_; };
    connect(field, &QLineEdit::returnPressed, this, enter);
    connect(field, &QLineEdit::editingFinished, this, enter);
    setLineEdit(field);
    connect(field, &QLineEdit::returnPressed, this, leave);
    connect(field, &QLineEdit::editingFinished, this, leave);

    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(visibleRows);
    UseReadableSelection(field);

    connect(this, &QComboBox::activated, this, &TComboBox::Picked);
    connect(field, &QLineEdit::textEdited, this, &TComboBox::Typed);
    // QComboBox selects the first item when a list fills up from empty; we keep the field as it was.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, &TComboBox::RememberFieldBeforeFirstItems);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TComboBox::RestoreFieldAfterFirstItems);
}

QString TComboBox::Text() const
{
    return currentText();
}

void TComboBox::setText(const QString& text)
{
    typed_ = false;
    setCurrentIndex(-1);
    setEditText(text);
}

// The user may have typed either letter, and an item may hold either.
int TComboBox::ItemIndex() const
{
    if (!typed_)
        return currentIndex();
    const QString typed = WithRussianEr(currentText());
    for (int i = 0; i < count(); ++i)
        if (WithRussianEr(itemText(i)).compare(typed, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TComboBox::showPopup()
{
    // The list is made on first use; asking for it earlier would make it at start-up.
    if (!listColoured_) {
        UseReadableSelection(view());
        listColoured_ = true;
    }
    QComboBox::showPopup();
}

// QComboBox hands the focus loss on to its field, and the field reports its editing finished;
// on that QComboBox selects the item whose text equals the field's, silently, and the next
// arrow key would step from there. The field keeps quiet while it learns it has lost the focus;
// Enter still finishes its editing as before.
void TComboBox::focusOutEvent(QFocusEvent* event)
{
    const QSignalBlocker quiet(lineEdit());
    QComboBox::focusOutEvent(event);
}

void TComboBox::Picked()
{
    if (fieldSignalDepth_ > 0)
        return;
    typed_ = false;
    emit changed(this);
}

void TComboBox::Typed()
{
    typed_ = true;
    emit changed(this);
}

void TComboBox::RememberFieldBeforeFirstItems()
{
    listWasEmpty_ = count() == 0;
    if (listWasEmpty_)
        fieldBeforeFirstItems_ = currentText();
}

void TComboBox::RestoreFieldAfterFirstItems()
{
    if (!listWasEmpty_)
        return;
    listWasEmpty_ = false;
    setCurrentIndex(-1);
    setEditText(fieldBeforeFirstItems_);
}
