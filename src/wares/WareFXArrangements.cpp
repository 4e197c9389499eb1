// Arrangement, recurrence, link, packet and consumption wares of TWareFX. The
// recurrence rules are evaluated by the procedures RecurringPatternGetWare,
// RecurringPatternWareAvailable, RecurringPatternGetWareUpdate and the database
// function RecurringPatternGetWareRuleValue, which the arrangements area
// registers; they are called by name.

#include "wares/WareFX.h"

#include "core/OrvantaException.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "data/SqlFunctions.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"

namespace vendrix {

namespace {

// Builds queries and runs procedures that tell when a ware can be had, what a rule makes it cost,
// and which links, halls, packets, rooms or bookings it belongs to. Most Select methods only add
// SQL text and conditions to their own object, leaving the opening to the caller, while the Get
// methods run a query or procedure and hand back a plain value. Recurrence procedures are looked
// up in the registry and a missing one raises an exception. The rule price is more lenient:
// without its database function, the ware's own price is used.
const QString kClass = QStringLiteral("TWareFX");

// The procedure, raising a clear error while the arrangements area has not
// installed it.
TExtStoredProc RecurrenceProcedure(const QString& AName, const QString& AMethod, TDbState* AState)
{
    // Checking here, before the call object is built, lets the message name both the procedure and
    // the TWareFX method that wanted it.
    if (!TStoredProcRegistry::Find(AName))
        throw EOrvantaException(kClass, AMethod,
                                QStringLiteral("The recurrence procedure %1 is not installed").arg(AName));
    return TExtStoredProc(AName, AState);
}

bool SqlFunctionInstalled(const QString& AName)
{
    // Case is ignored, so a function registered with other capitals still counts as installed.
    for (const TSqlFunction& function : TSqlFunctionRegistry::All())
        if (function.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QDateTime TWareFX::GetWareDefArrTime(TDbState* AState, int AWareNumber)
{
    return ReadWare(AState, AWareNumber, QDateTime(),
                    [](TWareFX& q) { return q.Properties().DefaultArrangementTime(); });
}

int TWareFX::GetWareDefaultMinutes(int AWareNumber)
{
    // Same value as GetWareDuration, read with a null state because this signature has none to
    // pass on.
    return GetWareDuration(nullptr, AWareNumber);
}

int TWareFX::GetWareDuration(TDbState* AState, int AWareNumber)
{
    return ReadWare(AState, AWareNumber, 0, [](TWareFX& q) { return q.Properties().BookTimeInMinutes(); });
}

int TWareFX::GetWareLinkNumber(TDbState* AState, int AWareNumber)
{
    return ReadWare(AState, AWareNumber, 0, [](TWareFX& q) { return q.Properties().WareLinkNumber(); });
}

bool TWareFX::GetWareOnAllDays(TDbState* AState, int AWareNumber)
{
    return ReadWare(AState, AWareNumber, false, [](TWareFX& q) { return q.Properties().WareOnAllDays(); });
}

// The return value tells whether an answer was found, not whether the ware is free. A row with
// Available 0 gives true with AAvailable 0. When the result is false, AAvailable keeps whatever
// the caller had in it, so the caller must test the result first.
bool TWareFX::GetWareAvailability(TDbState* AState, int AWareNumber, const QDateTime& AStartDatetime,
                                  const QDateTime& AEndDatetime, int AArrangementLineNumber, int& AAvailable)
{
    // Leaves before the registry lookup, so a number of zero or below gives false even where the
    // procedure is not installed.
    if (AWareNumber <= 0)
        return false;
    const QString name = QStringLiteral("RecurringPatternGetWare");
    TExtStoredProc proc = RecurrenceProcedure(name, QStringLiteral("GetWareAvailability"), AState);
    proc.ParamByName(QStringLiteral("AStartDate")).Value = AStartDatetime;
    proc.ParamByName(QStringLiteral("AEndDate")).Value = AEndDatetime;
    // The procedure takes a list of ware numbers as text, and a single number is a list of one:
    // ware 42 goes in as "42".
    proc.ParamByName(QStringLiteral("AWareNumberCSV")).Value = QString::number(AWareNumber);
    proc.ParamByName(QStringLiteral("AArrangementLineNumber")).Value = AArrangementLineNumber;
    proc.ParamByName(QStringLiteral("AUseCache")).Value = false;
    proc.ExecProc();
    const std::shared_ptr<TRowSet>& rows = proc.ResultRows();
    if (!rows || rows->RecordCount() == 0)
        return false;
    // One ware was asked for, so only the first row is read.
    rows->First();
    AAvailable = rows->FieldValue(rows->FieldIndex(QStringLiteral("Available"))).toInt();
    return true;
}

void TWareFX::RecurringPatternWareAvailable(TDbState* AState, int AWareNumber, const QDateTime& AStartDatetime,
                                            const QDateTime& AEndDatetime, int AArrangementLineNumber, int& AAvailable)
{
    const QString name = QStringLiteral("RecurringPatternWareAvailable");
    TExtStoredProc proc = RecurrenceProcedure(name, name, AState);
    proc.ParamByName(QStringLiteral("AWareNumber")).Value = AWareNumber;
    proc.ParamByName(QStringLiteral("AStartDateTime")).Value = AStartDatetime;
    proc.ParamByName(QStringLiteral("AEndDateTime")).Value = AEndDatetime;
    // Parameter names belong to the procedure. This one says AArrangementlineID and AStartDateTime
    // where RecurringPatternGetWare says AArrangementLineNumber and AStartDate, so the two
    // parameter blocks cannot be swapped.
    proc.ParamByName(QStringLiteral("AArrangementlineID")).Value = AArrangementLineNumber;
    proc.ExecProc();
    // The answer is an output parameter here, not a row, so it can only be read after ExecProc.
    AAvailable = proc.ParamByName(QStringLiteral("AAvailable")).AsInteger();
}

// Passes just the period. No ware number goes in, and neither rows nor an output parameter is read
// back, so a caller learns of trouble only through an exception.
void TWareFX::RecurringPatternGetWareUpdate(TDbState* AState, const QDateTime& AStartDate, const QDateTime& AEndDate)
{
    const QString name = QStringLiteral("RecurringPatternGetWareUpdate");
    TExtStoredProc proc = RecurrenceProcedure(name, name, AState);
    proc.ParamByName(QStringLiteral("AStartDate")).Value = AStartDate;
    proc.ParamByName(QStringLiteral("AEndDate")).Value = AEndDate;
    proc.ExecProc();
}

// Tries the recurrence rule first and the ware's own price second. The fallback depends on the
// rule giving no text, not on the amount: a rule value of "0" is a price of zero and is returned
// as such.
TCurrency TWareFX::GetPriceFromPattern(int AWareNumber, const QDateTime& ADateTime)
{
    const QString function = QStringLiteral("RecurringPatternGetWareRuleValue");
    if (SqlFunctionInstalled(function)) {
        TBaseQuery q;
        // The function name is a constant and has to be part of the text, since SQL cannot bind a
        // function name as a parameter. The date and the ware number are bound.
        q.SetCommand(
            QStringLiteral("/*TWareFX.GetPriceFromPattern*/SELECT ") + function
            + QStringLiteral("(Ware.WareNumber, :ADateTime, 1) AS NewPrice FROM Ware WHERE WareNumber = :AWareNumber"));
        q.CommandParams().Set(QStringLiteral("ADateTime"), ADateTime);
        q.CommandParams().Set(QStringLiteral("AWareNumber"), AWareNumber);
        q.Open();
        // No row for the ware, an SQL NULL and blank text all become an empty string, and each
        // leads to the ware's own price below.
        const QString value = q.Eof() ? QString() : q.FieldValue(0).toString().trimmed();
        if (!value.isEmpty()) {
            // The rule's value is text; a decimal comma is read as a point.
            const std::optional<TCurrency> price = TCurrency::FromString(
                QString(value).replace(QLatin1Char(','), QLatin1Char('.')));
            // Text that is present but cannot be read as an amount raises an error instead of
            // silently falling back. The comma was replaced in a copy, so the message quotes the
            // rule's value as it was delivered.
            if (!price)
                throw EOrvantaException(kClass, QStringLiteral("GetPriceFromPattern"),
                                        QStringLiteral("The rule of ware %1 gives the price \"%2\", which is no amount")
                                            .arg(AWareNumber)
                                            .arg(value));
            return *price;
        }
    }
    return ReadWare(nullptr, AWareNumber, TCurrency(), [](TWareFX& q) { return q.Properties().Price(); });
}

void TWareFX::SelectForWareLinkRuleCheck(int AWareNumber)
{
    // The inner joins do the checking: a row comes back only if the ware's link number names an
    // existing group and that group names an existing pattern. No row therefore means that no link
    // rule applies.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForWareLinkRuleCheck"),
                    QStringLiteral("SELECT Ware.WareLinkNumber FROM Ware") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN WareLinkGroup ON Ware.WareLinkNumber = WareLinkGroup.Id"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN RecurringPattern ON RecurringPattern.Id = WareLinkGroup.FK_RecurringPatternId"));
    SelectSQL().Add(QStringLiteral("WHERE Ware.WareNumber = %1").arg(AWareNumber));
    SetOrderBySQL(QStringLiteral("LIMIT 1"));
}

void TWareFX::SelectRecurringWareLink(int AWareNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRecurringWareLink"),
                    QStringLiteral("SELECT RecurringPattern.* FROM RecurringPattern"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN WareLinkGroup ON WareLinkGroup.FK_RecurringPatternId = RecurringPattern.Id"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareLinkNumber = WareLinkGroup.Id"));
    // Always true, so that each condition after it can start with AND.
    SelectSQL().Add(QStringLiteral("WHERE (1=1)"));
    SelectSQL().Add(QStringLiteral("  AND Ware.WareNumber = %1").arg(AWareNumber));
}

void TWareFX::SelectWithWareLink()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithWareLink"),
                    QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, Ware.WareLinkNumber FROM Ware"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareLinkGroup ON WareLinkGroup.Id = Ware.WareLinkNumber"));
    // NULL and 0 both mean that a ware has no link. DeleteWareLinkGroup leaves NULL behind, so
    // wares it has released drop out here.
    SelectSQL().Add(QStringLiteral("WHERE COALESCE(Ware.WareLinkNumber, 0) <> 0"));
    // The condition text starts with AND and so needs the WHERE line before it.
    SelectSQL().Add(WareActiveCondition());
}

void TWareFX::OpenLinkWares(const QString& ASearchStr)
{
    // The numbers are written into the SQL text rather than bound, so they have to pass
    // CheckedNumberList first.
    const QString links = CheckedNumberList(ASearchStr, ClassName(), QStringLiteral("OpenLinkWares"), true);
    SelectOnlyActive();
    // IN () with nothing inside is not valid SQL, so an empty list becomes a condition that no row
    // meets. A list of "3,7" gives IN (3,7).
    WhereSQL().Add(links.isEmpty() ? QStringLiteral("AND 1 = 0")
                                   : QStringLiteral("AND Ware.WareLinkNumber IN (%1)").arg(links));
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.SortNumber"));
}

// Releases the wares from the group by clearing their link number; the statement does not touch
// the row in WareLinkGroup. The result is true even when no ware carried the number, so it does
// not tell whether anything changed.
bool TWareFX::DeleteWareLinkGroup(TDbState* AState, int AWareLinkGroup)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TWareFX.DeleteWareLinkGroup*/UPDATE Ware SET WareLinkNumber = NULL"
                                " WHERE WareLinkNumber = :AWareLinkGroup"));
    q.CommandParams().Set(QStringLiteral("AWareLinkGroup"), AWareLinkGroup);
    q.ExecSQL();
    return true;
}

QString TWareFX::GetLinkedWaresAsString(int ALinkNumber)
{
    TWareFX q;
    q.SelectWithWaregroupInfo(-1);
    // Property values set before Open act as search criteria, so this limits the selection to one
    // link number.
    q.Properties().SetWareLinkNumber(ALinkNumber);
    q.Open();
    QString text;
    // Each ware becomes one line ended by a carriage return, the last one included: group sort 2,
    // ware sort 15 and name Sauna give "2. 15. Sauna". The name is filled in last, so a percent
    // sign with a digit inside it is not taken for a placeholder.
    for (; !q.Eof(); q.Next())
        text += QStringLiteral("%1. %2. %3\r")
                    .arg(q.GetAsInteger(QStringLiteral("WaregroupSortNumber")))
                    .arg(q.Properties().SortNumber())
                    .arg(q.Properties().WareName());
    return text;
}

void TWareFX::SelectWareIsUsedInFutureArrangement()
{
    // The criteria must test the columns of ArrangementLines, which the statement below calls AL.
    TableDef()->PrefixAllAttr(QStringLiteral("AL"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareIsUsedInFutureArrangement"),
                    QStringLiteral("SELECT ARX.ReferenceNumber, ARX.GuestNumber FROM ArrangementReservationsXtab ARX")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("INNER JOIN ArrangementLines AL") + GetTableHintSQL()
                    + QStringLiteral(" ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Reservations R") + GetTableHintSQL()
        + QStringLiteral(" ON R.ReferenceNumber = ARX.ReferenceNumber AND R.GuestNumber = ARX.GuestNumber"));
    // Status alone decides which reservations count: 5 and below do, 6 and above do not. No date
    // is compared.
    WhereSQL().Add(QStringLiteral("AND R.Status <= %1").arg(5));
    SetOrderBySQL(QStringLiteral("LIMIT 1"));
    // Has to be set before CreateSQL, which builds the statement from the criteria present at that
    // moment.
    Properties().SetWareNumber(0);
    CreateSQL();
}

void TWareFX::SelectWaresLinkedToHalls(int AHallNumber, int AHotelNumber)
{
    // A ware linked to several halls of the hotel matches once per hall. The hall is not among the
    // columns, so DISTINCT folds those rows into one: a ware in halls 4 and 9 is listed once.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWaresLinkedToHalls"),
                    QStringLiteral("SELECT DISTINCT WareGroups.SortNumber AS GroupSortNumber, Ware.WareName,"
                                   " Ware.SortNumber AS WareSortNumber, Ware.WareNumber, Ware.Price FROM Ware")
                        + GetTableHintSQL());
    SelectSQL().Add(
        QStringLiteral("INNER JOIN Waregroups WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN WareHallXTab ON Ware.WareNumber = WareHallXTab.FK_WareNumber"));
    SelectSQL().Add(
        QStringLiteral("INNER JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber = WareHallXTab.FK_HallNumber"
                       " AND ConferenceRooms.HotelNumber = %1")
            .arg(AHotelNumber));
    // Must come before the hall and active conditions, which it would otherwise remove.
    WhereSQL().Clear();
    // A hall number of zero or below means all halls of the hotel. The hotel itself is always
    // tested, in the join above.
    if (AHallNumber > 0)
        WhereSQL().Add(QStringLiteral("AND WareHallXTab.FK_HallNumber = %1").arg(AHallNumber));
    SelectOnlyActive();
    SetOrderBySQL(QStringLiteral("ORDER BY Ware.WareName"));
}

bool TWareFX::WareUsedInPacket(int AWareNumber, QString& AListOfPackets)
{
    TBaseQuery q;
    // The ware is tested in the join, so the OR in the WHERE clause cannot let packets of other
    // wares through. DISTINCT works on the name: a packet holding the ware in two items is named
    // once, and so are two packets with the same name.
    q.SetCommand(
        QStringLiteral("/*TWareFX.WareUsedInPacket*/SELECT DISTINCT Packet.Text AS PacketName FROM Packet"
                       " INNER JOIN PacketItem_New ON PacketItem_New.PacketNumber = Packet.PacketNumber"
                       " AND PacketItem_New.WareNumber = :AWareNumber"
                       " WHERE Packet.MarkAsDeleted IS NULL OR Packet.MarkAsDeleted <= '1900-01-01 00:00:00.000'"
                       " ORDER BY PacketName"));
    q.CommandParams().Set(QStringLiteral("AWareNumber"), AWareNumber);
    q.Open();
    QStringList names;
    for (; !q.Eof(); q.Next())
        names << q.FieldValue(0).toString();
    // Overwrites the caller's text on every call, leaving it empty when no packet holds the ware.
    AListOfPackets = names.join(QLatin1Char(','));
    return !names.isEmpty();
}

// The text always contains :AKind, but :ARoomTypeNumber only when AOfRoomType is true. Whoever
// runs it must set exactly the matching parameters.
QString TWareFX::ConsumptionWareCountSQL(bool AOfRoomType)
{
    QString sql = QStringLiteral("/*TWareFX.GetNumberOfConsumptionWare*/SELECT COUNT(*) FROM Ware");
    if (AOfRoomType)
        sql += QStringLiteral(" INNER JOIN WareRoomTypeXTab ON Ware.WareNumber = WareRoomTypeXTab.FK_WareNumber"
                              " AND FK_RoomTypeNumber = :ARoomTypeNumber");
    return sql + QStringLiteral(" WHERE Ware.Type = :AKind ") + WareActiveCondition();
}

int TWareFX::GetNumberOfConsumptionWare(int ARoomTypeNumber, TWareTypeWare AAwtw)
{
    TBaseQuery q;
    q.SetCommand(ConsumptionWareCountSQL(ARoomTypeNumber >= 1));
    // Repeats the test used for the text, so the parameter is set only when the statement contains
    // it.
    if (ARoomTypeNumber >= 1)
        q.CommandParams().Set(QStringLiteral("ARoomTypeNumber"), ARoomTypeNumber);
    q.CommandParams().Set(QStringLiteral("AKind"), static_cast<int>(AAwtw));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

void TWareFX::SelectConsumptionWare(int ARoomTypeNumber, TWareTypeWare AAwtw)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectConsumptionWare"),
                    QStringLiteral("SELECT Ware.* FROM Ware") + GetTableHintSQL());
    // Room types matter only when there is a choice. With one active ware of this kind, that ware
    // serves every room type, even without a row in WareRoomTypeXTab; with two or more, the join
    // keeps those assigned to the given type. Passing -1 makes the count ignore room types. The
    // check costs one extra query.
    if (ARoomTypeNumber > 0 && GetNumberOfConsumptionWare(-1, AAwtw) > 1)
        SelectSQL().Add(
            QStringLiteral("INNER JOIN WareRoomTypeXTab") + GetTableHintSQL()
            + QStringLiteral(" ON Ware.WareNumber = WareRoomTypeXTab.FK_WareNumber AND FK_RoomTypeNumber = %1")
                  .arg(ARoomTypeNumber));
    WhereSQL().Add(QStringLiteral("AND Ware.Type = %1").arg(static_cast<int>(AAwtw)));
}

TCurrency TWareFX::GetConsumptionPrice(int ARoomTypeNumber, int AHotelNumber, TWareTypeWare AAwtw)
{
    TWareFX q;
    if (ARoomTypeNumber > 0)
        q.SelectConsumptionWare(ARoomTypeNumber, AAwtw);
    q.SelectWithHotels(QString::number(AHotelNumber), bfOR);
    q.SelectOnlyActive();
    q.Open();
    // Takes the price of the first row. Finding no ware also gives zero, so the caller cannot tell
    // that from a ware that costs nothing.
    return q.Eof() ? TCurrency() : q.Properties().Price();
}

void TWareFX::SelectTableBookingWare(int AWareGroupNumber, int ASortNumber, int AHotelNumber, int APK_Department)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTableBookingWare"),
                    QStringLiteral("SELECT Ware.WareNumber, Ware.WareName, Ware.Price, Ware.SortNumber FROM Ware"));
    // Clears first, because every condition of this method is added afterwards.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Ware.WareGroupNumber = %1 AND Ware.SortNumber = %2")
                       .arg(AWareGroupNumber)
                       .arg(ASortNumber));
    SelectOnlyActive();
    // Only negative numbers switch the hotel and department tests off; zero is searched for like
    // any other number.
    if (AHotelNumber >= 0)
        SelectWithHotels(QString::number(AHotelNumber), bfOR);
    // EXISTS keeps one row per ware, where a join would repeat the ware for each matching
    // department row.
    if (APK_Department >= 0)
        WhereSQL().Add(QStringLiteral("AND EXISTS (SELECT 1 FROM WareDepartmentsXtab WD WHERE WD.WareNumber ="
                                      " Ware.WareNumber AND WD.Type = %1 AND WD.FK_Department = %2)")
                           .arg(int(dtTableBooking))
                           .arg(APK_Department));
}

} // namespace vendrix
