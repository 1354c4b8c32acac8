// SPDX-FileCopyrightText: 2026 Prognoz pogody authors <authors@prognozpogody.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TComboBox;

// What screen readers see of a TComboBox: an editable combo box named by its caption, its text
// as its value, its list and its field as its children. Qt's own interface for a combo box names
// it, on Linux, by its text, so a reader that says a control's caption, name and value (Orca 48)
// said the text twice.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(TComboBox* comboBox);

    // The accessibility factory (see QAccessible::installFactory): this interface for a
    // TComboBox, nothing for any other object.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TComboBox* comboBox() const;
};
