#pragma once

#include "platform/store/FetchOrder.h"
#include "platform/store/FetchRequest.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class ManagedObject;
class ObjectContext;

// A live list of the records a fetch request returns in the view context, for
// QML views: ordered like the request, it follows inserts, deletes and
// attribute changes in the context, including those a child's save brings in,
// row by row. Role "object" is the record. Main thread only.
class FetchedResultsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A fetched-results model is made over a context.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ObjectRole = Qt::UserRole + 1 };

    FetchedResultsModel(ObjectContext *context, const FetchRequest &request, QObject *parent = nullptr);

    // Fetches the records and starts following the context. On failure the
    // list stays empty and the error is set.
    bool performFetch(QString *error = nullptr);

    int count() const { return int(m_objects.size()); }
    const QList<ManagedObject *> &objects() const { return m_objects; }
    Q_INVOKABLE QObject *objectAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool follows(const ManagedObject *object) const;
    qsizetype insertionRow(const FetchOrder::Key &key) const;
    void objectInserted(ManagedObject *object);
    void objectDeleted(ManagedObject *object);
    void objectChanged(ManagedObject *object, int attribute);
    void contextDestroyed();

    QPointer<ObjectContext> m_context;
    FetchRequest m_request;
    std::optional<FetchOrder> m_order;
    QList<ManagedObject *> m_objects;
    std::vector<FetchOrder::Key> m_keys; // one per row
    bool m_following = false;
};
