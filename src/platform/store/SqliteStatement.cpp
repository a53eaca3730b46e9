/*
 * Takes one prepared statement through its cycle of binding, stepping, reading columns and
 * resetting. A failed prepare leaves a null statement and an error text, and step then returns
 * false at once, so callers ask isValid and failed to tell a failure from the end of the rows.
 * Reset does not clear the error text, so a statement that failed once keeps reporting it.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *connection, const QString &sql)
    : m_connection(connection)
{
    const QByteArray utf8 = sql.toUtf8();
    if (!connection
        || sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_error = connection ? QString::fromUtf8(sqlite3_errmsg(connection)) : QStringLiteral("The store is not open.");
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

QString SqliteStatement::errorText() const
{
    return m_error;
}

void SqliteStatement::bindNull(int parameter)
{
    sqlite3_bind_null(m_statement, parameter);
}

void SqliteStatement::bindInteger(int parameter, qint64 value)
{
    sqlite3_bind_int64(m_statement, parameter, value);
}

void SqliteStatement::bindDouble(int parameter, double value)
{
    sqlite3_bind_double(m_statement, parameter, value);
}

void SqliteStatement::bindText(int parameter, QByteArray utf8)
{
    // SQLITE_STATIC makes SQLite read these bytes in place, so they must outlive the step. Growing
    // the vector moves the QByteArray objects but not the heap bytes they point to, so pointers
    // bound earlier stay good.
    m_texts.push_back(std::move(utf8));
    const QByteArray &kept = m_texts.back();
    sqlite3_bind_text(m_statement, parameter, kept.constData(), int(kept.size()), SQLITE_STATIC);
}

bool SqliteStatement::step()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_connection));
    return false;
}

void SqliteStatement::reset()
{
    // The bindings are cleared before the kept texts, so no parameter is left pointing at freed
    // bytes. A parameter not bound again counts as NULL.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_texts.clear();
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // The text call must come first: it converts the column to UTF-8, and the byte count asked for
    // afterwards is that of the converted text.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

QByteArray SqliteStatement::bytes(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArray(data, sqlite3_column_bytes(m_statement, column));
}
