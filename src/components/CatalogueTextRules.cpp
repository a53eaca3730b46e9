#include "components/CatalogueTextRules.h"

#include "components/TextLength.h"

namespace {

bool separatesWords(char32_t codePoint)
{
    return QChar::isSpace(codePoint) || QChar::category(codePoint) == QChar::Punctuation_Dash;
}

// The explicit embeddings and overrides (LRE to RLO, with their PDF) and the
// isolates (LRI to PDI). Every one of them is in the Basic Multilingual Plane.
bool isDirectionalFormatting(QChar character)
{
    const char16_t unit = character.unicode();
    return (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

QString withoutControls(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        if (isDirectionalFormatting(character))
            continue;
        switch (character.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            if (character.isSpace())
                result += u' ';
            break;
        default:
            result += character;
        }
    }
    return result;
}

} // namespace

QString shownPart(const QString &text)
{
    // Only the start is read: the rest may be megabytes.
    const QStringView start = QStringView(text).left(shownTextLength * 2);
    const QString cleaned = withoutControls(start);
    const QString shown = firstCharacters(cleaned, shownTextLength);
    return shown.size() == cleaned.size() && start.size() == text.size() ? shown : shown + QChar(0x2026);
}

QString isolated(const QString &text)
{
    return QChar(0x2068) + shownPart(text) + QChar(0x2069);
}

QString capitalized(const QString &fullText)
{
    const QString text = shownPart(fullText);
    QString result;
    result.reserve(text.size());
    // The rest of a word is lower-cased as one run, so mappings that depend on
    // the neighbouring letters come out right.
    qsizetype restStart = 0;
    bool atWordStart = true;
    const auto appendRest = [&](qsizetype end) { result += text.sliced(restStart, end - restStart).toLower(); };
    for (qsizetype i = 0; i < text.size();) {
        const bool isPair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t codePoint = isPair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        const qsizetype width = isPair ? 2 : 1;
        if (separatesWords(codePoint)) {
            appendRest(i);
            result += text.sliced(i, width);
            atWordStart = true;
            restStart = i + width;
        } else if (atWordStart) {
            const char32_t title = QChar::toTitleCase(codePoint);
            result += QString::fromUcs4(&title, 1);
            atWordStart = false;
            restStart = i + width;
        }
        i += width;
    }
    appendRest(text.size());
    return result;
}
