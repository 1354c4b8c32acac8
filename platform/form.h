#pragma once

#include <QWidget>

// A top-level window of fixed size with only minimise and close on its title bar. Its look
// (colour, font, icon, title) comes from its stored layout.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    // For the derived form's constructor, right after its stored layout has been applied:
    // gives each widget the font height the layout stores in its "fontHeight" property,
    // fixes the window at the size the layout gave it and shows it, as the layout asks.
    void Loaded();
};
