#pragma once
// A value written into the current row of an open query: into its client's rows
// when it has an active client, else into its own rows, as the query's own edits
// are. Read-only rows are written all the same; nothing reaches the database.

#include <QString>
#include <QVariant>

namespace vendrix {

class TExtQuery;

void SetCurrentRowValue(TExtQuery& AQuery, const QString& AFieldName, const QVariant& AValue);

} // namespace vendrix
