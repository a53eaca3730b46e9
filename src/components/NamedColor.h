#pragma once

#include <QColor>

// The app's palette. The values live in the colour resource of the package;
// the app always runs dark, with a light Snow for text.
enum class NamedColor {
    Mushroom, // accent: confirming buttons, switch tint, slider fill
    Potion,
    DeepOcean, // sound tiles, mixer rows
    Ocean, // sound tiles
    Gem, // badges, destructive buttons
    PotionDenotive, // the sleep-timer indication
    Void, // the background behind every screen
    Sodalite, // rows, cards, alert and sheet surfaces
    Tardis, // secondary buttons and surfaces, slider track
    BlueGrass, // sound tiles
    Obsidian, // the onboarding mask, the storage screen
    Snow, // primary text and icons
    Rock, // secondary text
};

// The colour of that name, read from the resource once, on first use.
QColor namedColor(NamedColor name);
