/*
 * Maps Qt's application state to three phases and signals only when the phase changes. The
 * constructor takes the current state without a signal, then follows the application through
 * applyApplicationState. Without a QGuiApplication the phase stays Inactive until that method is
 * called directly.
 */
#include "platform/device/ScenePhase.h"

#include <QGuiApplication>

namespace {

ScenePhase::Phase phaseOf(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return ScenePhase::Phase::Active;
    case Qt::ApplicationInactive:
        return ScenePhase::Phase::Inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        break;
    }
    return ScenePhase::Phase::Background;
}

} // namespace

ScenePhase::ScenePhase(QObject *parent)
    : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_phase = phaseOf(QGuiApplication::applicationState());
        connect(application, &QGuiApplication::applicationStateChanged, this, &ScenePhase::applyApplicationState);
    }
}

ScenePhase::Phase ScenePhase::phase() const
{
    return m_phase;
}

void ScenePhase::applyApplicationState(Qt::ApplicationState state)
{
    const Phase phase = phaseOf(state);
    // Hidden and Suspended are both Background, so a move between them emits nothing.
    if (phase == m_phase)
        return;
    // Stored before the signal, so a slot that calls phase() reads the new value.
    m_phase = phase;
    emit phaseChanged(phase);
}
