#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

// A service of a state object: the one its view environment holds now, so a
// view makes the object with nothing handed to it, until the object is given
// one of its own (a test's), which it keeps. `changed` runs after each change
// of the service in use.
//   m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
//                   &EngineEnvironment::mixerEngineChanged, [this] { emit mixerEngineChanged(); });
//   void setMixerEngine(MixerEngine *engine) { m_engine.set(engine); }
template<typename Service>
class EnvironmentService
{
public:
    EnvironmentService() = default;
    EnvironmentService(const EnvironmentService &) = delete;
    EnvironmentService &operator=(const EnvironmentService &) = delete;
    ~EnvironmentService() { QObject::disconnect(m_following); }

    Service *get() const { return m_service; }
    operator Service *() const { return m_service; }
    Service *operator->() const { return m_service; }

    template<typename Environment>
    void follow(QObject *owner, Environment *environment, Service *(Environment::*read)() const,
                void (Environment::*environmentChanged)(), std::function<void()> changed)
    {
        m_changed = std::move(changed);
        assign((environment->*read)());
        m_following = QObject::connect(environment, environmentChanged, owner,
                                       [this, environment, read] { assign((environment->*read)()); });
    }

    // The object's own service from now on; the environment's changes no
    // longer reach it.
    void set(Service *service)
    {
        QObject::disconnect(m_following);
        assign(service);
    }

private:
    void assign(Service *service)
    {
        if (m_service == service)
            return;
        m_service = service;
        if (m_changed)
            m_changed();
    }

    QPointer<Service> m_service;
    std::function<void()> m_changed;
    QMetaObject::Connection m_following;
};
