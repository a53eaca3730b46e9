#pragma once

#include "platform/store/EntityDescription.h"
#include "platform/store/StoredRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The SQLite file of one data model: one table per entity, one column per
// attribute, the schema version in PRAGMA user_version, WAL journal. Lists and
// dictionaries are JSON text, dates whole milliseconds since 1970 UTC; NULL is
// an unset attribute, so an empty list stays apart from an unset one.
//
// A file that cannot be opened, is not a store of this model or comes from a
// newer version is left exactly as it is: loading fails and every later read
// and write fails with the same reason.
//
// Used on the thread that loaded it (the view context's), except allocateID.
// The loading thread closes it before it goes.
struct sqlite3;
class SqliteStatement;

class PersistentStore
{
public:
    PersistentStore(const ManagedObjectModel &model, const QString &fileName);
    ~PersistentStore();
    PersistentStore(const PersistentStore &) = delete;
    PersistentStore &operator=(const PersistentStore &) = delete;

    const ManagedObjectModel &model() const { return m_model; }
    QString fileName() const { return m_fileName; }

    // Opens the file (creating it and its folder when missing) and brings its
    // schema to the model's version.
    bool load(QString *error);
    bool isLoaded() const { return m_loaded; }

    // Closes the file; later reads and writes fail. Call on the loading thread.
    void close();

    // Every row of the entity, in the store's own order. Rows whose id
    // wantsValues refuses come without values (the caller has them already).
    std::optional<QList<StoredRow>> fetchRows(const EntityDescription &entity,
                                              const std::function<bool(qint64 id)> &wantsValues, QString *error);
    // One row, or no value when the store holds none with that id.
    std::optional<StoredRow> fetchRow(const EntityDescription &entity, qint64 id, QString *error);

    // Writes the changes in one transaction: all of them or none.
    bool write(const ObjectChanges &changes, QString *error);

    // A new record id for the entity, never handed out before. Thread-safe.
    qint64 allocateID(const EntityDescription &entity);

private:
    bool fail(const QString &reason, QString *error);
    bool ready(QString *error) const;
    bool migrate(QString *error);
    bool checkSchema(QString *error);
    void readRow(const SqliteStatement &statement, StoredRow &row) const;

    const ManagedObjectModel &m_model;
    QString m_fileName;
    QString m_connectionName;
    sqlite3 *m_handle = nullptr; // the Qt Sql connection's own, for bulk reads and writes
    QString m_loadError;
    bool m_loaded = false;

    std::mutex m_idMutex;
    QHash<const EntityDescription *, qint64> m_lastIDs;
};
