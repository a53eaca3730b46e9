/*
 * Runs MixerEngine's audio download against a fake hosted server and checks what the outcome
 * leaves behind: the stored file, the path on the sound, the table of running tasks, the caller's
 * completion and the error lines on the console. QtTest calls init and cleanup around each test
 * function and data row, so the server, the storage and the captured text start fresh. The engine
 * is a local of the test, so it is gone before cleanup deletes the storage it was given.
 */
#include "EngineFixture.h"
#include "FakeHostedServer.h"
#include "TestFiles.h"

#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/store/ObjectContext.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestMixerEngineDownload : public QObject
{
    Q_OBJECT

    FakeHostedServer *m_server = nullptr;
    RestFileStorage *m_storage = nullptr;
    QString m_output;

    std::unique_ptr<MixerEngine> makeEngine(EngineFixture &fixture)
    {
        MixerEngine::Dependencies dependencies;
        dependencies.fileStorage = m_storage;
        return fixture.makeEngine(std::move(dependencies));
    }

    // Counts the error prefix in the text caught since init, so two errors printed in one piece of
    // output still count as two.
    int errorLines() const { return int(m_output.count(QStringLiteral("❌ Error: "))); }

private slots:
    void init()
    {
        m_server = new FakeHostedServer;
        m_storage = new RestFileStorage;
        HostedServices::setConfiguration(m_server->configuration());
        m_output.clear();
        Console::setSink([this](const QString &text) { m_output += text; });
    }

    void cleanup()
    {
        Console::setSink({});
        delete m_storage;
        delete m_server;
        HostedServices::setConfiguration(std::nullopt);
    }

    void downloadSucceeds()
    {
        EngineFixture fixture;
        auto engine = makeEngine(fixture);
        const QByteArray audio(250000, 'm');
        m_server->putFile(QStringLiteral("sounds/X/X.mp3"), audio);
        Sound *sound = fixture.addSoundWithoutFile(QStringLiteral("X"), QStringLiteral("sound"));
        // With the new sound saved here, the hasChanges check at the end can only fail through
        // changes the download left unsaved.
        QVERIFY(fixture.context()->save());
        QSignalSpy changed(engine.get(), &MixerEngine::audioDownloadTasksChanged);
        int completions = 0;
        double lastFraction = 0;

        engine->downloadAudio(fixture.context(), sound, [&] { ++completions; });

        QCOMPARE(engine->audioDownloadTasks().size(), 1);
        QPointer<FileDownloadTask> task = engine->audioDownloadTasks().value(QStringLiteral("X"));
        QVERIFY(task);
        QCOMPARE(engine->audioDownloadTasksMap().value(QStringLiteral("X")).value<QObject *>(), task.data());
        // Keeps only the latest value: however many progress notices come, the last one has to say
        // exactly 1.0.
        connect(task, &FileDownloadTask::progressChanged, this, [&] { lastFraction = task->fractionCompleted(); });
        QTRY_COMPARE(completions, 1);
        QCOMPARE(sound->localAudioFilePath(), std::optional<QString>(QStringLiteral("sounds/X/X.mp3")));
        QCOMPARE(TestFiles::read(sound->localAudioFileURL().toLocalFile()), audio);
        QCOMPARE(lastFraction, 1.0);
        QVERIFY(engine->audioDownloadTasks().isEmpty());
        // One change when the entry is added and one when it is removed make 2; the spy was set up
        // before the start to catch the first.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!fixture.context()->hasChanges());
        QCOMPARE(errorLines(), 0);
    }

    // A failed transfer changes nothing, calls nobody and leaves no file.
    void downloadFails_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("missing object") << false;
        QTest::newRow("connection drops half-way") << true;
    }

    void downloadFails()
    {
        QFETCH(bool, drop);
        EngineFixture fixture;
        auto engine = makeEngine(fixture);
        if (drop) {
            m_server->putFile(QStringLiteral("sounds/X/X.mp3"), QByteArray(250000, 'm'));
            m_server->dropHalfway(QStringLiteral("sounds/X/X.mp3"));
        }
        Sound *sound = fixture.addSoundWithoutFile(QStringLiteral("X"), QStringLiteral("sound"));
        int completions = 0;

        engine->downloadAudio(fixture.context(), sound, [&] { ++completions; });

        // Waits on the table, since no completion comes to wait for; an entry left behind by a
        // failure would time out here.
        QTRY_VERIFY(engine->audioDownloadTasks().isEmpty());
        QCOMPARE(completions, 0);
        QCOMPARE(errorLines(), 1);
        QVERIFY(!sound->localAudioFilePath());
        // Hidden files are listed too, so a partial file under a dotted name would be caught. A
        // folder that was never made gives an empty list and passes as well.
        QCOMPARE(QDir(fixture.dataRoot() + QStringLiteral("/Library/sounds/X")).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A second download of a running one replaces its entry; the first to end
    // removes it; each success calls its own completion.
    void twoDownloadsOfOneSound()
    {
        EngineFixture fixture;
        auto engine = makeEngine(fixture);
        const QByteArray audio(250000, 'm');
        m_server->putFile(QStringLiteral("sounds/X/X.mp3"), audio);
        Sound *sound = fixture.addSoundWithoutFile(QStringLiteral("X"), QStringLiteral("sound"));
        int completions = 0;
        int entriesAtCompletion = -1;

        engine->downloadAudio(fixture.context(), sound, [&] { ++completions; });
        // Taken before the second call, which puts another task under the same key. The test runs
        // no events in between, so both downloads are under way together.
        const QPointer<FileDownloadTask> first = engine->audioDownloadTasks().value(QStringLiteral("X"));
        engine->downloadAudio(fixture.context(), sound, [&] {
            ++completions;
            entriesAtCompletion = int(engine->audioDownloadTasks().size());
        });
        const QPointer<FileDownloadTask> second = engine->audioDownloadTasks().value(QStringLiteral("X"));

        QCOMPARE(engine->audioDownloadTasks().size(), 1);
        // The task that lost its entry must still be alive: had it been deleted, first would be
        // null by now.
        QVERIFY(first && second && first != second);
        QTRY_COMPARE(completions, 2);
        QVERIFY(engine->audioDownloadTasks().isEmpty());
        QCOMPARE(TestFiles::read(sound->localAudioFileURL().toLocalFile()), audio);
        QCOMPARE(errorLines(), 0);
    }

    // The file is on the device: the sound plays even when the record's save fails.
    void failedSaveStillCompletes()
    {
        EngineFixture fixture;
        auto engine = makeEngine(fixture);
        m_server->putFile(QStringLiteral("sounds/X/X.mp3"), "audio");
        // A store whose file is no database saves nothing.
        QTemporaryDir brokenRoot;
        // The root moves first, then junk goes where the store file belongs, and only then is the
        // controller built, so that it meets the junk on opening.
        DataLocations::setRoot(brokenRoot.path());
        QVERIFY(TestFiles::write(DataLocations::storeFile(), QByteArray(4096, 'g')));
        DataController broken;
        auto *sound = broken.container()->viewContext()->insertNew<Sound>();
        sound->setId(QStringLiteral("X"));
        int completions = 0;

        engine->downloadAudio(broken.container()->viewContext(), sound, [&] { ++completions; });

        QTRY_COMPARE(completions, 1);
        QCOMPARE(errorLines(), 1);
        QCOMPARE(sound->localAudioFilePath(), std::optional<QString>(QStringLiteral("sounds/X/X.mp3")));
        QVERIFY(engine->audioDownloadTasks().isEmpty());
        // brokenRoot deletes its folder at the end of this scope, so the root goes back to the
        // fixture's, which lives longer.
        DataLocations::setRoot(fixture.dataRoot());
    }

    // The callbacks hold the engine weakly: a download outliving it still
    // records the file and calls back.
    void engineGoneBeforeTheEnd()
    {
        EngineFixture fixture;
        auto engine = makeEngine(fixture);
        m_server->putFile(QStringLiteral("sounds/X/X.mp3"), "audio");
        Sound *sound = fixture.addSoundWithoutFile(QStringLiteral("X"), QStringLiteral("sound"));
        int completions = 0;

        engine->downloadAudio(fixture.context(), sound, [&] { ++completions; });
        // The test has run no events since the start, so the engine goes while the download is
        // still pending. The sound comes from the fixture, which outlives the engine.
        engine.reset();

        QTRY_COMPARE(completions, 1);
        QCOMPARE(sound->localAudioFilePath(), std::optional<QString>(QStringLiteral("sounds/X/X.mp3")));
    }
};

QTEST_GUILESS_MAIN(TestMixerEngineDownload)
#include "tst_mixerenginedownload.moc"
