#pragma once

class QObject;
class QQmlEngine;

// A QML warning (a ReferenceError, a TypeError, a binding loop, a type or an
// import that does not resolve) means a view does not do what it shows, so in
// a test it is a failure. The engine's warnings go through the test log: one
// that the test expects (`ignoreWarning`, `QTest::ignoreMessage`) passes, any
// other fails the test function it is printed in.
void failTestsOnQmlWarnings(QQmlEngine &engine);

// Runs the Qt Quick tests as `quick_test_main_with_setup` does, with the
// application named as the app names itself and `failTestsOnQmlWarnings` on
// each file's engine; a QML warning printed outside a test function (while a
// file loads, say) fails the run.
int runQuickTests(int argc, char **argv, const char *name, QObject *setup);
