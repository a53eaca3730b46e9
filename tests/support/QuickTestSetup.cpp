#include "QuickTestSetup.h"

#include "components/AppFonts.h"
#include "components/EscapeKey.h"
#include "platform/bundle/Bundle.h"

#include <QLocale>

void QuickTestSetup::applicationAvailable()
{
    EscapeKey::instance();
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();
    // The tests run under the C locale; screens meet a real one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
