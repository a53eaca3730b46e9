import QtQuick
import QtTest
import Lunavendrel.Components

TestCase {
    id: testCase
    name: "LimitLength"
    when: windowShown

    Component {
        id: limitedName
        QtObject {
            id: holder
            property string text: ""
            property int writes: 0
            onTextChanged: writes += 1
            property LimitLength limit: LimitLength { target: holder; limit: 16 }
        }
    }

    function test_keepsTheFirstCharacters_data() {
        return [
            { tag: "twenty characters", texts: ["Evening rain mix!!!!"], result: "Evening rain mix" },
            { tag: "exactly the limit", texts: ["Evening rain mix"], result: "Evening rain mix" },
            { tag: "under the limit", texts: ["Rain"], result: "Rain" },
            {
                tag: "many redraws while too long",
                texts: ["Evening rain mix 1234", "Evening rain mix 12345", "Evening rain mix 123456"],
                result: "Evening rain mix"
            },
            { tag: "emoji count as one", texts: ["🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙"], result: "🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙🌧️🌙" },
        ]
    }

    function test_keepsTheFirstCharacters(data) {
        const holder = createTemporaryObject(limitedName, testCase)
        // Several changes before the queued trimming runs, as when a view redraws
        // more than once while the text is too long.
        for (const text of data.texts)
            holder.text = text
        holder.text = holder.text
        wait(0)
        wait(0)
        compare(holder.text, data.result)
        const writes = holder.writes
        wait(20)
        compare(holder.text, data.result, "nothing more is cut later")
        compare(holder.writes, writes)
    }
}
