#pragma once

#include "engine/SelectedSoundsModel.h"
#include "engine/SoundLoader.h"
#include "library/FirebaseManager.h"
#include "library/Mix.h"
#include "library/SleepTimer.h"
#include "library/Sound.h"
#include "library/SoundType.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayerNode.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/store/ObjectContext.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class FileStorage;

// The shared state of the audio side: the current mix (each selected sound
// with its own looping player node), the per-type counts and limits, the
// play/pause state, the sleep-timer countdown and a few fields of browser state
// that the screens share. It owns the one audio engine that plays the mix.
// Created once by the root view; used on the main thread only.
class MixerEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one MixerEngine.")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(QList<QObject *> selectedSounds READ selectedSoundObjects NOTIFY selectedSoundsChanged)
    Q_PROPERTY(Mix *selectedMix READ selectedMix WRITE setSelectedMix NOTIFY selectedMixChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(SleepTimer *selectedTimer READ selectedTimer WRITE setSelectedTimer NOTIFY selectedTimerChanged)
    Q_PROPERTY(QTimer *timer READ timer NOTIFY timerChanged)
    Q_PROPERTY(double timeLeftInSeconds READ timeLeftInSeconds NOTIFY timeLeftInSecondsChanged)
    Q_PROPERTY(QVariantMap soundTypeCount READ soundTypeCountMap NOTIFY soundTypeCountChanged)
    Q_PROPERTY(bool isShowingMaximumSoundsSelectedAlert READ isShowingMaximumSoundsSelectedAlert WRITE
                   setIsShowingMaximumSoundsSelectedAlert NOTIFY isShowingMaximumSoundsSelectedAlertChanged)
    Q_PROPERTY(QVariantMap audioDownloadTasks READ audioDownloadTasksMap NOTIFY audioDownloadTasksChanged)
    Q_PROPERTY(SelectedSoundsModel *selection READ selection CONSTANT)
    Q_PROPERTY(bool isLoadingSounds READ isLoadingSounds NOTIFY loadingSoundsChanged)
    Q_PROPERTY(QString nowPlayingTitle READ nowPlayingTitle NOTIFY nowPlayingChanged)
    Q_PROPERTY(QString nowPlayingArtist READ nowPlayingArtist NOTIFY nowPlayingChanged)

public:
    // What the engine takes from its surroundings; tests replace each part.
    struct Dependencies
    {
        // Where the mix plays; none means the system's audio output.
        std::function<std::unique_ptr<AudioOutput>()> makeAudioOutput{};
        // The current moment.
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // The zone of the user's calendar, read once when the engine is made.
        std::function<QTimeZone()> timeZone = [] { return QTimeZone::systemTimeZone(); };
        // Ends the app for a "Close App" timer.
        std::function<void()> closeApp{};
        // The countdown's tick. Tests that call updateCountdown themselves
        // make it long enough never to fire.
        std::chrono::milliseconds tickInterval{1000};
        // Where audio downloads come from; none means the app's hosted file storage.
        FileStorage *fileStorage = nullptr;
        // Where the audio session's interruptions are posted; none means the
        // default centre.
        AudioSessionInterruptionCenter *interruptions = nullptr;
    };

    // The most sounds of each type that play at once.
    static constexpr int maximumSounds = 10;
    static constexpr int maximumMusic = 1;
    static constexpr int maximumBrainwaves = 1;

    explicit MixerEngine(QObject *parent = nullptr);
    explicit MixerEngine(Dependencies dependencies, QObject *parent = nullptr);
    ~MixerEngine() override;

    // Browser state that the screens share; the engine never reads it.
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QStringList filters() const { return m_filters; }
    void setFilters(const QStringList &filters);
    QString selectedFilter() const { return m_selectedFilter; }
    void setSelectedFilter(const QString &filter);

    // The current mix, in the order the sounds were added.
    struct SelectedSound
    {
        Sound *sound;
        // The type the sound was counted under when it was added.
        SoundType type;
        std::unique_ptr<AudioPlayerNode> node;
    };
    const std::vector<SelectedSound> &selectedSounds() const { return m_selectedSounds; }
    QList<QObject *> selectedSoundObjects() const;
    // Whether the sound is in the mix or on its way in: a sound that was
    // added joins selectedSounds once its file is decoded whole, off the main
    // thread, and a tile shows it selected from the tap on.
    Q_INVOKABLE bool isSelected(const Sound *sound) const;
    // The sounds on their way into the mix, in the order they were added;
    // they join it in that order.
    QList<Sound *> loadingSounds() const;
    // Whether any sound is on its way in: a test waits for this to end.
    bool isLoadingSounds() const { return !m_loadingSounds.empty(); }
    // The sound's player node, or none when it is not selected. Its volume is
    // the sound's volume in the mix.
    AudioPlayerNode *node(const Sound *sound) const;
    // Invokable so a Quick test reads and sets what a slider shows.
    Q_INVOKABLE float nodeVolume(const Sound *sound) const;
    Q_INVOKABLE void setNodeVolume(const Sound *sound, float volume);
    // The selected sounds as a list model with their node volumes.
    SelectedSoundsModel *selection() const { return m_selection; }

    Mix *selectedMix() const { return m_selectedMix; }
    void setSelectedMix(Mix *mix);

    bool isPlaying() const { return m_isPlaying; }
    // Every assignment runs updatePlaybackState, also of an equal value.
    // While an interruption holds nothing can be heard: true keeps the mix
    // paused and has it play when the interruption ends; false cancels that.
    void setIsPlaying(bool isPlaying);
    // Restarts a playing mix, as a change of the audio session's category
    // needs: isPlaying goes false and true again. A paused mix is left alone:
    // it makes no sound and isPlaying does not change.
    void restartPlayback();

    SleepTimer *selectedTimer() const { return m_selectedTimer; }
    // Every assignment runs updateTimer, also of an equal value; another
    // timer restarts the countdown from its own time, at full level.
    void setSelectedTimer(SleepTimer *timer);

    QTimer *timer() const { return m_timer; }
    double timeLeftInSeconds() const { return m_timeLeftInSeconds; }

    int soundTypeCount(SoundType type) const { return m_soundTypeCount[size_t(type)]; }
    // Raw value of each type to its count; always all three types.
    QVariantMap soundTypeCountMap() const;

    bool isShowingMaximumSoundsSelectedAlert() const { return m_isShowingMaximumSoundsSelectedAlert; }
    void setIsShowingMaximumSoundsSelectedAlert(bool isShowing);

    AudioEngine &engine() { return m_engine; }
    AudioMixerNode *mixer() const { return m_mixer; }

    // Removes the sound when it is selected; otherwise adds it with the given
    // node volume, within the per-type limits (sounds on their way in count).
    // The file is decoded off the main thread; the sound joins the mix when
    // its buffer is whole. Failures are silent. Views toggle through a tile's
    // tap; invokable so a Quick test makes a mix.
    Q_INVOKABLE void toggleSound(Sound *sound, float volume);
    // Stops and discards the sound's node and updates the counts; a sound on
    // its way in is dropped before it joins. A sound that is not selected is
    // left alone.
    Q_INVOKABLE void removeSound(Sound *sound);
    // Starts the audio engine while playing, pauses it otherwise. Public
    // because a mix card's tap runs it once more after its own assignment.
    void updatePlaybackState();

    // The countdown's tick; invokable so a Quick test ticks it by hand.
    Q_INVOKABLE void updateCountdown();
    // Carries out the selected timer's action.
    void executeTimerBehavior();
    // "hh:mm:ss" of a number of seconds; zero for what is not a finite number
    // in the range of a 64-bit integer. Hours are not capped.
    Q_INVOKABLE static QString formattedTime(double seconds);

    // The running audio downloads by sound id, at most one entry per id.
    const QHash<QString, QPointer<FileDownloadTask>> &audioDownloadTasks() const { return m_audioDownloadTasks; }
    // The same as sound id to task object, for the tiles' progress.
    QVariantMap audioDownloadTasksMap() const;
    // Starts downloading the sound's audio from hosted storage to
    // sounds/<id>/<id>.mp3 under the Library directory and returns at once.
    // When the file has arrived the record takes that relative path, the
    // context is saved and the completion runs, on the main thread; after a
    // failure, and with no sound or a sound whose id cannot name a folder,
    // only the error line is printed.
    void downloadAudio(ObjectContext *context, Sound *sound, std::function<void()> completion);

    // A tap on a sound tile, after its analytics and haptic: a missing icon
    // file is downloaded again (its path stored and the context saved), then
    // the sound plays, at once when its record names an audio file that is
    // there, else once downloadAudio has brought it, also when the tile has
    // gone by then.
    // Playing clears selectedMix, toggles the sound at volume 0.5 and emits
    // soundPlayed. Views and their tests tap through SoundTileState.
    void tapSound(ObjectContext *context, Sound *sound, FirebaseManager *firebaseManager);

    // The texts of the now-playing display and of the mini player bar.
    QString nowPlayingTitle() const;
    QString nowPlayingArtist() const;
    // Hands the texts and the artwork to the desktop's now-playing display.
    void updateNowPlayingInfo();
    // The "Play with other apps" switch: sets the shared audio session's
    // playback category, mixing with other apps' audio when allowed, without
    // activating it again, and restarts a playing mix (restartPlayback; a
    // paused one stays silent). A failed change prints the error line and
    // leaves "isOutsideAudioAllowed" at what the session really does, which
    // is returned.
    Q_INVOKABLE bool updateOutsideAudio(bool isAllowed);
    // The desktop's play/pause command: inverts isPlaying.
    void handleTogglePlayPauseCommand();
    // The desktop's play and pause commands: each only in its direction; one
    // that finds the state already there changes nothing.
    void handlePlayCommand();
    void handlePauseCommand();
    // An audio-session interruption notice: began pauses; ended resumes only
    // a mix that was playing when the interruption began, or that was asked
    // to play meanwhile, and that nobody paused since.
    void handleAudioInterruption(const AudioSessionInterruptionNotification &notification);

signals:
    void searchTextChanged();
    void filtersChanged();
    void selectedFilterChanged();
    void selectedSoundsChanged();
    void selectedMixChanged();
    void isPlayingChanged();
    void selectedTimerChanged();
    void timerChanged();
    void timeLeftInSecondsChanged();
    void soundTypeCountChanged();
    void isShowingMaximumSoundsSelectedAlertChanged();
    // After a sound was added to or removed from the mix and the counts are
    // up to date: the moment to refresh what shows the mix elsewhere.
    void selectionUpdated();
    void audioDownloadTasksChanged();
    // A sound set out to join the mix, joined it or was dropped on the way.
    void loadingSoundsChanged();
    // A node volume was set (setNodeVolume).
    void nodeVolumeChanged(const Sound *sound);
    // The now-playing texts may read differently.
    void nowPlayingChanged();
    // A tapped sound's play step has run (tapSound), whatever the toggle did:
    // the moment to report it.
    void soundPlayed(Sound *sound);

private:
    // Starts the countdown of the selected timer unless one runs, or stops it
    // when no timer is selected.
    void updateTimer();
    void setUpNowPlaying();
    void updateNowPlayingPlaybackState();
    void subscribeToAudioInterruptions();
    // Assigns isPlaying as it is, with no regard to an interruption.
    void applyIsPlaying(bool isPlaying);
    void repairIcon(ObjectContext *context, Sound *sound, FirebaseManager *firebaseManager);
    void playTappedSound(Sound *sound);

    // A sound whose file is being decoded, with what it joins the mix with.
    struct LoadingSound
    {
        QPointer<Sound> sound;
        SoundType type;
        float volume;
        // isPlaying's assignments up to the tap.
        quint64 playbackAssignment;
        SoundLoader::Ticket ticket;
        bool isDecoded = false;
        // None when the file could not be decoded: the sound is dropped.
        std::shared_ptr<AudioPCMBuffer> buffer;
    };
    void soundDecoded(SoundLoader::Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer);
    // Lets the decoded sounds at the head of the queue join the mix.
    void joinDecodedSounds();
    void joinMix(LoadingSound &loading);
    std::vector<LoadingSound>::iterator findLoading(const Sound *sound);
    int loadingCount(SoundType type) const;

    std::optional<SoundType> checkSoundLimit(const Sound *sound) const;
    void removeSelectedSound(SoundType type);
    void addCount(SoundType type, int delta);
    std::vector<SelectedSound>::iterator findSelected(const Sound *sound);
    std::vector<SelectedSound>::const_iterator findSelected(const Sound *sound) const;

    void startTimer();
    void stopTimer();
    void applyFadeOutStep();
    void finishTimer();
    void setTimeLeftInSeconds(double seconds);
    QDateTime clockTarget(const SleepTimer &timer) const;

    Dependencies m_dependencies;
    QString m_searchText;
    QStringList m_filters;
    QString m_selectedFilter = QStringLiteral("all");
    std::vector<SelectedSound> m_selectedSounds;
    QPointer<Mix> m_selectedMix;
    bool m_isPlaying = true;
    // Every assignment of isPlaying counts, whoever makes it.
    quint64 m_playbackAssignments = 0;
    // An interruption began and has not ended: nothing can be heard.
    bool m_isInterrupted = false;
    // The mix plays when the interruption ends: it was playing when the
    // interruption began, or was asked to play meanwhile, and was not paused
    // since.
    bool m_resumesAfterInterruption = false;
    QPointer<SleepTimer> m_selectedTimer;
    QTimer *m_timer;
    double m_timeLeftInSeconds = 0;
    std::array<int, 3> m_soundTypeCount{};
    bool m_isShowingMaximumSoundsSelectedAlert = false;
    QTimeZone m_timeZone;
    AudioEngine m_engine;
    AudioMixerNode *m_mixer;
    QHash<QString, QPointer<FileDownloadTask>> m_audioDownloadTasks;
    SelectedSoundsModel *m_selection;
    QMetaObject::Connection m_selectedMixName;
    std::vector<LoadingSound> m_loadingSounds;
    // Last, so it goes first: its decodes end before the engine they join.
    std::unique_ptr<SoundLoader> m_loader;
};
