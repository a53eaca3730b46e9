#pragma once

#include "browser/FilteredSoundsModel.h"

class HangedColumnModel;

// The hanged layout's columns: row c is column c, holding the filtered sounds
// c × rowsPerColumn onwards, at most rowsPerColumn of them, top first, as a
// model of its own (a child of this one). A column keeps its model while it
// exists, and a new filter changes the sounds in it, so the column's view
// keeps its tiles. A column's model is made when a view first asks for it, since a
// search may add or drop thousands of columns that no one looks at.
class HangedSoundsModel : public FilteredSoundsModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowsPerColumn READ rowsPerColumn CONSTANT)

public:
    enum Role { ColumnSoundsRole = Qt::UserRole + 1 };

    explicit HangedSoundsModel(QObject *parent = nullptr);

    int rowsPerColumn() const { return m_rowsPerColumn; }
    bool showsFavoritesHint() const override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QList<Sound *> filtered(const QList<Sound *> &sounds, const SoundQuery &query) const override;
    void showRows() override;

private:
    QList<Sound *> columnSounds(int column) const;
    HangedColumnModel *columnModel(int column) const;

    int m_rowsPerColumn;
    // By column; null where no view has asked yet.
    mutable QList<HangedColumnModel *> m_columnModels;
};
