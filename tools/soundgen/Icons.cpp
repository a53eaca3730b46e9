#include "Icons.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace Icons {

QImage render(const QString &glyph)
{
    QSvgRenderer renderer(u":/glyphs/"_s + glyph + u".svg"_s);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glyphs keep their own margin inside the 24-unit grid.
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Whatever colour a glyph is drawn in, the icon is white where it covers.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), Qt::white);
    painter.end();
    return image;
}

} // namespace Icons
