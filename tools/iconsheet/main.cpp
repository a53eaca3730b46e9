// Draws every built-in sound's icon into one PNG, as a person checking the
// glyphs needs to see them: large, at the sizes the sound tiles show them on
// the large and the small device (on the tile's own colours), and named.

#include "Icons.h"
#include "SoundGlyphs.h"
#include "library/BuiltInSounds.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Lays the built-in sounds out in a grid of eight columns and writes the result as one PNG. The
// palette comes from the colour resource, the rows from the sound library, and each row's icon is
// rendered once, then drawn three times through drawTile at different sizes. Along the way main
// hashes the rendered pixels to count the different pictures, which the header line reports once
// the grid is done. A missing icon does not stop the drawing, but it does change the exit code.
constexpr int columns = 8;
constexpr int cellWidth = 160;
constexpr int cellHeight = 150;
constexpr int headerHeight = 40;

// An icon's width, the padding of its square and the square's corner radius.
struct TileLook
{
    int iconSize;
    int padding;
    int radius;
};
// The squares come out 80, 56 and 50 pixels wide (icon plus twice the padding). Side by side they
// end at x = 8 + 80 + 8 + 56 = 152, inside the 160 of a cell.
constexpr TileLook preview = {64, 8, 12};
// The sound tiles on the large and on the small device.
constexpr TileLook tiles[] = {{26, 15, 10}, {24, 13, 8}};

struct Palette
{
    QColor background, tile, musicTile, icon, text;
};

Palette palette()
{
    QFile file(u":/colors/Colors.json"_s);
    file.open(QIODevice::ReadOnly);
    const QJsonObject colors = QJsonDocument::fromJson(file.readAll()).object();
    const auto named = [&](const char *name) { return QColor(colors.value(QLatin1StringView(name)).toString()); };
    // The values fill Palette by position, so this order must follow the order of its members.
    return {named("Obsidian"), named("Sodalite"), named("DeepOcean"), named("Snow"), named("Rock")};
}

// The icon on its rounded square, scaled and tinted the way the tiles do it.
// Returns the square's height.
int drawTile(QPainter &painter, const QImage &icon, QPointF topLeft, const TileLook &look, const QColor &square,
             const QColor &tint)
{
    const int iconSize = look.iconSize;
    const int side = iconSize + 2 * look.padding;
    painter.setPen(Qt::NoPen);
    painter.setBrush(square);
    painter.drawRoundedRect(QRectF(topLeft, QSizeF(side, side)), look.radius, look.radius);

    // The tint happens on a separate transparent image, because the composition mode below would
    // otherwise recolour the square already painted on the sheet.
    QImage tinted(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter tintPainter(&tinted);
    tintPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    tintPainter.drawImage(QRectF(0, 0, iconSize, iconSize), icon);
    // SourceIn paints the tint only as strongly as the pixels below are opaque, so the icon's
    // alpha gives the shape and its own colours are lost.
    tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tintPainter.fillRect(tinted.rect(), tint);
    tintPainter.end();
    painter.drawImage(topLeft + QPointF(look.padding, look.padding), tinted);
    return side;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform plugin is picked while QGuiApplication is constructed, so the variable has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Renders the contact sheet of the built-in sounds' icons."_s);
    parser.addHelpOption();
    parser.addOption({u"output"_s, u"The PNG file to write."_s, u"file"_s});
    parser.process(application);
    const QString output = parser.value(u"output"_s);
    if (output.isEmpty()) {
        std::fprintf(stderr, "lunavendrel-iconsheet: usage: lunavendrel-iconsheet --output FILE\n");
        return 2;
    }

    const QList<SoundData> rows = BuiltInSounds::preloadedSoundsData(QDateTime::currentDateTimeUtc());
    const Palette colors = palette();
    // Rounds up so that a part-filled last row gets its height: 17 sounds give (17 + 7) / 8 = 3
    // rows.
    const int rowCount = int((rows.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth, headerHeight + rowCount * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(colors.background);
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font(u"Inter"_s);
    font.setPixelSize(12);
    painter.setFont(font);

    QSet<QByteArray> distinct;
    bool complete = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SoundData &row = rows[i];
        const QImage icon = Icons::render(SoundGlyphs::glyphFor(row.id));
        // Sound 10 lands in column 2 of row 1, at x = 320 and y = 40 + 150 = 190.
        const QPointF cell((i % columns) * cellWidth, headerHeight + (i / columns) * cellHeight);
        const QColor square = row.type == SoundType::music ? colors.musicTile : colors.tile;
        // A sound without an icon keeps its cell with just its name, in red, and makes the program
        // return 1 although the sheet is still written.
        if (icon.isNull()) {
            complete = false;
        } else {
            // Sounds whose icons have the same pixel bytes add the same hash, so the set's size is
            // the number of different pictures.
            distinct.insert(QCryptographicHash::hash(QByteArrayView(icon.constBits(), icon.sizeInBytes()),
                                                     QCryptographicHash::Sha256));
            const int previewSide = drawTile(painter, icon, cell + QPointF(8, 8), preview, square, colors.icon);
            // The small tiles stack downwards: the first covers 8 to 64, the second 68 to 118,
            // which leaves the name free to start at 120.
            qreal y = 8;
            for (const TileLook &tile : tiles)
                y += drawTile(painter, icon, cell + QPointF(16 + previewSide, y), tile, square, colors.icon) + 4;
        }
        // drawTile leaves the painter without a pen, so the text needs one set again for each
        // cell.
        painter.setPen(icon.isNull() ? QColor(Qt::red) : colors.text);
        painter.drawText(QRectF(cell + QPointF(4, 120), QSizeF(cellWidth - 8, 30)),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, row.name);
    }
    painter.setPen(colors.icon);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRectF(12, 0, sheet.width() - 24, headerHeight), Qt::AlignVCenter,
                     u"%1 built-in sounds, %2 distinct icons"_s.arg(rows.size()).arg(distinct.size()));
    // Painting has to be finished before the image is saved.
    painter.end();

    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "lunavendrel-iconsheet: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return complete ? 0 : 1;
}
