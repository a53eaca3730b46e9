#pragma once

#include <QObject>
#include <QString>

// The app's audio session: how its audio behaves next to the audio of other
// apps. The audio engine reads the category and its options; the session must
// be active for the app's audio to claim the output.
//
// On this system nothing refuses a category or an activation on its own; the
// failure hooks let tests take the paths the app must survive.
class AudioSession : public QObject
{
    Q_OBJECT

public:
    enum class Category {
        SoloAmbient, // the default: silenced by other audio, silences it
        Playback, // the app's audio is central; it keeps playing when the screen locks
    };
    Q_ENUM(Category)

    enum CategoryOption {
        MixWithOthers = 0x1, // other apps' audio keeps playing alongside
    };
    Q_DECLARE_FLAGS(CategoryOptions, CategoryOption)
    Q_FLAG(CategoryOptions)

    // The session of this process.
    static AudioSession &sharedInstance();

    // Sets the category with its options. On failure returns false, sets the
    // error's description and keeps the previous category.
    bool setCategory(Category category, CategoryOptions options, QString *error);

    // Activates or deactivates the session. On failure returns false, sets the
    // error's description and keeps the previous state.
    bool setActive(bool active, QString *error);

    Category category() const;
    CategoryOptions categoryOptions() const;
    bool isActive() const;
    // Whether other apps' audio keeps playing alongside the app's.
    bool mixesWithOthers() const;

    // The app's audio began to sound (the audio engine reports each start).
    // Under a category that does not mix, that interrupts other apps' audio:
    // interruptingOtherAudio is emitted.
    void audioDidStart();

    // Makes every later call of the kind fail with the description; an empty
    // description ends the failures.
    void setCategoryFailure(const QString &description);
    void setActivationFailure(const QString &description);

    // Back to a fresh session: default category, no options, inactive, no failures.
    void reset();

signals:
    void categoryChanged();
    void activeChanged();
    void interruptingOtherAudio();

private:
    Category m_category = Category::SoloAmbient;
    CategoryOptions m_options;
    bool m_isActive = false;
    QString m_categoryFailure;
    QString m_activationFailure;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AudioSession::CategoryOptions)
