#pragma once
// The columns of a search list and the part of a grid's saved arrangement that
// names its visible columns: the count "VisibleColumns" in the grid's own
// section, then one section "VisibleColumn<n>" per shown column (counted from 0)
// with its "ColumnName" and its "DataBinding.FieldName". A search manager reads
// the field names to select only the shown columns.

#include "types/SortOrder.h"
#include "uisettings/IniText.h"

#include <QString>
#include <QStringList>

namespace vendrix {

// One column of a search list: the SQL expression it shows (empty: the column of
// the same name), its field name and its caption.
struct TColumnProperty {
    QString Field;
    QString FieldName;
    QString Caption;
    int Width = -1;
    TSortOrder SortOrder = sortNone;
    bool LockedWidth = false;
    bool LookUp = false;
    QString LookUpForreignKey;
};

namespace TColumnLayout {

// Writes the visible columns of the grid ASection, in their order, replacing the
// ones written before. The column name is the field name.
void WriteVisibleColumns(TIniText& AIni, const QString& ASection, const QStringList& AFieldNames);
// The field names of the visible columns, in their order; none without a count.
QStringList ReadVisibleColumns(const TIniText& AIni, const QString& ASection);
// The same as one list: a leading ";" and each name followed by ";"; empty when
// no column is visible.
QString VisibleFieldList(const TIniText& AIni, const QString& ASection);

} // namespace TColumnLayout

} // namespace vendrix
