#include "ScreenEnvironment.h"

ScreenEnvironment::ScreenEnvironment(QObject *parent)
    : QObject(parent)
    , m_fixture(std::make_unique<EngineFixture>())
    , m_engine(m_fixture->makeEngine())
{
}

ScreenEnvironment::~ScreenEnvironment() = default;

ObjectContext *ScreenEnvironment::managedObjectContext() const
{
    return m_fixture->context();
}

QString ScreenEnvironment::dataRoot() const
{
    return m_fixture->dataRoot();
}

Sound *ScreenEnvironment::addSound(const QString &id, const QString &type)
{
    return m_fixture->addSound(id, type, m_addedSounds++);
}

QVariantList ScreenEnvironment::analyticsEvents() const
{
    QVariantList events;
    for (const AnalyticsRecorder::Event &event : m_analytics.events()) {
        events.append(QVariantMap{
            {QStringLiteral("name"), event.name},
            {QStringLiteral("properties"), event.properties ? QVariant(*event.properties) : QVariant()},
        });
    }
    return events;
}

SleepTimer *ScreenEnvironment::addTimer(const QString &name, int minutesAgo, const QString &type)
{
    auto *timer = m_fixture->context()->insertNew<SleepTimer>();
    timer->setId(QStringLiteral("timer-%1").arg(++m_addedTimers));
    if (!name.isEmpty())
        timer->setName(name);
    timer->setTimerType(type);
    timer->setDurationInSeconds(600);
    timer->setFadeOutDurationInSeconds(60);
    timer->setCreationDate(QDateTime(QDate(2024, 5, 1), QTime(21, 0), Qt::UTC).addSecs(-60 * minutesAgo));
    return timer;
}
