#pragma once

#include <QString>
#include <QWidget>

// A message for screen readers alone: a widget that takes no room, paints nothing, never takes
// the focus and is no stop for Tab, which screen readers see as a notification. Screen readers
// speak a notification when it appears, wherever the focus is, so each message shows it anew.
class TNotification : public QWidget
{
    Q_OBJECT

public:
    explicit TNotification(QWidget* parent = nullptr);

    // Gives screen readers text as a newly shown notification. Every call is news, the same text
    // again included: whoever calls decides what is worth saying.
    void Notify(const QString& text);
};
