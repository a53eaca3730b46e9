/*
 * Keeps the secret in memory and answers reads from the event loop, with the value held when
 * read() was called.
 */
#include "platform/hosted/CredentialStore.h"

#include <QTimer>

void MemoryCredentialStore::read(std::function<void(std::optional<QByteArray>)> done)
{
    QTimer::singleShot(0, [done = std::move(done), secret = m_secret] { done(secret); });
}

void MemoryCredentialStore::write(const QByteArray &secret)
{
    m_secret = secret;
}

void MemoryCredentialStore::remove()
{
    m_secret.reset();
}
