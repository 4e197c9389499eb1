/*
 * Keeps the visible columns of a grid as numbered sections of a TIniText and reads them back. The
 * count in the grid's section governs both directions: writing uses the old one to clear sections,
 * reading uses it to know how many to fetch.
 */
#include "uisettings/ColumnLayout.h"

namespace vendrix {

namespace {

const QString kCount = QStringLiteral("VisibleColumns");
const QString kColumnName = QStringLiteral("ColumnName");
const QString kFieldName = QStringLiteral("DataBinding.FieldName");

QString ColumnSection(int AIndex)
{
    return QStringLiteral("VisibleColumn") + QString::number(AIndex);
}

} // namespace

void TColumnLayout::WriteVisibleColumns(TIniText& AIni, const QString& ASection, const QStringList& AFieldNames)
{
    // Read before the count is overwritten: going from 5 columns to 2 erases sections 0 to 4 and
    // writes only 0 and 1 again.
    const int old = AIni.ReadInteger(ASection, kCount, 0);
    for (int i = 0; i < old; ++i)
        AIni.EraseSection(ColumnSection(i));
    AIni.WriteInteger(ASection, kCount, static_cast<int>(AFieldNames.size()));
    for (int i = 0; i < AFieldNames.size(); ++i) {
        AIni.WriteString(ColumnSection(i), kColumnName, AFieldNames[i]);
        AIni.WriteString(ColumnSection(i), kFieldName, AFieldNames[i]);
    }
}

QStringList TColumnLayout::ReadVisibleColumns(const TIniText& AIni, const QString& ASection)
{
    QStringList names;
    const int count = AIni.ReadInteger(ASection, kCount, 0);
    for (int i = 0; i < count; ++i)
        names << AIni.ReadString(ColumnSection(i), kFieldName);
    return names;
}

QString TColumnLayout::VisibleFieldList(const TIniText& AIni, const QString& ASection)
{
    const QStringList names = ReadVisibleColumns(AIni, ASection);
    if (names.isEmpty())
        return QString();
    // With a separator at both ends, a search for ";ID;" does not hit ";UserID;".
    return QLatin1Char(';') + names.join(QLatin1Char(';')) + QLatin1Char(';');
}

} // namespace vendrix
