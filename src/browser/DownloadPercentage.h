#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text in the middle of the download ring: the fraction times 100 as C's
// "%.0f" prints it (halves go to the even neighbour: 0.125 gives "12%"),
// then "%". Not clamped: 1.2 gives "120%".
QString downloadPercentageText(double progress);

// The same for QML: `DownloadPercentage.text(progress)`.
class DownloadPercentage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString text(double progress) const { return downloadPercentageText(progress); }
};
