#include "engagement/WheelSettle.h"

#include <cmath>

namespace {

// A snap lands on its row exactly; the rows in between are a whole row
// apart, so any small figure tells the two apart.
constexpr double onRowTolerance = 0.001;

} // namespace

WheelSettle::WheelSettle(QObject *parent)
    : QObject(parent)
{
}

void WheelSettle::setIsMoving(bool isMoving)
{
    if (m_isMoving == isMoving)
        return;
    m_isMoving = isMoving;
    emit isMovingChanged();
    scheduleJudgement();
}

void WheelSettle::setRowDisplacement(double displacement)
{
    if (m_rowDisplacement == displacement)
        return;
    m_rowDisplacement = displacement;
    emit rowDisplacementChanged();
    scheduleJudgement();
}

void WheelSettle::setValue(int value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    scheduleJudgement();
}

bool WheelSettle::isAtRest() const
{
    return !m_isMoving && std::abs(m_rowDisplacement) < onRowTolerance;
}

void WheelSettle::scheduleJudgement()
{
    if (m_isJudgementScheduled)
        return;
    m_isJudgementScheduled = true;
    QMetaObject::invokeMethod(this, &WheelSettle::judge, Qt::QueuedConnection);
}

void WheelSettle::judge()
{
    m_isJudgementScheduled = false;
    if (!isAtRest() || m_restingValue == m_value)
        return;
    m_restingValue = m_value;
    emit settled(m_value);
}
