#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// Changes of every store that SettingsStore::standard() made, whichever data
// root it belongs to: views follow the standard store through it while tests
// move the data root.
class StandardSettingsChanges : public QObject
{
    Q_OBJECT

signals:
    void valueChanged(const QString &key);
    void writeFailed(const QString &description);
};

// The user-defaults store: typed values under text keys, kept in one JSON file.
// Every write holds in memory at once and goes to the disk whole, in order,
// off the calling thread (queueWholeFileWrite), so a change never waits for
// the disk; the app's exit waits for the writes under way, and a kill leaves
// the file as one of the writes left it. A write that fails (a full disk)
// leaves the file as it was; the writer hands the failure back to the store's
// thread, which says so with writeFailed, and the values held in memory are
// written with the next write, or by writeUnwrittenValues. Safe to use from
// any thread; valueChanged is emitted on the thread that set the value.
//
// Stored types are those of JSON: flags, whole numbers, floats, texts, lists
// and dictionaries. A file that exists but cannot be read is left untouched:
// the store then starts empty and keeps its writes in memory only.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    ~SettingsStore() override;

    // The store of the current data root's settings file, made on first use.
    static SettingsStore &standard();
    static StandardSettingsChanges &standardChanges();

    QString filePath() const;

    // Whether writes reach the disk (false after an unreadable file was found).
    bool isPersistent() const;
    // Whether a failed write left the file behind the values in memory.
    bool hasUnwrittenValues() const;
    // Writes the values again when a write failed since the last that did
    // not; the app's exit runs it. On the store's thread it first waits for
    // the writes under way, so a failure among them is known.
    void writeUnwrittenValues();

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
    // A write did not reach the disk: the error's description.
    void writeFailed(const QString &description);

private:
    void load();
    // Under the lock: queues the values in memory as the file's content.
    void writeToDisk();
    // On the store's thread: how the latest queued write ended.
    void takeWriteResult(const std::optional<QString> &error);

    // What the writer thread reaches the store through; the store's end
    // clears it, so a write that ends later is dropped.
    struct Link
    {
        QMutex mutex;
        SettingsStore *store = nullptr;
    };

    const QString m_filePath;
    mutable QMutex m_mutex;
    QVariantMap m_values;
    bool m_isPersistent = true;
    bool m_hasUnwrittenValues = false;
    const std::shared_ptr<Link> m_link = std::make_shared<Link>();
};
