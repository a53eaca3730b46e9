#pragma once

#include "browser/FilteredSoundsModel.h"

// The listed layout's rows: the sections' sounds one after the other, each
// row knowing its section, so a view draws the headers between sections.
// Sounds without categories are filtered but get no row.
class ListedSoundsModel : public FilteredSoundsModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { SoundRole = Qt::UserRole + 1, CategoryNameRole, IsFirstInSectionRole, IsLastInSectionRole };

    explicit ListedSoundsModel(QObject *parent = nullptr);

    bool showsFavoritesHint() const override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QList<Sound *> filtered(const QList<Sound *> &sounds, const SoundQuery &query) const override;
    void showRows() override;

private:
    struct Row
    {
        Sound *sound;
        QString categoryName;
        bool isFirstInSection;
        bool isLastInSection;
        bool operator==(const Row &) const = default;
    };
    QList<Row> m_rows;
};
