#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// One audio output of the system.
struct AudioOutputDevice
{
    QByteArray id;
    QString description;
    bool isDefault = false;

    bool operator==(const AudioOutputDevice &) const = default;
};

// The sound server's outputs, followed while the object lives: `changed` is
// emitted when one appears or goes, or when another becomes the default.
class AudioOutputDevices : public QObject
{
    Q_OBJECT

public:
    explicit AudioOutputDevices(QObject *parent = nullptr);

    // The outputs now, in the system's order.
    static QList<AudioOutputDevice> current();
    // The id of the system's default output; empty when there is none.
    static QByteArray defaultId();

    const QList<AudioOutputDevice> &devices() const { return m_devices; }
    // Takes the outputs as the sound server last listed them.
    void refresh();

signals:
    void changed();

private:
    QList<AudioOutputDevice> m_devices;
};
