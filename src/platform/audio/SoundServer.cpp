/*
 * Runs one connection to the sound server on a PulseAudio mainloop thread and keeps a list of its
 * sinks. Server events trigger a fresh listing; when it is complete, clients are told on the audio
 * thread and a filtered snapshot is published for other threads. Connection state and the client
 * list belong to the mainloop lock, while the snapshot has its own mutex, so its readers never
 * wait for the audio thread. A lost connection empties the list and arms a timer that connects
 * again.
 */
#include "platform/audio/SoundServer.h"

#include "platform/audio/AudioThreadPriority.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <unistd.h>

namespace {

// How long the connection waits before it asks a missing server again.
constexpr pa_usec_t reconnectDelay = 500 * PA_USEC_PER_MSEC;

// The sink a server loads while it has no output (module-always-sink), so
// that streams have somewhere to go: nothing plays through it.
bool isPlaceholder(const QByteArray &sinkName)
{
    return sinkName == "auto_null";
}

} // namespace

// Built on the first call, which reads the application name, so that name must be set before then.
// The thread making this call is also the one the object belongs to and where changed is emitted.
SoundServer &SoundServer::shared()
{
    static SoundServer server;
    return server;
}

SoundServer::SoundServer()
    : m_applicationName(QCoreApplication::applicationName().toUtf8())
{
    m_mainloop = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(m_mainloop, "audio render");
    pa_threaded_mainloop_start(m_mainloop);
    // The audio thread names its kernel thread id from inside.
    struct ThreadId
    {
        pa_threaded_mainloop *mainloop;
        pid_t id = 0;
    } thread{m_mainloop};
    {
        Lock lock(*this);
        // Queues the function to run once on the mainloop's own thread, because gettid names
        // whichever thread calls it.
        pa_mainloop_api_once(
            api(),
            [](pa_mainloop_api *, void *asked) {
                auto *thread = static_cast<ThreadId *>(asked);
                thread->id = gettid();
                pa_threaded_mainloop_signal(thread->mainloop, 0);
            },
            &thread);
        // Waiting releases the lock so the audio thread can run the function. The loop checks the
        // id again after each wake-up, and it also keeps the local struct alive until the function
        // has written to it.
        while (thread.id == 0)
            pa_threaded_mainloop_wait(m_mainloop);
    }
    AudioThreadPriority::raise(thread.id);
    Lock lock(*this);
    connectToServer();
}

SoundServer::~SoundServer()
{
    {
        Lock lock(*this);
        if (m_reconnect)
            api()->time_free(m_reconnect);
        m_reconnect = nullptr;
        if (pa_context *context = m_context) {
            m_context = nullptr;
            // The callbacks are removed before the disconnect, which would otherwise report the
            // terminated state and start connectionEnded on an object being destroyed.
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    }
    // Stopping joins the audio thread, which needs the lock to finish, so the lock's scope has to
    // end first.
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

SoundServer::Lock::Lock(SoundServer &server)
    : m_server(server)
{
    pa_threaded_mainloop_lock(m_server.m_mainloop);
}

SoundServer::Lock::~Lock()
{
    pa_threaded_mainloop_unlock(m_server.m_mainloop);
}

pa_mainloop_api *SoundServer::api() const
{
    return pa_threaded_mainloop_get_api(m_mainloop);
}

pa_context *SoundServer::readyContext() const
{
    return m_isReady ? m_context : nullptr;
}

bool SoundServer::canPlay() const
{
    // A lone auto_null sink gives false although m_sinks holds one entry; a real sink beside it
    // gives true.
    return m_isReady && std::any_of(m_sinks.begin(), m_sinks.end(), [](const AudioOutputDevice &sink) {
               return !isPlaceholder(sink.id);
           });
}

void SoundServer::addClient(Client *client)
{
    m_clients.push_back(client);
}

void SoundServer::removeClient(Client *client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}

void SoundServer::connectToServer()
{
    pa_context *context = pa_context_new(api(), m_applicationName.constData());
    m_context = context;
    pa_context_set_state_callback(context, &SoundServer::contextStateChanged, this);
    pa_context_set_subscribe_callback(context, &SoundServer::serverEvent, this);
    // A server the session does not run is not started from here: a sound
    // server the user ended stays ended.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        connectionEnded(context);
}

void SoundServer::contextStateChanged(pa_context *context, void *self)
{
    auto *server = static_cast<SoundServer *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        server->m_isReady = true;
        // Subscribing comes before the first listing, so a change that happens in between still
        // causes another listing.
        pa_operation_unref(pa_context_subscribe(
            context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
            nullptr));
        server->listOutputs();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        server->connectionEnded(context);
        break;
    default:
        break;
    }
}

// The server went, refused or was never there: its streams end with the
// connection, and a new connection is tried after a pause.
void SoundServer::connectionEnded(pa_context *context)
{
    // A failed connect can arrive twice, through the state callback and through the return value
    // in connectToServer. The first call sets m_context to null, so the second returns here and
    // the reference is dropped only once.
    if (context != m_context)
        return;
    m_context = nullptr;
    m_isReady = false;
    // No server counts as an answer too: the outputs are known to be none.
    m_hasListed = true;
    m_sinks.clear();
    // Drops a half-received listing, which would otherwise be mixed into the next connection's
    // sinks.
    m_listing.clear();
    m_defaultSink.clear();
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    // The library holds its own reference while it reports the state.
    pa_context_unref(context);
    if (!m_reconnect) {
        const timeval due = dueIn(reconnectDelay);
        m_reconnect = api()->time_new(api(), &due, &SoundServer::reconnectDue, this);
    }
    tellClients();
    publish();
}

timeval SoundServer::dueIn(pa_usec_t delay)
{
    timeval due;
    // pa_gettimeofday fills due and returns its address, and the delay is then added in place.
    pa_timeval_add(pa_gettimeofday(&due), delay);
    return due;
}

void SoundServer::reconnectDue(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *server = static_cast<SoundServer *>(self);
    api->time_free(event);
    // Cleared before connecting, because a connect that fails at once reaches connectionEnded,
    // which arms a new timer only while this is null.
    server->m_reconnect = nullptr;
    server->connectToServer();
}

void SoundServer::serverEvent(pa_context *context, pa_subscription_event_type_t event, unsigned, void *self)
{
    // The mask strips the kind of event, so a sink that appears, changes or goes leads to the same
    // full listing.
    const int facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        auto *server = static_cast<SoundServer *>(self);
        if (context == server->m_context)
            server->listOutputs();
    }
}

void SoundServer::listOutputs()
{
    // Replies come in the order of the requests: the default's name arrives
    // before the list that is published with it.
    pa_operation_unref(pa_context_get_server_info(m_context, &SoundServer::serverInfoListed, this));
    pa_operation_unref(pa_context_get_sink_info_list(m_context, &SoundServer::sinkListed, this));
}

void SoundServer::serverInfoListed(pa_context *, const pa_server_info *info, void *self)
{
    if (info)
        static_cast<SoundServer *>(self)->m_defaultSink = info->default_sink_name ? info->default_sink_name : "";
}

void SoundServer::sinkListed(pa_context *, const pa_sink_info *info, int isLast, void *self)
{
    auto *server = static_cast<SoundServer *>(self);
    // Called once per sink, then once more to mark the end. Entries gather in m_listing, so
    // m_sinks stays a complete list until the end mark replaces it.
    if (info && !isLast) {
        const QByteArray name(info->name);
        server->m_listing.push_back({name, QString::fromUtf8(info->description ? info->description : info->name),
                                     name == server->m_defaultSink});
        return;
    }
    server->m_sinks = std::move(server->m_listing);
    server->m_listing.clear();
    server->m_hasListed = true;
    // Clients come before the snapshot, and both see the new m_sinks.
    server->tellClients();
    server->publish();
}

void SoundServer::tellClients()
{
    // A client may go while it is told.
    const std::vector<Client *> clients = m_clients;
    for (Client *client : clients) {
        // Looks in the live list, not the copy: a client removed by an earlier one's reaction may
        // already be destroyed.
        if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end())
            client->serverChanged();
    }
}

void SoundServer::publish()
{
    Snapshot snapshot;
    snapshot.hasAnswered = m_hasListed;
    for (const AudioOutputDevice &sink : m_sinks) {
        // Placeholders are left out here but stay in m_sinks. With auto_null as the only sink and
        // the default, the snapshot has no outputs and an empty default id.
        if (!isPlaceholder(sink.id))
            snapshot.outputs.append(sink);
    }
    if (!isPlaceholder(m_defaultSink))
        snapshot.defaultId = m_defaultSink;
    {
        QMutexLocker locker(&m_snapshotMutex);
        // An event that alters nothing visible ends here, without a signal.
        if (snapshot == m_snapshot)
            return;
        m_snapshot = std::move(snapshot);
    }
    // Queued, so listeners run later in this object's thread, with neither the snapshot mutex nor
    // the audio thread's lock held by this call.
    QMetaObject::invokeMethod(this, &SoundServer::changed, Qt::QueuedConnection);
}

bool SoundServer::hasAnswered() const
{
    QMutexLocker locker(&m_snapshotMutex);
    return m_snapshot.hasAnswered;
}

bool SoundServer::isOutputAvailable() const
{
    QMutexLocker locker(&m_snapshotMutex);
    return !m_snapshot.outputs.isEmpty();
}

QList<AudioOutputDevice> SoundServer::outputs() const
{
    QMutexLocker locker(&m_snapshotMutex);
    // Returns a copy made under the mutex, which stays valid when a later publish replaces the
    // snapshot.
    return m_snapshot.outputs;
}

QByteArray SoundServer::defaultOutputId() const
{
    QMutexLocker locker(&m_snapshotMutex);
    return m_snapshot.defaultId;
}
