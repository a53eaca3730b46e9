/*
 * Runs the Qt Quick tests with QuickTestSetup, linking the testing QML plugin in statically.
 */
#include "QmlWarningFailures.h"
#include "QuickTestSetup.h"

#include <QtQuickTest>

#include "QmlPlugins.h"

Q_IMPORT_QML_PLUGIN(Lunavendrel_TestingPlugin)

int main(int argc, char **argv)
{
    QuickTestSetup setup;
    return runQuickTests(argc, argv, LUNAVENDREL_QUICK_TEST_NAME, &setup);
}
