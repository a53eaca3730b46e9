#pragma once

#include <QObject>
#include <QQmlEngine>

// The Sounds screen's rules that QML calls (SoundsRules).
class SoundsRulesForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundsRules)
    QML_SINGLETON

public:
    using QObject::QObject;
    // The maximum-sounds alert's text for a type's raw value; any other text reads as "sound".
    Q_INVOKABLE QString maximumSoundsSelectedText(const QString &soundType) const;
};
