/*
 * Hosts the browser's QML tests and gives them, under the context name environment, a C++ object
 * that builds their surroundings. Setup resets it once the application exists and hands it to the
 * QML engine; a test then calls reset(), adds sounds and settings, and reads back what the screen
 * did. The two object properties change with each reset and announce it through resetDone.
 */
#include "engine/MixerEngine.h"
#include "library/DataController.h"
#include "library/Sound.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/Haptics.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/ObjectContext.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

#include "QmlPlugins.h"

// What a browser screen test runs on: a scratch store, an engine over the
// offline output, recorded haptics and the settings of the run's data root.
// `reset` gives each test a fresh store, engine and settings.
class BrowserEnvironment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *managedObjectContext READ managedObjectContext NOTIFY resetDone)
    Q_PROPERTY(QObject *mixerEngine READ mixerEngine NOTIFY resetDone)

public:
    // Null until the first reset().
    QObject *managedObjectContext() const { return m_controller ? m_controller->container()->viewContext() : nullptr; }
    QObject *mixerEngine() const { return m_engine.get(); }

    Q_INVOKABLE void reset()
    {
        // The engine and the store go before m_root is replaced, because that assignment deletes
        // the old directory.
        m_engine.reset();
        m_controller.reset();
        m_recorder.reset();
        m_root = std::make_unique<QTemporaryDir>();
        DataLocations::setRoot(m_root->path());
        // Cleared so that a layout or update time set by one test does not reach the next.
        SettingsStore::standard().remove(QStringLiteral("preferredSoundsLayout"));
        SettingsStore::standard().remove(QStringLiteral("lastSoundsUpdateDate"));
        m_controller = std::make_unique<DataController>();
        MixerEngine::Dependencies dependencies;
        dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
        // A tick an hour apart does not fire during a test.
        dependencies.tickInterval = std::chrono::hours(1);
        m_engine = std::make_unique<MixerEngine>(std::move(dependencies));
        m_recorder = std::make_unique<HapticsRecorder>();
        // Sent only when all parts exist, so bindings that read the properties again get the new
        // objects.
        emit resetDone();
    }

    // A catalogue entry; `created` in seconds since 1970, negative for none.
    Q_INVOKABLE QObject *addSound(const QString &name, const QStringList &categories, const QStringList &tags,
                                  double created, bool isFavorite)
    {
        // Needs an earlier reset(), since the controller is used without a check.
        Sound *sound = m_controller->container()->viewContext()->insertNew<Sound>();
        // The counter runs on across resets, so an id is not used twice in a run.
        sound->setId(QStringLiteral("sound-%1").arg(++m_soundCount));
        sound->setName(name);
        sound->setCategories(categories);
        sound->setTags(tags);
        // Zero is a real date, the start of 1970; 1.5 becomes 1500 ms.
        if (created >= 0)
            sound->setCreationDate(QDateTime::fromMSecsSinceEpoch(qint64(created * 1000), Qt::UTC));
        sound->setIsFavorite(isFavorite);
        return sound;
    }

    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value) { SettingsStore::standard().setValue(key, value); }
    // Counts since the last reset(), which starts a new recorder.
    Q_INVOKABLE int lightImpacts() const
    {
        return m_recorder ? int(m_recorder->feedback().count(Haptics::Feedback::ImpactLight)) : 0;
    }

signals:
    void resetDone();

private:
    // Members are destroyed in reverse order, so the directory outlives the store and engine.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DataController> m_controller;
    std::unique_ptr<MixerEngine> m_engine;
    std::unique_ptr<HapticsRecorder> m_recorder;
    int m_soundCount = 0;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Set before the reset, so the resources can be found while the engine is built.
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
        m_environment.reset();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty("environment", &m_environment);
    }
    void cleanupTestCase() { DataLocations::setRoot({}); }

private:
    BrowserEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(browser, Setup)
#include "tst_browser_qml.moc"
