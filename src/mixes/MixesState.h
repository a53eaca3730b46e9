#pragma once

#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "mixes/MixPlayback.h"
#include "platform/EnvironmentService.h"
#include "platform/store/FetchedResultsModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The one lookup of sounds that every mix card of a grid shares: it reads a
// fetch of all sounds and finds each card's sounds in it. `revision` goes up
// whenever the fetch changes (a sound inserted, deleted or changed), so a
// card that reads it in a binding follows the store. A card's tap plays on the
// environment's engine unless a test sets its own.
//   FetchedResultsModel { id: allSounds; entityName: "Sound"; ... }
//   MixesState { id: lookup; sounds: allSounds }
//   MixCard { soundLookup: lookup }
class MixesState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FetchedResultsModel *sounds READ sounds WRITE setSounds NOTIFY soundsChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)

public:
    explicit MixesState(QObject *parent = nullptr);

    FetchedResultsModel *sounds() const { return m_sounds; }
    void setSounds(FetchedResultsModel *sounds);
    int revision() const { return m_revision; }
    MixerEngine *mixerEngine() const { return m_engine; }
    void setMixerEngine(MixerEngine *engine) { m_engine.set(engine); }

    // The mix's sounds still in the store, in fetch order.
    std::vector<MixSound> mixSoundsOf(const Mix *mix) const;
    // The same in the cover's order.
    Q_INVOKABLE QList<QObject *> coverSounds(const Mix *mix) const;
    // The card's tap: plays the mix, or stops it when it is the current one.
    Q_INVOKABLE void handleTap(Mix *mix) const;

signals:
    void soundsChanged();
    void revisionChanged();
    void mixerEngineChanged();

private:
    void bump();

    QPointer<FetchedResultsModel> m_sounds;
    int m_revision = 0;
    EnvironmentService<MixerEngine> m_engine;
};
