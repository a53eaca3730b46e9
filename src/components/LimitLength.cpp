/*
 * Connects to the notify signal of a property named at run time and cuts its text when it grows
 * too long. Setting the target or the property name renews the connection; each change of the text
 * then runs check(), which queues trim() if needed.
 */
#include "components/LimitLength.h"

#include "components/TextLength.h"

#include <QMetaProperty>

LimitLength::LimitLength(QObject *parent)
    : QObject(parent)
{
}

void LimitLength::setTarget(QObject *target)
{
    if (target == m_target)
        return;
    m_target = target;
    watch();
    emit targetChanged();
}

void LimitLength::setPropertyName(const QString &property)
{
    if (property == m_property)
        return;
    m_property = property;
    watch();
    emit propertyChanged();
}

void LimitLength::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    // The connection does not depend on the limit, so only the present text is checked again.
    emit limitChanged();
    check();
}

void LimitLength::watch()
{
    // Without this the former target or property would go on triggering checks.
    disconnect(m_connection);
    if (!m_target)
        return;
    const QMetaObject *meta = m_target->metaObject();
    const QMetaProperty text = meta->property(meta->indexOfProperty(m_property.toUtf8().constData()));
    if (!text.isValid() || !text.hasNotifySignal())
        return;
    // The signal is known only by its meta-method, so the slot must be one too; that is why
    // check() is declared a slot.
    m_connection = connect(m_target, text.notifySignal(), this,
                           staticMetaObject.method(staticMetaObject.indexOfSlot("check()")));
    // The text may be too long already, before it ever changes.
    check();
}

void LimitLength::check()
{
    // A negative limit turns the check off; 0 allows no text at all.
    if (!m_target || m_limit < 0)
        return;
    // Queued, so that the handlers of the current change finish before the text is written again.
    // It also lets a limit set right after the target count: trim() reads the limit when it runs.
    if (characterCount(m_target->property(m_property.toUtf8().constData()).toString()) > m_limit)
        QMetaObject::invokeMethod(this, &LimitLength::trim, Qt::QueuedConnection);
}

void LimitLength::trim()
{
    // The target may have been destroyed while the call was queued.
    if (!m_target)
        return;
    const QByteArray name = m_property.toUtf8();
    const QString text = m_target->property(name.constData()).toString();
    // The text is measured afresh, as an earlier queued call may have cut it. Writing it signals a
    // change and runs check() again, which then finds nothing to cut.
    if (characterCount(text) > m_limit)
        m_target->setProperty(name.constData(), firstCharacters(text, m_limit));
}
