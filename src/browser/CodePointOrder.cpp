/*
 * Computes each text's normalised key once, before sorting, and keeps it beside the original text,
 * which goes back into the list unnormalised.
 */
#include "browser/CodePointOrder.h"

#include <algorithm>
#include <vector>

void sortByCodePoints(QStringList &texts)
{
    struct Entry
    {
        QList<uint> key;
        QString text;
    };
    std::vector<Entry> entries;
    entries.reserve(texts.size());
    for (const QString &text : std::as_const(texts))
        entries.push_back({text.normalized(QString::NormalizationForm_C).toUcs4(), text});
    // A key that begins another sorts before it: "ab" precedes "abc".
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::lexicographical_compare(a.key.cbegin(), a.key.cend(), b.key.cbegin(), b.key.cend());
    });
    for (qsizetype i = 0; i < texts.size(); ++i)
        texts[i] = std::move(entries[size_t(i)].text);
}
