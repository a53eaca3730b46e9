#pragma once

#include "platform/audio/AudioOutputDevices.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <pulse/def.h>
#include <pulse/sample.h>

#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_sink_info;
struct pa_server_info;

// The process's connection to the desktop's sound server (PulseAudio, or a
// server that speaks its protocol), kept on a thread of its own, the audio
// thread, on which the outputs render. The desktop does not stand still: the
// server may go and come back, outputs appear and go. The connection follows
// the server's own events and, while no server answers, tries again twice a
// second.
//
// The state of the connection and the server's outputs are published to the
// main thread (changed). Outputs that play through the connection use it on
// the audio thread, or under its lock.
class SoundServer : public QObject
{
    Q_OBJECT

public:
    // The connection of this process, made on first use, on the main thread.
    static SoundServer &shared();
    ~SoundServer() override;

    // Whether the server has answered (listed its outputs) or was found
    // missing, at least once; until then nothing is known of its outputs.
    bool hasAnswered() const;
    // Whether anything can be heard: the server answers and offers at least
    // one output that is not the placeholder a server shows when it has none.
    bool isOutputAvailable() const;
    // The outputs now, in the server's order, placeholders left out.
    QList<AudioOutputDevice> outputs() const;
    // The id of the server's default output; empty when there is none.
    QByteArray defaultOutputId() const;

    // The audio thread's lock: held by every callback on that thread, taken
    // by any other thread before it touches the connection or a stream.
    class Lock
    {
    public:
        explicit Lock(SoundServer &server);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        SoundServer &m_server;
    };

    // Told on the audio thread, with the lock held, whenever the connection
    // or the server's outputs changed.
    class Client
    {
    public:
        virtual void serverChanged() = 0;

    protected:
        ~Client() = default;
    };
    // Under the lock.
    void addClient(Client *client);
    void removeClient(Client *client);

    // Under the lock: the connection while it is ready for streams, else none.
    pa_context *readyContext() const;
    pa_mainloop_api *api() const;
    // The moment `delay` from now, for a timer of the loop (`api()->time_new`).
    // The loop turns it into one of its monotonic clock at once, so a change
    // of the wall clock later does not move it.
    static timeval dueIn(pa_usec_t delay);
    // Under the lock: whether an output can take a stream now, and the name of
    // the default one.
    bool canPlay() const;
    const QByteArray &defaultSinkName() const { return m_defaultSink; }

signals:
    // The outputs, the default or whether anything can be heard changed.
    void changed();

private:
    SoundServer();

    void connectToServer();
    void connectionEnded(pa_context *context);
    void listOutputs();
    void publish();
    void tellClients();

    static void contextStateChanged(pa_context *context, void *self);
    static void serverEvent(pa_context *context, pa_subscription_event_type_t event, unsigned index, void *self);
    static void serverInfoListed(pa_context *context, const pa_server_info *info, void *self);
    static void sinkListed(pa_context *context, const pa_sink_info *info, int isLast, void *self);
    static void reconnectDue(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self);

    // The audio thread's state, under the lock.
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_reconnect = nullptr;
    QByteArray m_applicationName;
    bool m_isReady = false;
    bool m_hasListed = false;
    QByteArray m_defaultSink;
    std::vector<AudioOutputDevice> m_sinks;
    std::vector<AudioOutputDevice> m_listing;
    std::vector<Client *> m_clients;

    // What the main thread reads.
    struct Snapshot
    {
        bool hasAnswered = false;
        QList<AudioOutputDevice> outputs;
        QByteArray defaultId;

        bool operator==(const Snapshot &) const = default;
    };
    mutable QMutex m_snapshotMutex;
    Snapshot m_snapshot;
};
