/*
 * Exposes one catalogue sound to C++ as typed accessors and to QML as properties. The raw
 * attributes are writable and, apart from the favourite flag, may be unset. Beside them stand
 * read-only derived values with defaults filled in, such as the safe lists, the date in seconds,
 * the type as an enumeration and the file URLs. These are computed from the attributes on request,
 * and each names its source attribute's signal as its own, so no separate notification exists for
 * them.
 */
#pragma once

#include "library/SoundType.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObject.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

// One entry of the sound catalogue (entity "Sound").
class Sound : public ManagedObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record is made by its context.")
    Q_PROPERTY(QVariant creationDate READ creationDateProperty WRITE setCreationDateProperty NOTIFY creationDateChanged)
    Q_PROPERTY(QVariant localAudioFilePath READ localAudioFilePathProperty WRITE setLocalAudioFilePathProperty NOTIFY
                   localAudioFilePathChanged)
    Q_PROPERTY(QVariant localIconFilePath READ localIconFilePathProperty WRITE setLocalIconFilePathProperty NOTIFY
                   localIconFilePathChanged)
    Q_PROPERTY(QVariant name READ nameProperty WRITE setNameProperty NOTIFY nameChanged)
    Q_PROPERTY(QVariant categories READ categoriesProperty WRITE setCategoriesProperty NOTIFY categoriesChanged)
    Q_PROPERTY(QVariant tags READ tagsProperty WRITE setTagsProperty NOTIFY tagsChanged)
    Q_PROPERTY(QVariant type READ typeProperty WRITE setTypeProperty NOTIFY typeChanged)
    Q_PROPERTY(QVariant id READ idProperty WRITE setIdProperty NOTIFY idChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite WRITE setIsFavorite NOTIFY isFavoriteChanged)
    Q_PROPERTY(QVariant lastModifiedDate READ lastModifiedDateProperty WRITE setLastModifiedDateProperty NOTIFY
                   lastModifiedDateChanged)
    Q_PROPERTY(QString safeName READ safeName NOTIFY nameChanged)
    Q_PROPERTY(QString safeID READ safeID NOTIFY idChanged)
    Q_PROPERTY(QStringList safeCategories READ safeCategories NOTIFY categoriesChanged)
    Q_PROPERTY(QStringList safeTags READ safeTags NOTIFY tagsChanged)
    Q_PROPERTY(double creationDateInSeconds READ creationDateInSeconds NOTIFY creationDateChanged)
    Q_PROPERTY(QUrl localIconFileURL READ localIconFileURL NOTIFY localIconFilePathChanged)
    Q_PROPERTY(QUrl localAudioFileURL READ localAudioFileURL NOTIFY localAudioFilePathChanged)
    Q_PROPERTY(SoundTypeForQml::Case soundType READ soundTypeCase NOTIFY typeChanged)

public:
    // Keys for the attribute macros, in the same order as the attribute list in
    // entityDescription(). An attribute added to one list belongs at the same place in the other.
    enum Attribute {
        CreationDate,
        LocalAudioFilePath,
        LocalIconFilePath,
        Name,
        Categories,
        Tags,
        Type,
        ID,
        IsFavorite,
        LastModifiedDate,
    };

    // Returns a reference to one description shared by all sounds, which also supplies the entity
    // name used by fetchRequest().
    static const EntityDescription &entityDescription();
    // Every sound, in the store's own order.
    static FetchRequest fetchRequest();

    // Each line gives the value type, getter, setter and key of one attribute. All but isFavorite
    // return an optional, so C++ callers must handle the unset case or use the derived readers
    // below.
    LV_OPTIONAL_ATTRIBUTE(QDateTime, creationDate, setCreationDate, CreationDate)
    LV_OPTIONAL_ATTRIBUTE(QString, localAudioFilePath, setLocalAudioFilePath, LocalAudioFilePath)
    LV_OPTIONAL_ATTRIBUTE(QString, localIconFilePath, setLocalIconFilePath, LocalIconFilePath)
    LV_OPTIONAL_ATTRIBUTE(QString, name, setName, Name)
    LV_OPTIONAL_ATTRIBUTE(QStringList, categories, setCategories, Categories)
    LV_OPTIONAL_ATTRIBUTE(QStringList, tags, setTags, Tags)
    LV_OPTIONAL_ATTRIBUTE(QString, type, setType, Type)
    LV_OPTIONAL_ATTRIBUTE(QString, id, setId, ID)
    LV_VALUE_ATTRIBUTE(bool, isFavorite, setIsFavorite, IsFavorite)
    LV_OPTIONAL_ATTRIBUTE(QDateTime, lastModifiedDate, setLastModifiedDate, LastModifiedDate)

    // The name, or "☽" when unset.
    QString safeName() const;
    // The id, or the empty text.
    QString safeID() const;
    // Unset reads as an empty list, so a caller can loop without a check but can't tell unset from
    // empty. Writing goes through `categories`, as this property has no setter.
    QStringList safeCategories() const;
    // Follows safeCategories(): an unset list reads as an empty one.
    QStringList safeTags() const;
    // Seconds since 1970 UTC, or 0 when unset.
    double creationDateInSeconds() const;
    // The type read as a SoundType; anything but an exact raw value is `sound`.
    SoundType soundType() const;
    // A cast is enough because each QML case takes its integer from the SoundType case: "music"
    // reads as SoundType::music and becomes SoundTypeForQml::Music.
    SoundTypeForQml::Case soundTypeCase() const { return SoundTypeForQml::Case(soundType()); }

    // File URLs of the icon and audio files: the Library directory with the
    // stored relative path appended (the Library directory itself when unset),
    // recomputed at each call.
    QUrl localIconFileURL() const;
    // Its property is announced by localAudioFilePathChanged alone, so a binding is not told when
    // a file appears at an unchanged path.
    QUrl localAudioFileURL() const;

signals:
    // Also announces creationDateInSeconds.
    void creationDateChanged();
    // Also announces localAudioFileURL, as the next signal does for localIconFileURL.
    void localAudioFilePathChanged();
    void localIconFilePathChanged();
    // Also announces safeName; in the same way the signals for categories, tags and id cover
    // safeCategories, safeTags and safeID.
    void nameChanged();
    void categoriesChanged();
    void tagsChanged();
    // Also announces soundType, which is read from the same text.
    void typeChanged();
    void idChanged();
    void isFavoriteChanged();
    void lastModifiedDateChanged();

private:
    // Private: records are made by the factory inside entityDescription(), which as member code
    // has access.
    Sound();
};
