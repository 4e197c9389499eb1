#pragma once
// The message block through which the output-rule manager tells its view about a
// problem: where it lies (table and field), a text, and the result codes. The view
// empties ResultCodeSet to let the document go out anyway.

#include "types/ResultCodeFolio.h"

#include <QString>

namespace vendrix {

struct TEventData {
    QString TableName;
    QString FieldName;
    QString Message;
    TResultCodeFolio ResultCode = rcfNone;
    TResultCodeFolioSet ResultCodeSet;
};

} // namespace vendrix
