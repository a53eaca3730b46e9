#pragma once

#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/store/ObjectContext.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The state of one showing of the storage screen: the downloaded sounds, the
// loading veil, and the deletions. The list is decided once per appearance,
// with the file checks off the main thread; only deletions shorten it.
class ManageStorageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext MEMBER m_context NOTIFY environmentChanged)
    Q_PROPERTY(MixerEngine *mixerEngine MEMBER m_mixerEngine NOTIFY environmentChanged)
    Q_PROPERTY(QList<QObject *> filteredSounds READ filteredSoundObjects NOTIFY filteredSoundsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(qint64 totalSizeInBytes READ totalSizeInBytes NOTIFY filteredSoundsChanged)

public:
    explicit ManageStorageState(QObject *parent = nullptr);

    QList<Sound *> filteredSounds() const;
    QList<QObject *> filteredSoundObjects() const;
    bool isLoading() const { return m_isLoading; }
    qint64 totalSizeInBytes() const;

    // On each appearance: the veil for 2.0 s, and the list of the sounds
    // whose files check out, in name order.
    Q_INVOKABLE void loadDownloadedSounds();
    Q_INVOKABLE static qint64 audioFileSize(const Sound *sound);
    // The row's name: capitalised word by word, "☽" when unset.
    Q_INVOKABLE static QString displayName(const Sound *sound);
    // Whether any listed sound is in a saved mix: then nothing is deleted.
    Q_INVOKABLE bool isAnySoundInSavedMix() const;
    Q_INVOKABLE void deleteSound(Sound *sound);
    Q_INVOKABLE void deleteAllSounds();

signals:
    void environmentChanged();
    void filteredSoundsChanged();
    void isLoadingChanged();

private:
    // Takes the sound out of the mix and removes its file; on success it
    // leaves the list and its record forgets the path.
    void removeDownload(Sound *sound);
    void saveContext();

    QPointer<ObjectContext> m_context;
    QPointer<MixerEngine> m_mixerEngine;
    QList<QPointer<Sound>> m_filteredSounds;
    bool m_isLoading = true;
    QTimer m_loadingVeil;
    int m_loadGeneration = 0;
};
