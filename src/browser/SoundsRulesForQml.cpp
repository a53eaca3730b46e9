/*
 * Turns the type's text from QML into the enum that the rule takes.
 */
#include "browser/SoundsRulesForQml.h"

#include "browser/SoundsRules.h"
#include "library/RawValue.h"
#include "library/SoundType.h"

QString SoundsRulesForQml::maximumSoundsSelectedText(const QString &soundType) const
{
    return SoundsRules::maximumSoundsSelectedText(fromRawValue<SoundType>(soundType).value_or(SoundType::sound));
}
