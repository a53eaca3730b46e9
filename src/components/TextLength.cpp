/*
 * Counts and cuts text at grapheme boundaries, so a cut never falls inside a surrogate pair or a
 * combining sequence.
 */
#include "components/TextLength.h"

#include <QTextBoundaryFinder>

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < count; ++i) {
        position = finder.toNextBoundary();
        // The text ended before count characters were found: "ab" with count 5 comes back whole.
        if (position == -1)
            return text;
    }
    return text.left(position);
}
