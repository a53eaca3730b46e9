#pragma once

#include "engine/MixerEngine.h"
#include "engine/SoundSelection.h"
#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/EnvironmentService.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the hanged tile and the listed row share: the tap (analytics, haptic,
// then the engine's tap, which repairs the icon, downloads missing audio and
// plays), the long press that marks or unmarks a favourite, the appear
// handler, and the tile's own state for the favourite overlays and the
// download ring. The state belongs to the sound shown: giving it another
// sound (a reused delegate) starts it afresh. Its services are the
// environment's unless a test sets its own:
//   readonly property SoundTileState tileState: SoundTileState { sound: root.sound }
class SoundTileState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext WRITE setManagedObjectContext NOTIFY
                   managedObjectContextChanged)
    Q_PROPERTY(
        FirebaseManager *firebaseManager READ firebaseManager WRITE setFirebaseManager NOTIFY firebaseManagerChanged)
    Q_PROPERTY(double audioDownloadProgress READ audioDownloadProgress WRITE setAudioDownloadProgress NOTIFY
                   audioDownloadProgressChanged)
    Q_PROPERTY(bool isShowingFavoritedAnimation READ isShowingFavoritedAnimation WRITE setIsShowingFavoritedAnimation
                   NOTIFY isShowingFavoritedAnimationChanged)
    Q_PROPERTY(bool isShowingFavoritedIndication READ isShowingFavoritedIndication WRITE setIsShowingFavoritedIndication
                   NOTIFY isShowingFavoritedIndicationChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    Q_PROPERTY(QString shownName READ shownName NOTIFY shownNameChanged)

public:
    explicit SoundTileState(QObject *parent = nullptr);

    Sound *sound() const { return m_sound; }
    void setSound(Sound *sound);
    MixerEngine *mixerEngine() const { return m_engine.get(); }
    void setMixerEngine(MixerEngine *engine);
    // The view context to save in; the sound's own context while none is given.
    ObjectContext *managedObjectContext() const { return m_context.get(); }
    void setManagedObjectContext(ObjectContext *context);
    // Repairs missing icons; without one a tap repairs nothing.
    FirebaseManager *firebaseManager() const { return m_firebaseManager.get(); }
    void setFirebaseManager(FirebaseManager *manager);

    // The fraction of the running download that the ring shows; kept after
    // the download ends.
    double audioDownloadProgress() const { return m_audioDownloadProgress; }
    void setAudioDownloadProgress(double progress);
    bool isShowingFavoritedAnimation() const { return m_isShowingFavoritedAnimation; }
    void setIsShowingFavoritedAnimation(bool isShowing);
    bool isShowingFavoritedIndication() const { return m_isShowingFavoritedIndication; }
    void setIsShowingFavoritedIndication(bool isShowing);

    bool isSelected() const { return m_selection.isSelected(); }
    // A download of the sound's audio runs: the tile takes no gestures.
    bool isDownloading() const;
    // The name as the tiles show it, each word capitalised.
    QString shownName() const;

    // A tap: "Tapped Sound" unless the sound is in the mix, a light haptic,
    // then the engine's tap. Ignored while downloading.
    Q_INVOKABLE void handleTap();
    // A long press: marks the sound as a favourite (hearts, medium haptic,
    // "Favorited Sound") or unmarks it (no hearts, medium haptic), then saves.
    // Ignored while downloading.
    Q_INVOKABLE void handleLongPress();
    // The tile came into view: a favourite shows its small heart.
    Q_INVOKABLE void handleAppear();
    // Whether a sound created then (seconds since 1970) counts as new, given
    // the stored "lastSoundsUpdateDate" (undefined while missing).
    Q_INVOKABLE static bool isRecentlyAdded(double creationDateInSeconds, const QVariant &lastSoundsUpdateDate);

    // A progress event of the download: completed over total when the total
    // is known and above 0, else 0.
    void updateDownloadProgress(qint64 completed, qint64 total);

signals:
    void soundChanged();
    void mixerEngineChanged();
    void managedObjectContextChanged();
    void firebaseManagerChanged();
    void audioDownloadProgressChanged();
    void isShowingFavoritedAnimationChanged();
    void isShowingFavoritedIndicationChanged();
    void isSelectedChanged();
    void isDownloadingChanged();
    void shownNameChanged();

private:
    void engineChanged();
    ObjectContext *context() const;
    void followDownload();

    QPointer<Sound> m_sound;
    EnvironmentService<MixerEngine> m_engine;
    EnvironmentService<ObjectContext> m_context;
    EnvironmentService<FirebaseManager> m_firebaseManager;
    SoundSelection m_selection;
    double m_audioDownloadProgress = 0;
    bool m_isShowingFavoritedAnimation = false;
    bool m_isShowingFavoritedIndication = false;
    bool m_isDownloading = false;
    QMetaObject::Connection m_soundName;
    QMetaObject::Connection m_downloads;
    QMetaObject::Connection m_progress;
    QPointer<FileDownloadTask> m_followedTask;
};
