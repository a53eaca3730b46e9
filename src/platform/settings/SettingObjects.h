#pragma once

#include "platform/settings/Setting.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// One user-defaults key for QML, typed by its declaration: `value` reads the
// standard store at each read and writes it; it notifies whenever the key
// changes, whoever wrote it and on whichever thread.
class StoredSetting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(QString key READ key CONSTANT)

public:
    QString key() const { return m_key; }

signals:
    void valueChanged();

protected:
    StoredSetting(QStringView key, QObject *parent);

private:
    QString m_key;
};

class FlagSetting : public StoredSetting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    FlagSetting(Setting<bool> setting, QObject *parent);
    bool value() const { return m_setting(); }
    void setValue(bool value) { m_setting.set(value); }

private:
    Setting<bool> m_setting;
};

// QML has no 64-bit integer type: `value` is a double, which holds every
// whole number up to 2^53 exactly; writing one with a fraction is refused.
class IntegerSetting : public StoredSetting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)

public:
    IntegerSetting(Setting<qint64> setting, QObject *parent);
    double value() const { return double(m_setting()); }
    void setValue(double value);

private:
    Setting<qint64> m_setting;
};

class TextSetting : public StoredSetting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    TextSetting(Setting<QString> setting, QObject *parent);
    QString value() const { return m_setting(); }
    void setValue(const QString &value) { m_setting.set(value); }

private:
    Setting<QString> m_setting;
};

// A float without a default: `value` is undefined while the key is missing
// or holds no number a float reads exactly, so a stored 0 stays apart from
// none. Writing undefined or null removes the key.
class OptionalFloatSetting : public StoredSetting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    OptionalFloatSetting(OptionalSetting<double> setting, QObject *parent);
    QVariant value() const;
    void setValue(const QVariant &value);

private:
    OptionalSetting<double> m_setting;
};

// A list of texts without a default: `value` is undefined while the key is
// missing or holds anything but a list of texts, so an empty list stays apart
// from none. Writing undefined or null removes the key.
class OptionalTextListSetting : public StoredSetting
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings are the properties of UserDefaults.")
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    OptionalTextListSetting(OptionalSetting<QStringList> setting, QObject *parent);
    QVariant value() const;
    void setValue(const QVariant &value);

private:
    OptionalSetting<QStringList> m_setting;
};
