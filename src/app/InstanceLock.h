#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// One app runs per data root: two processes on one root would hand out the
// same record ids and overwrite each other's rows and settings. The app takes
// a lock file in Library/ at launch; a later launch on the same root asks the
// running app, over the session bus, to bring its window forward, and ends.
//
// The running app answers at a bus name of its own data root, so apps on
// different roots never meet.
class InstanceLock : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.lunavendrel.Lunavendrel.Instance")

public:
    static constexpr const char *objectPath = "/org/lunavendrel/Lunavendrel";

    enum class Outcome {
        Locked, // this process runs the data root
        Activated, // another app runs it and came forward: end with status 0
        InUse, // another app runs it and could not be reached: end with status 1
        Refused, // the lock cannot be taken (a link, an unwritable folder): end with status 1
    };

    // The lock file of the current data root.
    static QString lockFile();

    // The bus name of the app that runs the data root.
    static QString serviceName(const QString &dataRoot);

    explicit InstanceLock(QObject *parent = nullptr);
    ~InstanceLock() override;

    // Takes the lock of the current data root; a lock whose process is gone
    // is free at once. When a running app holds it, waits a few seconds for
    // that app to answer on the session bus (it answers from its first frame
    // on) and asks it to come forward. Touches no file of a root another app
    // runs. Sets the error for InUse and Refused.
    Outcome acquire(QString *error);

    // Gives the lock up and removes its file (also done when the lock goes);
    // for exits that skip destructors.
    void release();

    // Answers later launches at the data root's bus name: each runs activate.
    bool publish(const QDBusConnection &bus, std::function<void()> activate);

public slots:
    Q_SCRIPTABLE void Activate();

private:
    int m_lockFile = -1;
    QByteArray m_lockPath;
    std::function<void()> m_activate;
};
