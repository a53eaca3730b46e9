#pragma once

#include "browser/FilteredSoundsModel.h"

// The hanged layout's columns: row c is column c, holding the filtered sounds
// c × rowsPerColumn onwards, at most rowsPerColumn of them, top first, as a
// list of values holding Sound objects (as HangedColumnModel takes them). A
// new filter tells the columns whose sounds changed, so a column's view keeps
// its tiles and gives them the sounds now there (HangedColumnModel); columns
// are added or dropped at the end only.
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
    static QList<Sound *> columnSounds(const QList<Sound *> &sounds, int column, int rowsPerColumn);

    int m_rowsPerColumn;
    // The filtered sounds the views were last told of.
    QList<Sound *> m_shown;
    int m_columnCount = 0;
};
