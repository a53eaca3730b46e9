/*
 * Plain arithmetic on the screen class and sound count decides the column grouping and the
 * favourites hint.
 */
#include "browser/LayoutMetrics.h"

int HangedLayout::rowsPerColumn(const Device::ScreenClasses &screen)
{
    return screen.isSmall ? 3 : 4;
}

int HangedLayout::columnCount(int soundCount, int rowsPerColumn)
{
    // Rounds up: 7 sounds at 3 per column give (7 + 2) / 3 = 3 columns.
    return soundCount <= 0 ? 0 : (soundCount + rowsPerColumn - 1) / rowsPerColumn;
}

bool HangedLayout::showsFavoritesHint(bool isFavoritesMode, int soundCount, const Device::ScreenClasses &screen)
{
    // The same 3 and 4 as in rowsPerColumn, so the two must change together.
    return isFavoritesMode && soundCount < (screen.isSmall ? 3 : 4);
}

bool ListedLayout::showsFavoritesHint(bool isFavoritesMode, int soundCount)
{
    return isFavoritesMode && soundCount < 2;
}
