#include "platform/store/PersistentStore.h"

#include "platform/LogCategories.h"
#include "platform/files/DataRootFiles.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/ValueCoding.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <unistd.h>

namespace {

// Double quotes let a table or column bear a name that is also an SQL keyword. Quotes inside the
// name are not escaped, so the model's names must hold none.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// Fixes the column order that readRow and the insert in write rely on: pk is column 0 and
// attribute i is column i + 1. Attributes title and due give pk,"title","due".
QString columnList(const EntityDescription &entity)
{
    QStringList columns{QStringLiteral("pk")};
    for (const AttributeDescription &attribute : entity.attributes)
        columns.append(quoted(attribute.name));
    return columns.join(QLatin1Char(','));
}

QString describe(const QSqlError &error)
{
    return error.text().trimmed();
}

QString newConnectionName()
{
    // Qt Sql keeps connections in one process-wide table by name, so each store needs a name of
    // its own. Only uniqueness matters, so relaxed ordering is enough.
    static QAtomicInt counter;
    return QStringLiteral("lunavendrel-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

PersistentStore::PersistentStore(const ManagedObjectModel &model, const QString &fileName)
    : m_model(model)
    , m_fileName(fileName)
    , m_connectionName(newConnectionName())
{
}

PersistentStore::~PersistentStore() = default;

void PersistentStore::close()
{
    m_loaded = false;
    // The handle belongs to the Qt connection and dies with it, so it is dropped before the
    // connection closes.
    m_handle = nullptr;
    m_loadError = QStringLiteral("The store is closed.");
    if (QSqlDatabase::contains(m_connectionName)) {
        // The temporary QSqlDatabase is gone when this statement ends, so this function holds no
        // copy of the connection when removeDatabase runs.
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

// Returns false so that load and its helpers can end with its result. The text is stored as well,
// because ready hands it to later reads and writes. The connection is closed but stays registered
// for another load.
bool PersistentStore::fail(const QString &reason, QString *error)
{
    m_loadError
        = QStringLiteral("The store “%1” could not be loaded: %2").arg(QFileInfo(m_fileName).fileName(), reason);
    if (error)
        *error = m_loadError;
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
    return false;
}

// True only after load has run to its end, when m_handle is set too, so callers may then use the
// handle without a check of their own.
bool PersistentStore::ready(QString *error) const
{
    if (m_loaded)
        return true;
    if (error)
        *error = m_loadError.isEmpty() ? QStringLiteral("The store is not loaded.") : m_loadError;
    return false;
}

bool PersistentStore::load(QString *error)
{
    if (m_loaded)
        return true;
    // SQLite follows links: none inside the data root is written through.
    QString reason;
    if (!DataRootFiles::isReachable(m_fileName, {"", "-wal", "-shm", "-journal"}, &reason))
        return fail(reason + QLatin1Char('.'), error);
    // SQLite tells an unwritable folder as "unable to open database file":
    // the folder and the file are named in plain words instead.
    const QFileInfo file(m_fileName);
    // The folder must be writable as well as the file, since SQLite creates its journal files next
    // to the database.
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) != 0)
        return fail(QStringLiteral("its folder “%1” cannot be written: %2.")
                        .arg(QDir::toNativeSeparators(file.absolutePath()), qt_error_string(errno)),
                    error);
    if (file.exists() && ::access(QFile::encodeName(m_fileName).constData(), W_OK) != 0)
        return fail(QStringLiteral("the file cannot be written: %1.").arg(qt_error_string(errno)), error);

    // A connection that an earlier failed load left closed is taken up again instead of being
    // added a second time.
    QSqlDatabase database = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(m_fileName);
    // A statement that meets another connection's lock waits up to 5000 ms before it fails as
    // busy.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open())
        return fail(describe(database.lastError()), error);

    // Read before anything is written: a file that is not a database fails here.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(describe(query.lastError()), error);
    const int version = query.value(0).toInt();
    // No version of the app writes a negative schema: the file is damaged or
    // another program's.
    if (version < 0)
        return fail(QStringLiteral("it is not a store of %1 (schema %2).").arg(m_model.name).arg(version), error);
    if (version > m_model.schemaVersion())
        return fail(QStringLiteral("it was written by a newer version of the app (schema %1).").arg(version), error);
    // A new SQLite file has version 0, but so has a database whose maker never set one. An empty
    // sqlite_master tells them apart: without any tables the file is taken as new, otherwise it is
    // refused.
    if (version == 0) {
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            return fail(describe(query.lastError()), error);
        if (query.value(0).toInt() != 0)
            return fail(QStringLiteral("it is not a store of %1.").arg(m_model.name), error);
    }
    if (version < m_model.schemaVersion() && !migrate(error))
        return false;
    if (!checkSchema(error))
        return false;

    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()
        || query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("its journal cannot be switched to WAL."), error);
    // With WAL, a commit survives a crash of the process at once; a power loss
    // may take back the latest commits but never damages the file.
    if (!query.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return fail(describe(query.lastError()), error);

    // For an empty table max(pk) is NULL and reads as 0, so the first id is 1; with 41 as the
    // highest pk the next is 42. Taking the larger value keeps ids allocated before the load from
    // being handed out again.
    for (const EntityDescription *entity : m_model.entities) {
        if (!query.exec(QStringLiteral("SELECT max(pk) FROM %1").arg(quoted(entity->name))) || !query.next())
            return fail(describe(query.lastError()), error);
        std::lock_guard lock(m_idMutex);
        m_lastIDs[entity] = std::max(m_lastIDs.value(entity), query.value(0).toLongLong());
    }
    // The type name is checked before the cast because constData gives an untyped address.
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !(m_handle = *static_cast<sqlite3 *const *>(handle.constData())))
        return fail(QStringLiteral("the SQLite driver gives no connection handle."), error);
    m_loaded = true;
    m_loadError.clear();
    return true;
}

// Entry n of the migrations takes the schema from n to n + 1: a file at 1 under a model at 3 runs
// entries 1 and 2, then stores 3. The statements and the version number share one transaction, so
// a failure leaves the file at its old version with its old tables.
bool PersistentStore::migrate(QString *error)
{
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(describe(query.lastError()), error);
    const int from = query.value(0).toInt();
    if (!database.transaction())
        return fail(describe(database.lastError()), error);
    for (int version = from; version < m_model.schemaVersion(); ++version) {
        for (const QString &statement : m_model.migrations.at(version)) {
            if (!query.exec(statement)) {
                const QString reason = describe(query.lastError());
                database.rollback();
                return fail(QStringLiteral("migration to schema %1 failed: %2").arg(version + 1).arg(reason), error);
            }
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(m_model.schemaVersion())) || !database.commit()) {
        const QString reason = describe(query.lastError().isValid() ? query.lastError() : database.lastError());
        database.rollback();
        return fail(reason, error);
    }
    return true;
}

// Catches a file whose version number fits but whose tables do not. Extra columns pass, since
// reads and writes name the columns they use.
bool PersistentStore::checkSchema(QString *error)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    for (const EntityDescription *entity : m_model.entities) {
        QStringList columns;
        // For a table that does not exist, table_info gives no rows and no error, so the test for
        // pk covers a missing table too. Column 1 of its result is the column's name.
        if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(entity->name))))
            return fail(describe(query.lastError()), error);
        while (query.next())
            columns.append(query.value(1).toString());
        if (!columns.contains(QLatin1String("pk")))
            return fail(QStringLiteral("it has no table for %1.").arg(entity->name), error);
        for (const AttributeDescription &attribute : entity->attributes) {
            if (!columns.contains(attribute.name))
                return fail(QStringLiteral("%1 has no column %2.").arg(entity->name, attribute.name), error);
        }
    }
    return true;
}

// Appends one value for each attribute, even an unreadable one, so index i in the row matches
// index i in the entity. The statement must stand on a row selected with columnList.
void PersistentStore::readRow(const SqliteStatement &statement, StoredRow &row) const
{
    const qsizetype attributeCount = row.entity->attributes.size();
    row.values.reserve(attributeCount);
    for (qsizetype i = 0; i < attributeCount; ++i) {
        const AttributeDescription &attribute = row.entity->attributes[i];
        std::optional<QVariant> value = ValueCoding::read(statement, int(i) + 1, attribute);
        if (!value) {
            // One damaged value should not hide the whole record: it reads as
            // unset, and the accessors give their fallbacks.
            qCWarning(lcStore, "%s %lld: unreadable %s, read as unset", qPrintable(row.entity->name), row.id,
                      qPrintable(attribute.name));
            value = attribute.defaultValue();
        }
        row.values.append(std::move(*value));
    }
}

std::optional<QList<StoredRow>> PersistentStore::fetchRows(const EntityDescription &entity,
                                                           const std::function<bool(qint64 id)> &wantsValues,
                                                           QString *error)
{
    if (!ready(error))
        return std::nullopt;
    SqliteStatement statement(
        m_handle, QStringLiteral("SELECT %1 FROM %2 ORDER BY pk").arg(columnList(entity), quoted(entity.name)));
    QList<StoredRow> rows;
    while (statement.step()) {
        StoredRow row{&entity, statement.integer(0), {}};
        // A refused row is still listed with its id, so the caller learns that the record exists
        // without the cost of decoding its values.
        if (!wantsValues || wantsValues(row.id))
            readRow(statement, row);
        rows.append(std::move(row));
    }
    // The loop ends in the same way after the last row and on a failure. A failure part-way drops
    // the rows read so far, so a short list is not taken for the whole table.
    if (!statement.isValid() || statement.failed()) {
        if (error)
            *error = statement.errorText();
        return std::nullopt;
    }
    return rows;
}

std::optional<StoredRow> PersistentStore::fetchRow(const EntityDescription &entity, qint64 id, QString *error)
{
    if (!ready(error))
        return std::nullopt;
    SqliteStatement statement(
        m_handle, QStringLiteral("SELECT %1 FROM %2 WHERE pk = ?").arg(columnList(entity), quoted(entity.name)));
    statement.bindInteger(1, id);
    if (!statement.step()) {
        // A missing row and a failed read both return no value. Only the failure sets the error,
        // so a caller that must tell them apart has to pass in an empty text.
        if (error && (!statement.isValid() || statement.failed()))
            *error = statement.errorText();
        return std::nullopt;
    }
    StoredRow row{&entity, id, {}};
    readRow(statement, row);
    return row;
}

// Works through the entities in model order, and within each one runs deletes, then inserts, then
// updates. The first failure clears ok, which skips the remaining rows and leads to the rollback.
// An update or delete that matches no row counts as success.
bool PersistentStore::write(const ObjectChanges &changes, QString *error)
{
    if (!ready(error))
        return false;
    if (changes.isEmpty())
        return true;
    QString failure;
    // These statements yield no rows, so step returns false on success too, and the statement's
    // error state decides.
    const auto run = [&](SqliteStatement &statement) {
        statement.step();
        if (!statement.isValid() || statement.failed()) {
            failure = statement.errorText();
            return false;
        }
        statement.reset();
        return true;
    };
    const auto execute = [&](const char *sql) {
        SqliteStatement statement(m_handle, QString::fromLatin1(sql));
        return run(statement);
    };
    // With two attributes, an insert has pk at parameter 1 and the values at 2 and 3, while an
    // update has the values at 1 and 2 and pk at 3. A row must not hold more values than its
    // entity has attributes.
    const auto bindValues = [](SqliteStatement &statement, const StoredRow &row, int firstParameter) {
        for (qsizetype i = 0; i < row.values.size(); ++i)
            ValueCoding::bind(statement, firstParameter + int(i), row.entity->attributes[i], row.values[i]);
    };

    // IMMEDIATE takes the write lock now, so a file locked by another writer fails here, before
    // any change is made, and not at the first write inside the transaction.
    if (!execute("BEGIN IMMEDIATE")) {
        if (error)
            *error = failure;
        return false;
    }
    bool ok = true;
    for (const EntityDescription *entity : m_model.entities) {
        // Each statement is prepared at the first row that needs it and reused for the entity's
        // other rows. All three are finalised when the pass ends, also on break, so none is open
        // when COMMIT or ROLLBACK runs.
        std::unique_ptr<SqliteStatement> deletion, insertion, update;
        for (const StoredRow &row : changes.deleted) {
            if (!ok || row.entity != entity)
                continue;
            if (!deletion)
                deletion = std::make_unique<SqliteStatement>(
                    m_handle, QStringLiteral("DELETE FROM %1 WHERE pk = ?").arg(quoted(entity->name)));
            deletion->bindInteger(1, row.id);
            ok = run(*deletion);
        }
        for (const StoredRow &row : changes.inserted) {
            if (!ok || row.entity != entity)
                continue;
            if (!insertion) {
                const QString placeholders
                    = QStringList(entity->attributes.size() + 1, QStringLiteral("?")).join(QLatin1Char(','));
                insertion = std::make_unique<SqliteStatement>(
                    m_handle,
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(quoted(entity->name), columnList(*entity), placeholders));
            }
            insertion->bindInteger(1, row.id);
            bindValues(*insertion, row, 2);
            ok = run(*insertion);
        }
        for (const ObjectChanges::Update &change : changes.updated) {
            if (!ok || change.row.entity != entity)
                continue;
            if (!update) {
                QStringList assignments;
                for (const AttributeDescription &attribute : entity->attributes)
                    assignments.append(quoted(attribute.name) + QStringLiteral(" = ?"));
                update = std::make_unique<SqliteStatement>(
                    m_handle,
                    QStringLiteral("UPDATE %1 SET %2 WHERE pk = ?")
                        .arg(quoted(entity->name), assignments.join(QLatin1Char(','))));
            }
            bindValues(*update, change.row, 1);
            update->bindInteger(int(entity->attributes.size()) + 1, change.row.id);
            ok = run(*update);
        }
        if (!ok)
            break;
    }
    if (ok)
        ok = execute("COMMIT");
    if (!ok) {
        // A failing ROLLBACK overwrites failure, as happens when SQLite has already ended the
        // transaction itself, so the first reason is copied beforehand.
        const QString reason = failure;
        execute("ROLLBACK");
        if (error)
            *error = reason;
    }
    return ok;
}

qint64 PersistentStore::allocateID(const EntityDescription &entity)
{
    // The lock lets contexts on other threads ask for ids. A counter not yet present starts at 0
    // and gives 1. An id is used up even if its record is never saved.
    std::lock_guard lock(m_idMutex);
    return ++m_lastIDs[&entity];
}
