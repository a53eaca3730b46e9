#pragma once

#include <QObject>

// What every Qt Quick test runner sets up before its first test: the app
// package's files and fonts, as the app has them, and a real locale.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable();
};
