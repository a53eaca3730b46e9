#pragma once

#include <QObject>
#include <QQmlEngine>

// Haptic feedback for views, each kind given only while the user's
// "isHapticTouchEnabled" setting is on, read at the moment of the touch.
class HapticFeedback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void lightImpact() const;
    Q_INVOKABLE void heavyImpact() const;
};
