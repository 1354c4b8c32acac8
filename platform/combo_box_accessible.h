// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QtGlobal>

class TComboBox;

// Readers that take the box's value from the name when they find no field they know (Orca 48
// knows an editable text as a field only by a single-line state Qt does not give) read it from
// this attribute first; Qt hands an interface's attributes to AT-SPI from 6.8 on.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define PROGNOZ_ACCESSIBLE_ATTRIBUTES 1
#endif

// What screen readers see of a TComboBox: an editable combo box named by its caption, its text
// as its value, its list and its field (while it has one) as its children. Qt's own interface
// for a combo box names it, on Linux, by its text, so a reader that says a control's caption,
// name and value (Orca 48) said the text twice.
class ComboBoxAccessible : public QAccessibleWidget
#ifdef PROGNOZ_ACCESSIBLE_ATTRIBUTES
    , public QAccessibleAttributesInterface
#endif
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

#ifdef PROGNOZ_ACCESSIBLE_ATTRIBUTES
    void* interface_cast(QAccessible::InterfaceType type) override;
    // The text as "valuetext", the value's text as a web page's controls give it to readers.
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

private:
    TComboBox* comboBox() const;
};
