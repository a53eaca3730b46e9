#pragma once

#include "library/SoundType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One row of the built-in catalogue.
struct SoundData
{
    QString id; // upper-case UUID; also the base name of the row's package files
    QString name;
    SoundType type = SoundType::sound;
    QStringList categories; // one to three; the first is the main category
    QStringList tags; // empty, or "popular"
    double creationDate = 0; // seconds since 1970
    QDateTime lastModifiedDate;

    // Rows are the same row when id and name agree.
    friend bool operator==(const SoundData &a, const SoundData &b) { return a.id == b.id && a.name == b.name; }
};
