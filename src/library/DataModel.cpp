/*
 * Ties the three entity descriptions to the SQL that creates their tables. The model is one
 * constant object, built at the first call and shared by later ones, so both calls in
 * DataController's constructor see the same one.
 */
#include "library/DataModel.h"

#include "library/Mix.h"
#include "library/SleepTimer.h"
#include "library/Sound.h"

const ManagedObjectModel &lunavendrelDataModel()
{
    // The model is given the addresses of the descriptions, so these must outlive it. The last
    // member is a list of schemas, each a list of statements; its one entry makes a table per
    // entity. Flags and durations are NOT NULL DEFAULT 0, so unlike dates and texts they have no
    // unset state.
    static const ManagedObjectModel model{
        QStringLiteral("LunavendrelDataModel"),
        {&Sound::entityDescription(), &Mix::entityDescription(), &SleepTimer::entityDescription()},
        {
            // Schema 1. Dates are INTEGER milliseconds since 1970 UTC, lists and
            // dictionaries JSON TEXT, NULL an unset attribute.
            {
                QStringLiteral(R"(CREATE TABLE "Sound" (
                    pk INTEGER PRIMARY KEY,
                    "creationDate" INTEGER,
                    "localAudioFilePath" TEXT,
                    "localIconFilePath" TEXT,
                    "name" TEXT,
                    "categories" TEXT,
                    "tags" TEXT,
                    "type" TEXT,
                    "id" TEXT,
                    "isFavorite" INTEGER NOT NULL DEFAULT 0,
                    "lastModifiedDate" INTEGER))"),
                QStringLiteral(R"(CREATE TABLE "Mix" (
                    pk INTEGER PRIMARY KEY,
                    "name" TEXT,
                    "id" TEXT,
                    "sounds" TEXT))"),
                QStringLiteral(R"(CREATE TABLE "SleepTimer" (
                    pk INTEGER PRIMARY KEY,
                    "creationDate" INTEGER,
                    "fadeOutDurationInSeconds" REAL NOT NULL DEFAULT 0,
                    "timerType" TEXT,
                    "isOn" INTEGER NOT NULL DEFAULT 0,
                    "timerAction" TEXT,
                    "timerDate" INTEGER,
                    "name" TEXT,
                    "id" TEXT,
                    "durationInSeconds" REAL NOT NULL DEFAULT 0))"),
            },
        },
    };
    return model;
}
