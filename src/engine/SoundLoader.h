#pragma once

#include "platform/audio/AudioPCMBuffer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

// Decodes the audio files of sounds that join the mix, each whole, on threads
// of its own and several at once, and hands every buffer back on the thread
// that made the loader through a queued call: a tap never waits for a decode.
// A cancelled load is not handed back (one that has not begun never runs).
// The loader's end waits for the decodes in flight, tens of milliseconds each,
// and drops what they bring.
class SoundLoader : public QObject
{
    Q_OBJECT

public:
    using Ticket = quint64;
    // The decoded buffer, or none when the file cannot be opened, its frame
    // count does not fit a buffer or the memory cannot be had.
    using Completion = std::function<void(Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer)>;

    explicit SoundLoader(Completion completion, QObject *parent = nullptr);
    ~SoundLoader() override;

    // Starts decoding the file; the completion later gets the same ticket.
    Ticket load(const QString &path);
    void cancel(Ticket ticket);

private:
    void finish(Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer, const QString &error);

    Completion m_completion;
    // Loads that have not been handed back, with the flag that skips a
    // cancelled one not yet begun.
    QHash<Ticket, std::shared_ptr<std::atomic_bool>> m_running;
    Ticket m_lastTicket = 0;
    QThreadPool m_pool;
};
