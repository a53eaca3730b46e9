#pragma once

#include <QStringList>

// Sorts texts ascending by their Unicode code points after canonical (NFC)
// normalisation: case-sensitive and the same in every locale, so "Popular"
// comes before "new". Code points, not UTF-16 units: a letter beyond U+FFFF
// sorts after every letter below it. Texts that compare equal keep their order.
void sortByCodePoints(QStringList &texts);
