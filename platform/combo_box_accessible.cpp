// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/combo_box_accessible.h"

#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// The children, as Qt's own interface for a combo box orders them: readers find the items of
// the list under the first.
enum Child { List, Field };

}  // namespace

ComboBoxAccessible::ComboBoxAccessible(TComboBox* comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

QAccessibleInterface* ComboBoxAccessible::Create(const QString& /*className*/, QObject* object)
{
    if (auto* comboBox = qobject_cast<TComboBox*>(object))
        return new ComboBoxAccessible(comboBox);
    return nullptr;
}

// Asked while the box is being destroyed (its field goes last, and tells readers so), the cast
// finds no TComboBox any more and every answer is empty.
TComboBox* ComboBoxAccessible::comboBox() const
{
    return qobject_cast<TComboBox*>(object());
}

QAccessibleInterface* ComboBoxAccessible::child(int index) const
{
    const TComboBox* box = comboBox();
    if (box == nullptr)
        return nullptr;
    switch (index) {
    case List:
        return QAccessible::queryAccessibleInterface(box->view());
    case Field:
        return QAccessible::queryAccessibleInterface(box->lineEdit());
    default:
        return nullptr;
    }
}

// A selector made non-editable has no field: its list is then its only child.
int ComboBoxAccessible::childCount() const
{
    const TComboBox* box = comboBox();
    if (box == nullptr)
        return 0;
    return box->lineEdit() != nullptr ? 2 : 1;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const TComboBox* box = comboBox();
    if (box == nullptr || child == nullptr)
        return -1;
    if (child->object() == box->view())
        return List;
    if (box->lineEdit() != nullptr && child->object() == box->lineEdit())
        return Field;
    return -1;
}

QAccessibleInterface* ComboBoxAccessible::childAt(int x, int y) const
{
    const TComboBox* box = comboBox();
    if (box == nullptr)
        return nullptr;
    const QLineEdit* field = box->lineEdit();
    if (field != nullptr && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
        return child(Field);
    return nullptr;
}

// The field is what has the keyboard focus, though the box takes it on the field's behalf;
// without a field the box itself has it.
QAccessibleInterface* ComboBoxAccessible::focusChild() const
{
    return child(Field);
}

// The name is the caption (the box's own accessible name, else its label's), as for any other
// control; the text is the value alone.
QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    const TComboBox* box = comboBox();
    if (box == nullptr)
        return QString();
    switch (t) {
    case QAccessible::Value:
        // The field's text, or without a field the item shown.
        return box->currentText();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const TComboBox* box = comboBox()) {
        state.expandable = true;
        state.expanded = box->view()->isVisible();
        state.editable = box->isEditable();
    }
    return state;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

QString ComboBoxAccessible::localizedActionDescription(const QString& actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return QString();
}

void ComboBoxAccessible::doAction(const QString& actionName)
{
    TComboBox* box = comboBox();
    if (box == nullptr || (actionName != showMenuAction() && actionName != pressAction()))
        return;
    if (box->view()->isVisible())
        box->hidePopup();
    else
        box->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

#ifdef PROGNOZ_ACCESSIBLE_ATTRIBUTES
void* ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QList<QAccessible::Attribute> ComboBoxAccessible::attributeKeys() const
{
    return {QAccessible::Attribute::Custom};
}

QVariant ComboBoxAccessible::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return QVariant();
    return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), text(QAccessible::Value)}});
}
#endif
