/*
 * Defines the record and model that the store tests work on: a single entity, the accessors for
 * its attributes and the SQL that creates its table. The attribute names in entityDescription()
 * match the column names in model(), so a change to one needs the same change in the other. Both
 * descriptions are function-local statics, built on first use and then shared.
 */
#pragma once

#include "platform/store/ManagedObject.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

// A record of the test model with one attribute of every type.
class Note : public ManagedObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant title READ titleProperty WRITE setTitleProperty NOTIFY titleChanged)

public:
    // Listed in the same order as the attributes in entityDescription(); keep the two in step.
    enum Attribute { Title, Date, Labels, Weights, Pinned, Volume, Duration };

    static const EntityDescription &entityDescription();
    static const ManagedObjectModel &model();

    LV_OPTIONAL_ATTRIBUTE(QString, title, setTitle, Title)
    LV_OPTIONAL_ATTRIBUTE(QDateTime, date, setDate, Date)
    LV_OPTIONAL_ATTRIBUTE(QStringList, labels, setLabels, Labels)
    LV_OPTIONAL_ATTRIBUTE(QVariantMap, weights, setWeights, Weights)
    LV_VALUE_ATTRIBUTE(bool, pinned, setPinned, Pinned)
    LV_VALUE_ATTRIBUTE(float, volume, setVolume, Volume)
    LV_VALUE_ATTRIBUTE(double, duration, setDuration, Duration)

signals:
    void titleChanged();

private:
    // Private, so outside code cannot construct a record directly; the factory lambda in
    // entityDescription() can, as it is written inside a member.
    Note()
        : ManagedObject(entityDescription())
    {
    }
};

inline const EntityDescription &Note::entityDescription()
{
    static const EntityDescription entity{
        QStringLiteral("Note"),
        {
            {QStringLiteral("title"), AttributeType::Text},
            {QStringLiteral("date"), AttributeType::Date},
            {QStringLiteral("labels"), AttributeType::TextList},
            {QStringLiteral("weights"), AttributeType::Dictionary},
            {QStringLiteral("pinned"), AttributeType::Boolean},
            {QStringLiteral("volume"), AttributeType::Float},
            {QStringLiteral("duration"), AttributeType::Double},
        },
        [](const EntityDescription &) -> ManagedObject * { return new Note; },
    };
    return entity;
}

inline const ManagedObjectModel &Note::model()
{
    // One migration makes this schema version 1. Optional attributes have nullable columns, so
    // unset stays distinct from empty, while value attributes are NOT NULL and default to 0.
    static const ManagedObjectModel model{
        QStringLiteral("NotesModel"),
        {&entityDescription()},
        {{QStringLiteral(R"(CREATE TABLE "Note" (pk INTEGER PRIMARY KEY, "title" TEXT, "date" INTEGER,
                "labels" TEXT, "weights" TEXT, "pinned" INTEGER NOT NULL DEFAULT 0,
                "volume" REAL NOT NULL DEFAULT 0, "duration" REAL NOT NULL DEFAULT 0))")}},
    };
    return model;
}
