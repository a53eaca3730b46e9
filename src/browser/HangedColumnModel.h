#pragma once

#include "browser/DiffedListModel.h"
#include "library/Sound.h"

// The sounds of one column of the hanged layout, top first. A row is a place
// in the column: a new list changes the sound of each place whose sound
// changed and adds or drops places at the bottom, so the column's tiles are
// kept and show the sounds now there (a search keystroke builds no tile).
class HangedColumnModel : public DiffedListModel
{
    Q_OBJECT
    QML_ELEMENT
    // Made by the hanged layout's model, one per column, or in QML over a fixed list.
    Q_PROPERTY(QList<Sound *> sounds READ sounds WRITE setSounds)

public:
    enum Role { SoundRole = Qt::UserRole + 1 };

    explicit HangedColumnModel(QObject *parent = nullptr);

    QList<Sound *> sounds() const;
    void setSounds(const QList<Sound *> &sounds);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Place
    {
        int index;
        Sound *sound;
        bool operator==(const Place &) const = default;
    };
    QList<Place> m_places;
};
