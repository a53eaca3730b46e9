/*
 * Prepares the process-wide data root, resources and settings, then builds the sign-in client, the
 * app and the QML engine on top of them. The constructor does this in dependency order and the
 * destructor undoes it in reverse; build then loads the content into the prepared engine.
 */
#include "LaterLaunchWindow.h"

#include "QmlWarningFailures.h"

#include "app/LunavendrelApp.h"
#include "library/DataController.h"
#include "library/PreloadedSoundsManager.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/AuthenticationClient.h"
#include "platform/hosted/CredentialStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/PersistentContainer.h"

#include <QDateTime>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

LaterLaunchWindow::LaterLaunchWindow()
{
    DataLocations::setRoot(m_dataRoot.path());
    Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
    SettingsStore::standard().setValue(QStringLiteral("isFirstLaunch"), false);
    // No launch prompt is due: a sheet coming up would move on screen.
    SettingsStore::standard().setValue(QStringLiteral("lastDateNotificationSuggestionSheetWasShown"),
                                       double(QDateTime::currentSecsSinceEpoch()));
    m_signIn = std::make_unique<AuthenticationClient>(std::make_unique<MemoryCredentialStore>());
    // The app gets a plain pointer to the sign-in client, which therefore has to outlive it;
    // m_signIn is declared first and so destroyed later.
    m_app = std::make_unique<LunavendrelApp>(QString(), m_signIn.get());
    PreloadedSoundsManager::shared().loadPreloadedSounds(*m_app->dataController().container()->viewContext());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    failTestsOnQmlWarnings(*m_engine);
}

LaterLaunchWindow::~LaterLaunchWindow()
{
    // Both go before the data root is reset, the engine first because its content may still refer
    // to the app.
    m_engine.reset();
    m_app.reset();
    DataLocations::setRoot({});
}

QQuickWindow *LaterLaunchWindow::build()
{
    return m_app->buildWindowContent(*m_engine);
}

QList<QQuickItem *> itemsOf(const QQuickWindow &window)
{
    QList<QQuickItem *> items{window.contentItem()};
    // The list grows during the walk, so it is indexed and its size read again on each pass;
    // parents come before their children.
    for (qsizetype i = 0; i < items.size(); ++i)
        items.append(items[i]->childItems());
    return items;
}
