#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The looks of the action bar's two state-dependent items: "Save Mix" by
// whether the selection is a saved mix, the timer item by whether a sleep
// timer runs (then it shows the time left).
class MixerActionItemViewLooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString saveMixIcon(bool hasSelectedMix) const;
    Q_INVOKABLE QColor saveMixColor(bool hasSelectedMix) const;
    Q_INVOKABLE QString timerIcon(bool hasSelectedTimer) const;
    Q_INVOKABLE QString timerCaption(bool hasSelectedTimer, double timeLeftInSeconds) const;
    Q_INVOKABLE QColor timerColor(bool hasSelectedTimer) const;
};
