/*
 * Keeps the category, options and active flag that the rest of the app reads, and announces real
 * changes through signals. A stored failure description makes the matching setter return before it
 * touches any state, so a refused call emits nothing.
 */
#include "platform/audio/AudioSession.h"

AudioSession &AudioSession::sharedInstance()
{
    static AudioSession session;
    return session;
}

bool AudioSession::setCategory(Category category, CategoryOptions options, QString *error)
{
    // A non-empty description is itself the failure switch, and error must then point to a string.
    if (!m_categoryFailure.isEmpty()) {
        *error = m_categoryFailure;
        return false;
    }
    const bool changed = category != m_category || options != m_options;
    m_category = category;
    m_options = options;
    if (changed)
        emit categoryChanged();
    return true;
}

bool AudioSession::setActive(bool active, QString *error)
{
    if (!m_activationFailure.isEmpty()) {
        *error = m_activationFailure;
        return false;
    }
    if (active != m_isActive) {
        m_isActive = active;
        emit activeChanged();
    }
    return true;
}

AudioSession::Category AudioSession::category() const
{
    return m_category;
}

AudioSession::CategoryOptions AudioSession::categoryOptions() const
{
    return m_options;
}

bool AudioSession::isActive() const
{
    return m_isActive;
}

bool AudioSession::mixesWithOthers() const
{
    return m_options.testFlag(MixWithOthers);
}

void AudioSession::audioDidStart()
{
    // Checks the options alone, not whether the session is active.
    if (!mixesWithOthers())
        emit interruptingOtherAudio();
}

void AudioSession::setCategoryFailure(const QString &description)
{
    m_categoryFailure = description;
}

void AudioSession::setActivationFailure(const QString &description)
{
    m_activationFailure = description;
}

void AudioSession::reset()
{
    // The failures go first, since a pending one would make the setters below return early and
    // leave the old state.
    m_categoryFailure.clear();
    m_activationFailure.clear();
    QString ignored;
    setCategory(Category::SoloAmbient, {}, &ignored);
    setActive(false, &ignored);
}
