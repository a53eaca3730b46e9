#pragma once

#include <QObject>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

// A translation in which every text reads as its source between the markers
// "⟦" and "⟧", so a test can tell the texts that went through translation
// from those shown verbatim. Installed for the whole application while
// `isInstalled` is set (and only then: nothing loads it otherwise); the
// engine's bindings are evaluated again at each change.
//   PseudoTranslation { id: pseudo }
//   pseudo.isInstalled = true
class PseudoTranslation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isInstalled READ isInstalled WRITE setIsInstalled NOTIFY isInstalledChanged)

public:
    explicit PseudoTranslation(QObject *parent = nullptr);
    ~PseudoTranslation() override;

    bool isInstalled() const { return m_isInstalled; }
    void setIsInstalled(bool isInstalled);

    // Whether `text` is one translated text whole: it begins and ends with
    // the markers.
    Q_INVOKABLE bool isMarked(const QString &text) const;

signals:
    void isInstalledChanged();

private:
    class MarkingTranslator : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *sourceText, const char *disambiguation,
                          int n) const override;
    };

    MarkingTranslator m_translator;
    bool m_isInstalled = false;
};
