#include "Icons.h"

#include <QPainter>
#include <QSvgRenderer>

#include <utility>

using namespace Qt::StringLiterals;

namespace Icons {

QString glyphFor(const SoundData &row)
{
    // Words of a name that have a glyph of their own, checked in this order.
    static const std::pair<QString, QString> byWord[] = {
        {u"Thunder"_s, u"storm"_s}, {u"Storm"_s, u"storm"_s}, {u"Icy"_s, u"snowflake"_s}, {u"Ice"_s, u"snowflake"_s},
        {u"Rain Stick"_s, u"bowl"_s}, {u"Rain"_s, u"rain"_s}, {u"Drizzle"_s, u"rain"_s}, {u"Wind"_s, u"wind"_s},
        {u"Desert"_s, u"sun"_s}, {u"Sunny"_s, u"sun"_s}, {u"Dawn"_s, u"sun"_s}, {u"Leaves"_s, u"leaf"_s},
        {u"Meadow"_s, u"leaf"_s}, {u"Night"_s, u"moon"_s}, {u"Wave"_s, u"waves"_s}, {u"Beach"_s, u"waves"_s},
        {u"Harbor"_s, u"waves"_s}, {u"Marina"_s, u"waves"_s}, {u"Bubble"_s, u"bubbles"_s}, {u"Boiling"_s, u"bubbles"_s},
        {u"Fizz"_s, u"bubbles"_s}, {u"Aquarium"_s, u"bubbles"_s}, {u"Bird"_s, u"bird"_s}, {u"Flamingo"_s, u"bird"_s},
        {u"Chicken"_s, u"bird"_s}, {u"Cat"_s, u"cat"_s}, {u"Clock"_s, u"clock"_s}, {u"Car"_s, u"car"_s},
        {u"Street"_s, u"car"_s}, {u"Train"_s, u"train"_s}, {u"Railroad"_s, u"train"_s}, {u"Airplane"_s, u"plane"_s},
        {u"Fan"_s, u"fan"_s}, {u"Air"_s, u"fan"_s}, {u"Ventilation"_s, u"fan"_s}, {u"Hairdryer"_s, u"wind"_s},
        {u"Womb"_s, u"heart"_s}, {u"Humming"_s, u"note"_s}, {u"Sleep"_s, u"moon"_s}, {u"Dreams"_s, u"moon"_s},
    };
    static const std::pair<QString, QString> byCategory[] = {
        {u"nature"_s, u"tree"_s}, {u"weather"_s, u"rain"_s}, {u"water"_s, u"drop"_s}, {u"fire"_s, u"flame"_s},
        {u"asmr"_s, u"sparkle"_s}, {u"music"_s, u"note"_s}, {u"baby"_s, u"heart"_s}, {u"animal"_s, u"paw"_s},
        {u"city"_s, u"city"_s}, {u"white noise"_s, u"noise"_s}, {u"melodies"_s, u"bowl"_s}, {u"sci-fi"_s, u"planet"_s},
        {u"brainwave"_s, u"brainwave"_s},
    };
    for (const auto &[word, glyph] : byWord) {
        if (row.name.contains(word))
            return glyph;
    }
    const QString category = row.categories.value(0);
    for (const auto &[name, glyph] : byCategory) {
        if (name == category)
            return glyph;
    }
    return u"sparkle"_s;
}

QImage render(const QString &glyph)
{
    QSvgRenderer renderer(u":/glyphs/"_s + glyph + u".svg"_s);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int margin = size / 8;
    renderer.render(&painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    painter.end();
    return image;
}

} // namespace Icons
