/*
 * Makes record ids; toUpper() is needed because QUuid writes lower-case digits.
 */
#include "library/RecordID.h"

#include <QUuid>

QString newRecordID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
