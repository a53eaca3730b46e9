#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// A catalogue text as the screens show it: the first character of each word
// in title case and every other character in lower case ("deep sleep" shows
// "Deep Sleep", "ASMR" shows "Asmr"). Words are separated by white space and
// by dashes, so "lo-fi beats" shows "Lo-Fi Beats"; an apostrophe or a digit
// stays inside its word ("rain's 2nd hour" shows "Rain's 2nd Hour").
//
// No screen shows more than shownTextLength characters of a catalogue text: a
// longer one is cut at a character boundary and ends in "…", so no view ever
// lays out megabytes of a damaged name.
//
// Nor does a catalogue text reorder what is drawn around it: its embedding,
// override and isolate controls are left out, and so are its control
// characters (those that are white space show as a space). The stored text
// keeps them.
constexpr qsizetype shownTextLength = 1000;
QString capitalized(const QString &text);

// The part of a text that a screen shows, in its stored case: the text
// without its controls, or its first shownTextLength characters and "…".
QString shownPart(const QString &text);

// The shown part as one isolated run, for a text set inside a sentence: the
// sentence keeps its order whatever the direction of the text.
QString isolated(const QString &text);

// The same for QML: `CatalogueTextRules.capitalized(name)`.
class CatalogueTextRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString capitalized(const QString &text) const { return ::capitalized(text); }
    Q_INVOKABLE QString shownPart(const QString &text) const { return ::shownPart(text); }
    Q_INVOKABLE QString isolated(const QString &text) const { return ::isolated(text); }
};
