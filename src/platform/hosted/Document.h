#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// One document of the hosted document database: its name and its fields.
// Field values keep the type they have in the database:
//   text → QString, integer → qint64, floating point → double,
//   boolean → bool, timestamp → QDateTime (UTC), null → std::nullptr_t,
//   bytes → QByteArray, array → QVariantList, map → QVariantMap.
// Kinds the app never reads (references, geographic points) stay as their
// typed JSON object (QJsonObject), which no reading rule below accepts.
struct Document
{
    QString name; // the full resource name; empty for a missing document
    bool exists = false; // false: the database holds no such document
    QVariantMap fields;

    // The field as text, or defaultValue when it is missing or holds another type.
    QString text(const QString &field, const QString &defaultValue = {}) const;

    // The field as a list of text, or an empty list when it is missing, is no
    // array or holds anything but text.
    QStringList textList(const QString &field) const;

    // The field as a 64-bit float: a floating-point value, or an integer that
    // a 64-bit float holds exactly. Anything else (text, timestamps, integers
    // beyond 2^53 that do not round-trip) reads as defaultValue.
    double number(const QString &field, double defaultValue = 0) const;
};
