/*
 * Registers the bundled font files with Qt, then sets the default font of the application. A file
 * that the bundle lacks is skipped without an error, and the steps after it still run.
 */
#include "components/AppFonts.h"

#include "platform/bundle/Bundle.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void installAppFonts()
{
    for (const char *face : {"Inter-Regular", "Inter-Medium", "Inter-SemiBold"}) {
        const QString path = Bundle::path(QLatin1String(face), QStringLiteral("otf"));
        if (!path.isEmpty())
            QFontDatabase::addApplicationFont(path);
    }
    // The rounded face of titles.
    const QString rounded = Bundle::path(QStringLiteral("Comfortaa-Bold"), QStringLiteral("ttf"));
    if (!rounded.isEmpty())
        QFontDatabase::addApplicationFont(rounded);
    // Inter has no "☽" nor Hebrew letters; the package's DejaVu Sans draws
    // what Inter lacks.
    const QString fallback = Bundle::path(QStringLiteral("DejaVuSans"), QStringLiteral("ttf"));
    if (!fallback.isEmpty())
        QFontDatabase::addApplicationFont(fallback);
    QFont font;
    // These are the family names, not the file names. Qt tries them in order for a character the
    // first one lacks. Comfortaa is registered but not listed, so a title has to name it itself.
    font.setFamilies({QStringLiteral("Inter"), QStringLiteral("DejaVu Sans")});
    font.setStyleStrategy(QFont::PreferAntialias);
    QGuiApplication::setFont(font);
}
