#pragma once

#include "platform/AppSingleton.h"

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

#include <QQuickItem>

// The arrow keys inside a group of controls (the tab bar, the chip row, the
// tile grid): focus moves to the nearest control of the group in the arrow's
// direction, as seen on the screen, whatever order the controls were made
// in. A control of the group is a visible, enabled item that takes focus on
// Tab.
//
// One instance for the application (AppSingleton).
class ArrowFocus : public QObject, public AppSingleton<ArrowFocus>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Moves the window's keyboard focus from the focused control inside
    // `group` for an arrow key (Qt::Key_Left ... Qt::Key_Down); whether it
    // moved. Keys other than the arrows and a group without the focus do not.
    Q_INVOKABLE bool move(QQuickItem *group, int key) const;

    // How far a control whose centre is `offset` away (in scene coordinates)
    // lies in the direction of `key`: a smaller score is nearer; negative when
    // it is not in that direction at all.
    static double score(QPointF offset, int key);

private:
    friend class AppSingleton<ArrowFocus>;
    using QObject::QObject;
};
