#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How much of a scrolling view something drawn over it hides at its top and
// bottom edges (a pinned close button, a sheet's own action bar), so that
// ScrollIntoView keeps a revealed item clear of them:
// `CoveredEdges.bottom: actionBar.height` on the view.
//
// The attached object is a child of the object it is attached to.
class CoveredEdges : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CoveredEdges is an attached property")
    QML_ATTACHED(CoveredEdges)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY topChanged FINAL)
    Q_PROPERTY(double bottom READ bottom WRITE setBottom NOTIFY bottomChanged FINAL)

public:
    using QObject::QObject;

    static CoveredEdges *qmlAttachedProperties(QObject *object);
    // The edges attached to the object, or none.
    static const CoveredEdges *of(const QObject *object);

    double top() const { return m_top; }
    void setTop(double height);
    double bottom() const { return m_bottom; }
    void setBottom(double height);

signals:
    void topChanged();
    void bottomChanged();

private:
    double m_top = 0;
    double m_bottom = 0;
};
