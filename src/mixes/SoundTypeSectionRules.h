#pragma once

#include "library/Sound.h"
#include "library/SoundType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What each of the mixer sheet's three sections says and does: its title, the
// most sounds of its type, the catalogue filter of its Add pill, and its texts.
class SoundTypeSectionRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QString title(SoundType type);
    static int limit(SoundType type);
    static QString addFilter(SoundType type);
    // "3/10": the selected sounds of the type over its limit.
    static QString countText(int count, SoundType type);
    // "Add Music".
    static QString addPillText(SoundType type);

    Q_INVOKABLE QString title(SoundTypeForQml::Case type) const { return title(SoundType(type)); }
    Q_INVOKABLE QString addFilter(SoundTypeForQml::Case type) const { return addFilter(SoundType(type)); }
    Q_INVOKABLE QString countText(int count, SoundTypeForQml::Case type) const
    {
        return countText(count, SoundType(type));
    }
    Q_INVOKABLE QString addPillText(SoundTypeForQml::Case type) const { return addPillText(SoundType(type)); }
    // The selected sounds of one type from the engine's count per raw value
    // (an absent entry counts 0).
    Q_INVOKABLE int count(const QVariantMap &soundTypeCount, SoundTypeForQml::Case type) const;
    // The sounds of the type's section among the selected ones
    // (`MixerEngine.selectedSounds`), in the selection's order.
    Q_INVOKABLE QList<Sound *> sounds(const QList<QObject *> &selectedSounds, SoundTypeForQml::Case type) const;

    // What an empty section says.
    Q_INVOKABLE QString emptyText() const;
    // A row's texts: the name and the first category, capitalised word by
    // word; a sound without categories shows an empty second line.
    Q_INVOKABLE QString shownName(const Sound *sound) const;
    Q_INVOKABLE QString firstCategory(const Sound *sound) const;
};
