#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// Changes of every store that SettingsStore::standard() made, whichever data
// root it belongs to: views follow the standard store through it while tests
// move the data root.
class StandardSettingsChanges : public QObject
{
    Q_OBJECT

signals:
    void valueChanged(const QString &key);
};

// The user-defaults store: typed values under text keys, kept in one JSON file.
// Every write holds in memory at once and goes to the disk whole, in order,
// off the calling thread (queueWholeFileWrite), so a change never waits for
// the disk; the app's exit waits for the writes under way, and a kill leaves
// the file as one of the writes left it. Safe to use from any thread;
// valueChanged is emitted on the thread that set the value.
//
// Stored types are those of JSON: flags, whole numbers, floats, texts, lists
// and dictionaries. A file that exists but cannot be read is left untouched:
// the store then starts empty and keeps its writes in memory only.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);

    // The store of the current data root's settings file, made on first use.
    static SettingsStore &standard();
    static StandardSettingsChanges &standardChanges();

    QString filePath() const;

    // Whether writes reach the disk (false after an unreadable file was found).
    bool isPersistent() const;

    bool contains(const QString &key) const;

    // The stored value, or an invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;

    // Stores a flag, number, text, list or dictionary. An invalid QVariant
    // removes the key.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed reads by the rules of StoredValueRules.
    std::optional<bool> flag(const QString &key) const;
    std::optional<double> float64(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<QString> text(const QString &key) const;

signals:
    void valueChanged(const QString &key);

private:
    void load();
    void writeToDisk(const QVariantMap &values) const;

    const QString m_filePath;
    mutable QMutex m_mutex;
    QVariantMap m_values;
    bool m_isPersistent = true;
};
