#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQuickPaintedItem>

// A rectangle filling its item with only the chosen corners rounded. Rows use
// it as their background, which rounds them as a clip would: their content
// keeps clear of the corners.
class RoundedCorner : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int corners READ corners WRITE setCorners NOTIFY cornersChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RoundedCorner(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    int corners() const { return m_corners; }
    void setCorners(int corners);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void radiusChanged();
    void cornersChanged();
    void colorChanged();

private:
    qreal m_radius = 0;
    int m_corners = 0;
    QColor m_color = Qt::black;
};
