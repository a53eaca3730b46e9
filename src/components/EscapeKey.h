#pragma once

#include <QObject>

class QQuickWindow;

// What Escape does in a window: it closes the topmost open popup (a sheet, a
// menu, a dialog) when that popup closes on Escape, or, with none open, pops
// the topmost screen pushed on a navigation stack; one step per press.
// Popups that close on Escape say so with a `closesOnEscape` property instead
// of Qt's close policy, whose own Escape handling of stacked popups closes
// more than the top one; one that answers Escape itself (a dialog choosing
// its dismissing answer) has an `escapePressed()` function, called instead
// of close().
//
// One instance for the application, a child of it, watching the key presses
// of every window; made by the app (and a QML test) before the first window.
class EscapeKey : public QObject
{
    Q_OBJECT

public:
    static EscapeKey *instance();

    // Takes one step back in the window; whether the press did something or
    // was taken by a popup that stays.
    static bool dismissTopmost(QQuickWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
