/*
 * Turns QML engine warnings into test failures. WarningSetup stands between the Qt Quick Test
 * runner and the caller's setup object, so that each new engine is hooked up before that object
 * sees it. A warning inside a test function fails that function through the test log; one outside
 * has no function to fail, so it is collected and makes the exit status a failure at the end.
 */
#include "QmlWarningFailures.h"

#include "platform/console/ApplicationIdentity.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>
#include <QtQuickTest>
#include <QtTest>

#include <cstdio>

namespace {

QStringList &warningsOutsideTests()
{
    static QStringList warnings;
    return warnings;
}

// Names the application as the app does, then runs the runner's own set-up,
// and hands each file's engine to failTestsOnQmlWarnings before the set-up
// sees it.
class WarningSetup : public QObject
{
    Q_OBJECT

public:
    explicit WarningSetup(QObject *setup)
        : m_setup(setup)
    {
    }

public slots:
    void applicationAvailable()
    {
        setApplicationIdentity();
        invoke("applicationAvailable()");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        failTestsOnQmlWarnings(*engine);
        // A slot the setup lacks is skipped, as invokeMethod would otherwise print a warning of
        // its own.
        if (m_setup && m_setup->metaObject()->indexOfSlot("qmlEngineAvailable(QQmlEngine*)") >= 0)
            QMetaObject::invokeMethod(m_setup, "qmlEngineAvailable", Q_ARG(QQmlEngine *, engine));
    }
    void cleanupTestCase() { invoke("cleanupTestCase()"); }

private:
    void invoke(const char *signature)
    {
        if (!m_setup || m_setup->metaObject()->indexOfSlot(signature) < 0)
            return;
        // invokeMethod wants the bare name, so the last two characters go: "cleanupTestCase()"
        // becomes "cleanupTestCase".
        const QByteArray name = QByteArray(signature).chopped(2);
        QMetaObject::invokeMethod(m_setup, name.constData());
    }

    QObject *m_setup;
};

} // namespace

void failTestsOnQmlWarnings(QQmlEngine &engine)
{
    // The engine would print each warning itself; printed here instead, it
    // reaches the test log's ignore list and fail list in one go.
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors) {
            const QByteArray text = error.toString().toUtf8();
            // The failure rule has to be registered before the message is printed below, since it
            // applies to later messages.
            if (QTest::currentTestFunction())
                QTest::failOnWarning(text.constData());
            else
                warningsOutsideTests().append(error.toString());
            const QByteArray file = error.url().toString().toUtf8();
            QMessageLogger(file.constData(), error.line(), nullptr, "qml").warning("%s", text.constData());
        }
    });
}

int runQuickTests(int argc, char **argv, const char *name, QObject *setup)
{
    WarningSetup warningSetup(setup);
    const int status = quick_test_main_with_setup(argc, argv, name, nullptr, &warningSetup);
    const QStringList &outside = warningsOutsideTests();
    for (const QString &warning : outside)
        std::fprintf(stderr, "FAIL!  : a QML warning outside a test function: %s\n", qPrintable(warning));
    // A failing status from the runner is kept as it is; otherwise a collected warning gives 1, so
    // 0 means neither happened.
    return status != 0 ? status : (outside.isEmpty() ? 0 : 1);
}

#include "QmlWarningFailures.moc"
