import QtQuick
import QtTest
import Lunavendrel.Browser

TestCase {
    name: "MaximumSoundsSelectedAlert"
    when: windowShown

    Component {
        id: alert
        MaximumSoundsSelectedAlert {}
    }

    function test_textNamesTheLimitOfTheType_data() {
        return [
            {tag: "sound", limit: 10},
            {tag: "music", limit: 1},
            {tag: "brainwave", limit: 1},
        ]
    }

    function test_textNamesTheLimitOfTheType(data) {
        const view = createTemporaryObject(alert, this, {soundType: data.tag})
        compare(view.text, "You cannot play more than " + data.limit
                + " sounds at a time. Please remove a sound before adding another one.")
        compare(view.leftButton.text, "Got It!")
        compare(view.rightButton, null)
    }
}
