#include "engine/SoundLoader.h"

#include "platform/audio/AudioFile.h"

#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// The whole file in one buffer. A failed read still gives the buffer, with
// the frames read before the failure.
std::shared_ptr<AudioPCMBuffer> decodeWholeFile(const QString &path)
{
    const auto file = AudioFile::open(path);
    if (!file)
        return nullptr;
    const qint64 capacity = file->length();
    if (capacity < 0 || capacity > qint64(std::numeric_limits<quint32>::max()))
        return nullptr;
    auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(capacity));
    if (!buffer)
        return nullptr;
    file->read(*buffer);
    return buffer;
}

} // namespace

SoundLoader::SoundLoader(Completion completion, QObject *parent)
    : QObject(parent)
    , m_completion(std::move(completion))
{
    // Half the cores: a saved mix decodes its sounds side by side while the
    // window keeps a core to draw its frames on.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
}

SoundLoader::~SoundLoader()
{
    for (const auto &cancelled : std::as_const(m_running))
        cancelled->store(true);
    m_pool.clear();
    // Their hand-backs are posted to this object and go with it.
    m_pool.waitForDone();
}

SoundLoader::Ticket SoundLoader::load(const QString &path)
{
    const Ticket ticket = ++m_lastTicket;
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_running.insert(ticket, cancelled);
    m_pool.start([this, ticket, path, cancelled] {
        if (cancelled->load())
            return;
        std::shared_ptr<AudioPCMBuffer> buffer = decodeWholeFile(path);
        QMetaObject::invokeMethod(
            this, [this, ticket, buffer = std::move(buffer)]() mutable { finish(ticket, std::move(buffer)); },
            Qt::QueuedConnection);
    });
    return ticket;
}

void SoundLoader::cancel(Ticket ticket)
{
    if (const auto cancelled = m_running.take(ticket))
        cancelled->store(true);
}

void SoundLoader::finish(Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer)
{
    if (!m_running.remove(ticket))
        return;
    m_completion(ticket, std::move(buffer));
}
