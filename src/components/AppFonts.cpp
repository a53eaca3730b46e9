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
    QFont font(QStringLiteral("Inter"));
    font.setStyleStrategy(QFont::PreferAntialias);
    QGuiApplication::setFont(font);
}
