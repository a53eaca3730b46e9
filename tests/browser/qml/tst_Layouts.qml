import QtQuick
import QtTest
import Lunavendrel.Browser
import Lunavendrel.Testing

// The two layouts over the test store, on the default large screen.
Item {
    id: scene
    width: 430
    height: 800

    ScreenEnvironment { id: environment }
    Catalogue { id: catalogue; environment: environment }

    Component {
        id: hanged
        HangedSounds {
            anchors.fill: parent
            sounds: controller.sounds
        }
    }

    Component {
        id: listed
        ListedSounds {
            anchors.fill: parent
            sounds: controller.sounds
        }
    }

    Component {
        id: shortWindow
        Item { width: 430; height: 300 }
    }

    SoundsState { id: controller }

    TestCase {
        name: "Layouts"
        when: windowShown

        function cleanup() {
            catalogue.clear()
        }

        function test_hangedColumnsHangAtAlternateHeights() {
            for (let i = 0; i < 10; ++i)
                catalogue.add("Sound " + i, ["Nature"], [], 100 - i, false)
            const view = createTemporaryObject(hanged, scene)
            waitForRendering(view)
            compare(view.model.rowCount(), 3)
            verify(view.soundBoxHeight > 0, "the tile was measured")
            const tops = [0, 1, 2].map(c => {
                const column = view.strip.itemAtIndex(c)
                const firstTile = column.children[1].children[0]
                return firstTile.mapToItem(column, 0, 0).y
            })
            compare(tops, [30, 15, 30])
        }

        // A search builds no tile: each column shows its sounds in tiles it
        // had, a sound that stays in its column keeps its tile, and the place
        // the last column no longer needs is kept, unseen.
        function test_aSearchKeepsTheTiles() {
            catalogue.add("Wind", ["Nature"], [], 100, false)
            for (let i = 1; i < 10; ++i)
                catalogue.add("Rain " + i, ["Nature"], [], 100 - i, false)
            const view = createTemporaryObject(hanged, scene)
            waitForRendering(view)
            const columns = () => [0, 1, 2].map(c => {
                const children = view.strip.itemAtIndex(c).children[1].children
                const tiles = []
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].sound)
                        tiles.push({ tile: children[i], name: children[i].sound.safeName, seen: children[i].visible })
                }
                return tiles.sort((a, b) => a.tile.y - b.tile.y)
            })
            const before = columns()
            environment.mixerEngine.searchText = "rain"
            waitForRendering(view)
            const after = columns()
            compare(after.map(tiles => tiles.map(shown => shown.name)),
                    [["Rain 1", "Rain 2", "Rain 3", "Rain 4"], ["Rain 5", "Rain 6", "Rain 7", "Rain 8"], ["Rain 9"]])
            for (let c = 0; c < 3; ++c) {
                for (const shown of after[c]) {
                    verify(shown.seen, shown.name + " shows")
                    verify(before[c].some(had => had.tile === shown.tile),
                           "column " + c + " had the tile of " + shown.name)
                    const kept = before[c].find(had => had.name === shown.name)
                    if (kept)
                        verify(kept.tile === shown.tile, shown.name + " kept its tile")
                }
            }
            const lastColumn = view.strip.itemAtIndex(2).children[1].children
            let unseen = 0
            for (let i = 0; i < lastColumn.length; ++i) {
                if (lastColumn[i] instanceof HangedSoundBox && !lastColumn[i].visible)
                    ++unseen
            }
            compare(unseen, 1)
        }

        // Typed searches draw what a strip made for each search draws: the
        // columns kept aside, the places kept empty and the tiles moved show
        // nothing of their own.
        function test_typedSearchesDrawAsFreshStrips_data() {
            return [
                { tag: "narrowed and widened", searches: ["r", "ra", "rain", "rain 1", "rain", "ra", "r", ""] },
                { tag: "disjoint", searches: ["wind", "drops", "rain 2", "o", ""] }
            ]
        }

        function test_typedSearchesDrawAsFreshStrips(data) {
            environment.mixerEngine.searchText = ""
            for (let i = 0; i < 30; ++i)
                catalogue.add(["Rain", "Wind", "Drops"][i % 3] + " " + i, ["Nature"], [], 100 - i, false)
            const typed = createTemporaryObject(hanged, scene)
            waitForRendering(typed)
            for (const search of data.searches) {
                environment.mixerEngine.searchText = search
                waitForRendering(typed)
                const drawn = grabImage(typed)
                typed.visible = false
                const fresh = createTemporaryObject(hanged, scene)
                waitForRendering(fresh)
                verify(grabImage(fresh).equals(drawn), "\"" + search + "\" draws as a fresh strip")
                fresh.destroy()
                typed.visible = true
            }
        }

        // An ordinary mouse has a vertical wheel only: it scrolls the strip
        // sideways, both ways, and stops at the strip's ends.
        function test_verticalWheelScrollsTheStripSideways() {
            for (let i = 0; i < 40; ++i)
                catalogue.add("Sound " + i, ["Nature"], [], 100 - i, false)
            const view = createTemporaryObject(hanged, scene)
            waitForRendering(view)
            const strip = view.strip
            const start = strip.contentX
            mouseWheel(strip, 200, 300, 0, -120)
            verify(strip.contentX > start, "down scrolls on")
            const further = strip.contentX
            mouseWheel(strip, 200, 300, 0, 120)
            compare(strip.contentX, start)
            mouseWheel(strip, 200, 300, 0, 1200)
            compare(strip.contentX, start, "not before the first column")
            verify(further > start)
        }

        // At rest the strip holds the columns in view and no other, however
        // far it scrolled; the one beyond an edge in a gap is built too, so
        // the right arrow from the last column in view finds a tile.
        function test_onlyTheColumnsInViewAreBuilt() {
            for (let i = 0; i < 80; ++i)
                catalogue.add("Sound " + i, ["Nature"], [], 100 - i, false)
            const view = createTemporaryObject(hanged, scene)
            waitForRendering(view)
            const strip = view.strip
            const built = () => {
                const children = strip.contentItem.children
                const columns = []
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].columnSounds)
                        columns.push(children[i])
                }
                return columns
            }
            for (const contentX of [strip.contentX, 600, 607]) {
                strip.contentX = contentX
                strip.forceLayout()
                waitForRendering(view)
                for (const column of built()) {
                    const left = column.x - strip.contentX
                    verify(left < strip.width + strip.spacing + 1 && left + column.width > -strip.spacing - 1,
                           "column " + column.index + " at " + left + " is out of view at " + contentX)
                }
                verify(built().length > 2)
            }
            // The view's edge in the gap after a column: the arrow still
            // reaches the next one.
            const last = built().reduce((a, b) => a.x > b.x ? a : b)
            const before = built().filter(column => column.index === last.index - 1)[0]
            strip.contentX = before.x + before.width + 8 - strip.width
            strip.forceLayout()
            waitForRendering(view)
            const tile = before.children[1].children[0]
            tile.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            const focused = view.Window.activeFocusItem
            verify(focused && focused !== tile && focused.sound, "the right arrow moved to a tile")
            verify(focused.mapToItem(strip.contentItem, 0, 0).x > before.x + before.width)
        }

        // A window shorter than the columns scrolls down to their last row.
        function test_lastRowReachableInAShortWindow() {
            for (let i = 0; i < 40; ++i)
                catalogue.add("Sound " + i, ["Nature"], [], 100 - i, false)
            const view = createTemporaryObject(hanged, createTemporaryObject(shortWindow, scene))
            waitForRendering(view)
            const page = findChild(view, "page")
            const column = view.strip.itemAtIndex(0)
            const tiles = column.children[1].children
            let lastTile = tiles[0]
            for (let i = 1; i < tiles.length; ++i) {
                if (tiles[i].y > lastTile.y)
                    lastTile = tiles[i]
            }
            verify(lastTile.y > 300, "the column is taller than the window")
            verify(page.interactive)
            page.contentY = page.contentHeight - page.height
            const bottom = lastTile.mapToItem(page, 0, lastTile.height).y
            verify(bottom <= page.height, "the last tile's bottom " + bottom + " shows")
        }

        function test_listedHeadersAndSeparators() {
            catalogue.add("Wave", ["ocean waves"], [], 3, false)
            catalogue.add("Whisper", ["ASMR"], [], 2, false)
            catalogue.add("Tapping", ["ASMR"], [], 1, false)
            const view = createTemporaryObject(listed, scene)
            waitForRendering(view)
            const headers = []
            const rows = []
            const items = view.list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                const item = items[i]
                if (item.shownText !== undefined)
                    headers.push({y: item.y, text: item.shownText})
                else if (item.sound !== undefined)
                    rows.push(item)
            }
            headers.sort((a, b) => a.y - b.y)
            compare(headers.map(h => h.text), ["Asmr", "Ocean Waves"])
            const separatorShown = name => rows.find(r => r.sound.safeName === name).children[1].visible
            compare(["Whisper", "Tapping", "Wave"].map(separatorShown), [true, false, false])
        }
    }
}
