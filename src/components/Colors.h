/*
 * Exposes the palette to QML as read-only properties of a singleton. Each property reads a getter,
 * and each getter passes one NamedColor value to namedColor(), so no colour value is stored here.
 * A further colour needs both a getter and a property beside its NamedColor value. The properties
 * are CONSTANT and have no change signal, so a binding would not notice a colour that changed
 * during the run.
 */
#pragma once

#include "components/NamedColor.h"

#include <QObject>
#include <QQmlEngine>

// The named colours for QML, under their own names: Colors.Snow.
class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor Mushroom READ mushroom CONSTANT)
    Q_PROPERTY(QColor Potion READ potion CONSTANT)
    Q_PROPERTY(QColor DeepOcean READ deepOcean CONSTANT)
    Q_PROPERTY(QColor Ocean READ ocean CONSTANT)
    Q_PROPERTY(QColor Gem READ gem CONSTANT)
    Q_PROPERTY(QColor PotionDenotive READ potionDenotive CONSTANT)
    Q_PROPERTY(QColor Void READ voidColor CONSTANT)
    Q_PROPERTY(QColor Sodalite READ sodalite CONSTANT)
    Q_PROPERTY(QColor Tardis READ tardis CONSTANT)
    Q_PROPERTY(QColor BlueGrass READ blueGrass CONSTANT)
    Q_PROPERTY(QColor Obsidian READ obsidian CONSTANT)
    Q_PROPERTY(QColor Snow READ snow CONSTANT)
    Q_PROPERTY(QColor Rock READ rock CONSTANT)

public:
    using QObject::QObject;

    QColor mushroom() const { return namedColor(NamedColor::Mushroom); }
    QColor potion() const { return namedColor(NamedColor::Potion); }
    QColor deepOcean() const { return namedColor(NamedColor::DeepOcean); }
    QColor ocean() const { return namedColor(NamedColor::Ocean); }
    QColor gem() const { return namedColor(NamedColor::Gem); }
    QColor potionDenotive() const { return namedColor(NamedColor::PotionDenotive); }
    // `void` is a C++ keyword, so this getter cannot follow the naming of the others; QML still
    // reads the colour as Void.
    QColor voidColor() const { return namedColor(NamedColor::Void); }
    QColor sodalite() const { return namedColor(NamedColor::Sodalite); }
    QColor tardis() const { return namedColor(NamedColor::Tardis); }
    QColor blueGrass() const { return namedColor(NamedColor::BlueGrass); }
    QColor obsidian() const { return namedColor(NamedColor::Obsidian); }
    QColor snow() const { return namedColor(NamedColor::Snow); }
    QColor rock() const { return namedColor(NamedColor::Rock); }
};
