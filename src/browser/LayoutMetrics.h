#pragma once

#include "platform/device/ScreenMetrics.h"

// Sizes and thresholds of the two layouts of the Sounds screen that depend on
// the screen class or on the number n of filtered sounds.
namespace HangedLayout {

int rowsPerColumn(const Device::ScreenClasses &screen);
// Columns are filled top to bottom, then left to right; 0 for no sounds.
int columnCount(int soundCount, int rowsPerColumn);
double columnSpacing(const Device::ScreenClasses &screen);
// Even columns hang lower than odd ones.
double columnTopPadding(int column);
// While the favourites do not fill one column.
bool showsFavoritesHint(bool isFavoritesMode, int soundCount, const Device::ScreenClasses &screen);

} // namespace HangedLayout

namespace ListedLayout {

bool showsFavoritesHint(bool isFavoritesMode, int soundCount);
// Room under the list for the mixer bar, which shows while sounds are selected.
double bottomSpacing(bool hasSelectedSounds);

} // namespace ListedLayout
