#include "QuickTestSetup.h"

#include "components/AppFonts.h"
#include "platform/bundle/Bundle.h"

void QuickTestSetup::applicationAvailable()
{
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    installAppFonts();
}
