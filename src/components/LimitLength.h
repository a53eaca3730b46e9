#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// Holds a text property of another object to at most `limit` characters:
// whenever the text changes to something longer, a task queued on the main
// thread cuts the then-current text to its first `limit` characters. Tasks
// queued by several changes in a row cut to the same length, never shorter.
//
//   TextField { id: name }
//   LimitLength { target: name; limit: 16 }
class LimitLength : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString property READ propertyName WRITE setPropertyName NOTIFY propertyChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    explicit LimitLength(QObject *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    QString propertyName() const { return m_property; }
    void setPropertyName(const QString &property);
    int limit() const { return m_limit; }
    void setLimit(int limit);

signals:
    void targetChanged();
    void propertyChanged();
    void limitChanged();

private:
    void watch();
    Q_SLOT void check();
    void trim();

    QPointer<QObject> m_target;
    QString m_property = QStringLiteral("text");
    int m_limit = 0;
    QMetaObject::Connection m_connection;
};
