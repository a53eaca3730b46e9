#pragma once

#include "browser/FilteredSoundsModel.h"

// The hanged layout's columns: row c is column c, holding the filtered sounds
// c × rowsPerColumn onwards, at most rowsPerColumn of them, top first.
class HangedSoundsModel : public FilteredSoundsModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rowsPerColumn READ rowsPerColumn CONSTANT)
    Q_PROPERTY(double columnSpacing READ columnSpacing CONSTANT)

public:
    enum Role { ColumnSoundsRole = Qt::UserRole + 1 };

    explicit HangedSoundsModel(QObject *parent = nullptr);

    int rowsPerColumn() const { return m_rowsPerColumn; }
    double columnSpacing() const;
    bool showsFavoritesHint() const override;
    Q_INVOKABLE double columnTopPadding(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QList<Sound *> filtered(const QList<Sound *> &sounds, const SoundQuery &query) const override;
    void showRows() override;

private:
    struct Column
    {
        int index;
        QList<Sound *> sounds;
        bool operator==(const Column &) const = default;
    };

    int m_rowsPerColumn;
    QList<Column> m_columns;
};
