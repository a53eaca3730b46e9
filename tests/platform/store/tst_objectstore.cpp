/*
 * Tests the object store from the context down to the SQLite file. Most tests open a container on
 * a file in a fresh temporary folder, change notes through its view context or a child context,
 * and then open a second container on the same file to see what really reached the disk. A child's
 * save goes to the view context first, and the view context's own save writes the file. Further
 * tests cover the list model that follows a context, the lifetime of records that scripts hold,
 * and stores that cannot be migrated, read or written.
 */
#include "FullDisk.h"
#include "Note.h"
#include "platform/files/DataLocations.h"

#include "platform/store/FetchedResultsModel.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using Values = QVariantMap;
// Lets Qt Test carry these optionals as data columns, so that unset and empty remain different
// inputs.
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<QVariantMap>)

class TestObjectStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void valuesSurviveSaveAndReopen_data();
    void valuesSurviveSaveAndReopen();
    void fetchSeesUnsavedInsertsAndNotUnsavedDeletes();
    void contextHandsOutOneObjectPerRecord();
    void sortedFetch_data();
    void sortedFetch();
    void childSaveReachesTheViewContextAndDiskOnlyWithItsSave();
    void childFetchSeesTheViewContextsUnsavedState();
    void waitingForAChildThatNeedsTheMainThread();
    void fetchedResultsFollowTheContext();
    void scriptsNeverOwnARecord();
    void deletedRecordTurnsInvalidAndIsReleased_data();
    void deletedRecordTurnsInvalidAndIsReleased();
    void failedMigrationLeavesTheStoreAsItWas();
    void unreadableStoreIsLeftUntouched_data();
    void unreadableStoreIsLeftUntouched();
    void failedSaveIsToldEachTimeAndKeepsTheChanges();
    void storeIsNotWrittenThroughALink_data();
    void storeIsNotWrittenThroughALink();

private:
    // Makes a new container on the same file with each call, so a second call shows the state on
    // disk and not that of an earlier context. The error is filled with what the load callback
    // reports, if the caller passes one.
    std::unique_ptr<PersistentContainer> open(QString *error = nullptr);
    QString storeFile() const { return m_dir->filePath(QStringLiteral("Notes.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestObjectStore::init()
{
    // Replacing the pointer also deletes the folder of the previous test or data row.
    m_dir = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<PersistentContainer> TestObjectStore::open(QString *error)
{
    auto container = std::make_unique<PersistentContainer>(QStringLiteral("NotesModel"), Note::model(), storeFile());
    container->loadPersistentStores([error](const QString &failure) {
        if (error)
            *error = failure;
    });
    return container;
}

// Has no sort descriptors; the tests that use it expect the records in the order they were
// inserted.
const FetchRequest allNotes{QStringLiteral("Note"), {}};

void insertNotes(ObjectContext *context, const QStringList &titles)
{
    for (const QString &title : titles)
        context->insertNew<Note>()->setTitle(title);
}

QStringList titles(const QList<Note *> &notes)
{
    QStringList result;
    // The marker keeps an unset title apart from an empty one.
    for (const Note *note : notes)
        result.append(note->title().value_or(QStringLiteral("<unset>")));
    return result;
}

void TestObjectStore::valuesSurviveSaveAndReopen_data()
{
    QTest::addColumn<std::optional<QStringList>>("labels");
    QTest::addColumn<std::optional<QVariantMap>>("weights");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<float>("volume");

    const QDateTime exactSeconds = QDateTime::fromSecsSinceEpoch(1'700'000'123, Qt::UTC);
    // An invalid date stands for an unset one here; the test turns it into nullopt.
    QTest::newRow("unset lists") << std::optional<QStringList>() << std::optional<QVariantMap>() << QDateTime() << 0.0f;
    QTest::newRow("empty lists") << std::optional<QStringList>(QStringList())
                                 << std::optional<QVariantMap>(QVariantMap()) << exactSeconds << 1.0f;
    // The labels are out of alphabetical order to show that the order is kept, and the extra 999
    // ms show that a date is not cut to whole seconds.
    QTest::newRow("full lists") << std::optional<QStringList>(
        QStringList{QStringLiteral("b"), QStringLiteral("a"), QString()})
                                << std::optional<QVariantMap>(QVariantMap{{QStringLiteral("x"), QVariant(0.1f)},
                                                                          {QStringLiteral("y"), QVariant(0.7f)}})
                                << exactSeconds.addMSecs(999) << 0.1f;
    // The date is the epoch itself: its stored number may be 0, yet it must come back as a date
    // and not as unset.
    QTest::newRow("odd float") << std::optional<QStringList>(QStringList{QStringLiteral("☽ ⎯")})
                               << std::optional<QVariantMap>(QVariantMap{{QStringLiteral("z"), QVariant(1.0f / 3.0f)}})
                               << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << 0.33333334f;
}

void TestObjectStore::valuesSurviveSaveAndReopen()
{
    QFETCH(std::optional<QStringList>, labels);
    QFETCH(std::optional<QVariantMap>, weights);
    QFETCH(QDateTime, date);
    QFETCH(float, volume);
    {
        // The block closes this container before the file is opened again, so the values below
        // come from the disk.
        auto container = open();
        Note *note = container->viewContext()->insertNew<Note>();
        note->setLabels(labels);
        note->setWeights(weights);
        note->setDate(date.isValid() ? std::optional(date) : std::nullopt);
        note->setVolume(volume);
        note->setDuration(1234.5678);
        note->setPinned(true);
        QString error;
        QVERIFY2(container->viewContext()->save(&error), qPrintable(error));
    }
    auto container = open();
    const QList<Note *> notes = container->viewContext()->fetch<Note>(allNotes);
    QCOMPARE(notes.size(), 1);
    const Note *note = notes.first();
    QCOMPARE(note->labels(), labels);
    QCOMPARE(note->labels().has_value(), labels.has_value());
    QCOMPARE(note->weights().has_value(), weights.has_value());
    if (weights) {
        QCOMPARE(note->weights()->keys(), weights->keys());
        // Compares as floats because a weight may come back as a double: 0.1f widened to a double
        // narrows to exactly the same float, whereas comparing with the double 0.1 would fail.
        for (auto it = weights->cbegin(); it != weights->cend(); ++it)
            QCOMPARE(note->weights()->value(it.key()).toFloat(), it.value().toFloat());
    }
    QCOMPARE(note->date().has_value(), date.isValid());
    if (date.isValid())
        QCOMPARE(note->date()->toMSecsSinceEpoch(), date.toMSecsSinceEpoch());
    QCOMPARE(note->volume(), volume);
    QCOMPARE(note->duration(), 1234.5678);
    QCOMPARE(note->pinned(), true);
    // Nobody set the title, so it must return as unset and not as an empty text.
    QVERIFY(!note->title().has_value());
}

void TestObjectStore::fetchSeesUnsavedInsertsAndNotUnsavedDeletes()
{
    auto container = open();
    ObjectContext *context = container->viewContext();
    insertNotes(context, {"kept", "deleted"});
    QVERIFY(context->save());
    QVERIFY(!context->hasChanges());

    const QList<Note *> saved = context->fetch<Note>(allNotes);
    // The second note in insertion order is the one titled "deleted".
    context->deleteObject(saved.at(1));
    context->insertNew<Note>()->setTitle(QStringLiteral("new"));
    QVERIFY(context->hasChanges());
    // Nothing has been saved since the changes, so the result has to combine the stored rows with
    // the pending insert and leave out the pending delete.
    QCOMPARE(titles(context->fetch<Note>(allNotes)), (QStringList{"kept", "new"}));

    // Inserted and deleted before any save: it never existed.
    Note *transient = context->insertNew<Note>();
    context->deleteObject(transient);
    QVERIFY(context->save());
    // Opened while the first container still exists; it shows that the save wrote "new", dropped
    // "deleted" and left no trace of the transient note.
    QCOMPARE(titles(open()->viewContext()->fetch<Note>(allNotes)), (QStringList{"kept", "new"}));
}

void TestObjectStore::contextHandsOutOneObjectPerRecord()
{
    auto container = open();
    ObjectContext *context = container->viewContext();
    Note *inserted = context->insertNew<Note>();
    // Even before a save, a fetch hands back the very object that insertNew() returned; the checks
    // below want the same pointer after the save as well.
    QCOMPARE(context->fetch<Note>(allNotes), QList<Note *>{inserted});
    QVERIFY(context->save());
    const QList<Note *> first = context->fetch<Note>(allNotes);
    const QList<Note *> second = context->fetch<Note>(allNotes);
    QCOMPARE(first, QList<Note *>{inserted});
    QCOMPARE(second, first);
    QCOMPARE(inserted->context(), context);

    QString error;
    // An entity that the model does not know gives an empty list and an error text.
    QVERIFY(context->fetch<Note>({QStringLiteral("Other"), {}}, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestObjectStore::sortedFetch_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    // Without collation rules of its own, still case-insensitive and numeric.
    QTest::newRow("C") << QLocale::c();
}

void TestObjectStore::sortedFetch()
{
    QFETCH(QLocale, locale);
    // The default locale applies to the whole process, so the test sets it before sorting and puts
    // the C locale back at the end.
    QLocale::setDefault(locale);
    auto container = open();
    ObjectContext *context = container->viewContext();
    // The null title stays unset, and the durations contain ties, three of 1 and two of 2, for the
    // second sort.
    const QList<std::pair<const char *, double>> notes = {
        {"b", 2}, {"a10", 1}, {nullptr, 1}, {"A", 3}, {"a2", 1}, {"Ä", 2},
    };
    for (const auto &[title, duration] : notes) {
        Note *note = context->insertNew<Note>();
        if (title)
            note->setTitle(QString::fromUtf8(title));
        note->setDuration(duration);
    }
    QVERIFY(context->save());
    const FetchRequest byTitle{QStringLiteral("Note"), {SortDescriptor::localizedStandard(QStringLiteral("title"))}};
    // The unset title comes first, "A" and "Ä" stand before the longer names, and a2 precedes a10
    // because digits compare as numbers; by plain characters a10 would come first.
    QCOMPARE(titles(context->fetch<Note>(byTitle)), (QStringList{"<unset>", "A", "Ä", "a2", "a10", "b"}));

    // Equal keys keep the store's order.
    const FetchRequest byDuration{QStringLiteral("Note"), {SortDescriptor::natural(QStringLiteral("duration"), false)}};
    // Descending order must not reverse ties: A has 3, then b and Ä with 2 follow in insertion
    // order, then a10, the unset one and a2 with 1.
    QCOMPARE(titles(context->fetch<Note>(byDuration)), (QStringList{"A", "b", "Ä", "a10", "<unset>", "a2"}));
    QLocale::setDefault(QLocale::c());
}

void TestObjectStore::childSaveReachesTheViewContextAndDiskOnlyWithItsSave()
{
    auto container = open();
    ObjectContext *view = container->viewContext();
    insertNotes(view, {"changed", "deleted"});
    QVERIFY(view->save());

    auto child = view->newChildContext();
    bool done = false;
    bool offMainThread = false;
    QString error;
    // Returns before the work is done. The block refers to local variables, so the test has to
    // wait for it below before they go out of scope.
    child->perform([&] {
        offMainThread = QThread::currentThread() != qApp->thread();
        const QList<Note *> notes = child->fetch<Note>(allNotes, &error);
        // Leaving early keeps done false, so the wait on the main thread fails and prints the
        // error.
        if (notes.size() != 2)
            return;
        notes[0]->setTitle(QStringLiteral("changed in child"));
        child->deleteObject(notes[1]);
        child->insertNew<Note>()->setTitle(QStringLiteral("inserted in child"));
        if (child->save(&error))
            done = true;
    });
    // The main thread keeps its event loop running while the child works.
    QTRY_VERIFY2(done, qPrintable(error));
    QVERIFY(offMainThread);

    const QStringList expected{"changed in child", "inserted in child"};
    // The child's save has merged a change, a delete and an insert into the view context, which
    // now counts them as its own unsaved changes.
    QCOMPARE(titles(view->fetch<Note>(allNotes)), expected);
    QVERIFY(view->hasChanges());
    // A separate container reads the file and still finds the old titles, as the view context has
    // not saved yet.
    QCOMPARE(titles(open()->viewContext()->fetch<Note>(allNotes)), (QStringList{"changed", "deleted"}));
    QVERIFY(view->save());
    QCOMPARE(titles(open()->viewContext()->fetch<Note>(allNotes)), expected);
}

void TestObjectStore::childFetchSeesTheViewContextsUnsavedState()
{
    auto container = open();
    ObjectContext *view = container->viewContext();
    Note *saved = view->insertNew<Note>();
    saved->setTitle(QStringLiteral("saved"));
    QVERIFY(view->save());
    // Leaves one changed and one new record unsaved, so a child that read just the file would see
    // "saved" alone.
    saved->setTitle(QStringLiteral("renamed"));
    view->insertNew<Note>()->setTitle(QStringLiteral("unsaved"));

    auto child = view->newChildContext();
    QStringList seen;
    // Returns after the block has run, so the list can be read at once.
    child->performAndWait([&] { seen = titles(child->fetch<Note>(allNotes)); });
    QCOMPARE(seen, (QStringList{"renamed", "unsaved"}));
}

void TestObjectStore::waitingForAChildThatNeedsTheMainThread()
{
    auto container = open();
    ObjectContext *view = container->viewContext();
    auto child = view->newChildContext();
    bool saved = false;
    // The child's save runs partly on the main thread, which is waiting here.
    child->performAndWait([&] {
        child->insertNew<Note>()->setTitle(QStringLiteral("from child"));
        // With a plain blocking wait this would deadlock: the main thread would wait for the child
        // and the child's save for the main thread.
        saved = child->save();
    });
    QVERIFY(saved);
    QCOMPARE(titles(view->fetch<Note>(allNotes)), QStringList{"from child"});
    // The merged note belongs to the view context, so it can still be saved after the child is
    // gone.
    child.reset();
    QVERIFY(view->save());
}

// Reads the rows through the model's own interface, as a view would, so it shows the order that
// the model presents.
QStringList titles(const FetchedResultsModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto *note = qobject_cast<const Note *>(
            model.data(model.index(row), FetchedResultsModel::ObjectRole).value<QObject *>());
        result.append(note->title().value_or(QStringLiteral("<unset>")));
    }
    return result;
}

// However a record comes to be, a script's collector never deletes it.
void TestObjectStore::scriptsNeverOwnARecord()
{
    {
        // Stored and closed first, so that the next container has to load this note from the file
        // instead of inserting it.
        auto first = open();
        insertNotes(first->viewContext(), {QStringLiteral("stored")});
        QVERIFY(first->viewContext()->save());
    }
    auto container = open();
    ObjectContext *context = container->viewContext();
    // The list gathers three origins: a note loaded from the file, one inserted here and, further
    // down, one merged from a child's save. value(0) gives null when a fetch finds nothing, which
    // the loop below catches.
    QList<QPointer<Note>> records{context->fetch<Note>(allNotes).value(0), context->insertNew<Note>()};
    auto child = context->newChildContext();
    child->performAndWait([&] {
        child->insertNew<Note>()->setTitle(QStringLiteral("merged"));
        QVERIFY(child->save());
    });
    records.append(context
                       ->fetch<Note>(FetchRequest{
                           QStringLiteral("Note"), {}, {{QStringLiteral("title"), QStringLiteral("merged")}}})
                       .value(0));

    QJSEngine engine;
    for (const QPointer<Note> &record : std::as_const(records)) {
        QVERIFY(record);
        // A script engine may take ownership of a parentless object that it wraps. The returned
        // wrapper is dropped at once, so the collector is free to reclaim it.
        engine.newQObject(record.data());
    }
    engine.collectGarbage();
    // Objects given up by the collector go through deleteLater(), so the pending deletes must run
    // before the pointers can prove anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<Note> &record : std::as_const(records))
        QVERIFY(record);
}

void TestObjectStore::deletedRecordTurnsInvalidAndIsReleased_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("seenByScript");
    // The rows cross two questions: whether the record ever reached the file, and whether a script
    // still refers to it when it is deleted.
    QTest::newRow("saved record") << true << false;
    QTest::newRow("unsaved insert") << false << false;
    QTest::newRow("saved record a script holds") << true << true;
    QTest::newRow("unsaved insert a script holds") << false << true;
}

void TestObjectStore::deletedRecordTurnsInvalidAndIsReleased()
{
    QFETCH(bool, saved);
    QFETCH(bool, seenByScript);
    auto container = open();
    ObjectContext *context = container->viewContext();
    // A QPointer becomes null when its object is destroyed, which is how the test sees the
    // release.
    QPointer<Note> note = context->insertNew<Note>();
    note->setTitle(QStringLiteral("gone"));
    note->setPinned(true);
    if (saved)
        QVERIFY(context->save());
    QJSEngine engine;
    QJSValue held = seenByScript ? engine.newQObject(note.data()) : QJSValue();

    context->deleteObject(note);
    QVERIFY(context->save());
    // The object outlives the delete and the save, so code that still has a pointer can ask it. It
    // then reads as unset: no title although "gone" was set, and not pinned although it was.
    QVERIFY(!note->isValid());
    QCOMPARE(note->title(), std::nullopt);
    QVERIFY(!note->pinned());
    // Must be announced before the call that logs it; the test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "Note.title cannot be set: the record was deleted");
    QVERIFY(!note->setPrimitiveValue(Note::Title, QStringLiteral("again")));
    QCOMPARE(note->context(), nullptr);
    QVERIFY(context->fetch<Note>(allNotes).isEmpty());

    QCoreApplication::sendPostedEvents();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without a script the object is gone by now; with one it has to stay, invalid, for as long as
    // the script refers to it.
    QCOMPARE(note.isNull(), !seenByScript);
    if (!seenByScript)
        return;
    QCOMPARE(held.property(QStringLiteral("isValid")).toBool(), false);
    // Drops the last script reference, so the next collection can release the object.
    held = QJSValue();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(note.isNull());
}

void TestObjectStore::fetchedResultsFollowTheContext()
{
    auto container = open();
    ObjectContext *view = container->viewContext();
    insertNotes(view, {"b", "d"});
    QVERIFY(view->save());

    FetchedResultsModel model(view, {QStringLiteral("Note"), {SortDescriptor::natural(QStringLiteral("title"))}});
    // Checks the model's signals against its rows after each change and fails the test if they
    // disagree.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.performFetch());
    QCOMPARE(titles(model), (QStringList{"b", "d"}));

    Note *c = view->insertNew<Note>();
    // The insert shows up without a save or a new fetch, and an unset title sorts first.
    QCOMPARE(titles(model), (QStringList{"<unset>", "b", "d"}));
    c->setTitle(QStringLiteral("c"));
    QCOMPARE(titles(model), (QStringList{"b", "c", "d"}));
    // Both spies start after the rename to "c", so they count what follows and not the earlier
    // moves.
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    c->setTitle(QStringLiteral("e"));
    // The note goes from row 1 to row 2. This must be one move and not a removal with an insert,
    // which would make a view lose its place.
    QCOMPARE(titles(model), (QStringList{"b", "d", "e"}));
    QCOMPARE(moved.size(), 1);
    c->setPinned(true); // not a sort key: the row stays and reports a change
    QCOMPARE(titles(model), (QStringList{"b", "d", "e"}));
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 2);

    view->deleteObject(model.objects().first());
    QCOMPARE(titles(model), (QStringList{"d", "e"}));
    QCOMPARE(model.count(), 2);

    // A child's save arrives row by row.
    auto child = view->newChildContext();
    bool saved = false;
    child->perform([&] {
        const QList<Note *> notes = child->fetch<Note>(allNotes);
        for (Note *note : notes) {
            if (note->title() == QStringLiteral("d"))
                note->setTitle(QStringLiteral("f"));
        }
        child->insertNew<Note>()->setTitle(QStringLiteral("a"));
        saved = child->save();
    });
    QTRY_VERIFY(saved);
    // The child renamed d to f, which puts it after e, and inserted a at the front.
    QCOMPARE(titles(model), (QStringList{"a", "e", "f"}));
    QVERIFY(view->save());
    // The view context's own save writes what the model already shows, so the rows stay as they
    // are.
    QCOMPARE(titles(model), (QStringList{"a", "e", "f"}));
}

void TestObjectStore::failedMigrationLeavesTheStoreAsItWas()
{
    {
        auto container = open();
        insertNotes(container->viewContext(), {"kept"});
        QVERIFY(container->viewContext()->save());
    }
    // Version 2 adds a column, then fails.
    ManagedObjectModel next = Note::model();
    // The model had one migration, so this appended one is schema 2. Its first statement is valid
    // and its second is not, so the failure comes after the table has been changed.
    next.migrations.append(
        {QStringLiteral(R"(ALTER TABLE "Note" ADD COLUMN "extra" TEXT)"), QStringLiteral("THIS IS NOT SQL")});
    {
        PersistentContainer container(QStringLiteral("NotesModel"), next, storeFile());
        QString error;
        container.loadPersistentStores([&error](const QString &failure) { error = failure; });
        QVERIFY(error.contains(QLatin1String("schema 2")));
    }
    // Opens with the unchanged model. Had the file been left at version 2, this model would meet a
    // schema newer than its own.
    auto container = open();
    QCOMPARE(titles(container->viewContext()->fetch<Note>(allNotes)), QStringList{"kept"});
    // Looks at the file through a separate named connection, without going through the store.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    database.setDatabaseName(storeFile());
    QVERIFY(database.open());
    QSqlQuery query(database);
    QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    // The added column must have been rolled back together with the version number.
    QVERIFY(query.exec(QStringLiteral(R"(SELECT count(*) FROM pragma_table_info('Note') WHERE name = 'extra')"))
            && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    query.finish();
    database.close();
    // removeDatabase() expects that no handle to the connection remains, so the variable is
    // emptied first.
    database = {};
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
}

void TestObjectStore::unreadableStoreIsLeftUntouched_data()
{
    // When not empty, these bytes become the whole file; otherwise the setup statements run on it
    // as SQL.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("isOurs"); // a store this app wrote, changed by the setup
    QTest::addColumn<QString>("setup");

    QTest::newRow("not a database") << QByteArray("these are the user's bytes, not SQLite\n").repeated(200) << false
                                    << QString();
    // The model has a single migration, so version 7 lies beyond what it knows.
    QTest::newRow("newer schema") << QByteArray() << true << QStringLiteral("PRAGMA user_version = 7");
    QTest::newRow("another app's database") << QByteArray() << false << QStringLiteral("CREATE TABLE other (x)");
    // Schema versions no app writes, on a store of ours and on a foreign file.
    for (const qint64 version : {-1LL, -2147483648LL, 2147483647LL}) {
        // SQLite keeps user_version as a signed 32-bit number; the two large values are the ends
        // of that range.
        const QString setVersion = QStringLiteral("PRAGMA user_version = %1").arg(version);
        QTest::addRow("ours, schema %lld", version) << QByteArray() << true << setVersion;
        QTest::addRow("foreign, schema %lld", version)
            << QByteArray() << false << QStringLiteral("CREATE TABLE other (x);") + setVersion;
    }
}

void TestObjectStore::unreadableStoreIsLeftUntouched()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, isOurs);
    QFETCH(QString, setup);
    if (isOurs) {
        auto container = open();
        insertNotes(container->viewContext(), {"kept"});
        QVERIFY(container->viewContext()->save());
    }
    if (!contents.isEmpty()) {
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    } else {
        {
            // The inner block ends the query and the handle before the connection is removed by
            // name. For a foreign database, opening it here also creates the file.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            database.setDatabaseName(storeFile());
            QVERIFY(database.open());
            QSqlQuery query(database);
            for (const QString &statement : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                QVERIFY(query.exec(statement));
            // Folds the journal into the file, so the file alone is the store.
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }
    QFile file(storeFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exact bytes are the reference: after the failed load, fetch and save the file must still
    // equal them.
    const QByteArray before = file.readAll();
    file.close();

    QString loadError;
    {
        auto container = open(&loadError);
        QVERIFY(!loadError.isEmpty());
        // The context stays usable after a failed load: a fetch is empty, a save fails, both give
        // the load error, and the insert remains pending.
        ObjectContext *context = container->viewContext();
        QString error;
        QVERIFY(context->fetch<Note>(allNotes, &error).isEmpty());
        QCOMPARE(error, loadError);
        context->insertNew<Note>();
        QVERIFY(!context->save(&error));
        QCOMPARE(error, loadError);
        QVERIFY(context->hasChanges());
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A journal file beside the store would mean that it had been opened for writing in WAL mode.
    QVERIFY(!QFile::exists(storeFile() + QStringLiteral("-wal")));
}

// Each failure is told, also one with the same error as the last; the
// changes wait in the context and the next save writes them.
void TestObjectStore::failedSaveIsToldEachTimeAndKeepsTheChanges()
{
    {
        auto container = open();
        ObjectContext *context = container->viewContext();
        QSignalSpy failures(context, &ObjectContext::saveFailed);
        insertNotes(context, {"kept"});
        {
            // Saves fail while this object lives; the end of the block lifts that before the third
            // save.
            const FullDisk fullDisk;
            QVERIFY(!context->save());
            QVERIFY(!context->save());
        }
        QCOMPARE(failures.size(), 2);
        // The signal carries the same text that saveError() keeps.
        QCOMPARE(failures.at(1).at(0).toString(), context->saveError());
        QVERIFY(!context->saveError().isEmpty());
        QVERIFY(context->save());
        // The successful save adds no failure, and it clears the stored error.
        QCOMPARE(failures.size(), 2);
        QCOMPARE(context->saveError(), QString());
    }
    auto reopened = open();
    QCOMPARE(titles(reopened->viewContext()->fetch<Note>(allNotes)), QStringList{"kept"});
}

void TestObjectStore::storeIsNotWrittenThroughALink_data()
{
    QTest::addColumn<QString>("link"); // relative to the store's folder, linked to a file or folder outside the root
    // An empty name means that the store's folder is itself the link.
    QTest::newRow("a linked folder") << QString();
    QTest::newRow("a linked store file") << QStringLiteral("Notes.sqlite");
    QTest::newRow("a linked journal") << QStringLiteral("Notes.sqlite-wal");
}

void TestObjectStore::storeIsNotWrittenThroughALink()
{
    QFETCH(QString, link);
    QTemporaryDir outside;
    // The root has to be this folder, so that the link targets in the other temporary folder lie
    // outside it.
    DataLocations::setRoot(m_dir->path());
    const QString folder = m_dir->filePath(QStringLiteral("Library/Application Support"));
    const QString store = folder + QStringLiteral("/Notes.sqlite");
    QFile theirs(outside.filePath(QStringLiteral("Notes.sqlite")));
    // Creates an empty file, so a single byte written through a link would show in its size.
    QVERIFY(theirs.open(QIODevice::WriteOnly));
    theirs.close();
    if (link.isEmpty()) {
        // Makes just the parent folders, since the link must take the place of the last one.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QVERIFY(QFile::link(outside.path(), folder));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(theirs.fileName(), folder + QLatin1Char('/') + link));
    }

    QString loadError;
    {
        // Built by hand because open() uses a file directly in the temporary folder, not the one
        // below Library.
        PersistentContainer container(QStringLiteral("NotesModel"), Note::model(), store);
        container.loadPersistentStores([&](const QString &failure) { loadError = failure; });
        // Gives the save something to write, so that its refusal means something.
        insertNotes(container.viewContext(), {"mine"});
        QVERIFY(!container.viewContext()->save());
    }
    // The root is shared by the whole process, so it is reset before the remaining checks, which
    // may end the test early.
    DataLocations::setRoot({});
    QVERIFY2(loadError.contains(QStringLiteral("nothing is written through it")), qPrintable(loadError));
    QCOMPARE(QFileInfo(theirs.fileName()).size(), 0);
    // The listing includes hidden files, so a journal or other side file made next to the target
    // would show up too.
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Notes.sqlite")});
}

QTEST_GUILESS_MAIN(TestObjectStore)
#include "tst_objectstore.moc"
