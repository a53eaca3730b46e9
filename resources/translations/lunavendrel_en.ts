<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AirPlayView</name>
    <message>
        <source>Audio Output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BedtimeReminder</name>
    <message>
        <source>Bedtime Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure your reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a consistent sleep schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat on these days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a bedtime that you can stick with. Follow this schedule every day, even on weekends. It won’t be long before you adjust to this new sleep schedule and start sleeping better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow for at least seven hours of sleep each night.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It appears that notifications have been disabled, which means we won&apos;t be able to send you reminders. Please go the Settings app on your phone and enable them manually.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BedtimeReminderRequest</name>
    <message>
        <source>It&apos;s time to go to bed. Play your favorite sounds and get some well-deserved sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s time to go to bed. Play your favourite sounds and get some well-deserved sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedtime Reminder 💤</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteCountFormat</name>
    <message>
        <source>%1 Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockWheel</name>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteAllConfirmation</name>
    <message>
        <source>Deleting All Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all sounds? You can download them again anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteSoundConfirmation</name>
    <message>
        <source>Deleting Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1? You can download it again anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DurationPicker</name>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FadeOutSelection</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select gradual volume decrease duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoriteEmptyState</name>
    <message>
        <source>Long press a sound to heart it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterChips</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterView</name>
    <message>
        <source>My</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetStartedButtonLabel</name>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Legal</name>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptable Use Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Lunavendrel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageStorage</name>
    <message>
        <source>Manage Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No downloaded sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always download a sound back again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds that are included in a saved mix cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaximumSoundsSelectedAlert</name>
    <message>
        <source>Maximum Sounds Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixCard</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixDeletion</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Mix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixName</name>
    <message>
        <source>Name your mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My New Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixOptions</name>
    <message>
        <source>Your mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete mix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerActionBar</name>
    <message>
        <source>AirPlay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerBar</name>
    <message>
        <source>Mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerEngine</name>
    <message>
        <source>Current Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MixerSheets</name>
    <message>
        <source>AirPlay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoMixes</name>
    <message>
        <source>You have no mixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Mix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationConsentDialog</name>
    <message>
        <source>“Lunavendrel” Would Like to Send You Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications may include alerts, sounds and icon badges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationSettingsDialog</name>
    <message>
        <source>Lunavendrel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationSuggestion</name>
    <message>
        <source>Enable Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We suggest you allow push notifications to get notified when new content is released, receive special offers &amp; discounts, and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsAreDisabledAlert</name>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsSettings</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We suggest you allow push notifications to get notified when new content is released, receive special offers &amp; discounts, and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay motivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support, inspiration and reminders to keep your day amazing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindful moments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoughtful words of wisdom to add mindfulness to your day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive deeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore further and receive recommendations to get the most out of Lunavendrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications Are Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It appears that notifications have been disabled in the past. Please go the Settings app on your phone and enable them manually.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayPauseButton</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedtime Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haptic Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play with other apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow playing audio from other apps alongside Lunavendrel. You won&apos;t be able to control audio from Control Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Our App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RateOurApp</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunavendrel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RootView</name>
    <message>
        <source>Couldn&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCell</name>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundTile</name>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundTypeSectionRules</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brainwave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don’t have any in this mix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sounds</name>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for sounds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot play more than %1 sounds at a time. Please remove a sound before adding another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Splash Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunavendrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep better than ever.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probably</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreErrorAlert</name>
    <message>
        <source>Your Data Could Not Be Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Tab Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM or PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerCreation</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a timer to ensure you get a good night&apos;s sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What will the timer to do after it ends?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerRows</name>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerSelection</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
