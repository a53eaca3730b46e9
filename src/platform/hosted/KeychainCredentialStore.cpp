/*
 * Runs each keychain access as an asynchronous job that reports through its finished signal and
 * then deletes itself. The jobs of read and write share one availability flag: a failure clears
 * it, nothing sets it again, and write and remove then return without starting a job.
 */
#include "platform/hosted/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

KeychainCredentialStore::KeychainCredentialStore(const QString &service, const QString &key)
    : m_service(service)
    , m_key(key)
{
}

void KeychainCredentialStore::read(std::function<void(std::optional<QByteArray>)> done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_key);
    // The lambda holds its own copy of the shared flag and no pointer to the store, so it can
    // still run after the store is gone.
    QObject::connect(job, &QKeychain::Job::finished,
                     [available = m_isKeychainAvailable, done = std::move(done)](QKeychain::Job *finished) {
                         auto *reader = static_cast<QKeychain::ReadPasswordJob *>(finished);
                         if (reader->error() == QKeychain::NoError) {
                             done(reader->binaryData());
                             return;
                         }
                         // A missing entry is the normal state before the first write, so it
                         // leaves the keychain marked as available. The caller gets no value
                         // either way.
                         if (reader->error() != QKeychain::EntryNotFound)
                             *available = false;
                         done(std::nullopt);
                     });
    job->start();
}

void KeychainCredentialStore::write(const QByteArray &secret)
{
    if (!*m_isKeychainAvailable)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_key);
    job->setBinaryData(secret);
    QObject::connect(job, &QKeychain::Job::finished, [available = m_isKeychainAvailable](QKeychain::Job *finished) {
        if (finished->error() != QKeychain::NoError)
            *available = false;
    });
    job->start();
}

void KeychainCredentialStore::remove()
{
    if (!*m_isKeychainAvailable)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_key);
    job->start();
}
