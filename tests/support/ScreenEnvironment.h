#pragma once

#include "EngineFixture.h"

#include "components/MixpanelManager.h"
#include "engine/MixerEngine.h"
#include "library/SleepTimer.h"
#include "library/Sound.h"
#include "platform/device/Haptics.h"
#include "platform/store/ObjectContext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The surroundings of a screen under a Qt Quick test: a scratch data root
// with its own store. One at a time per process (the data root is the
// process's). In a test file:
//   import Lunavendrel.Testing
//   ScreenEnvironment { id: environment }
//   ... environment.managedObjectContext, environment.addSound("rain", "sound")
// Its engine renders offline and never ticks on its own; analytics events and
// haptics are recorded, not sent.
class ScreenEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectContext *managedObjectContext READ managedObjectContext CONSTANT)
    Q_PROPERTY(QString dataRoot READ dataRoot CONSTANT)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine CONSTANT)

public:
    explicit ScreenEnvironment(QObject *parent = nullptr);
    ~ScreenEnvironment() override;

    ObjectContext *managedObjectContext() const;
    QString dataRoot() const;
    MixerEngine *mixerEngine() const { return m_engine.get(); }

    // An unsaved sound of the type's raw value, named like its id, with an
    // audio file of its own under the Library directory.
    Q_INVOKABLE Sound *addSound(const QString &id, const QString &type = QStringLiteral("sound"));

    // An unsaved countdown timer of ten minutes with the name (none when
    // empty), created `minutesAgo` before 2024-05-01 21:00 UTC.
    Q_INVOKABLE SleepTimer *addTimer(const QString &name, int minutesAgo, const QString &type = QStringLiteral("Countdown"));

    // The analytics events sent so far, each as {"name", "properties"}.
    Q_INVOKABLE QVariantList analyticsEvents() const;
    // The number of haptic feedbacks given so far.
    Q_INVOKABLE int hapticCount() const { return int(m_haptics.feedback().size()); }

private:
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<MixerEngine> m_engine;
    AnalyticsRecorder m_analytics;
    HapticsRecorder m_haptics;
    int m_addedSounds = 0;
    int m_addedTimers = 0;
};
