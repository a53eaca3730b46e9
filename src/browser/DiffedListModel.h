#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>
#include <QSet>

#include <algorithm>

// A list model whose rows are replaced by whole lists, its views told only
// what changed: rows that stay keep their delegates.
class DiffedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Turns `rows` into `next` with removals, insertions and data changes of
    // the rows kept, each told to the views; a reset only when kept rows
    // changed their order. `key` names a row; keys are unique in a list.
    template<typename Row, typename KeyOf>
    void replaceRows(QList<Row> &rows, QList<Row> next, KeyOf key);
};

template<typename Row, typename KeyOf>
void DiffedListModel::replaceRows(QList<Row> &rows, QList<Row> next, KeyOf key)
{
    using Key = decltype(key(next.first()));
    QSet<Key> nextKeys;
    nextKeys.reserve(next.size());
    for (const Row &row : next)
        nextKeys.insert(key(row));
    for (qsizetype last = rows.size() - 1; last >= 0;) {
        if (nextKeys.contains(key(rows[last]))) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !nextKeys.contains(key(rows[first - 1])))
            --first;
        beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    QSet<Key> keptKeys;
    keptKeys.reserve(rows.size());
    for (const Row &row : rows)
        keptKeys.insert(key(row));
    // Changed rows kept in place are told in runs.
    qsizetype changedFrom = -1;
    const auto tellChanged = [&](qsizetype end) {
        if (changedFrom >= 0)
            emit dataChanged(index(int(changedFrom)), index(int(end - 1)));
        changedFrom = -1;
    };
    qsizetype at = 0;
    for (qsizetype n = 0; n < next.size();) {
        if (at < rows.size() && key(rows[at]) == key(next[n])) {
            if (!(rows[at] == next[n])) {
                rows[at] = next[n];
                if (changedFrom < 0)
                    changedFrom = at;
            } else {
                tellChanged(at);
            }
            ++at;
            ++n;
            continue;
        }
        tellChanged(at);
        if (keptKeys.contains(key(next[n]))) {
            beginResetModel();
            rows = std::move(next);
            endResetModel();
            return;
        } else {
            qsizetype end = n + 1;
            while (end < next.size() && !keptKeys.contains(key(next[end])))
                ++end;
            beginInsertRows({}, int(at), int(at + end - n - 1));
            rows.insert(at, end - n, Row{});
            std::copy(next.cbegin() + n, next.cbegin() + end, rows.begin() + at);
            endInsertRows();
            at += end - n;
            n = end;
        }
    }
    tellChanged(at);
}
