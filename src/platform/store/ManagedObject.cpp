/*
 * Keeps a record's attribute values in one list, indexed like its entity's attributes, and leads
 * typed, named and QML writes to the indexed setPrimitiveValue. There a value is normalized,
 * compared with the current one, stored, reported to the context and only then announced through
 * the attribute's change signal. The owning context ends a record with becomeGone, which puts the
 * defaults back and makes later writes fail.
 */
#include "platform/store/ManagedObject.h"

#include "platform/LogCategories.h"
#include "platform/store/ObjectContext.h"

#include <QHash>
#include <QJSValue>
#include <QMetaMethod>
#include <QMutex>

namespace {

// The "<attribute>Changed()" signal of each attribute, per record class.
const QList<QMetaMethod> &attributeSignals(const QMetaObject *metaObject, const EntityDescription &entity)
{
    // The lock is needed because records of contexts on different queues share this one cache.
    static QMutex mutex;
    static QHash<const QMetaObject *, QList<QMetaMethod>> cache;
    QMutexLocker locker(&mutex);
    auto found = cache.find(metaObject);
    if (found == cache.end()) {
        QList<QMetaMethod> methods;
        for (const AttributeDescription &attribute : entity.attributes) {
            // An attribute "name" is looked up as "nameChanged()", so a signal that takes
            // parameters is not found.
            const QByteArray signature = attribute.name.toUtf8() + "Changed()";
            const int index = metaObject->indexOfSignal(signature.constData());
            // A missing signal leaves an invalid method in its place, so that positions in the
            // list stay equal to attribute indexes.
            methods.append(index < 0 ? QMetaMethod() : metaObject->method(index));
        }
        found = cache.insert(metaObject, methods);
    }
    return *found;
}

} // namespace

ManagedObject::ManagedObject(const EntityDescription &entity)
    : m_entity(&entity)
{
    m_values.reserve(entity.attributes.size());
    for (const AttributeDescription &attribute : entity.attributes)
        m_values.append(attribute.defaultValue());
}

QVariant ManagedObject::primitiveValue(QStringView attributeName) const
{
    // An unknown name reads like an unset attribute: both give an invalid QVariant.
    const int attribute = m_entity->attributeIndex(attributeName);
    return attribute < 0 ? QVariant() : m_values.at(attribute);
}

bool ManagedObject::setPrimitiveValue(QStringView attributeName, const QVariant &value)
{
    const int attribute = m_entity->attributeIndex(attributeName);
    if (attribute < 0) {
        qCWarning(lcStore, "%s has no attribute %s", qPrintable(m_entity->name), qPrintable(attributeName.toString()));
        return false;
    }
    return setPrimitiveValue(attribute, value);
}

bool ManagedObject::setPrimitiveValue(int attribute, const QVariant &value)
{
    const AttributeDescription &description = m_entity->attributes.at(attribute);
    // Only a Gone record refuses writes; one whose delete is still unsaved takes them.
    if (m_state == State::Gone) {
        qCWarning(lcStore, "%s.%s cannot be set: the record was deleted", qPrintable(m_entity->name),
                  qPrintable(description.name));
        return false;
    }
    const std::optional<QVariant> normalized = description.normalized(value);
    if (!normalized) {
        qCWarning(lcStore, "%s.%s cannot hold a value of type %s", qPrintable(m_entity->name),
                  qPrintable(description.name), value.typeName());
        return false;
    }
    QVariant &current = m_values[attribute];
    // Writing the value already held counts as success, but marks nothing as changed and emits
    // nothing. Validity is compared as well, so that unset and set stay distinct.
    if (current.isValid() == normalized->isValid() && current == *normalized)
        return true;
    current = *normalized;
    // The context hears first, so handlers of the signal below find the record already listed as
    // changed.
    if (m_context)
        m_context->objectDidChange(this, attribute);
    notifyAttributeChanged(attribute);
    return true;
}

void ManagedObject::setPropertyValue(int attribute, const QVariant &value)
{
    // Script values are unwrapped first, so that normalization sees a plain list or map.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        setPrimitiveValue(attribute, value.value<QJSValue>().toVariant());
    else
        setPrimitiveValue(attribute, value);
}

void ManagedObject::notifyAttributeChanged(int attribute)
{
    if (!m_attributeSignals)
        m_attributeSignals = &attributeSignals(metaObject(), *m_entity);
    const QMetaMethod &method = m_attributeSignals->at(attribute);
    // The connection check spares the dynamic call when nobody listens; a direct call runs the
    // handlers before the setter returns.
    if (method.isValid() && isSignalConnected(method))
        method.invoke(this, Qt::DirectConnection);
}

void ManagedObject::becomeGone()
{
    // A view may still hold the record for a moment: it reads the defaults
    // and no longer reaches the context, which may end before it.
    m_state = State::Gone;
    m_context = nullptr;
    for (qsizetype attribute = 0; attribute < m_values.size(); ++attribute) {
        QVariant defaultValue = m_entity->attributes.at(attribute).defaultValue();
        // Attributes already at their default are skipped, so no signal goes out for a value that
        // stays the same.
        if (m_values[attribute] == defaultValue && m_values[attribute].isValid() == defaultValue.isValid())
            continue;
        m_values[attribute] = std::move(defaultValue);
        notifyAttributeChanged(int(attribute));
    }
    // Sent last, when all attributes read as their defaults.
    emit isValidChanged();
}
