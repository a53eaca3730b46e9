#include "ScreenEnvironment.h"

ScreenEnvironment::ScreenEnvironment(QObject *parent)
    : QObject(parent)
    , m_fixture(std::make_unique<EngineFixture>())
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
