import QtQuick
import Lunavendrel.Browser

// The small heart on the tile of a favourite, at the bottom-right corner of
// the space its container offers.
Item {
    FavoriteBadge {}
}
