/*
 * Marks texts that pass through Qt's translation, and stops when switched off or destroyed. The
 * translator is installed or removed first, and only then does the QML engine evaluate its
 * bindings again.
 */
#include "PseudoTranslation.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

const QString openingMarker = QStringLiteral("⟦");
const QString closingMarker = QStringLiteral("⟧");

} // namespace

PseudoTranslation::PseudoTranslation(QObject *parent)
    : QObject(parent)
{
}

PseudoTranslation::~PseudoTranslation()
{
    setIsInstalled(false);
}

void PseudoTranslation::setIsInstalled(bool isInstalled)
{
    if (m_isInstalled == isInstalled)
        return;
    m_isInstalled = isInstalled;
    if (isInstalled)
        QCoreApplication::installTranslator(&m_translator);
    else
        QCoreApplication::removeTranslator(&m_translator);
    // There is no engine for an object made outside QML; the translator is still switched.
    if (QQmlEngine *engine = qmlEngine(this))
        engine->retranslate();
    emit isInstalledChanged();
}

bool PseudoTranslation::isMarked(const QString &text) const
{
    return text.startsWith(openingMarker) && text.endsWith(closingMarker);
}

QString PseudoTranslation::MarkingTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // A null result means no translation, so an empty text stays empty and unmarked.
    if (!sourceText || !*sourceText)
        return {};
    return openingMarker + QString::fromUtf8(sourceText) + closingMarker;
}
