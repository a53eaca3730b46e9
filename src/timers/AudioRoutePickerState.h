#pragma once

#include "engine/MixerEngine.h"
#include "platform/EnvironmentService.h"
#include "platform/audio/AudioOutputDevices.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the audio-output button offers: the system's audio outputs, followed
// as they appear and go, and the one the engine's mix plays on. Choosing an
// output moves the mix there as it plays.
class AudioRoutePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    // Each output as {"id", "description", "isChosen"}, in the system's order.
    Q_PROPERTY(QVariantList outputs READ outputs NOTIFY routeChanged)
    // Whether the mix plays on the system's default output.
    Q_PROPERTY(bool isSystemDefault READ isSystemDefault NOTIFY routeChanged)

public:
    explicit AudioRoutePickerState(QObject *parent = nullptr);

    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *engine);
    QVariantList outputs() const;
    bool isSystemDefault() const;

    Q_INVOKABLE void choose(const QString &id);

signals:
    void mixerEngineChanged();
    void routeChanged();

private:
    void mixerEngineSwitched();
    // The output the mix plays on: the chosen one while the system offers
    // it, otherwise the default.
    QByteArray playingId() const;

    EnvironmentService<MixerEngine> m_mixerEngine;
    AudioOutputDevices m_devices;
};
