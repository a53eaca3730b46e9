/*
 * Times a full catalogue sync from an in-process server into an empty store, with file transfers
 * replaced by a storage that only reports completion. The server is filled once with 1,000
 * documents whose values carry type tags, and each iteration syncs them into a new data root. The
 * sync is asynchronous, so the case runs a local event loop until its future ends, then counts the
 * stored sounds with the timer paused.
 */
#include "FakeHostedServer.h"

#include "library/DataController.h"
#include "library/FirebaseManager.h"
#include "library/Sound.h"
#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/hosted/FileStorage.h"
#include "platform/hosted/RestDocumentDatabase.h"
#include "platform/store/ObjectContext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// Storage that transfers nothing and ends every write at once: the figure is
// the sync's own work.
class IdleStorage : public FileStorage
{
public:
    FileDownloadTask *write(const QString &, const QString &, Completion completion) override
    {
        // Queued, so the completion runs from the event loop after write has returned, not inside
        // the call. It therefore needs a running loop.
        QMetaObject::invokeMethod(
            qApp, [completion] { completion(QString()); }, Qt::QueuedConnection);
        return nullptr;
    }
};

// Tags a plain value with its type: "rain" becomes {"stringValue": "rain"}.
QJsonObject text(const QString &value)
{
    return {{QStringLiteral("stringValue"), value}};
}

// Each entry is tagged on its own inside the tagged list: one value "nature" gives {"arrayValue":
// {"values": [{"stringValue": "nature"}]}}.
QJsonObject texts(const QStringList &values)
{
    QJsonArray array;
    for (const QString &value : values)
        array.append(text(value));
    return {{QStringLiteral("arrayValue"), QJsonObject{{QStringLiteral("values"), array}}}};
}

// A sync of 1,000 new catalogue documents into an empty store, over the REST
// client and the in-process server, without the icon downloads.
void syncThousandNewDocuments(benchmark::State &state)
{
    FakeHostedServer server;
    HostedServices::setConfiguration(server.configuration());
    for (int i = 0; i < 1000; ++i) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        server.putDocument(
            QStringLiteral("sounds"), id,
            QJsonObject{
                {QStringLiteral("id"), text(id)},
                {QStringLiteral("name"), text(QStringLiteral("Sound %1").arg(i))},
                {QStringLiteral("type"), text(QStringLiteral("sound"))},
                {QStringLiteral("categories"), texts({QStringLiteral("nature"), QStringLiteral("water")})},
                {QStringLiteral("tags"), texts({QStringLiteral("popular")})},
                {QStringLiteral("creationDate"),
                 QJsonObject{{QStringLiteral("integerValue"), QString::number(1700000000 + i)}}},
                {QStringLiteral("lastModifiedDate"), QJsonObject{{QStringLiteral("doubleValue"), 1700000000.5 + i}}},
            });
    }
    RestDocumentDatabase database;
    IdleStorage storage;
    // Console lines are dropped during the loop, so that printing does not add to the figure.
    Console::setSink([](const QString &) {});

    for (auto _ : state) {
        state.PauseTiming();
        // A new root, store and manager for each iteration: in a kept store the second sync would
        // find the 1,000 sounds already there.
        QTemporaryDir root;
        DataLocations::setRoot(root.path());
        DataController data;
        FirebaseManager manager(&database, &storage);
        state.ResumeTiming();

        QFutureWatcher<void> watcher;
        QEventLoop loop;
        // Connected before the future is set, so that its end cannot be missed.
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(manager.syncSounds(data.container()->viewContext()));
        // A future that has already ended needs no waiting; the loop is entered for one that still
        // runs.
        if (!watcher.isFinished())
            loop.exec();

        state.PauseTiming();
        // A sync that stored too little would look fast, so a wrong count turns the run into an
        // error.
        if (data.container()->viewContext()->fetch<Sound>(Sound::fetchRequest()).size() != 1000)
            state.SkipWithError("the sync did not store 1,000 sounds");
        state.ResumeTiming();
    }
    Console::setSink({});
}
BENCHMARK(syncThousandNewDocuments)->Unit(benchmark::kMillisecond);

} // namespace
