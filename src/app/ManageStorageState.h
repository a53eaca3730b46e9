#pragma once

#include "components/ViewClock.h"
#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/EnvironmentService.h"
#include "platform/store/ObjectContext.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The state of one showing of the storage screen: the downloaded sounds, the
// loading veil, the block rule and the deletions. The list is decided once per
// appearance, with the file checks off the main thread; sounds the store gains
// or loses meanwhile change nothing, only this screen's deletions shorten it.
class ManageStorageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The environment's unless a test sets its own.
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   environmentChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY environmentChanged)
    // The listed Sound records, in list order.
    Q_PROPERTY(QVariantList filteredSounds READ filteredSoundObjects NOTIFY filteredSoundsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // A double for QML, exact far beyond any disk.
    Q_PROPERTY(double totalSizeInBytes READ totalSizeInBytesForQml NOTIFY filteredSoundsChanged)

public:
    struct Dependencies
    {
        // None: the wall clock.
        ViewClock *clock = nullptr;
        // None: ManageStorageRules::removeAudioFile.
        std::function<bool(const QString &id, const std::optional<QString> &storedPath, QString *error)>
            removeAudioFile;
    };

    explicit ManageStorageState(QObject *parent = nullptr);
    explicit ManageStorageState(Dependencies dependencies, QObject *parent = nullptr);

    ObjectContext *managedObjectContext() const { return m_context; }
    void setManagedObjectContext(ObjectContext *context) { m_context.set(context); }
    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *engine) { m_mixerEngine.set(engine); }

    QList<Sound *> filteredSounds() const;
    QVariantList filteredSoundObjects() const;
    bool isLoading() const { return m_isLoading; }
    // The sizes of the listed files, measured anew on every call.
    qint64 totalSizeInBytes() const;
    double totalSizeInBytesForQml() const { return double(totalSizeInBytes()); }

    // On each appearance: the veil for 2.0 s, and the list of the stored
    // sounds, in name order, whose downloaded files check out.
    Q_INVOKABLE void loadDownloadedSounds();
    static qint64 audioFileSize(const Sound *sound);
    Q_INVOKABLE double audioFileSizeForQml(const Sound *sound) const { return double(audioFileSize(sound)); }
    // Whether a listed sound is in a saved mix: then nothing may be deleted.
    Q_INVOKABLE bool isAnySoundInSavedMix() const;
    Q_INVOKABLE void deleteSound(Sound *sound);
    // Every sound listed when called, in list order; one save at the end.
    Q_INVOKABLE void deleteAllSounds();

signals:
    void environmentChanged();
    void filteredSoundsChanged();
    void isLoadingChanged();
    // The file checks of an appearance are done and the list is set.
    void loaded();

private:
    void setIsLoading(bool isLoading);
    // Takes the sound out of the current mix, then removes its file; only
    // when that worked it leaves the list and its record forgets the path.
    void removeDownload(Sound *sound);
    void saveContext();

    ViewClock &m_clock;
    std::function<bool(const QString &, const std::optional<QString> &, QString *)> m_removeAudioFile;
    EnvironmentService<ObjectContext> m_context;
    EnvironmentService<MixerEngine> m_mixerEngine;
    QList<QPointer<Sound>> m_filteredSounds;
    bool m_isLoading = true;
    int m_appearance = 0;
    // The records whose files the worker checks, in name order.
    QList<QPointer<Sound>> m_candidates;
    QFutureWatcher<QList<bool>> m_fileChecks;
};
