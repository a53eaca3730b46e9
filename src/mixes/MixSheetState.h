#pragma once

#include "engine/MixerEngine.h"
#include "library/Mix.h"
#include "platform/EnvironmentService.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the naming and deletion sheets of a mix write, for one showing of the
// sheet: `mix` is the mix it is about, none for a new one. Each write saves
// the view context at once; a failed save prints the standard error line and
// leaves the change in the context, so the next save (or the write-out at
// exit) stores it. The context and the engine are the environment's unless a
// test sets its own:
//   MixSheetState { id: sheetState; mix: root.mix }
//   onTapped: sheetState.createMix(root.mixName)
class MixSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mix *mix READ mix WRITE setMix NOTIFY mixChanged)
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   managedObjectContextChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)

public:
    explicit MixSheetState(QObject *parent = nullptr);

    Mix *mix() const { return m_mix; }
    void setMix(Mix *mix);
    ObjectContext *managedObjectContext() const { return m_context; }
    void setManagedObjectContext(ObjectContext *context) { m_context.set(context); }
    MixerEngine *mixerEngine() const { return m_engine; }
    void setMixerEngine(MixerEngine *engine) { m_engine.set(engine); }

    // Saves the current selection, each sound at its node's volume, as a new
    // mix under the name and links the selection to it; the sounds play on.
    Q_INVOKABLE Mix *createMix(const QString &name);
    // Gives the mix a new name, refreshes the now-playing texts and restarts
    // playback in place when it plays (MixerEngine::restartPlayback).
    Q_INVOKABLE void renameMix(const QString &name);
    // Deletes the mix; the selection plays on, unlinked only when it came from
    // this very record.
    Q_INVOKABLE void deleteMix();

signals:
    void mixChanged();
    void managedObjectContextChanged();
    void mixerEngineChanged();

private:
    void save();

    QPointer<Mix> m_mix;
    EnvironmentService<ObjectContext> m_context;
    EnvironmentService<MixerEngine> m_engine;
};
