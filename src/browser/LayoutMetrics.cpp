#include "browser/LayoutMetrics.h"

int HangedLayout::rowsPerColumn(const Device::ScreenClasses &screen)
{
    return screen.isSmall ? 3 : 4;
}

int HangedLayout::columnCount(int soundCount, int rowsPerColumn)
{
    return soundCount <= 0 ? 0 : (soundCount + rowsPerColumn - 1) / rowsPerColumn;
}

double HangedLayout::columnSpacing(const Device::ScreenClasses &screen)
{
    if (screen.isMedium)
        return 2;
    if (screen.isSmall || screen.isCompact)
        return 4;
    return 15;
}

double HangedLayout::columnTopPadding(int column)
{
    return column % 2 == 0 ? 30 : 15;
}

bool HangedLayout::showsFavoritesHint(bool isFavoritesMode, int soundCount, const Device::ScreenClasses &screen)
{
    return isFavoritesMode && soundCount < (screen.isSmall ? 3 : 4);
}

bool ListedLayout::showsFavoritesHint(bool isFavoritesMode, int soundCount)
{
    return isFavoritesMode && soundCount < 2;
}

double ListedLayout::bottomSpacing(bool hasSelectedSounds)
{
    return hasSelectedSounds ? 160 : 80;
}
