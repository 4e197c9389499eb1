#pragma once
// The table of the SQL tests: one column of every kind the statements treat
// differently, and short helpers that set criteria on a composer's definition.

#include "data/sets/SqlComposer.h"

namespace vendrix {

inline TTableDef MakeTestTable()
{
    TTableDef def(QStringLiteral("T"));
    def.Add(QStringLiteral("Id"), ftAutoInc, 4, true, true, true, 0, 0);
    def.Add(QStringLiteral("Name"), ftString, 40, false, true, false, 0, 0);
    def.Add(QStringLiteral("Status"), ftInteger, 4, false, true, false, 0, 0);
    def.Add(QStringLiteral("Amount"), ftCurrency, 0, false, true, false, 0, 0);
    def.Add(QStringLiteral("Rate"), ftFloat, 0, false, true, false, 0, 0);
    def.Add(QStringLiteral("Note"), ftString, 100, false, true, false, 0, 0);
    def.Add(QStringLiteral("Created"), ftDateTime, 0, false, true, false, 0, 0);
    def.Add(QStringLiteral("Active"), ftBoolean, 0, false, true, false, 0, 0);
    return def;
}

inline void Set(TSqlComposer& AC, const char* AField, const QVariant& AV)
{
    AC.TableDef()->SetValues(QString::fromUtf8(AField), AV);
}
inline void Null(TSqlComposer& AC, const char* AField, TNullInWhere AN)
{
    AC.TableDef()->SetNullExt(QString::fromUtf8(AField), AN);
}
inline void Op(TSqlComposer& AC, const char* AField, TOperatorInWhereSet AO)
{
    AC.TableDef()->SetOperatorExt(QString::fromUtf8(AField), AO);
}
inline void Sort(TSqlComposer& AC, const char* AField, int AN)
{
    AC.TableDef()->GetItem(QString::fromUtf8(AField)).SortNumber = AN;
}

} // namespace vendrix
