#pragma once

#include "platform/device/ScreenMetrics.h"

// How the two layouts of the Sounds screen group the filtered sounds, by the
// screen class and the number of sounds.
namespace HangedLayout {

int rowsPerColumn(const Device::ScreenClasses &screen);
// Columns are filled top to bottom, then left to right; 0 for no sounds.
int columnCount(int soundCount, int rowsPerColumn);
// While the favourites do not fill one column.
bool showsFavoritesHint(bool isFavoritesMode, int soundCount, const Device::ScreenClasses &screen);

} // namespace HangedLayout

namespace ListedLayout {

bool showsFavoritesHint(bool isFavoritesMode, int soundCount);

} // namespace ListedLayout
