// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// The baseline the program is measured against: a plain Qt window of the program's size with
// one editable combo box and one label, and nothing of ours.
class BareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BareWindow(QWidget* parent = nullptr);

    QComboBox* Combo() const;
    QLabel* Label() const;

private:
    QComboBox* combo_;
    QLabel* label_;
};
