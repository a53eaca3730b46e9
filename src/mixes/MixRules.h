/*
 * Declares a QML singleton without data of its own: its const methods turn a mix or a count into
 * display text and keep nothing between calls.
 */
#pragma once

#include "library/Mix.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The texts of the mix views, for QML: `MixRules.shownName(root.mix)`.
class MixRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString shownName(const Mix *mix) const;
    Q_INVOKABLE QString cardTitle(const Mix *mix) const;
    Q_INVOKABLE QString soundCountText(int count) const;
    Q_INVOKABLE QString cardSpokenName(const Mix *mix, int soundCount) const;
};
