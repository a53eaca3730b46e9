#include "components/CatalogueTextRules.h"

#include "components/TextLength.h"

namespace {

bool separatesWords(char32_t codePoint)
{
    return QChar::isSpace(codePoint) || QChar::category(codePoint) == QChar::Punctuation_Dash;
}

} // namespace

QString shownPart(const QString &text)
{
    if (text.size() <= shownTextLength)
        return text;
    // Only the start is read: the rest may be megabytes.
    const QString shown = firstCharacters(text.left(shownTextLength * 2), shownTextLength);
    return shown.size() == text.size() ? shown : shown + QChar(0x2026);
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
