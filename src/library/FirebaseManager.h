#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

struct Document;
class DocumentDatabase;
class FileStorage;
class ObjectContext;
class Sound;

// Keeps the local catalogue current against the hosted one and downloads the
// sounds' files from hosted storage into the Library layout. One instance for
// the run, made with the root view.
//
// The sync runs off the main thread: its steps use a private child context of
// the view context, and only the final save runs on the view context's queue.
// The published state changes on the main thread only.
class FirebaseManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one FirebaseManager.")
    Q_PROPERTY(bool didCreateOrUpdatedSounds READ didCreateOrUpdatedSounds NOTIFY didCreateOrUpdatedSoundsChanged)
    Q_PROPERTY(QStringList soundsToRefresh READ soundsToRefreshList NOTIFY soundsToRefreshChanged)

public:
    // With the app's hosted-service clients.
    explicit FirebaseManager(QObject *parent = nullptr);
    // With other clients (tests). Both clients outlive the manager.
    FirebaseManager(DocumentDatabase *database, FileStorage *storage, QObject *parent = nullptr);
    ~FirebaseManager() override;

    // True once the sync has handled a catalogue document; never false again.
    bool didCreateOrUpdatedSounds() const { return m_didCreateOrUpdatedSounds; }

    // Ids of sounds whose file has just arrived: each is inserted and removed
    // again at once, so observers redraw.
    QSet<QString> soundsToRefresh() const { return m_soundsToRefresh; }
    QStringList soundsToRefreshList() const { return m_soundsToRefresh.values(); }

    // Syncs the catalogue into the store under the view context. Call on the
    // main thread; the future finishes when the sync is over (it never fails)
    // and needs the main thread's event loop to get there. A quitting app,
    // and the manager's destruction, wait for it with the event loop running.
    QFuture<void> syncSounds(ObjectContext *viewContext);

    // Starts downloading the sound's file ("png" or "mp3") from hosted
    // storage to the same relative path under the Library directory and
    // returns that path, "sounds/<id>/<id>.<extension>", at once. An id that
    // cannot name a sound folder gets no path (the empty text) and no
    // download. Callable from any thread; invokable so a Quick test starts a
    // download of the hosted stand-in's files.
    Q_INVOKABLE QString downloadFile(const QString &id, const QString &extension);

signals:
    void didCreateOrUpdatedSoundsChanged();
    void soundsToRefreshChanged();

private:
    void runSync(const QPointer<ObjectContext> &viewContext, const std::shared_ptr<ObjectContext> &child);
    void removeDeletedSounds(ObjectContext &child);
    // The largest "lastModifiedDate" of the documents it handled, but no later
    // than the device's clock as the sync began, once they are saved into the
    // view context; none when it handled none.
    std::optional<double> fetchNewAndUpdatedSounds(ObjectContext &child);
    void markNewSounds(ObjectContext &child);
    Sound *createSound(ObjectContext &child, const Document &document);
    static void updateSound(Sound &sound, const Document &document);
    void publishHandledDocument();
    void refreshSound(const QString &id);
    void waitForSync();

    DocumentDatabase *m_database;
    FileStorage *m_storage;
    bool m_didCreateOrUpdatedSounds = false;
    QSet<QString> m_soundsToRefresh;
    // The sync waits for the main thread at every store step, so it never runs
    // on Qt's global pool: Qt's drawing waits there for threads of its own,
    // and with one CPU the pool's one thread would be the sync's.
    QThreadPool m_syncThread;
    QFuture<void> m_sync;
};
