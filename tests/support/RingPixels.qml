pragma Singleton
import QtQuick
import Lunavendrel.Components

// Where a focus ring is drawn, read from a grabbed image: the pixels of the
// ring's colour that lie outside a rounded rectangle (the control's card or
// frame) within 8 pixels around it. `area` is in the image's pixels.
//   const image = grabImage(overlay)
//   compare(RingPixels.outside(image, Qt.rect(x, y, w, h), 14), 0)
QtObject {
    function isRing(color) {
        const ring = Colors.PotionDenotive
        return Math.abs(color.r - ring.r) < 0.12 && Math.abs(color.g - ring.g) < 0.12
            && Math.abs(color.b - ring.b) < 0.12
    }

    function isInside(x, y, area, radius) {
        if (x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height)
            return false
        const cornerX = Math.min(Math.max(x + 0.5, area.x + radius), area.x + area.width - radius)
        const cornerY = Math.min(Math.max(y + 0.5, area.y + radius), area.y + area.height - radius)
        return Math.hypot(x + 0.5 - cornerX, y + 0.5 - cornerY) <= radius
    }

    function outside(image, area, radius) {
        let count = 0
        for (let y = Math.max(0, Math.floor(area.y) - 8); y < Math.min(image.height, area.y + area.height + 8); ++y) {
            for (let x = Math.max(0, Math.floor(area.x) - 8); x < Math.min(image.width, area.x + area.width + 8); ++x) {
                if (!isInside(x, y, area, radius) && isRing(image.pixel(x, y)))
                    ++count
            }
        }
        return count
    }
}
