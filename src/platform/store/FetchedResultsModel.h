#pragma once

#include "platform/store/FetchOrder.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ObjectContext.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A live list of the records a fetch request returns in the view context, for
// QML views: ordered like the request, it follows inserts, deletes and
// attribute changes in the context, including those a child's save brings in,
// row by row. Role "object" is the record. Main thread only.
//
// Declared in QML, it fetches once it is complete and again whenever its
// request changes; what went wrong is in `error`:
//   FetchedResultsModel {
//       context: managedObjectContext
//       entityName: "Sound"
//       sortDescriptors: [{ "key": "name", "ascending": true, "comparison": "localizedStandard" }]
//       predicate: ({ "isFavorite": true })
//   }
// A sort descriptor's "ascending" is true and its "comparison" "natural"
// unless given; the predicate maps attribute names to the values they must
// hold (null: unset).
class FetchedResultsModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(ObjectContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString entityName READ entityName WRITE setEntityName NOTIFY entityNameChanged)
    Q_PROPERTY(
        QVariantList sortDescriptors READ sortDescriptorList WRITE setSortDescriptorList NOTIFY sortDescriptorsChanged)
    Q_PROPERTY(QVariantMap predicate READ predicateMap WRITE setPredicateMap NOTIFY predicateChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum Role { ObjectRole = Qt::UserRole + 1 };

    explicit FetchedResultsModel(QObject *parent = nullptr);
    FetchedResultsModel(ObjectContext *context, const FetchRequest &request, QObject *parent = nullptr);

    ObjectContext *context() const { return m_context; }
    void setContext(ObjectContext *context);
    QString entityName() const { return m_request.entityName; }
    void setEntityName(const QString &entityName);
    QVariantList sortDescriptorList() const;
    void setSortDescriptorList(const QVariantList &descriptors);
    QVariantMap predicateMap() const;
    void setPredicateMap(const QVariantMap &predicate);
    // Why the last fetch failed; empty after one that succeeded.
    QString error() const { return m_error; }

    void classBegin() override { }
    void componentComplete() override;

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
    void contextChanged();
    void entityNameChanged();
    void sortDescriptorsChanged();
    void predicateChanged();
    void errorChanged();

private:
    void requestChanged();
    void setError(const QString &error);
    void stopFollowing();
    void insertRow(ManagedObject *object);
    void removeRow(qsizetype row);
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
    bool m_declared = false; // made by QML: fetches by itself
    bool m_completed = false; // the QML declaration has been read
    QString m_error;
    QString m_descriptorError;
};
