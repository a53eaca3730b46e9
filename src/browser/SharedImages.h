#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>

#include <functional>

// Images drawn once and shared by every item that draws the same thing
// (QImage shares its pixels), by a key that names all a drawing depends on.
// Painting may run on a render thread, one per window, hence the lock; the
// bound keeps odd keys from piling up.
template<typename Key>
class SharedImages
{
public:
    explicit SharedImages(qsizetype maximumCount)
        : m_maximumCount(maximumCount)
    {
    }

    QImage image(const Key &key, const std::function<QImage()> &draw)
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_images.constFind(key);
        if (found != m_images.constEnd())
            return *found;
        if (m_images.size() >= m_maximumCount)
            m_images.clear();
        return m_images.insert(key, draw()).value();
    }

private:
    QMutex m_mutex;
    QHash<Key, QImage> m_images;
    qsizetype m_maximumCount;
};
