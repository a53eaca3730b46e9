import QtQuick
import QtTest
import Lunavendrel.Components

Item {
    id: scene
    width: 430
    height: 600

    TestCase {
        id: testCase
        name: "EqualWidthDigitsText"
        when: windowShown

        Component {
            id: line
            EqualWidthDigitsText { color: "white"; font.pixelSize: 17 }
        }

        function characters(item) {
            return Array.from(item.children).filter(child => child instanceof Text)
        }

        // A countdown's tick keeps the items of its places and changes only
        // the characters that changed; every digit is as wide as the widest,
        // so the line keeps its width; a longer or shorter text gains or
        // drops places at its end.
        function test_aTickChangesOnlyItsCharacters() {
            const item = createTemporaryObject(line, scene, { text: "01:00:00" })
            const before = characters(item)
            compare(before.map(character => character.text).join(""), "01:00:00")
            const width = item.width
            item.text = "00:59:59"
            const after = characters(item)
            compare(after.length, before.length)
            for (let i = 0; i < after.length; ++i)
                verify(after[i] === before[i], "place " + i + " kept")
            compare(after.map(character => character.text).join(""), "00:59:59")
            compare(item.width, width)
            for (const character of after.filter(character => character.text !== ":"))
                compare(character.width, item.digitWidth)
            item.text = "9:59"
            compare(characters(item).map(character => character.text).join(""), "9:59")
            compare(item.Accessible.name, "9:59")
        }
    }
}
