pragma Singleton
import QtQml

// The animated change being made. `AnimatedChange.run(400, () => { ... })`
// makes the changes of the function while `duration` holds 400; a view that
// animates what such a change shows does it in a Behavior that is enabled
// while `duration` is above 0 and lasts `duration` milliseconds, eased in and
// out along `EaseInOut.bezierCurve`. Outside a run, changes show at once.
QtObject {
    // Milliseconds; 0 outside a run.
    property int duration: 0

    function run(milliseconds: int, change) {
        const outer = duration
        duration = milliseconds
        try {
            change()
        } finally {
            duration = outer
        }
    }
}
