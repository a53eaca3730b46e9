#pragma once

#include <QMutex>

#include <utility>

// A value that any thread may read and replace: process-wide settings such as
// the data root, read by workers while the main thread may move them.
template<class T>
class Guarded
{
public:
    T get() const
    {
        QMutexLocker locker(&m_mutex);
        return m_value;
    }

    // Replaces the value and returns the previous one.
    T exchange(T value)
    {
        QMutexLocker locker(&m_mutex);
        return std::exchange(m_value, std::move(value));
    }

private:
    mutable QMutex m_mutex;
    T m_value{};
};
