#pragma once

#include <QWidget>

// A top-level window of fixed size with only minimise and close on its title bar. Its look
// (colour, font, icon, title) comes from its stored layout.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // True from construction until Loaded(): the stored layout is still being applied.
    bool Loading() const;

protected:
    // The form's own stored font height is applied as soon as the layout sets it, before any
    // control exists, so that every control starts with the font it will show.
    bool event(QEvent* event) override;

    // For the derived form's constructor, right after its stored layout has been applied:
    // gives each control the font height the layout stores in its "fontHeight" property,
    // fixes the window at the size the layout gave it and shows it, as the layout asks.
    void Loaded();

private:
    bool loading_ = true;
};
