pragma Singleton
import QtQuick

// Finds controls as a screen reader and the e2e flows do: by accessible name,
// among the items that are visible. The walk follows each item's visual
// children, so a popup's content is found under its own window content.
QtObject {
    // The first visible item under `item` (or `item` itself) with that
    // accessible name, and that role when one is given; null when none.
    // A row and the title of the screen it opens share one name: give the
    // role (`Accessible.Button`) to find the row.
    function named(item, name, role) {
        return first(item, found => found.Accessible.name === name
                     && (role === undefined || found.Accessible.role === role))
    }

    // The first visible item under `item` for which `condition(item)` holds.
    function first(item, condition) {
        if (!item || !item.visible)
            return null
        if (condition(item))
            return item
        // A children list is not iterable in 6.4.
        for (let index = 0; index < item.children.length; ++index) {
            const found = first(item.children[index], condition)
            if (found)
                return found
        }
        return null
    }

    // Every visible item under `item` for which `condition(item)` holds, in
    // the order of the walk.
    function all(item, condition) {
        if (!item || !item.visible)
            return []
        let found = condition(item) ? [item] : []
        for (let index = 0; index < item.children.length; ++index)
            found = found.concat(all(item.children[index], condition))
        return found
    }
}
