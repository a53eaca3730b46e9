#pragma once

#include <QObject>
#include <QQmlEngine>

// The QML face of the namespace Device (platform/device), known to QML by
// that name: the screen size and classes (fixed for the run), the app's
// settings page, the support and legal pages, the key window's bottom inset
// and byte counts as text.
class DeviceForQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Device)
    QML_SINGLETON
    Q_PROPERTY(double screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(double screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(bool isSmallScreen READ isSmallScreen CONSTANT)
    Q_PROPERTY(bool isCompactScreen READ isCompactScreen CONSTANT)
    Q_PROPERTY(bool isMediumScreen READ isMediumScreen CONSTANT)
    Q_PROPERTY(bool isLargeScreen READ isLargeScreen CONSTANT)

public:
    using QObject::QObject;

    double screenWidth() const;
    double screenHeight() const;
    bool isSmallScreen() const;
    bool isCompactScreen() const;
    bool isMediumScreen() const;
    bool isLargeScreen() const;

    Q_INVOKABLE void openAppSettings() const;
    Q_INVOKABLE void openSupportPage() const;
    Q_INVOKABLE void openLegalPage() const;
    Q_INVOKABLE double keyWindowBottomSafeAreaInset() const;
    Q_INVOKABLE QString formatByteCount(qint64 count) const;
};
