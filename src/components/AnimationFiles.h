#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The animation files of the app package, by name without extension.
class AnimationFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The file's address, or an empty one when the package has no such file.
    Q_INVOKABLE QUrl url(const QString &filename) const;
};
