/*
 * Runs the settings QML tests on a SettingsStore whose files lie in a temporary directory. Setup
 * moves the data root there before the QML engine exists, then hands the tests a probe named
 * store, through which they read and change keys without going through the QML code under test.
 */
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

#include "QmlWarningFailures.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <thread>

Q_IMPORT_QML_PLUGIN(Lunavendrel_SettingsPlugin)

// The store as other writers see it, for the QML tests.
class StoreProbe : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setRaw(const QString &key, const QVariant &value)
    {
        SettingsStore::standard().setValue(key, value);
    }
    Q_INVOKABLE QVariant raw(const QString &key) const { return SettingsStore::standard().value(key); }
    Q_INVOKABLE bool contains(const QString &key) const { return SettingsStore::standard().contains(key); }
    Q_INVOKABLE void remove(const QString &key) { SettingsStore::standard().remove(key); }

    // As the catalogue sync writes it: from its own thread.
    Q_INVOKABLE void syncFinishedAt(double seconds)
    {
        // The join ends the write before the call returns, so the value is set when the QML test
        // goes on.
        std::thread([seconds] { UserDefaults::lastSoundsUpdateDate.set(seconds); }).join();
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { DataLocations::setRoot(m_root.path()); }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->rootContext()->setContextProperty("store", &m_store); }

private:
    QTemporaryDir m_root;
    StoreProbe m_store;
};

int main(int argc, char **argv)
{
    // Has to outlive the run: it owns the temporary directory and the probe that the engine's
    // context points to.
    Setup setup;
    return runQuickTests(argc, argv, "settings", &setup);
}
#include "tst_settings_qml.moc"
