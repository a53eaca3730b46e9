/*
 * Starts the real app executable as child processes on temporary data roots and checks what a user
 * would see: exit code, output, a saved window picture and the files left behind. A typical test
 * prepares a root, with put or with the library's own classes in this process, then calls runApp
 * or runToScreenshot and checks the Run that comes back. Where this process or another app holds
 * the lock of a root, the session bus carries the second launch's call to it. DataLocations keeps
 * one root for the whole process, so the tests that set it rely on cleanup to clear it.
 */
#include "app/InstanceLock.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/files/DataLocations.h"
#include "platform/files/QueuedFileWrites.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Files = QMap<QString, QByteArray>;

// Every file under the folder, by relative path, with its bytes.
Files filesUnder(const QString &folder)
{
    // Hidden and system entries count too, so a lock, journal or helper file that appears or
    // vanishes changes the result. QMap sorts by relative path, so two snapshots compare equal
    // whatever order the iterator visits the files in.
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// What one launch left to check. The defaults describe a launch that had to be killed: runApp
// returns them untouched when its time limit is up.
struct Run
{
    // Stands at -1 after a crash as well as after a kill, so it never equals the 0 or 1 a test
    // expects of an app that ended by itself.
    int exitCode = -1;
    QString output;
    QString errors;
    // Wall-clock time from just before the start until the wait notices the end.
    qint64 milliseconds = 0;
    // Filled in by runToScreenshot; a plain runApp leaves it false.
    bool hasScreenshot = false;
};

// Runs the app to its end; the app never runs longer than a minute here. The
// modifier runs in the app's process before it starts.
Run runApp(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
           const std::function<void()> &modifier = {})
{
    QProcess app;
    app.setProcessEnvironment(environment);
    // The modifier runs in the child between fork and exec, so a limit or user id it sets holds
    // for the app and not for this test process.
    if (modifier)
        app.setChildProcessModifier(modifier);
    QElapsedTimer timer;
    timer.start();
    app.start(QStringLiteral(LUNAVENDREL_APP_EXECUTABLE), arguments);
    Run run;
    // The event loop runs meanwhile: a lock holder in this process answers the bus.
    if (!QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, 60'000)) {
        // Time is up: end the app, reap it and return the defaults, without its output.
        app.kill();
        app.waitForFinished();
        return run;
    }
    run.milliseconds = timer.elapsed();
    // exitCode() has a meaning only after a normal exit, so a death by a signal is turned into -1
    // here.
    run.exitCode = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    run.output = QString::fromUtf8(app.readAllStandardOutput());
    run.errors = QString::fromUtf8(app.readAllStandardError());
    return run;
}

// Runs the app on the data root until it has saved its window as a picture.
Run runToScreenshot(const QString &root)
{
    const QString shot = QDir(root).filePath(QStringLiteral("window.png"));
    Run run = runApp({QStringLiteral("--data-dir"), root, QStringLiteral("--screenshot"), shot,
                      QStringLiteral("--after"), QStringLiteral("0.2")});
    // Each caller uses a fresh temporary root, so a picture found here comes from this run.
    run.hasScreenshot = QFile::exists(shot);
    return run;
}

// Writes the bytes as the file, with its folder.
bool put(const QString &path, const QByteArray &bytes)
{
    // QFile creates a missing file but not a missing folder, hence mkpath, which also succeeds
    // when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure. Empty bytes are fine: write returns 0, which equals their
    // size, and an empty file is left.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// False where no bus answers; tests that cannot do without one then skip instead of failing.
bool hasSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

} // namespace

// The real app, launched as a user does.
class TestLaunches : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Qt Test calls a slot ending in _data first, then the slot of the same name once for each row
    // it added.
    void secondLaunchLeavesTheFolderAlone_data();
    void secondLaunchLeavesTheFolderAlone();
    void runningAppComesForwardAndALockOfAKilledAppIsTakenOver();
    void takeOverLeftByAKillDoesNotDelayALaunch();
    void launchesAtTheSameMomentEndWithOneAppComeForward();
    void nameOfMegabytesInTheStoreLeavesTheLaunchDrawing_data();
    void nameOfMegabytesInTheStoreLeavesTheLaunchDrawing();
    void damagedStoreIsLeftUntouched_data();
    void damagedStoreIsLeftUntouched();
    void unwritableDataIsToldAndTheAppLives_data();
    void unwritableDataIsToldAndTheAppLives();
};

// Runs after each row whatever its outcome. QVERIFY, QCOMPARE and QSKIP leave a test function
// early, so a reset at the end of the test itself could be passed over.
void TestLaunches::cleanup()
{
    DataLocations::setRoot({});
}

void TestLaunches::secondLaunchLeavesTheFolderAlone_data()
{
    QTest::addColumn<bool>("withBus");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("activations");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<QString>("errors");
    // ROOT is a placeholder: the temporary folder does not exist while the rows are built, so the
    // test puts its path in later.
    const QString inUse = QStringLiteral("\n❌ Error: The data folder “ROOT” is in use by another Lunavendrel.\n\n");
    // The launch that finds a running app ends with 0, prints nothing and causes exactly one
    // activation.
    QTest::newRow("session bus: the running app comes forward")
        << true << QString() << 0 << 1 << QString() << QString();
    // Without a bus the running app cannot be reached, so the launch ends with 1, names the folder
    // in its error and activates nothing.
    QTest::newRow("no session bus: the folder is in use") << false << QString() << 1 << 0 << QString() << inUse;
    // Asked for its help or version, the app answers and reaches for nothing.
    QTest::newRow("--help: the running app stays behind") << true << u"--help"_s << 0 << 0 << u"Usage: "_s << QString();
    QTest::newRow("--version: the running app stays behind")
        << true << u"--version"_s << 0 << 0 << u"Lunavendrel "_s << QString();
    QTest::newRow("--help without a session bus") << false << u"--help"_s << 0 << 0 << u"Usage: "_s << QString();
}

// Plays the running app inside this process: it takes the lock, publishes itself if the row has a
// bus, then launches the real app on the same root. Comparing the files before and after shows
// that the second launch changed none of them.
void TestLaunches::secondLaunchLeavesTheFolderAlone()
{
    QFETCH(bool, withBus);
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QFETCH(int, activations);
    QFETCH(QString, outputStart);
    QFETCH(QString, errors);
    if (withBus && !hasSessionBus())
        QSKIP("needs a session bus (the test command runs one)");

    // This process runs the data root, with a store, settings and a sound file in it.
    QTemporaryDir root;
    // Comes before the lock, the store and the settings are opened, as none of them is given a
    // path here.
    DataLocations::setRoot(root.path());
    InstanceLock running;
    QString error;
    QCOMPARE(running.acquire(&error), InstanceLock::Outcome::Locked);
    // The callback raises this through the event loop that runApp keeps turning while the second
    // app runs.
    int activationsSeen = 0;
    if (withBus)
        QVERIFY(running.publish(QDBusConnection::sessionBus(), [&] { ++activationsSeen; }));
    // Asking the short-lived controller for its container is enough to create the store file.
    DataController().container();
    SettingsStore::standard().setValue(QStringLiteral("appOpenCount"), 3);
    // The setting may still be queued for writing. Without this wait it could reach the disk after
    // the snapshot and look like a change made by the second launch.
    QVERIFY(waitForQueuedFileWrites(queuedFileWriteLimit));
    QDir().mkpath(DataLocations::libraryDirectory() + QStringLiteral("/sounds/RAIN"));
    QFile sound(DataLocations::libraryDirectory() + QStringLiteral("/sounds/RAIN/RAIN.mp3"));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.write("rain");
    sound.close();
    // Taken only after the sound file is closed, so its buffered bytes are on disk and in the
    // snapshot.
    const Files before = filesUnder(root.path());

    // In the rows without a bus the address is replaced by a socket path that does not exist,
    // rather than removed: with the variable unset, the D-Bus library may still look for a bus in
    // its default places.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withBus)
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + root.filePath("no-bus"));
    QStringList arguments{QStringLiteral("--data-dir"), root.path()};
    if (!argument.isEmpty())
        arguments.append(argument);
    const Run second = runApp(arguments, environment);

    QCOMPARE(second.exitCode, exitCode);
    // A second is what a person notices; the limit leaves room for a loaded machine.
    QVERIFY2(second.milliseconds < 10'000, qPrintable(QString::number(second.milliseconds)));
    QCOMPARE(activationsSeen, activations);
    // An empty outputStart demands no output at all, while “Usage: ” asks only that the output
    // begin with it.
    QVERIFY2(outputStart.isEmpty() ? second.output.isEmpty() : second.output.startsWith(outputStart),
             qPrintable(second.output));
    QCOMPARE(second.errors, errors.replace(u"ROOT"_s, root.path()));
    // The lock file is part of the snapshot, so this also shows that the lock of the running app
    // is still in place, byte for byte.
    QCOMPARE(filesUnder(root.path()), before);
}

// Follows one root through three launches: an app that holds it, a second one that must give way,
// and a last one that finds the lock of a killed app. The second step needs a session bus and is
// left out without one.
void TestLaunches::runningAppComesForwardAndALockOfAKilledAppIsTakenOver()
{
    QTemporaryDir root;
    QTemporaryDir otherRoot;
    QProcess first;
    first.start(QStringLiteral(LUNAVENDREL_APP_EXECUTABLE), {QStringLiteral("--data-dir"), root.path()});
    // The lock file shows that the first app has claimed the root; a launch before that could win
    // the lock itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.filePath(QStringLiteral("Library/Lunavendrel.lock"))), 30'000);

    if (hasSessionBus()) {
        const QString name = InstanceLock::serviceName(root.path());
        // The lock is taken before the name is published, so the name needs a wait of its own
        // before the second launch can count on finding it.
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(name), 30'000);
        const Run second = runApp({QStringLiteral("--data-dir"), root.path()});
        QVERIFY2(second.exitCode == 0, qPrintable(second.errors));
        // The second launch ended and the first did not, so the root has not changed hands.
        QCOMPARE(first.state(), QProcess::Running);
    }
    // Another data root is another app's.
    const QString otherShot = otherRoot.filePath(QStringLiteral("window.png"));
    // Runs while the first app still holds its own root. The data folder named here does not exist
    // yet, and the picture goes beside it.
    QCOMPARE(runApp({QStringLiteral("--data-dir"), otherRoot.filePath(QStringLiteral("data")),
                     QStringLiteral("--screenshot"), otherShot, QStringLiteral("--after"), QStringLiteral("0.2")})
                 .exitCode,
             0);
    QVERIFY(QFile::exists(otherShot));

    ::kill(pid_t(first.processId()), SIGKILL);
    // Waiting also reaps the child. Until then a killed process stays as a zombie whose id still
    // exists, and the lock could seem to name a live process.
    QVERIFY(first.waitForFinished(30'000));
    // Checks the precondition of the last step: SIGKILL gives the app no chance to remove its
    // lock, so the next launch really meets a stale one.
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("Library/Lunavendrel.lock"))));
    const Run next = runToScreenshot(root.path());
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.hasScreenshot);
}

// A kill during the take-over of an earlier version's lock left its helper
// file behind, and a lock naming a process that is gone.
void TestLaunches::takeOverLeftByAKillDoesNotDelayALaunch()
{
    QTemporaryDir root;
    // A child that exits at once and is reaped below yields a process id that was real and is now
    // gone. _exit keeps the child from running the exit handlers and flushing the buffers it
    // copied from this process.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    QCOMPARE(::waitpid(gone, nullptr, 0), gone);
    // The lock holds three lines: process id, app name and host name. The host must be this
    // machine, because a process id says nothing about whether a process on another host is alive.
    QVERIFY(put(root.filePath(QStringLiteral("Library/Lunavendrel.lock")),
                QByteArray::number(gone) + "\nLunavendrel\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    QVERIFY(put(root.filePath(QStringLiteral("Library/Lunavendrel.lock.rmlock")), {}));

    const Run run = runToScreenshot(root.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(run.hasScreenshot);
}

// The first publishes its bus name only after its first frame; the second
// waits for it and brings it forward rather than giving up.
void TestLaunches::launchesAtTheSameMomentEndWithOneAppComeForward()
{
    if (!hasSessionBus())
        QSKIP("needs a session bus (the test command runs one)");
    QTemporaryDir root;
    // Both start without a wait in between, so either may win the lock. The test does not assume
    // which one and names them by who ends first.
    QProcess apps[2];
    for (QProcess &app : apps)
        app.start(QStringLiteral(LUNAVENDREL_APP_EXECUTABLE), {QStringLiteral("--data-dir"), root.path()});
    QVERIFY(QTest::qWaitFor(
        [&] { return apps[0].state() == QProcess::NotRunning || apps[1].state() == QProcess::NotRunning; }, 60'000));
    QProcess &second = apps[0].state() == QProcess::NotRunning ? apps[0] : apps[1];
    // Compares addresses to pick the other element of the array, the one expected to be still
    // running.
    QProcess &first = &second == &apps[0] ? apps[1] : apps[0];
    QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
             qPrintable(QString::fromUtf8(second.readAllStandardOutput() + second.readAllStandardError())));
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(InstanceLock::serviceName(root.path())));
    // The winner would run on, so the test has to end it.
    first.kill();
    QVERIFY(first.waitForFinished(30'000));
}

void TestLaunches::nameOfMegabytesInTheStoreLeavesTheLaunchDrawing_data()
{
    // Counted in letters: 1'000'000 times “w” is 1 MB as UTF-8 and 2 MB in a QString, which uses
    // two bytes for each.
    QTest::addColumn<int>("length");
    QTest::newRow("1 MB") << 1'000'000;
    QTest::newRow("10 MB") << 10'000'000;
}

// The newest sound's tile, the first of the Sounds tab, shows a name of
// megabytes in its few lines; the launch draws and quits as any other.
void TestLaunches::nameOfMegabytesInTheStoreLeavesTheLaunchDrawing()
{
    QFETCH(int, length);
    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    {
        // The inner scope ends the controller before the launch, so the store is filled and let go
        // when the app opens it.
        DataController controller;
        ObjectContext *context = controller.container()->viewContext();
        auto *sound = context->insertNew<Sound>();
        sound->setId(QStringLiteral("LONG"));
        sound->setName(QString(length, u'w'));
        sound->setCategories(QStringList{QStringLiteral("nature")});
        // The present time makes this the newest sound, which is what brings its tile to the front
        // of the tab.
        sound->setCreationDate(QDateTime::currentDateTimeUtc());
        QVERIFY(context->save());
    }
    // Makes this a later launch, without the introduction of a first one.
    QVERIFY(put(DataLocations::settingsFile(), "{\"isFirstLaunch\": false}"));

    const Run run = runToScreenshot(root.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY(run.hasScreenshot);
}

void TestLaunches::damagedStoreIsLeftUntouched_data()
{
    QTest::addColumn<bool>("isOurs");
    QTest::addColumn<qint64>("version");
    // SQLite keeps user_version as a signed 32-bit number; the values are -1 and both ends of that
    // range. Each is tried on both kinds of store, which gives six rows.
    for (const qint64 version : {-1LL, -2147483648LL, 2147483647LL}) {
        QTest::addRow("ours, schema %lld", version) << true << version;
        QTest::addRow("foreign, schema %lld", version) << false << version;
    }
}

// A store the app cannot read stays as it is, and the app runs on.
void TestLaunches::damagedStoreIsLeftUntouched()
{
    QFETCH(bool, isOurs);
    QFETCH(qint64, version);
    QTemporaryDir root;
    DataLocations::setRoot(root.path());
    // For “ours” the app's own tables are created first and only the version is overwritten below.
    // For “foreign” SQLite creates the file when it is opened, and it gets one unrelated table.
    if (isOurs)
        DataController().container();
    {
        // SQLite creates a missing database file but not its folder, which the foreign rows do not
        // have yet.
        QDir().mkpath(QFileInfo(DataLocations::storeFile()).absolutePath());
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        database.setDatabaseName(DataLocations::storeFile());
        QVERIFY(database.open());
        QSqlQuery query(database);
        if (!isOurs)
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE other (x)")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
        // Leaving write-ahead logging moves what is in the log into the main file and removes the
        // log, so the bytes read below are the whole store.
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
    }
    // Stands outside the block because the connection may be removed only when no QSqlDatabase or
    // QSqlQuery uses it any more.
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile store(DataLocations::storeFile());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();

    const Run run = runToScreenshot(root.path());
    // The failure is told on the error output and is no reason to exit with an error: the window
    // is still drawn and saved.
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.hasScreenshot);
    QVERIFY2(
        run.errors.contains(QStringLiteral("❌ Error: The store “LunavendrelDataModel.sqlite” could not be loaded")),
        qPrintable(run.errors));
    QVERIFY(store.open(QIODevice::ReadOnly));
    QCOMPARE(store.readAll(), before);
}

void TestLaunches::unwritableDataIsToldAndTheAppLives_data()
{
    // Each row refuses writes in one way: by a limit on the size of files, or by a folder,
    // relative to the root, without write permission. An empty folder name means that permissions
    // stay as they are.
    QTest::addColumn<bool>("hasSizeLimit");
    QTest::addColumn<QString>("readOnlyFolder");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    // Nothing can be written, the screenshot neither: the app ends on its own
    // with the failure told, not killed by the limit's signal.
    QTest::newRow("a file-size limit of 0") << true << QString() << 1 << u"File too large"_s;
    // The picture is saved outside the read-only folder, so this launch still ends with 0.
    QTest::newRow("a read-only store folder")
        << false << u"Library/Application Support"_s << 0
        << u"❌ Error: The store “LunavendrelDataModel.sqlite” could not be loaded: its folder “ROOT/Library/"
           "Application Support” cannot be written: Permission denied."_s;
}

// A write the system refuses is told as a full disk is, and loses nothing.
void TestLaunches::unwritableDataIsToldAndTheAppLives()
{
    QFETCH(bool, hasSizeLimit);
    QFETCH(QString, readOnlyFolder);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    QTemporaryDir dir;
    // The root is a folder inside the temporary one, which leaves room beside it for the home
    // folder, the picture and the bus path.
    const QString root = dir.filePath(u"data"_s);
    const QByteArray settings = R"({"appOpenCount": 3, "isFirstLaunch": false})";
    QVERIFY(put(root + u"/Library/Preferences/settings.json"_s, settings));
    QVERIFY(QDir().mkpath(root + u"/Library/Application Support"_s));
    QVERIFY(QDir().mkpath(dir.filePath(u"home"_s)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    uid_t user = ::getuid();
    gid_t group = ::getgid();
    // Root writes anywhere: the read-only folder is an ordinary user's.
    if (!readOnlyFolder.isEmpty() && user == 0) {
        // The entry lies in storage that getpwnam may reuse, so both ids are copied out at once.
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        user = nobody->pw_uid;
        group = nobody->pw_gid;
        // What was created so far belongs to root. It is handed to the ordinary user, or the app
        // could not use its own data; lchown changes a link itself and not its target.
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QVERIFY(::chown(qPrintable(dir.path()), user, group) == 0);
        // The folders above (the test session's own) let the user through.
        for (QDir above = QFileInfo(dir.path()).dir(); !above.isRoot(); above.cdUp()) {
            struct stat status
            {
            };
            // Passing through a folder takes its execute permission. Only that bit is added for
            // others, so 0700 becomes 0701 and the content still cannot be listed.
            if (::stat(QFile::encodeName(above.path()).constData(), &status) == 0 && !(status.st_mode & S_IXOTH))
                ::chmod(QFile::encodeName(above.path()).constData(), status.st_mode | S_IXOTH);
        }
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), user, group) == 0);
        // The inherited variables name root's folders, which the ordinary user may not write, so
        // they all point to the home folder made for this test.
        const QString home = dir.filePath(u"home"_s);
        for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            environment.insert(QString::fromLatin1(name), home);
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + dir.filePath(u"no-bus"_s));
    }
    // Mode 0700 is what a folder named by XDG_RUNTIME_DIR must have.
    QFile::setPermissions(dir.filePath(u"home"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Done last, with the files in place: 0500 lets the app enter and list the folder but create
    // nothing in it.
    if (!readOnlyFolder.isEmpty())
        QVERIFY(QFile::setPermissions(root + u'/' + readOnlyFolder, QFile::ReadOwner | QFile::ExeOwner));

    const QString shot = dir.filePath(u"window.png"_s);
    const Run run = runApp({u"--data-dir"_s, root, u"--screenshot"_s, shot, u"--after"_s, u"0.2"_s}, environment,
                           [hasSizeLimit, user, group] {
                               // The limit's signal as the shell leaves it to a command.
                               std::signal(SIGXFSZ, SIG_DFL);
                               if (hasSizeLimit) {
                                   // Reading the limit first keeps its hard value; only the soft
                                   // one becomes 0. From then on a write that would grow a regular
                                   // file is refused, while pipes are not limited, so the messages
                                   // still reach the test.
                                   rlimit limit{};
                                   ::getrlimit(RLIMIT_FSIZE, &limit);
                                   limit.rlim_cur = 0;
                                   ::setrlimit(RLIMIT_FSIZE, &limit);
                               }
                               // The order matters: after setuid the process no longer has the
                               // right to change its groups. If a step fails, the child ends with
                               // 127 rather than run the app with root's rights.
                               if (user != ::getuid()
                                   && (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
                                   ::_exit(127);
                           });
    // Write permission returns before the checks, which may leave the function early; without it
    // the temporary folder could not be emptied and removed.
    if (!readOnlyFolder.isEmpty())
        QFile::setPermissions(root + u'/' + readOnlyFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(run.exitCode == exitCode, qPrintable(run.errors));
    QVERIFY2(run.errors.contains(told.replace(u"ROOT"_s, root)), qPrintable(run.errors));
    // This is SQLite's own wording, which names neither the folder nor the reason, so it must not
    // show up beside the app's message.
    QVERIFY2(!run.errors.contains(u"unable to open database file"_s), qPrintable(run.errors));
    // The failed writes left the settings as they were.
    if (hasSizeLimit) {
        // Compared byte for byte: a file cut to nothing by a refused write would fail here.
        QFile kept(root + u"/Library/Preferences/settings.json"_s);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), settings);
    }
}

// The windows belong to the child processes. This one needs just the event loop of a
// QCoreApplication, for QProcess and the bus.
QTEST_GUILESS_MAIN(TestLaunches)
#include "tst_launches.moc"
