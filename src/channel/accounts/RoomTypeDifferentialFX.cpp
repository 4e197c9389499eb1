/*
 * Composes the statements over RoomTypeDifferential in the query object's own SQL parts and leaves
 * the opening to the caller: SelectByDate, SelectForSetup and SelectForGridsColorsDefined only
 * build text. DifferentialList runs the set-up statement on a query of its own and returns plain
 * items, while QuickUpdateEnabled counts with a separate TBaseQuery. SelectOnlyActive adds one
 * condition to whatever statement is being built, so its place among the calls matters.
 */
#include "channel/accounts/RoomTypeDifferentialFX.h"

#include "core/StringLists.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

TRoomTypeDifferentialFX::TRoomTypeDifferentialFX(TDbState* AState)
    : TBaseRoomTypeDifferentialFX(AState, QStringLiteral("TRoomTypeDifferentialFX"))
{
}

bool TRoomTypeDifferentialFX::QuickUpdateEnabled()
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TRoomTypeDifferentialFX.QuickUpdateEnabled*/SELECT COUNT(*) FROM"
                                " RoomTypeDifferential WHERE DifferentialType = 0 AND IsDefault = 1"));
    q.Open();
    // A COUNT(*) gives one row even for an empty table, so the value decides; without a row the
    // answer is false.
    return !q.Eof() && q.FieldValue(0).toInt() > 0;
}

void TRoomTypeDifferentialFX::SelectByDate(const QDateTime& ADateTime, int AColor)
{
    // The statement binds the parameter Day itself; it takes the type of FromDate.
    const QString day = QStringLiteral("Day");
    // Added only when it is absent, so that a repeated call does not define Day a second time.
    if (TableDef()->Exist(day) < 0)
        TableDef()->Add(TableDef()->GetItem(QStringLiteral("FromDate")), day);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByDate"),
                    QStringLiteral("SELECT RoomTypeDifferential.*, RoomTypeDifferentialPeriod.FromDate AS PeriodFrom,"
                                   " RoomTypeDifferentialPeriod.ToDate AS PeriodTo"));
    SelectSQL().Add(QStringLiteral("FROM RoomTypeDifferential") + GetTableHintSQL());
    // The outer join keeps a differential that has no period at all: its period columns are then
    // NULL and the IS NULL tests below let it through.
    SelectSQL().Add(QStringLiteral("LEFT OUTER JOIN RoomTypeDifferentialPeriod") + GetTableHintSQL()
                    + QStringLiteral(" ON RoomTypeDifferentialPeriod.FK_RoomTypeDifferentialId ="
                                     " RoomTypeDifferential.Id"));
    // In the statement's own lines, where the composer sees that it binds Day itself.
    SelectSQL().Add(QStringLiteral("WHERE RoomTypeDifferential.Color = ") + QString::number(AColor));
    SelectSQL().Add(QStringLiteral("AND COALESCE(RoomTypeDifferential.MarkAsDeleted, 0) = 0"));
    SelectSQL().Add(QStringLiteral("AND (RoomTypeDifferentialPeriod.FromDate IS NULL"
                                   " OR RoomTypeDifferentialPeriod.ToDate IS NULL"
                                   " OR (:Day >= RoomTypeDifferentialPeriod.FromDate"
                                   " AND :Day <= RoomTypeDifferentialPeriod.ToDate))"));
    // The time of day is cut off so that the last day counts whole: with a ToDate of 31 August
    // 00:00, a call for 31 August 15:00 binds 31 August 00:00 and still matches.
    SetValues(day, QDateTime(ADateTime.date(), QTime(0, 0)));
    SetOrderBySQL(QStringLiteral("ORDER BY RoomTypeDifferential.Id, RoomTypeDifferentialPeriod.FromDate"));
}

void TRoomTypeDifferentialFX::SelectForSetup(TProductDifferentialType ADifferentialType, bool AShowMarkedAsDeleted,
                                             const QString& AHotelCustomerNumberCSV)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForSetup"),
                    QStringLiteral("SELECT Id, Name, Description, IsDefault, DifferentialType, DayType, MarkAsDeleted,"
                                   " Color, FKHotelCustomerNumber, 0 AS Modified"));
    SelectSQL().Add(QStringLiteral("FROM RoomTypeDifferential") + GetTableHintSQL());
    // Conditions left from an earlier call on the same object would otherwise narrow this list
    // too; SelectOnlyActive must therefore come after this line.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND DifferentialType = ") + QString::number(int(ADifferentialType)));
    if (!AShowMarkedAsDeleted)
        SelectOnlyActive();
    // Only the whole text "-1" lifts the hotel condition; a -1 among other numbers does not.
    if (AHotelCustomerNumberCSV.trimmed() != QLatin1String("-1"))
        WhereSQL().Add(QStringLiteral("AND FKHotelCustomerNumber IN (")
                       + TTStrings::WholeNumbers(AHotelCustomerNumberCSV) + QLatin1Char(')'));
    // Id settles the order of differentials with equal names.
    SetOrderBySQL(QStringLiteral("ORDER BY Name, Id"));
}

void TRoomTypeDifferentialFX::SelectForGridsColorsDefined()
{
    // The condition is part of the statement's own text, and rows marked as deleted are counted as
    // well, of both families.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForGridsColorsDefined"),
                    QStringLiteral("SELECT COUNT(*) AS ColorCount FROM RoomTypeDifferential") + GetTableHintSQL()
                        + QStringLiteral(" WHERE Color IS NOT NULL"));
}

void TRoomTypeDifferentialFX::SelectOnlyActive()
{
    // A NULL mark counts as not deleted. The column stands without its table name, whereas
    // SelectByDate, which joins two tables, writes the condition itself with the name.
    WhereSQL().Add(QStringLiteral("AND COALESCE(MarkAsDeleted, 0) = 0"));
}

QList<TRoomTypeDifferentialItem> TRoomTypeDifferentialFX::DifferentialList(int AHotelCustomerNumber)
{
    TRoomTypeDifferentialFX query;
    // A hotel number of -1 becomes the text "-1" here and so lists the differentials of all
    // hotels.
    query.SelectForSetup(pdtDifferential, false, QString::number(AHotelCustomerNumber));
    QList<TRoomTypeDifferentialItem> items;
    for (query.Open(); !query.Eof(); query.Next())
        items << TRoomTypeDifferentialItem{query.Properties().Id(), query.Properties().Name()};
    return items;
}

TRoomTypeDifferentialFX& TRoomTypeDifferentialFX::Shared()
{
    return SharedOpenQuery<TRoomTypeDifferentialFX>(QStringLiteral("TRoomTypeDifferentialFX_Shared"),
                                                    [](TRoomTypeDifferentialFX&) {});
}

} // namespace vendrix
