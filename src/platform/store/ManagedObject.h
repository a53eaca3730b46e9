#pragma once

#include "platform/store/EntityDescription.h"

#include <QMetaMethod>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ObjectContext;

// One record of an entity, as one context sees it. Records are made only by
// their context (insert or fetch), are owned by it (never by QML's collector)
// and are touched only on its queue. A record whose delete was saved (or an
// unsaved insert that was deleted) becomes invalid: its reads give the
// defaults, its writes are refused, and the context lets it go once the views
// have dropped it. A context hands out one object per record, so
// two records are the same record exactly when they are the same object.
//
// Subclasses declare a signal "<attribute>Changed()" per attribute, the notify
// signal of the attribute's property and of every property computed from it;
// it is emitted whenever the attribute's value changes.
class ManagedObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record is made by its context.")
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

public:
    const EntityDescription &entity() const { return *m_entity; }
    QString entityName() const { return m_entity->name; }

    // The context that made the object; none once it is invalid.
    ObjectContext *context() const { return m_context; }

    // Identifies the record in its store; the same in every context.
    qint64 objectID() const { return m_id; }

    // Inserted into its context and not yet saved.
    bool isInserted() const { return m_state == State::Inserted; }
    // Changed in its context and not yet saved.
    bool isUpdated() const { return m_state == State::Updated; }
    // Deleted in its context and not yet saved.
    bool isDeleted() const { return m_state == State::Deleted; }
    // Still a record of its context: false once its delete was saved, or at
    // once when an unsaved insert is deleted.
    bool isValid() const { return m_state != State::Gone; }

    // The attribute's value; an invalid QVariant when it is unset.
    QVariant primitiveValue(int attribute) const { return m_values.at(attribute); }
    QVariant primitiveValue(QStringView attributeName) const;

    // Sets the attribute's value (an invalid or null QVariant unsets an
    // optional attribute and resets a flag or number to its default). A value
    // of the wrong type is refused with a warning. Returns whether it was taken.
    bool setPrimitiveValue(int attribute, const QVariant &value);
    bool setPrimitiveValue(QStringView attributeName, const QVariant &value);

signals:
    void isValidChanged();

protected:
    explicit ManagedObject(const EntityDescription &entity);

    template<class T>
    std::optional<T> optionalValue(int attribute) const
    {
        const QVariant &value = m_values.at(attribute);
        if (!value.isValid())
            return std::nullopt;
        return value.value<T>();
    }

    template<class T>
    void setOptionalValue(int attribute, const std::optional<T> &value)
    {
        setPrimitiveValue(attribute, value ? QVariant::fromValue(*value) : QVariant());
    }

    // The same for a value written from QML, where a list or an object
    // arrives as a script value.
    void setPropertyValue(int attribute, const QVariant &value);

private:
    friend class ObjectContext;

    enum class State { Clean, Inserted, Updated, Deleted, Gone };

    void notifyAttributeChanged(int attribute);
    void becomeGone();

    const EntityDescription *m_entity;
    ObjectContext *m_context = nullptr;
    qint64 m_id = 0;
    State m_state = State::Clean;
    QList<QVariant> m_values;
    quint64 m_changedAttributes = 0; // since the last save, one bit per attribute
    const QList<QMetaMethod> *m_attributeSignals = nullptr;
};

// The accessors of one attribute of a record class: a typed getter and setter
// for C++ (std::optional for attributes that may be unset) and a QVariant pair
// for the attribute's QML property (undefined when unset). The class declares
// the Q_PROPERTY and the "<name>Changed()" signal itself.
#define LV_OPTIONAL_ATTRIBUTE(Type, name, setter, index) \
    std::optional<Type> name() const \
    { \
        return optionalValue<Type>(index); \
    } \
    void setter(const std::optional<Type> &value) \
    { \
        setOptionalValue<Type>(index, value); \
    } \
    QVariant name##Property() const \
    { \
        return primitiveValue(index); \
    } \
    void setter##Property(const QVariant &value) \
    { \
        setPropertyValue(index, value); \
    }

#define LV_VALUE_ATTRIBUTE(Type, name, setter, index) \
    Type name() const \
    { \
        return primitiveValue(index).value<Type>(); \
    } \
    void setter(Type value) \
    { \
        setPrimitiveValue(index, QVariant::fromValue(value)); \
    }
