#pragma once

#include "platform/AppSingleton.h"

#include <QObject>
#include <QQmlEngine>

#include <QQuickItem>

// Scrolls every scrolling view around an item (innermost first) just far
// enough that the whole item shows, so a control that takes keyboard focus or
// a key is seen before it acts. The views are Flickables and what derives
// from them (ListView, GridView); one that cannot scroll in a direction is
// left alone in it. `obscuredBottom` is the height at the bottom of the window
// that the bars cover over the screens (not over sheets and popups): an item
// under them is scrolled above them. A view's own bars over its edges are its
// attached CoveredEdges.
//
// One instance for the application (AppSingleton).
class ScrollIntoView : public QObject, public AppSingleton<ScrollIntoView>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double obscuredBottom READ obscuredBottom WRITE setObscuredBottom NOTIFY obscuredBottomChanged FINAL)

public:
    double obscuredBottom() const { return m_obscuredBottom; }
    void setObscuredBottom(double height);

    Q_INVOKABLE void reveal(QQuickItem *item) const;

    // The new start of a view's visible range [start, start + length) so
    // that [itemStart, itemEnd) shows within [minimum, maximum + length),
    // moving as little as possible; an item longer than the view shows its
    // start.
    static double revealedStart(double start, double length, double itemStart, double itemEnd, double minimum,
                                double maximum);

signals:
    void obscuredBottomChanged();

private:
    friend class AppSingleton<ScrollIntoView>;
    using QObject::QObject;

    double m_obscuredBottom = 0;
};
