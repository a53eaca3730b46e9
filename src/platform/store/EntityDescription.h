#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class ManagedObject;

// The value types a record attribute can hold. Text, dates, text lists and
// dictionaries may be unset; flags and numbers always have a value.
enum class AttributeType {
    Text, // QString
    Date, // QDateTime, kept to the millisecond
    TextList, // QStringList; unset and empty are different
    Dictionary, // QVariantMap of text keys; unset and empty are different
    Boolean, // bool, false by default
    Float, // float (32-bit), 0 by default
    Double, // double, 0 by default
};

struct AttributeDescription
{
    QString name;
    AttributeType type;

    bool isOptional() const;

    // The value of a new record: unset for optional attributes, else false or 0.
    QVariant defaultValue() const;

    // The value converted to this attribute's type. An invalid or null value
    // gives the default; a value that cannot be converted gives no value.
    std::optional<QVariant> normalized(const QVariant &value) const;
};

// One entity of a data model: its name, its attributes in declared order and
// the record class that holds its records.
struct EntityDescription
{
    QString name;
    QList<AttributeDescription> attributes;
    std::function<ManagedObject *(const EntityDescription &)> makeObject;

    // The attribute's position, or -1.
    int attributeIndex(QStringView attributeName) const;
};

// A data model: its entities and the schema migrations of its store, where
// migrations[i] takes a store from schema version i to i + 1. Every statement
// of a migration is one element of its list.
struct ManagedObjectModel
{
    QString name;
    QList<const EntityDescription *> entities;
    QList<QStringList> migrations;

    const EntityDescription *entity(QStringView entityName) const;
    int schemaVersion() const { return int(migrations.size()); }
};
