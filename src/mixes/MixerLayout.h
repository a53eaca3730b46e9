#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The mixer sheet's spacings that follow rules rather than one size per
// screen class.
class MixerLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The list's bottom padding: the action bar's height (without the safe
    // area below it) plus 40, so the last row clears the bar.
    Q_INVOKABLE static double scrollViewPadding(double actionBarHeight) { return actionBarHeight + 40; }
    // The action bar's row: 25 apart on small and compact screens, else 30.
    Q_INVOKABLE static double actionRowSpacing(bool isSmallScreen, bool isCompactScreen)
    {
        return isSmallScreen || isCompactScreen ? 25 : 30;
    }
    // Below the row: 30 on small screens, else 20.
    Q_INVOKABLE static double actionRowBottomPadding(bool isSmallScreen) { return isSmallScreen ? 30 : 20; }
};
