#pragma once

#include "EngineFixture.h"
#include "FakeHostedServer.h"
#include "FullDisk.h"

#include "components/MixpanelManager.h"
#include "components/TabBarController.h"
#include "engine/MixerEngine.h"
#include "library/FirebaseManager.h"
#include "library/SleepTimer.h"
#include "library/Sound.h"
#include "platform/device/Haptics.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/store/ObjectContext.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The surroundings of a screen under a Qt Quick test (lunavendrel_add_quick_test):
// a scratch data root with its store and view context, a MixerEngine that
// renders offline, a FirebaseManager over an in-process hosted server, the
// app's TabBarController (its marks stay for the whole file), and records of the analytics events and haptics given
// instead of sending and playing them. `now` is the clock of the engine and the catalogue sync: the current time until
// a test sets it. One at a time per process (the data root, the hosted services and the recorders are the process's):
// make one per test file, or one per test case with createTemporaryObject. While it lives, its view context, engine,
// catalogue sync and tab state are the ones the screens reach (StoreEnvironment, EngineEnvironment, LibraryEnvironment,
// TabEnvironment); a screen made in the test needs nothing handed to it.
//   import Lunavendrel.Testing
//   ScreenEnvironment { id: environment }
//   Sounds {}
//   const rain = environment.addSound("Rain", "sound")
//   compare(environment.trackedEvents()[0].event, "Tapped Sound")
//   compare(environment.haptics(), ["light"])
class ScreenEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext CONSTANT)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine CONSTANT)
    Q_PROPERTY(FirebaseManager *firebaseManager READ firebaseManager CONSTANT)
    Q_PROPERTY(TabBarController *tabBarController READ tabBarController CONSTANT)
    Q_PROPERTY(QString dataRoot READ dataRoot CONSTANT)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)

public:
    explicit ScreenEnvironment(QObject *parent = nullptr);
    ~ScreenEnvironment() override;

    ObjectContext *managedObjectContext() const;
    MixerEngine *mixerEngine() const { return m_engine.get(); }
    FirebaseManager *firebaseManager() const { return m_firebaseManager.get(); }
    TabBarController *tabBarController() { return &m_tabBarController; }
    QString dataRoot() const;
    QDateTime now() const;
    void setNow(const QDateTime &now);

    // An unsaved sound of the type's raw value, named like its id, with an
    // audio file of its own under the Library directory (a tone of its own).
    Q_INVOKABLE Sound *addSound(const QString &id, const QString &type = QStringLiteral("sound"));
    // The same with no audio file named in the record.
    Q_INVOKABLE Sound *addSoundWithoutFile(const QString &id, const QString &type = QStringLiteral("sound"));
    // An unsaved countdown timer of ten minutes with the name (none when
    // empty), created `minutesAgo` before 2024-05-01 21:00 UTC.
    Q_INVOKABLE SleepTimer *addTimer(const QString &name, int minutesAgo,
                                     const QString &type = QStringLiteral("Countdown"));
    // An object of the hosted file storage, e.g. "sounds/rain/rain.png".
    Q_INVOKABLE void putHostedFile(const QString &objectPath, const QString &body);
    // A playable MP3 at "sounds/<id>/<id>.mp3" of the hosted file storage.
    Q_INVOKABLE void putHostedAudio(const QString &id);
    // A PNG of the given size in one colour, as a hosted object or a file.
    Q_INVOKABLE void putHostedImage(const QString &objectPath, int width, int height);
    Q_INVOKABLE bool writeImage(const QUrl &fileURL, int width, int height) const;
    // Downloads of the hosted object wait, still running, until
    // releaseHostedFiles answers them in full.
    Q_INVOKABLE void holdHostedFile(const QString &objectPath);
    Q_INVOKABLE void releaseHostedFiles();
    // A catalogue document of the hosted database: collection "sounds", fields
    // in the database's typed wire form.
    Q_INVOKABLE void putHostedDocument(const QString &documentId, const QVariantMap &fields);

    // The sound's node volume as the engine's C++ side reads it.
    Q_INVOKABLE float nodeVolume(const Sound *sound) const;
    Q_INVOKABLE bool fileExists(const QUrl &fileURL) const;
    Q_INVOKABLE bool removeFile(const QUrl &fileURL) const;

    // The events tracked so far: [{ "event": name, "properties": map or undefined }].
    Q_INVOKABLE QVariantList trackedEvents() const;
    // The haptics given so far: "light", "medium", "heavy", "success", "warning", "error".
    Q_INVOKABLE QStringList haptics() const;
    // Forgets the events and haptics recorded so far.
    Q_INVOKABLE void clearRecords();

    // The notification centre of the data root (NotificationCenter in QML):
    // sets the permission as the user's choice would (a NotificationAuthorization
    // value), removes every pending request, and reads the pending requests once every earlier call has been
    // applied: [{ identifier, title, body, sound, weekday, hour, minute, second,
    // repeats }], in the order they were added.
    Q_INVOKABLE void setNotificationAuthorizationStatus(int status);
    Q_INVOKABLE void removeAllPendingNotificationRequests();
    Q_INVOKABLE QVariantList pendingNotificationRequests() const;

    // While set, every file write of the process fails as on a full disk
    // (FullDisk.h), saves of the store included; clearing it waits for the
    // file writes queued meanwhile.
    Q_INVOKABLE void setDiskFull(bool isFull);
    // The names of the entity's records in the store file itself, read
    // apart from the contexts.
    Q_INVOKABLE QStringList storedNames(const QString &entityName) const;

signals:
    void nowChanged();

private:
    std::unique_ptr<EngineFixture> m_fixture;
    FakeHostedServer m_server;
    std::unique_ptr<RestDocumentDatabase> m_database;
    std::unique_ptr<RestFileStorage> m_storage;
    std::unique_ptr<FirebaseManager> m_firebaseManager;
    TabBarController m_tabBarController;
    std::unique_ptr<MixerEngine> m_engine;
    std::unique_ptr<HapticsRecorder> m_haptics;
    AnalyticsRecorder m_analytics;
    QDateTime m_now;
    int m_addedSounds = 0;
    int m_addedTimers = 0;
    std::optional<FullDisk> m_fullDisk;
};
