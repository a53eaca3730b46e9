/*
 * Stores the names and the version in QCoreApplication's static properties, which can be set
 * before an application object exists.
 */
#include "platform/console/ApplicationIdentity.h"

#include <QCoreApplication>

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lunavendrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Lunavendrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUNAVENDREL_VERSION));
}
