/*
 * Describes the Sound entity to the store and derives display and file values from its attributes.
 * The description names each attribute with its type and carries the factory that makes an empty
 * record; the constructor hands that same description to the base class. The safe readers replace
 * unset attributes with defaults, and the URL readers resolve the stored relative paths through
 * SoundFiles.
 */
#include "library/Sound.h"

#include "library/SoundFiles.h"

const EntityDescription &Sound::entityDescription()
{
    // Built once, on the first call, and shared by every later one. The attributes stand in the
    // same order as Sound::Attribute: "name" is at index 3 and Name has the value 3. The factory
    // may call the private constructor because it is written inside a member function.
    static const EntityDescription entity{
        QStringLiteral("Sound"),
        {
            {QStringLiteral("creationDate"), AttributeType::Date},
            {QStringLiteral("localAudioFilePath"), AttributeType::Text},
            {QStringLiteral("localIconFilePath"), AttributeType::Text},
            {QStringLiteral("name"), AttributeType::Text},
            {QStringLiteral("categories"), AttributeType::TextList},
            {QStringLiteral("tags"), AttributeType::TextList},
            {QStringLiteral("type"), AttributeType::Text},
            {QStringLiteral("id"), AttributeType::Text},
            {QStringLiteral("isFavorite"), AttributeType::Boolean},
            {QStringLiteral("lastModifiedDate"), AttributeType::Date},
        },
        [](const EntityDescription &) -> ManagedObject * { return new Sound; },
    };
    return entity;
}

FetchRequest Sound::fetchRequest()
{
    return FetchRequest{entityDescription().name, {}};
}

Sound::Sound()
    : ManagedObject(entityDescription())
{
}

QString Sound::safeName() const
{
    // Only an unset name is replaced; a name stored as empty text comes back empty.
    return name().value_or(QStringLiteral("\u263D"));
}

QString Sound::safeID() const
{
    return id().value_or(QString());
}

QStringList Sound::safeCategories() const
{
    return categories().value_or(QStringList());
}

QStringList Sound::safeTags() const
{
    return tags().value_or(QStringList());
}

double Sound::creationDateInSeconds() const
{
    const std::optional<QDateTime> date = creationDate();
    // Milliseconds become fractional seconds: 1500 gives 1.5. The 0.0 for an unset date equals the
    // epoch itself, so callers can't tell the two apart.
    return date ? double(date->toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

SoundType Sound::soundType() const
{
    // Two fallbacks in turn: an unset type becomes empty text, which is no raw value, and text
    // without a matching case becomes `sound`.
    return fromRawValue<SoundType>(type().value_or(QString())).value_or(SoundType::sound);
}

QUrl Sound::localIconFileURL() const
{
    // fromLocalFile takes the text as a path, so a "#" or "%" in it stays part of the file name
    // instead of being read as URL syntax.
    return QUrl::fromLocalFile(SoundFiles::fullPath(localIconFilePath().value_or(QString())));
}

QUrl Sound::localAudioFileURL() const
{
    return QUrl::fromLocalFile(SoundFiles::fullPath(localAudioFilePath().value_or(QString())));
}
