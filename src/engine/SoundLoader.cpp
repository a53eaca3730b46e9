#include "engine/SoundLoader.h"

#include "platform/audio/AudioFile.h"
#include "platform/console/Console.h"

#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// The whole file in one buffer; none, with the error's description, for a
// file that does not open or does not decode cleanly: what a damaged file
// decodes to may be noise at full scale.
std::shared_ptr<AudioPCMBuffer> decodeWholeFile(const QString &path, QString *error)
{
    const auto file = AudioFile::open(path, error);
    if (!file)
        return nullptr;
    const qint64 capacity = file->length();
    if (capacity < 0 || capacity > qint64(std::numeric_limits<quint32>::max()))
        return nullptr;
    auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(capacity));
    if (!buffer || !file->read(*buffer, error))
        return nullptr;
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
        QString error;
        std::shared_ptr<AudioPCMBuffer> buffer = decodeWholeFile(path, &error);
        QMetaObject::invokeMethod(
            this,
            [this, ticket, buffer = std::move(buffer), error]() mutable { finish(ticket, std::move(buffer), error); },
            Qt::QueuedConnection);
    });
    return ticket;
}

void SoundLoader::cancel(Ticket ticket)
{
    if (const auto cancelled = m_running.take(ticket))
        cancelled->store(true);
}

void SoundLoader::finish(Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer, const QString &error)
{
    if (!m_running.remove(ticket))
        return;
    // The console names the file that failed, on the main thread.
    if (!buffer && !error.isEmpty())
        Console::printError(error);
    m_completion(ticket, std::move(buffer));
}
