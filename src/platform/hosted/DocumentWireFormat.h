#pragma once

#include "platform/hosted/Document.h"

#include <QJsonObject>
#include <QVariant>

// The document database's JSON wire format: documents as a name and
// "fields" of typed values ({"stringValue": "…"}, {"integerValue": "12"},
// {"arrayValue": {"values": […]}} …).
namespace DocumentWireFormat {

// A typed value as the QVariant kinds that Document describes.
QVariant fieldValue(const QJsonObject &typedValue);

// A document resource ({"name": …, "fields": {…}}).
Document document(const QJsonObject &resource);

} // namespace DocumentWireFormat
