/*
 * Builds the SQL selections of allotments, looks up single values and starts the database
 * procedures that change allotment lines. The Select methods without a result write into the
 * instance's own SQL and parameters, which are opened afterwards; SelectHotelNumberStr starts the
 * selections by hotel, by held rooms and for the search, and clears what was there, so further
 * conditions come after it. The amended report and the lookups use a query of their own and leave
 * the instance's selection alone. Operations that write run on the state handed in. Dates travel
 * as yyyyMMdd text in the queries and as date values to the procedures.
 */
#include "rooms/allotments/AllotmentFX.h"

#include "core/NumberList.h"
#include "core/StringCompare.h"
#include "core/StringTokens.h"
#include "data/DbError.h"
#include "data/XState.h"
#include "data/sets/DeleteProcedure.h"
#include "data/sets/SharedQuery.h"
#include "data/sets/StoredProc.h"
#include "rooms/SharedRoomLists.h"
#include "rooms/allotments/AllotmentKL.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TAllotmentFX");

// Text of this form sorts in date order, 20240131 before 20240201, so the SQL can compare dates as
// plain strings. An invalid date gives a null string.
QString DateText(const QDate& ADate)
{
    return ADate.isValid() ? ADate.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Takes only the first eight characters, so 20240131 with a time behind it still parses. Empty or
// malformed text gives an invalid QDate.
QDate TextDate(const QString& AText)
{
    return QDate::fromString(AText.trimmed().left(8), QStringLiteral("yyyyMMdd"));
}

QString SystemDateText()
{
    return DateText(THotelSetupTX::SystemDateGet());
}

// The first column of the first row of a read on the default state, else none.
QVariant Scalar(const QString& ASql, const TSqlParams& AParams)
{
    // No row gives an invalid QVariant, and Exists, IsGroupProduct and GroupOverlap rest on that;
    // the number lookups call toInt on it and get 0. Only the first row is looked at, so a
    // statement that can match several needs an ORDER BY when the choice matters.
    TBaseQuery q;
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The names are plain character literals read as Latin-1, and they are written without the colon
// that the placeholder has in the SQL.
TSqlParams Bound(std::initializer_list<std::pair<const char*, QVariant>> AValues)
{
    TSqlParams params;
    for (const auto& [name, value] : AValues)
        params.Set(QLatin1String(name), value);
    return params;
}

// A procedure of the allotments run on the state (the default state when none).
void CallProcedure(const QString& AName, TDbState* AState,
                   std::initializer_list<std::pair<const char*, QVariant>> AValues)
{
    // The procedure object ends with this function, so its output parameters are out of the
    // caller's reach; UpdateStartAndEndDate and CheckForOverbookingOnAllotment therefore hold a
    // TExtStoredProc of their own.
    TExtStoredProc proc(AName, AState);
    for (const auto& [name, value] : AValues)
        proc.ParamByName(QLatin1String(name)).Value = value;
    proc.ExecProc();
}

// An invalid date becomes an invalid QVariant, so no made-up day is sent. A valid one is sent as
// the start of that day.
QVariant DayStamp(const QDate& ADate)
{
    return ADate.isValid() ? QVariant(ADate.startOfDay()) : QVariant();
}

} // namespace

TAllotmentFX::TAllotmentFX(TDbState* AState) : TBaseAllotmentsFX(AState, kClass) {}

TAllotmentFX& TAllotmentFX::Shared()
{
    // The lambda chooses the selection of the shared list: every allotment, deleted ones included,
    // because no WHERE condition is added. The result is a reference, so a Find on it moves the
    // row for whoever else uses the list.
    return SharedOpenQuery<TAllotmentFX>(SharedListName(QStringLiteral("TAllotmentFX.Shared")),
                                         [](TAllotmentFX& AQuery) { AQuery.SelectWithStartEndDate(true); });
}

bool TAllotmentFX::Find(int AAllotmentNumber)
{
    // Looks only in the rows of the current selection, so false can also mean that the selection
    // left the allotment out. On success the row found is current, and StartDateValue and
    // EndDateValue read from it.
    return Active() && Locate(QStringLiteral("AllotmentNumber"), {AAllotmentNumber});
}

QDate TAllotmentFX::StartDateValue() const
{
    return TextDate(GetAsString(QStringLiteral("StartDate")));
}

QDate TAllotmentFX::EndDateValue() const
{
    // An allotment may have no end date, so test the result with isValid before comparing it.
    return TextDate(GetAsString(QStringLiteral("EndDate")));
}

// ------------------------------------------------------------ selections

void TAllotmentFX::SelectWithStartEndDate(bool AIncludeStartAndEnd)
{
    // A mode with smAuto is left as it is; to another one smCustom is added, so the flags already
    // set are kept.
    TSelectModeSet mode = SelectMode();
    if (!mode.Contains(smAuto))
        mode.Include(smCustom);
    SetSelectMode(mode);
    // Qualified: a hotel filter joins further tables.
    QString columns = QStringLiteral("Allotments.*");
    if (AIncludeStartAndEnd) {
        QStringList names;
        // Keeps the fields marked Original that carry no table name. A field that names another
        // table would be wrong behind the prefix Allotments and would break the statement.
        for (int i = 0; i < TableDef()->Count(); ++i)
            if (TableDef()->Items(i).Original && TableDef()->Items(i).FTableName.isEmpty())
                names << QStringLiteral("Allotments.") + TableDef()->Items(i).FieldName;
        columns = names.join(QLatin1Char(','));
    }
    // DISTINCT is needed once the hotel join is added: an allotment linked to hotels 1 and 2 would
    // otherwise appear twice for the list 1,2. The text is added to SelectSQL without clearing it,
    // so an instance that is used again needs ClearSQL first, as SelectHotelNumberStr does.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithStartEndDate"),
                    QStringLiteral("SELECT DISTINCT %1 FROM Allotments").arg(columns) + GetTableHintSQL());
}

void TAllotmentFX::SelectNotDeleted()
{
    SelectWithStartEndDate(true);
    WhereSQL().Add(QStringLiteral("AND Allotments.MarkAsDeleted IS NULL"));
}

void TAllotmentFX::SelectActive()
{
    // Adds a condition and no SELECT, so it has to go with a selection that reads the table under
    // its full name. It does not fit SelectAllHotels or the customer selections, which give the
    // table an alias.
    WhereSQL().Add(QStringLiteral("AND Allotments.Active <> 0"));
}

void TAllotmentFX::SelectHotelNumber(int AHotelNumber, bool AIncludeStartAndEnd, bool AOnlyActive)
{
    // A negative number means every hotel, while 0 is a hotel number like another and is sent as
    // the list 0.
    SelectHotelNumberStr(AHotelNumber < 0 ? QString() : QString::number(AHotelNumber), AIncludeStartAndEnd,
                         AOnlyActive);
}

void TAllotmentFX::SelectHotelNumberStr(const QString& AHotelNumberStr, bool AIncludeStartAndEnd, bool AOnlyActive)
{
    // The numbers become part of the SQL text, since one bound parameter cannot stand for several
    // values of an IN list. They therefore go through CheckedNumberList before anything is built.
    const QString hotels = CheckedNumberList(AHotelNumberStr, kClass, QStringLiteral("SelectHotelNumberStr"), true);
    ClearSQL(false);
    SelectWithStartEndDate(AIncludeStartAndEnd);
    if (!hotels.isEmpty()) {
        // AllotmentHotelXTAB knows a hotel by its customer number, while callers pass hotel
        // numbers; the join to Customer turns one into the other.
        SelectSQL().Add(QStringLiteral("INNER JOIN AllotmentHotelXTAB") + GetTableHintSQL()
                        + QStringLiteral(" ON Allotments.AllotmentNumber = AllotmentHotelXTAB.AllotmentNumber"
                                         " INNER JOIN Customer")
                        + GetTableHintSQL()
                        + QStringLiteral(" ON AllotmentHotelXTAB.HotelCustomerNumber = Customer.CustomerNumber"));
        WhereSQL().Clear();
        WhereSQL().Add(QStringLiteral("AND Customer.HotelNumber IN (%1)").arg(hotels));
    }
    // Active means not marked as deleted here; the column Active is tested by SelectActive.
    if (AOnlyActive)
        WhereSQL().Add(QStringLiteral("AND Allotments.MarkAsDeleted IS NULL"));
}

void TAllotmentFX::SelectWithPeriod(const QDate& AStartDate, const QDate& AEndDate, const QString& AHotelNumberStr)
{
    SelectHotelNumberStr(AHotelNumberStr, true, true);
    // Subquery for the first or last day on which the allotment holds rooms, with MIN or MAX put
    // in for %1. A day with InitialCount 10 and TotalChange -10 adds up to 0 and does not count; a
    // null in either column is taken as 0.
    const QString held = QStringLiteral("(SELECT %1(AL.DateStamp) FROM AllotmentLines AL") + GetTableHintSQL()
                         + QStringLiteral(" WHERE AL.AllotmentNumber = Allotments.AllotmentNumber"
                                          " AND COALESCE(AL.InitialCount, 0) + COALESCE(AL.TotalChange, 0) > 0)");
    // The two conditions together test whether the ranges meet, both ends included. With rooms
    // held from 5 to 20 June, a period of 20 to 25 June matches and one of 21 to 25 June does not.
    // An allotment without a held day gets null from the subquery, so the comparison fails and it
    // drops out.
    WhereSQL().Add(QStringLiteral("AND ") + held.arg(QStringLiteral("MIN")) + QStringLiteral(" <= :PeriodEnd"));
    WhereSQL().Add(QStringLiteral("AND ") + held.arg(QStringLiteral("MAX")) + QStringLiteral(" >= :PeriodStart"));
    Params().Set(QStringLiteral("PeriodStart"), DateText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DateText(AEndDate));
    SetOrderBySQL(QStringLiteral("ORDER BY Allotments.Name"));
}

void TAllotmentFX::SelectWithPeriod(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber)
{
    // In this overload -4 is the number that stands for every hotel; other negative numbers are
    // passed on as they are, unlike in SelectHotelNumber.
    SelectWithPeriod(AStartDate, AEndDate, AHotelNumber == -4 ? QString() : QString::number(AHotelNumber));
}

void TAllotmentFX::SelectAllHotels(const QDate& AStartDate, const QDate& AEndDate)
{
    // Gives one row for each allotment and linked hotel, so an allotment with three hotels comes
    // three times, each time with another HotelCustomerNumber. The period is held against the
    // allotment's own StartDate and EndDate, not against the days with rooms as in
    // SelectWithPeriod, and a null EndDate counts as open-ended.
    ClearSQL(false);
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllHotels"),
                    QStringLiteral("SELECT a.*, ahx.HotelCustomerNumber FROM Allotments a") + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN AllotmentHotelXTAB ahx") + GetTableHintSQL()
                        + QStringLiteral(" ON a.AllotmentNumber = ahx.AllotmentNumber"));
    WhereSQL().Add(QStringLiteral("AND a.MarkAsDeleted IS NULL"));
    WhereSQL().Add(
        QStringLiteral("AND a.StartDate <= :PeriodEnd AND (a.EndDate >= :PeriodStart OR a.EndDate IS NULL)"));
    Params().Set(QStringLiteral("PeriodStart"), DateText(AStartDate));
    Params().Set(QStringLiteral("PeriodEnd"), DateText(AEndDate));
}

void TAllotmentFX::SelectForSearch(const QString& AHotelNumberList, bool AShowMarkAsDeleted, bool AShowExpired,
                                   const QString& ASearchStr, const QString& AVisibleFields, bool AAllowWildcards)
{
    const QString sep = QStringLiteral(";");
    // A position above 0 means that the field is in the semicolon-separated list, so the explicit
    // column list is asked for when at least one of the two dates is visible.
    const bool includeStartAndEnd = TString::PosCSV(QStringLiteral("StartDate"), AVisibleFields, 1, sep) > 0
                                    || TString::PosCSV(QStringLiteral("EndDate"), AVisibleFields, 1, sep) > 0;
    SelectHotelNumberStr(AHotelNumberList, includeStartAndEnd, false);
    // The test for empty comes after the stars are removed: a lone * with wildcards off leaves
    // nothing, sets no name condition and so lists every name.
    QString search = ASearchStr.trimmed();
    if (!AAllowWildcards)
        search.remove(QLatin1Char('*'));
    if (!search.isEmpty()) {
        const TLikeCriterion like = TString::FormatCriteria(QStringLiteral("Allotments.Name"), search, false,
                                                            QStringLiteral("pName"));
        // FormatCriteria returns the condition, the parameter name and the pattern as one set, so
        // the pattern must be bound under the ParamName it gave and not under a name written here.
        WhereSQL().Add(QStringLiteral("AND ") + like.SQL);
        Params().Set(like.ParamName, like.Pattern);
    }
    if (!AShowMarkAsDeleted)
        WhereSQL().Add(QStringLiteral("AND Allotments.MarkAsDeleted IS NULL"));
    if (!AShowExpired) {
        // The comparison is strict, so an allotment that ends on the system date already counts as
        // expired in the search. One without an end date does not expire.
        WhereSQL().Add(QStringLiteral("AND (Allotments.EndDate > :SystemDate OR Allotments.EndDate IS NULL)"));
        Params().Set(QStringLiteral("SystemDate"), SystemDateText());
    }
}

void TAllotmentFX::SelectCustomerAllotments(int ACustomerNumber, int AHotelNumber)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    // CHOSEN is 1 for an allotment linked to the customer in this hotel and 0 for the others, so
    // the whole list comes back with the present choice marked. The conditions stand in the ON of
    // an inner join, which filters just as WHERE would. A null EndDate is replaced by the system
    // date, and the test against that same date then holds.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectCustomerAllotments"),
        QStringLiteral("SELECT A.AllotmentNumber, A.Name, A.Description, A.StartDate, A.EndDate,"
                       " CASE WHEN EXISTS (SELECT 1 FROM CustomerAllotmentsXTab X WHERE X.AllotmentNumber ="
                       " A.AllotmentNumber AND X.CustomerNumber = %1 AND X.HotelNumber = %2) THEN 1 ELSE 0 END"
                       " AS CHOSEN FROM Allotments A INNER JOIN AllotmentHotelXTAB AHX ON AHX.AllotmentNumber ="
                       " A.AllotmentNumber INNER JOIN Customer C ON AHX.HotelCustomerNumber = C.CustomerNumber"
                       " AND C.HotelNumber = %2 AND A.MarkAsDeleted IS NULL"
                       " AND COALESCE(A.EndDate, :SystemDate) >= :SystemDate")
            .arg(ACustomerNumber)
            .arg(AHotelNumber));
    Params().Set(QStringLiteral("SystemDate"), SystemDateText());
    SetOrderBySQL(QStringLiteral("ORDER BY A.Name"));
}

void TAllotmentFX::SelectCheckedAllotments(int ACustomerNumber, int AHotelNumber)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    // Starts from the customer's links, so only chosen allotments come back and no CHOSEN column
    // is needed. Deleted and expired ones are dropped by the same rules as in
    // SelectCustomerAllotments.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCheckedAllotments"),
                    QStringLiteral("SELECT A.* FROM Allotments A INNER JOIN CustomerAllotmentsXTab X"
                                   " ON X.AllotmentNumber = A.AllotmentNumber"));
    WhereSQL().Add(
        QStringLiteral("AND X.HotelNumber = %1 AND X.CustomerNumber = %2").arg(AHotelNumber).arg(ACustomerNumber));
    WhereSQL().Add(QStringLiteral("AND A.MarkAsDeleted IS NULL AND COALESCE(A.EndDate, :SystemDate) >= :SystemDate"));
    Params().Set(QStringLiteral("SystemDate"), SystemDateText());
    SetOrderBySQL(QStringLiteral("ORDER BY A.Name"));
}

void TAllotmentFX::SelectWithHotelsChecked(int AAllotmentNumber)
{
    ClearSQL(false);
    SetSelectMode({smCustom});
    // The rows are hotels, not allotments. Checked is the hotel number plus one when the allotment
    // has a line for a room type of that hotel, and null otherwise. The shift keeps a checked
    // hotel 0 different from zero: hotel 0 gives 1 and hotel 4 gives 5.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelsChecked"),
                    QStringLiteral("SELECT DISTINCT Customer.HotelNumber, Customer.LastName AS Name,"
                                   " CASE WHEN EXISTS (SELECT 1 FROM AllotmentLines AL INNER JOIN RoomTypes RT"
                                   " ON AL.RoomTypeNumber = RT.RoomTypeNumber WHERE AL.AllotmentNumber = %1"
                                   " AND RT.HotelNumber = Customer.HotelNumber) THEN Customer.HotelNumber + 1 END"
                                   " AS Checked FROM Customer")
                        .arg(AAllotmentNumber));
    WhereSQL().Add(QStringLiteral("AND (Customer.HotelNumber > 0 OR Customer.LocalHotel = 1)"));
}

// ------------------------------------------------------------ the amended report

std::shared_ptr<TRowSet> TAllotmentFX::SelectForAllotmentAmendedReport(const QDate& AStartDate, const QDate& AEndDate,
                                                                       const QString& AHotelNumberCSV,
                                                                       const QString& AAllotmentNumberCSV,
                                                                       const QString& ARoomTypeNumberCSV,
                                                                       int ACustomerNumber)
{
    const QString method = QStringLiteral("SelectForAllotmentAmendedReport");
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, method, true);
    const QString allotments = CheckedNumberList(AAllotmentNumberCSV, kClass, method, true);
    const QString types = CheckedNumberList(ARoomTypeNumberCSV, kClass, method, true);
    // The loop further down reads these columns by position, from 0 for HotelName to 16 for
    // LeadDays, so a column added or moved here shifts the FieldValue numbers there.
    QString sql = QStringLiteral(
        "/*TAllotmentFX.SelectForAllotmentAmendedReport*/SELECT c.LastName AS HotelName, a.Name AS AllotmentName,"
        " a.Description, al.DateStamp AS AllotmentDateStamp, a.StartDate, a.EndDate, a.ReleaseDays,"
        " al.AllotmentNumber, COALESCE(GetCurrentCount(al.AllotmentNumber, al.RoomTypeNumber, al.DateStamp), 0)"
        " AS Booked, al.InitialCount, al.TotalChange, COALESCE(al.InitialCount, 0) + COALESCE(al.TotalChange, 0)"
        " AS Total, COALESCE(al.AvailBeforeRelease, 0) AS AvailBeforeRelease, rt.Type, rt.RoomTypeNumber,"
        " c.HotelNumber, COALESCE(GetLeadDays(al.AllotmentNumber, al.RoomTypeNumber, al.DateStamp), 0) AS LeadDays"
        " FROM AllotmentLines al INNER JOIN Allotments a ON a.AllotmentNumber = al.AllotmentNumber"
        " INNER JOIN RoomTypes rt ON rt.RoomTypeNumber = al.RoomTypeNumber");
    // The order of these pieces matters: each AND belongs to the join written just before it, so
    // this one must be added before the join to Customer begins.
    if (!types.isEmpty())
        sql += QStringLiteral(" AND rt.RoomTypeNumber IN (%1)").arg(types);
    sql += QStringLiteral(" INNER JOIN Customer c ON c.HotelNumber = rt.HotelNumber AND c.CustomerTypeNumber = 7"
                          " AND (c.HotelNumber >= 0 OR c.LocalHotel = 1) AND COALESCE(c.MarkAsDeleted, 0) = 0");
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND c.HotelNumber IN (%1)").arg(hotels);
    // The link table is joined only when a customer is given. With 0 or less the report also holds
    // allotments that are linked to no customer, which an inner join would remove.
    if (ACustomerNumber > 0)
        sql += QStringLiteral(" INNER JOIN CustomerAllotmentsXTab caxt ON caxt.AllotmentNumber = a.AllotmentNumber"
                              " AND caxt.CustomerNumber = %1")
                   .arg(ACustomerNumber);
    sql += QStringLiteral(" WHERE al.DateStamp >= :First AND al.DateStamp <= :Last");
    if (!allotments.isEmpty())
        sql += QStringLiteral(" AND a.AllotmentNumber IN (%1)").arg(allotments);
    sql += QStringLiteral(" ORDER BY a.Name, al.DateStamp, c.LastName, rt.SortNumber");
    TBaseQuery q;
    q.SetCommand(sql);
    q.CommandParams() = Bound({{"First", DateText(AStartDate)}, {"Last", DateText(AEndDate)}});
    auto rows = std::make_shared<TRowSet>();
    // The fields must stand in the same order as the values handed to LoadRow. Day, Week, Month
    // and Available have no column in the query and are worked out in the loop.
    rows->SetFields({TFieldDef{QStringLiteral("HotelName"), ftString, 60},
                     TFieldDef{QStringLiteral("AllotmentName"), ftString, 50},
                     TFieldDef{QStringLiteral("Description"), ftString, 50},
                     TFieldDef{QStringLiteral("AllotmentDateStamp"), ftString, 8},
                     TFieldDef{QStringLiteral("StartDate"), ftString, 8},
                     TFieldDef{QStringLiteral("EndDate"), ftString, 8},
                     TFieldDef{QStringLiteral("ReleaseDays"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Day"), ftString, 30},
                     TFieldDef{QStringLiteral("Week"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Month"), ftString, 30},
                     TFieldDef{QStringLiteral("AllotmentNumber"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Available"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Booked"), ftInteger, 0},
                     TFieldDef{QStringLiteral("InitialCount"), ftInteger, 0},
                     TFieldDef{QStringLiteral("TotalChange"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Total"), ftInteger, 0},
                     TFieldDef{QStringLiteral("Type"), ftString, 10},
                     TFieldDef{QStringLiteral("RoomTypeNumber"), ftInteger, 0},
                     TFieldDef{QStringLiteral("HotelNumber"), ftInteger, 0},
                     TFieldDef{QStringLiteral("LeadDays"), ftInteger, 0}});
    // Read once before the loop, so that every row is judged against the same day.
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    for (q.Open(); !q.Eof(); q.Next()) {
        const QDate day = TextDate(q.FieldValue(3).toString());
        const int releaseDays = q.FieldValue(6).toInt();
        const int booked = q.FieldValue(8).toInt();
        const int total = q.FieldValue(11).toInt();
        // True for days at or beyond the system date plus the release days, which ReleaseAllotment
        // would not touch yet. With system date 1 June and 5 release days, 6 June shows total less
        // booked, such as 10 - 7 = 3, while 5 June shows the stored AvailBeforeRelease.
        const bool released = day.isValid() && day >= systemDate.addDays(releaseDays);
        // The week is the ISO week without its year, so 30 December 2024 shows as week 1.
        rows->LoadRow({q.FieldValue(0),
                       q.FieldValue(1),
                       q.FieldValue(2),
                       q.FieldValue(3),
                       q.FieldValue(4),
                       q.FieldValue(5),
                       releaseDays,
                       TAllotmentKL::WeekDayName(day.dayOfWeek()),
                       day.weekNumber(),
                       TAllotmentKL::MonthName(day.month()),
                       q.FieldValue(7),
                       released ? total - booked : q.FieldValue(12).toInt(),
                       booked,
                       q.FieldValue(9).toInt(),
                       q.FieldValue(10).toInt(),
                       total,
                       q.FieldValue(13),
                       q.FieldValue(14),
                       q.FieldValue(15),
                       q.FieldValue(16).toInt()});
    }
    // The caller gets the set standing on its first row and can read on without rewinding.
    rows->First();
    return rows;
}

// ------------------------------------------------------------ lookups

bool TAllotmentFX::Exists(const QString& AAllotmentName)
{
    // There is no condition on MarkAsDeleted, so the name of a deleted allotment still counts as
    // existing.
    return Scalar(QStringLiteral("/*TAllotmentFX.Exists*/SELECT 1 FROM Allotments WHERE Name = :Name"),
                  Bound({{"Name", AAllotmentName}}))
        .isValid();
}

bool TAllotmentFX::IsGroupProduct(int AProductNumber)
{
    // One allotment that refers to the product is enough, whatever its period.
    return Scalar(QStringLiteral("/*TAllotmentFX.IsGroupProduct*/SELECT 1 FROM Allotments"
                                 " WHERE FK_ProductNumber = :Product"),
                  Bound({{"Product", AProductNumber}}))
        .isValid();
}

int TAllotmentFX::GetGroupProductNumber(int AAllotmentNumber)
{
    // Numbers below 1 are answered without a read. The result 0 also stands for an unknown
    // allotment and for one without a group product, because toInt turns a missing value into 0.
    if (AAllotmentNumber < 1)
        return 0;
    return Scalar(QStringLiteral("/*TAllotmentFX.GetGroupProductNumber*/SELECT FK_ProductNumber FROM Allotments"
                                 " WHERE AllotmentNumber = :Allotment"),
                  Bound({{"Allotment", AAllotmentNumber}}))
        .toInt();
}

int TAllotmentFX::GetProjectCodeNumber(int AAllotmentNumber)
{
    // An unknown allotment and one without a project code both give 0, so the result does not tell
    // them apart.
    return Scalar(QStringLiteral("/*TAllotmentFX.GetProjectCodeNumber*/SELECT FK_ProjectCode FROM Allotments"
                                 " WHERE AllotmentNumber = :Allotment"),
                  Bound({{"Allotment", AAllotmentNumber}}))
        .toInt();
}

void TAllotmentFX::GetStartAndEndDate(int AAllotmentNumber, QDate& AStartDate, QDate& AEndDate)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TAllotmentFX.GetStartAndEndDate*/SELECT StartDate, EndDate FROM Allotments"
                                " WHERE AllotmentNumber = :Allotment"));
    q.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    q.Open();
    // Both dates are overwritten in every case, so an unknown allotment does not leave the
    // caller's earlier values standing. An invalid end date alone can also mean that the allotment
    // is open-ended.
    AStartDate = q.Eof() ? QDate() : TextDate(q.FieldValue(0).toString());
    AEndDate = q.Eof() ? QDate() : TextDate(q.FieldValue(1).toString());
}

bool TAllotmentFX::GroupOverlap(int AAllotmentNumber, int AGroupProduct, const QDate& AFromDate, const QDate& AToDate,
                                QString& AAllotmentName)
{
    AAllotmentName.clear();
    // Without this test a product number of 0 would match every allotment that has no group
    // product, because the COALESCE below turns their null into 0.
    if (AGroupProduct < 1)
        return false;
    // Both ends count, so an allotment that runs to 10 June overlaps a period starting on 10 June.
    // The allotment asked about is left out, or it would collide with its own stored period. The
    // ORDER BY makes the overlap with the earliest start the one whose name is returned.
    const QVariant name = Scalar(
        QStringLiteral("/*TAllotmentFX.GroupOverlap*/SELECT Name FROM Allotments"
                       " WHERE AllotmentNumber <> :AllotmentNumber AND COALESCE(FK_ProductNumber, 0) = :GroupProduct"
                       " AND StartDate <= :ToDate AND (EndDate >= :FromDate OR EndDate IS NULL)"
                       " ORDER BY StartDate, AllotmentNumber"),
        Bound({{"AllotmentNumber", AAllotmentNumber},
               {"GroupProduct", AGroupProduct},
               {"ToDate", DateText(AToDate)},
               {"FromDate", DateText(AFromDate)}}));
    if (!name.isValid())
        return false;
    AAllotmentName = name.toString();
    return true;
}

bool TAllotmentFX::AllotmentUsedInReservations(int AAllotmentNumber, QString& AListOfReservations)
{
    constexpr int kShown = 10;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TAllotmentFX.AllotmentUsedInReservations*/SELECT M.ReferenceNumber"
                                " FROM ReservationMain M WHERE M.AllotmentNumber = :Allotment"
                                " AND M.ReferenceNumber IN (SELECT R.ReferenceNumber FROM Reservations R"
                                " WHERE R.GuestNumber = 0 AND R.Status < 6) ORDER BY M.ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    QStringList numbers;
    // Reading stops at ten numbers, so the reservations of a much used allotment are not walked to
    // the end.
    for (q.Open(); !q.Eof() && numbers.size() < kShown; q.Next())
        numbers << q.FieldValue(0).toString();
    AListOfReservations = numbers.join(QLatin1Char(','));
    if (numbers.size() == kShown)
        AListOfReservations += QStringLiteral("...");
    // The list is also the answer: when no reservation is found it stays empty and the result is
    // false.
    return !AListOfReservations.isEmpty();
}

// ------------------------------------------------------------ operations

void TAllotmentFX::ReleaseAllotment(TDbState* AState, int AAllotmentNumber, const QDate& ASystemDate)
{
    const QVariant days = Scalar(QStringLiteral("/*TAllotmentFX.ReleaseAllotment*/SELECT ReleaseDays FROM Allotments"
                                                " WHERE AllotmentNumber = :Allotment"),
                                 Bound({{"Allotment", AAllotmentNumber}}));
    // An unknown allotment and a null ReleaseDays both end up as 0, and below 1 there is no day to
    // release.
    const int releaseDays = days.isNull() ? 0 : days.toInt();
    if (releaseDays < 1 || !ASystemDate.isValid())
        return;
    TBaseQuery q(AState);
    // Sets TotalChange so that InitialCount plus TotalChange equals the rooms booked, which leaves
    // nothing free on those days. With 10 initially, a change of 2 and 7 booked, the change
    // becomes 7 - 10 = -3 and the total drops from 12 to 7.
    q.SetCommand(QStringLiteral("/*TAllotmentFX.ReleaseAllotment*/UPDATE AllotmentLines"
                                " SET TotalChange = GetCurrentCount(AllotmentNumber, RoomTypeNumber, DateStamp)"
                                " - COALESCE(InitialCount, 0) WHERE AllotmentNumber = :Allotment"
                                " AND DateStamp BETWEEN :First AND :Last"));
    // BETWEEN includes both ends, hence the minus one: 5 release days from 1 June cover 1 to 5
    // June.
    q.CommandParams() = Bound({{"Allotment", AAllotmentNumber},
                               {"First", DateText(ASystemDate)},
                               {"Last", DateText(ASystemDate.addDays(releaseDays - 1))}});
    q.ExecSQL();
}

void TAllotmentFX::DeleteAllotmentLinesFromDate(TDbState* AState, int AAllotmentNumber, const QDate& ADate)
{
    TBaseQuery q(AState);
    // The comparison is strict, so the lines of ADate itself stay and the deletion starts with the
    // following day.
    q.SetCommand(QStringLiteral("/*TAllotmentFX.DeleteAllotmentLinesFromDate*/DELETE FROM AllotmentLines"
                                " WHERE AllotmentNumber = :AllotmentNumber AND DateStamp > :Date"));
    q.CommandParams() = Bound({{"AllotmentNumber", AAllotmentNumber}, {"Date", DateText(ADate)}});
    q.ExecSQL();
}

void TAllotmentFX::UpdateStartAndEndDate(TDbState* AState, int AAllotmentNumber, QDate& AStartDate, QDate& AEndDate)
{
    // The two dates are results only: the procedure is given just the allotment number, and what
    // the references held before is replaced. The output parameters have to be read after
    // ExecProc.
    TExtStoredProc proc(QStringLiteral("UpdateAllotmentStartAndEndDate"), AState);
    proc.ParamByName(QStringLiteral("Old_AllotmentNumber")).Value = AAllotmentNumber;
    proc.ExecProc();
    AStartDate = proc.ParamByName(QStringLiteral("Startdate")).Value.toDateTime().date();
    AEndDate = proc.ParamByName(QStringLiteral("Enddate")).Value.toDateTime().date();
}

bool TAllotmentFX::Modify(TDbState* AState, int AAllotmentNumber, const QDate& AStartDate, const QDate& AEndDate,
                          int ARoomTypeNumber)
{
    try {
        // Inside the caller's transaction the call runs under a savepoint of its
        // own, so a lock time-out leaves the caller's work as it was.
        CallProcedure(QStringLiteral("AllotmentModify"), AState,
                      {{"OLD_AllotmentNumber", AAllotmentNumber},
                       {"StartDate", DayStamp(AStartDate)},
                       {"EndDate", DayStamp(AEndDate)},
                       {"AllocatedTypeNumber", ARoomTypeNumber}});
    } catch (const EDbError& e) {
        // Only a lock time-out becomes false, so the caller can treat it as a case for another
        // attempt. Other database errors go on to the caller, and the bare throw keeps their type.
        if (e.SQLErrorCode() == secLockTimeOut)
            return false;
        throw;
    }
    return true;
}

TOverBookType TAllotmentFX::CheckForOverbookingOnAllotment(int AAllotmentNumber, int ARoomTypeNumber,
                                                           const QDate& AStartDate, const QDate& AEndDate,
                                                           int AWantedRooms)
{
    TExtStoredProc proc(QStringLiteral("AllotmentCheckForOverbooking"));
    proc.ParamByName(QStringLiteral("OLD_AllotmentNumber")).Value = AAllotmentNumber;
    proc.ParamByName(QStringLiteral("RoomTypeNumber")).Value = ARoomTypeNumber;
    proc.ParamByName(QStringLiteral("StartDate")).Value = DayStamp(AStartDate);
    proc.ParamByName(QStringLiteral("EndDate")).Value = DayStamp(AEndDate);
    proc.ParamByName(QStringLiteral("WantedRooms")).Value = AWantedRooms;
    proc.ExecProc();
    // The answer comes back in the output parameter OverBook. The cast does not check the number,
    // so the values of TOverBookType must match those the procedure returns.
    return static_cast<TOverBookType>(proc.ParamByName(QStringLiteral("OverBook")).AsInteger());
}

void TAllotmentFX::ClearAllotmentWhenChangingHotel(TDbState* AState, int AHotelNumber, int AAllotmentNumber)
{
    // This method takes the hotel before the allotment, while the Copy methods take the allotment
    // first. Both are plain ints, so a swapped call would still compile.
    CallProcedure(QStringLiteral("ClearAllotmentWhenChangingHotel"), AState,
                  {{"AllotmentNumber", AAllotmentNumber}, {"HotelNumber", AHotelNumber}});
}

void TAllotmentFX::CopyDayToPeriod(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber,
                                   const QDate& ASourceDate, const QDate& ADestStartDate, const QDate& ADestEndDate)
{
    // The hotel is given by its customer number, not by its hotel number. The parameter names are
    // those of the procedure and differ from the ones used in ClearAllotmentWhenChangingHotel.
    CallProcedure(QStringLiteral("CopyAllotmentDayToPeriod"), AState,
                  {{"OldAllotmentNumber", AAllotmentNumber},
                   {"AHotelCustomerNumber", AHotelCustomerNumber},
                   {"SourceDate", DayStamp(ASourceDate)},
                   {"DestStartDate", DayStamp(ADestStartDate)},
                   {"DestEndDate", DayStamp(ADestEndDate)}});
}

void TAllotmentFX::CopyRoomTypeToPeriod(TDbState* AState, int AAllotmentNumber, int ARoomTypeNumber,
                                        const QDate& ASourceDate, const QDate& ADestStartDate,
                                        const QDate& ADestEndDate)
{
    // Copies for one room type instead of a hotel; no hotel is passed, since a room type already
    // carries its hotel number in RoomTypes.
    CallProcedure(QStringLiteral("CopyAllotmentRoomTypeToPeriod"), AState,
                  {{"OldAllotmentNumber", AAllotmentNumber},
                   {"OldRoomTypeNumber", ARoomTypeNumber},
                   {"SourceDate", DayStamp(ASourceDate)},
                   {"DestStartDate", DayStamp(ADestStartDate)},
                   {"DestEndDate", DayStamp(ADestEndDate)}});
}

void TAllotmentFX::CopyWeekToPeriod(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber,
                                    const QDate& ASourceMonday, const QDate& ADestStartDate, const QDate& ADestEndDate)
{
    // The source week is named by its Monday. Nothing here moves another weekday back to it, so
    // the caller has to pass the Monday itself.
    CallProcedure(QStringLiteral("CopyAllotmentWeekToPeriod"), AState,
                  {{"OldAllotmentNumber", AAllotmentNumber},
                   {"AHotelCustomerNumber", AHotelCustomerNumber},
                   {"SourceMonday", DayStamp(ASourceMonday)},
                   {"DestStartDate", DayStamp(ADestStartDate)},
                   {"DestEndDate", DayStamp(ADestEndDate)}});
}

TDeleteInfo TAllotmentFX::DeleteOldAllotments(TDbState* AState, TProgramPart ADeletedBy)
{
    // A batch is small enough that its unit of work stays short.
    constexpr int kBatch = 50;
    // Shared by both ways below, so they run the same procedure with the same ADeletedBy and
    // differ only in the state and in the number sent as MaxAllotments.
    const auto run = [&](TDbState* AOn, int AMost) {
        return ExecDeleteProcedure(QStringLiteral("DeleteOldAllotments"), AOn, int(ADeletedBy),
                                   QStringLiteral("MaxAllotments"), AMost);
    };
    // On a state from the caller the work is one call within the caller's own unit of work.
    // Without a state DeleteInUnits gets the batch size and calls the lambda.
    if (AState)
        return run(AState, 0);
    return DeleteInUnits(QStringLiteral("TAllotmentFX.DeleteOldAllotments"), kBatch, -1, run);
}

} // namespace vendrix
