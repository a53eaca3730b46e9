/*
 * Stores the two covered heights that QML attaches to an object, and signals a height when it
 * really changes.
 */
#include "components/CoveredEdges.h"

#include <QQmlEngine>

CoveredEdges *CoveredEdges::qmlAttachedProperties(QObject *object)
{
    return new CoveredEdges(object);
}

const CoveredEdges *CoveredEdges::of(const QObject *object)
{
    // Passing false looks up without creating, so asking about a plain view leaves nothing
    // attached to it.
    return qobject_cast<const CoveredEdges *>(qmlAttachedPropertiesObject<CoveredEdges>(object, false));
}

void CoveredEdges::setTop(double height)
{
    if (qFuzzyCompare(m_top, height))
        return;
    m_top = height;
    emit topChanged();
}

void CoveredEdges::setBottom(double height)
{
    if (qFuzzyCompare(m_bottom, height))
        return;
    m_bottom = height;
    emit bottomChanged();
}
