#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The mixer bar's second line: the time left while a sleep timer runs, in
// PotionDenotive, else the mix's summary (the now-playing artist) in white.
// The title line is the engine's now-playing title.
class MixerBarRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString secondLine(bool hasSelectedTimer, double timeLeftInSeconds, const QString &summary) const;
    Q_INVOKABLE QColor secondLineColor(bool hasSelectedTimer) const;
};
