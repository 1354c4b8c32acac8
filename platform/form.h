#pragma once

#include <QWidget>

// A top-level window of fixed size with only minimise and close on its title bar. Its colour,
// font and title come from its stored layout; the derived form sets its icon in code. Where the desktop imposes a size
// (maximised or full screen on Wayland) it takes that size, keeps its layout at the top left and
// shows its background colour in the rest.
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
    // hands each control its stored texts anew with the Cyrillic er (see WithRussianEr);
    // gives each control the font height the layout stores in its "fontHeight" property,
    // fixes the window at the size the layout gave it and shows it, as the layout asks.
    void Loaded();

private:
    bool loading_ = true;
    // The size the layout gave, where the platform may impose another (an invalid size elsewhere).
    QSize designedSize_;
};
