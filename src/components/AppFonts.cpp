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
    QFont font(QStringLiteral("Inter"));
    font.setStyleStrategy(QFont::PreferAntialias);
    QGuiApplication::setFont(font);
}
