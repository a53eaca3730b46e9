#pragma once

#include <QObject>

// The phase of the app's window scene, read from the application state that
// the windowing system reports.
class ScenePhase : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Active, Inactive, Background };
    Q_ENUM(Phase)

    // Follows the running QGuiApplication, if there is one.
    explicit ScenePhase(QObject *parent = nullptr);

    Phase phase() const;

    // Takes an application state of the windowing system.
    void applyApplicationState(Qt::ApplicationState state);

signals:
    void phaseChanged(ScenePhase::Phase phase);

private:
    Phase m_phase = Phase::Inactive;
};
