#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// A settings-backed value for QML: reads the standard store under `key`,
// typed like `defaultValue` (a flag, a float, a whole number or a text), and
// falls back to `defaultValue` while the key is absent or holds another type.
// Writing `value` stores it; every AppStorage of the same key follows.
class AppStorage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit AppStorage(QObject *parent = nullptr);

    QString key() const;
    void setKey(const QString &key);
    QVariant defaultValue() const;
    void setDefaultValue(const QVariant &defaultValue);
    QVariant value() const;
    void setValue(const QVariant &value);

signals:
    void keyChanged();
    void defaultValueChanged();
    void valueChanged();

private:
    QString m_key;
    QVariant m_defaultValue;
};
