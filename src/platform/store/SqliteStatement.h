#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement on a native SQLite connection, for the store's bulk
// reads and writes: values are bound and read without the per-value copies of
// the generic Qt Sql layer. Values are always bound, never spliced into SQL.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *connection, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    QString errorText() const;

    // Parameters are numbered from 1. Text stays owned by the statement until
    // the next reset.
    void bindNull(int parameter);
    void bindInteger(int parameter, qint64 value);
    void bindDouble(int parameter, double value);
    void bindText(int parameter, QByteArray utf8);

    // Runs the statement to its next row: true while a row is there. A failure
    // returns false and sets the error text.
    bool step();
    bool failed() const { return !m_error.isEmpty(); }
    // Makes the statement ready to run again with new values.
    void reset();

    // Columns of the current row, numbered from 0.
    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;

private:
    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    std::vector<QByteArray> m_texts;
    QString m_error;
};
