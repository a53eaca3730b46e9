/*
 * Reads the palette from the JSON resource into a hash keyed by the enum's integer values and
 * answers each colour lookup from it.
 */
#include "components/NamedColor.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The order must match NamedColor, since a name's index here is its key: Potion is 1 in both.
const char *const colorNames[]
    = {"Mushroom", "Potion",    "DeepOcean", "Ocean", "Gem", "PotionDenotive", "Void", "Sodalite",
       "Tardis",   "BlueGrass", "Obsidian",  "Snow",  "Rock"};

QHash<int, QColor> loadPalette()
{
    QFile file(QStringLiteral(":/Lunavendrel/Components/colors/Colors.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject colors = QJsonDocument::fromJson(file.readAll()).object();
    QHash<int, QColor> palette;
    for (int i = 0; i < int(std::size(colorNames)); ++i)
        palette.insert(i, QColor::fromString(colors.value(QLatin1String(colorNames[i])).toString()));
    return palette;
}

} // namespace

QColor namedColor(NamedColor name)
{
    // Function-local static, so the resource is read and parsed on the first call only.
    static const QHash<int, QColor> palette = loadPalette();
    return palette.value(int(name));
}
