#pragma once

#include "library/Sound.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

// The places of one column of the hanged layout, top first, each showing a
// sound or, below the column's sounds, none. A new list keeps every tile it
// can: a sound that stays in the column keeps its place, moved to its new
// row; a place whose sound left shows one that came; places are added only
// when the column holds more sounds than ever before, and emptied, not
// dropped, when it holds fewer. So a search keystroke builds no tile and
// draws again only the tiles whose sound changed.
class HangedColumnModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // Made in QML by each column's view, over the sounds the layout's model
    // gives it, or over a fixed list: Sound objects in a list of values, a
    // type QML's tools know.
    Q_PROPERTY(QVariantList sounds READ soundObjects WRITE setSoundObjects)

public:
    enum Role { SoundRole = Qt::UserRole + 1 };

    explicit HangedColumnModel(QObject *parent = nullptr);

    // The sounds shown, top first, without the empty places.
    QList<Sound *> sounds() const;
    void setSounds(const QList<Sound *> &sounds);
    QVariantList soundObjects() const;
    void setSoundObjects(const QVariantList &sounds);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void move(qsizetype from, qsizetype to);
    void show(qsizetype row, Sound *sound);

    // A sound per place; null where the place is empty.
    QList<Sound *> m_places;
};
