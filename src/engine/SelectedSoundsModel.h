#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MixerEngine;
class Sound;

// The engine's current mix as a list for QML, one row per selected sound in
// the order they were added. Role "sound" is the record, role "volume" its
// node volume, which a view may write; a volume change, from anywhere, is a
// change of that row.
class SelectedSoundsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The engine makes its selection model.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { SoundRole = Qt::UserRole + 1, VolumeRole };

    explicit SelectedSoundsModel(MixerEngine *engine);

    int count() const { return rowCount(); }
    // Invokable so a Quick test reads and changes a row as the mixer's does.
    Q_INVOKABLE Sound *soundAt(int row) const;
    // Sets the node volume of the row's sound.
    Q_INVOKABLE void setVolume(int row, float volume);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void selectionChanged();
    void nodeVolumeChanged(const Sound *sound);

    MixerEngine *m_engine;
    int m_rows = 0;
};
