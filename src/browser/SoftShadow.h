#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The blurred shadow of a rounded rectangle, drawn without shader effects.
// The item is the rectangle grown by `margin` on every side, as far as the
// blur reaches and no further, so it lies under the rectangle it shades and
// a moving shadow repaints no more of the window than it covers:
//   SoftShadow { anchors.fill: block; anchors.margins: -margin; cornerRadius: 10; blurRadius: 10; color: ... }
class SoftShadow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)
    Q_PROPERTY(double margin READ margin NOTIFY changed)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);
    double margin() const;

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    void invalidate();

    QColor m_color = Qt::transparent;
    double m_cornerRadius = 0;
    double m_blurRadius = 0;
    QImage m_shadow;
};
