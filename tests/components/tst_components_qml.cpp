#include "components/EscapeKey.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/Haptics.h"
#include "platform/files/DataLocations.h"

#include "QmlWarningFailures.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

#include "QmlPlugins.h"

// The haptics given while a test runs, for the QML tests to read.
class HapticsProbe : public QObject
{
    Q_OBJECT

public:
    // Recorders nest, so the previous one goes before the next is made.
    Q_INVOKABLE void start()
    {
        m_recorder.reset();
        m_recorder = std::make_unique<HapticsRecorder>();
    }
    Q_INVOKABLE int lightImpacts() const
    {
        return m_recorder ? int(m_recorder->feedback().count(Haptics::Feedback::ImpactLight)) : 0;
    }
    Q_INVOKABLE int total() const { return m_recorder ? int(m_recorder->feedback().size()) : 0; }

private:
    std::unique_ptr<HapticsRecorder> m_recorder;
};

// Every run has its own data root, so settings written by a test stay there.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        DataLocations::setRoot(m_root.path());
        EscapeKey::instance();
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->rootContext()->setContextProperty("haptics", &m_haptics); }

private:
    QTemporaryDir m_root;
    HapticsProbe m_haptics;
};

int main(int argc, char **argv)
{
    Setup setup;
    return runQuickTests(argc, argv, "components", &setup);
}
#include "tst_components_qml.moc"
