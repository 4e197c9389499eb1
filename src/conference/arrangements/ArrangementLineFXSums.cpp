// The money and the texts other parts take from the arrangement lines: the
// extras to be paid, that sum per day, a confirmation letter's lines with the VAT
// inside their gross prices, the sum of a ware link group on a day, a person's
// day as text, the tickets of a person and the first start and last end per ware
// link group. Numbers and texts reach the statements bound; lists only as the
// numbers they hold.

#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/sets/DataSet.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// An extra to be paid: no room link, a selling department and a price.
const QString kPaidExtra = QStringLiteral(
    " NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = AL.ArrangementLineNumber)"
    " AND COALESCE(AL.FK_ExDepartment, 0) > 0 AND COALESCE(AL.Price, 0) <> 0");

// Guest below 0 sums every person of the reservation, a line several persons
// share once.
const QString kExtras = QStringLiteral(
    "/*TArrangementLineFX.ExtrasCalculate*/SELECT SUM(AL.TotalPrice) FROM ArrangementLines AL WHERE EXISTS (SELECT 1"
    " FROM ArrangementReservationsXtab ARX WHERE ARX.ArrangementLineNumber = AL.ArrangementLineNumber"
    " AND ARX.ReferenceNumber = :Reference AND (:Guest < 0 OR ARX.GuestNumber = :Guest)) AND NOT EXISTS (SELECT 1"
    " FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = AL.ArrangementLineNumber)"
    " AND COALESCE(AL.FK_ExDepartment, 0) > 0 AND COALESCE(AL.Price, 0) <> 0");

// The four rules a letter's lines keep: no sub-reservation's extra (a person's
// line without room link), the line within the reservation's stay, no line of an
// internal department.
const QString kNoSubReservationExtra = QStringLiteral(
    " AND NOT (ARX.GuestNumber > 0 AND NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab RX"
    " WHERE RX.ArrangementLineNumber = AL.ArrangementLineNumber))");
const QString kWithinStay = QStringLiteral(" AND ArrangementLineWithinPeriod(ARX.ReferenceNumber, AL.Date) = 1");
// One internal department among several is enough to drop the line, while a line without any row
// in ArrangementLineDepartmentXTab stays in.
const QString kNoInternalDepartment = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM ArrangementLineDepartmentXTab LD INNER JOIN Departments DI"
    " ON DI.PK_Department = LD.FK_DepartmentNumber WHERE LD.FK_ArrangementLineNumber = AL.ArrangementLineNumber"
    " AND DI.Internal = 1)");
// The joins start at ARX, so a line shared by three persons comes out three times, and the selects
// using this text need DISTINCT to fold it again. The LEFT JOINs keep lines without hall, ware or
// department; their columns are then NULL. The order matters, as A and WG are reached through W.
// The conditions above rely on the aliases ARX and AL.
const QString kLetterJoins = QStringLiteral(
    " FROM ArrangementReservationsXtab ARX"
    " INNER JOIN ArrangementLines AL ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"
    " LEFT JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = AL.HallNumber"
    " LEFT JOIN Ware W ON W.WareNumber = AL.WareNumber"
    " LEFT JOIN Departments D ON D.PK_Department = AL.FK_ExDepartment"
    " LEFT JOIN Accounts A ON A.AccountNumber = W.ResultAccountNumber"
    " LEFT JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber");

// The VAT contained in a gross amount at the rate of the ware's revenue account.
QString VatInside(const QString& AAmount)
{
    // The rate is a percentage on top of the net amount, so the share of the gross is rate / (100
    // + rate): 119.00 at 19 percent holds 119 * 19 / 119 = 19.00. A line without ware or revenue
    // account has no rate and gives NULL, not zero. AAmount is placed in the statement as SQL text
    // and must be a column expression from the code.
    return QStringLiteral("(%1 * GetVatPercent(A.VATValueNumber) / (100 + GetVatPercent(A.VATValueNumber)))")
        .arg(AAmount);
}

} // namespace

// The last argument is ignored. The link to the persons is tested with EXISTS instead of a join,
// so it can't multiply the sum: a line of 60.00 shared by persons 1 and 2 gives 60.00 for guest
// -1, but also 60.00 for each of the two when asked one by one. Sums per person therefore don't
// add up to the sum of the reservation.
TCurrency TArrangementLineFX::ExtrasCalculate(int AReferenceNumber, int AGuestNumber, bool)
{
    // Neither engine takes an estimation hint; the statement is the same.
    TBaseQuery q;
    q.SetCommand(kExtras);
    q.CommandParams() = HallParams(
        {{QStringLiteral("Reference"), AReferenceNumber}, {QStringLiteral("Guest"), AGuestNumber}});
    q.Open();
    // A SUM without GROUP BY returns one row even when no line matches, and its value is then
    // NULL; the default turns that into zero.
    return q.IsEmpty() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

TCurrency TArrangementLineFX::ExtrasCalculate(int AReferenceNumber, int AGuestNumber)
{
    return ExtrasCalculate(AReferenceNumber, AGuestNumber, false);
}

// Only sets up the select; the caller opens it and reads one row per day, with no row for a day
// without extras. The guest is compared exactly, so a number below 0 doesn't stand for all persons
// as it does in ExtrasCalculate.
void TArrangementLineFX::SelectExtrasPerDate(int AReferenceNumber, int AGuestNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("ExtrasCalculate"),
                    QStringLiteral("SELECT SUM(AL.TotalPrice) AS TotalPrice, AL.Date FROM ArrangementLines AL"
                                   " INNER JOIN ArrangementReservationsXtab ARX"
                                   " ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"
                                   " AND ARX.ReferenceNumber = :Reference AND ARX.GuestNumber = :Guest WHERE")
                        + kPaidExtra + QStringLiteral(" GROUP BY AL.Date"));
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
}

// Puts the statement together from pieces that depend on the settings, the person and the country.
// Several conditions are tested more than once, for the columns, the joins, the WHERE part and the
// parameters, and these places must stay in step: a column without its join, or a placeholder
// without its value, makes the statement fail. The rows are left unopened for the caller.
void TArrangementLineFX::SelectLetterExtended(int AHotelCustomerNumber, int AReferenceNumber, int AGuestNumber,
                                              int ACountry)
{
    const QString method = QStringLiteral("SelectLetterExtended");
    // This setting is read for the hotel passed in, the other ones for hotel number 0.
    const bool courses = THotelSetupTX::SettingBool(hsInternalCourseProduction, AHotelCustomerNumber);
    const bool subExtras = THotelSetupTX::SettingBool(hsSubResExtraOnMainRes, 0);
    const bool noMandatories = THotelSetupTX::SettingBool(hsExcludeMandatories, 0);
    // The list goes into the statement as text inside IN (...), so it must pass the number check
    // first. When it is empty, the link group join and its two columns are left out, and a reader
    // can't count on LINKGROUPID being there.
    const QString linkGroups = CheckedNumberList(THotelSetupTX::Setting(hsLetterSumWareLinkGroup, 0), ClassName(),
                                                 method, true);
    const bool translated = ACountry > 0;
    QString sql = QStringLiteral("/*TArrangementLineFX.SelectLetterExtended*/SELECT");
    // For a whole reservation the join yields a line once per person, and DISTINCT makes one row
    // of it with the line's full Pieces. That works because no column differs between persons;
    // selecting ARX.GuestNumber here would bring the repeats back. For a single person the pieces
    // come from GetArrPax instead. The test must match the guest filter further down.
    sql += AGuestNumber < 1 || courses
               ? QStringLiteral(" DISTINCT ARX.ArrangementLineNumber, ARX.ReferenceNumber, AL.Pieces,")
               : QStringLiteral(" ARX.ArrangementLineNumber, ARX.ReferenceNumber,"
                                " GetArrPax(AL.ArrangementLineNumber, :Reference, :Guest, 0) AS Pieces,");
    // A departure time shorter than "hh:mm" counts as not given: "18:30" stays, an empty text or
    // "9:00" becomes NULL.
    sql += QStringLiteral(
        " AL.PacketItemNumber, D.DepartmentNumber AS ExDepartment, AL.Price, AL.TotalPrice, AL.HallNumber,"
        " AL.PlaceText, CR.Number, AL.Date, AL.Time, CASE WHEN LENGTH(COALESCE(AL.DepartureTime, '')) < 5"
        " THEN NULL ELSE AL.DepartureTime END AS DepartureTime,");
    // Without a translation the ware text and the hall name of the line are used. The translated
    // description replaces the line's own note only when it holds more than blanks.
    sql += translated
               ? QStringLiteral(" COALESCE(TW.Name, AL.WareText) AS WareText, COALESCE(TH.Name, CR.Name) AS Name,"
                                " CASE WHEN COALESCE(TRIM(TW.Description1), '') <> '' THEN TW.Description1"
                                " ELSE AL.Note END AS Note,")
               : QStringLiteral(" AL.WareText, CR.Name, AL.Note,");
    // The three texts are inserted by one arg call, which replaces the markers in a single pass,
    // so a percent sign inside an inserted text is not taken for a marker. Technical counts the
    // line's technical departments and is 0 for a line without departments.
    sql += QStringLiteral(" %1 AS OrvantaDateTimeOrder, %2 AS Vat, %3 AS VatTotal,"
                          " GetVatPercent(A.VATValueNumber) AS VatPercent, WG.SortNumber AS WGrpNo,"
                          " W.SortNumber AS WNo, (SELECT COALESCE(SUM(CASE WHEN DT.Technical = 1 THEN 1 ELSE 0"
                          " END), 0) FROM ArrangementLineDepartmentXTab LT INNER JOIN Departments DT"
                          " ON DT.PK_Department = LT.FK_DepartmentNumber"
                          " WHERE LT.FK_ArrangementLineNumber = AL.ArrangementLineNumber) AS Technical")
               .arg(DateTimeOrderSQL(QStringLiteral("AL.")), VatInside(QStringLiteral("AL.Price")),
                    VatInside(QStringLiteral("AL.TotalPrice")));
    if (!linkGroups.isEmpty())
        sql += QStringLiteral(", LG.Id AS LINKGROUPID, LG.Name AS LINKGROUPNAME");
    sql += kLetterJoins;
    if (translated)
        sql += QStringLiteral(" LEFT JOIN Translation TW ON TW.Type = 1 AND TW.ObjectNumber = AL.WareNumber"
                              " AND TW.CountryNumber = :Country"
                              " LEFT JOIN Translation TH ON TH.Type = 4 AND TH.ObjectNumber = AL.HallNumber"
                              " AND TH.CountryNumber = :Country");
    // The group list stands in the ON part on purpose: a ware outside the listed groups keeps its
    // line with NULL in the group columns. In the WHERE part the same condition would remove the
    // line from the letter.
    if (!linkGroups.isEmpty())
        sql += QStringLiteral(" LEFT JOIN WareLinkGroup LG ON LG.Id = W.WareLinkNumber AND LG.Id IN (%1)")
                   .arg(linkGroups);
    if (noMandatories)
        sql += QStringLiteral(" LEFT JOIN PacketItem_New PIN ON PIN.PacketItemNumber = AL.PacketItemNumber");
    // A condition that is true for every row, so that each optional part below can begin with AND.
    sql += QStringLiteral(" WHERE (1=1)");
    // A reference of 0 or less sets no filter on the reservation.
    if (AReferenceNumber > 0)
        sql += QStringLiteral(" AND ARX.ReferenceNumber = :Reference");
    // With courses on, the extras of single persons are left out and a given guest isn't filtered
    // at all. Otherwise guest 2 gets the lines linked to person 2, extras included. For guest 0
    // the setting decides: subExtras off drops the persons' extras, subExtras on adds no condition
    // and lets them through.
    if ((AGuestNumber <= 0 && !subExtras) || courses)
        sql += kNoSubReservationExtra;
    else if (AGuestNumber > 0)
        sql += QStringLiteral(" AND ARX.GuestNumber = :Guest");
    sql += kWithinStay + kNoInternalDepartment;
    // COALESCE keeps the lines without a packet item, for which the LEFT JOIN gives NULL.
    if (noMandatories)
        sql += QStringLiteral(" AND COALESCE(PIN.IsMandatory, 0) = 0");
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(sql);
    // A DISTINCT select can sort only by what it selects, which is why both sort numbers and the
    // order expression are among the columns above.
    SetOrderBySQL(QStringLiteral("ORDER BY AL.Date, OrvantaDateTimeOrder, WG.SortNumber, W.SortNumber"));
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
    Params().Set(QStringLiteral("Guest"), AGuestNumber);
    Params().Set(QStringLiteral("DayStart"), ArrangementDayStart());
    if (translated)
        Params().Set(QStringLiteral("Country"), ACountry);
    CreateSQL();
}

// Takes the lines of one link group and day under the same rules as the letter, so that the sum
// fits the lines printed there. The caller opens the rows.
void TArrangementLineFX::SelectLetterSum(int AReferenceNumber, int ALinkGroupID, const QDate& ADate)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The line number is selected so that DISTINCT folds only the repeats of a shared line and
    // keeps two different lines of equal price apart. A plain SUM over these joins would count a
    // shared line once per person.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLetterSum"),
                    QStringLiteral("SELECT DISTINCT ARX.ArrangementLineNumber, AL.Date, AL.TotalPrice") + kLetterJoins
                        + QStringLiteral(" WHERE ARX.ReferenceNumber = :Reference AND W.WareLinkNumber = :LinkGroup"
                                         " AND AL.Date = :Date")
                        + kNoSubReservationExtra + kWithinStay + kNoInternalDepartment);
    Params().Set(QStringLiteral("Reference"), AReferenceNumber);
    Params().Set(QStringLiteral("LinkGroup"), ALinkGroupID);
    Params().Set(QStringLiteral("Date"), HallDayText(ADate));
    CreateSQL();
}

TCurrency TArrangementLineFX::GetLetterSum(int AReferenceNumber, int ALinkGroupID, const QDate& ADate)
{
    // A separate object runs the select, so the rows and parameters of another one are not
    // touched.
    TArrangementLineFX q;
    q.SelectLetterSum(AReferenceNumber, ALinkGroupID, ADate);
    q.Open();
    TCurrency sum;
    // Two lines of 40.00 and 25.50 give 65.50, however many persons share them. A NULL price adds
    // nothing, and no rows at all give zero.
    for (; !q.Eof(); q.Next())
        sum += TCurrency::VarToCurrencyDef(q.FieldByName(QStringLiteral("TotalPrice")), TCurrency());
    return sum;
}

// The text is made by a database function of the same name. ADate has to be the eight characters
// yyyymmdd, since the CAST cuts off whatever is longer. A NULL result comes back as an empty
// string.
QString TArrangementLineFX::GetArrangementLineText(int AReferenceNumber, int AGuestNumber, const QString& ADate)
{
    const QVariant text = RoomScalar(nullptr,
                                     QStringLiteral("/*TArrangementLineFX.GetArrangementLineText*/SELECT"
                                                    " GetArrangementLineText(CAST(:Date AS VARCHAR(8)), :Reference,"
                                                    " :Guest)"),
                                     HallParams({{QStringLiteral("Date"), ADate},
                                                 {QStringLiteral("Reference"), AReferenceNumber},
                                                 {QStringLiteral("Guest"), AGuestNumber}}));
    return text.isNull() ? QString() : text.toString();
}

void TArrangementLineFX::Select4Ticket()
{
    // The caller binds ReferenceNumber, GuestNumber, LocaleId and ArrivalDate
    // ("yyyymmdd hh:mm", the first ticket's start; empty or NULL for all).
    SetSelectMode(TSelectModeSet{smCustom});
    // The inner joins leave only lines whose ware has a group and an output kind of the required
    // type; a missing template or translation doesn't drop the ticket. Day and time are compared
    // as text, which works because both have a fixed width: "20240510 09:00" follows "20240510
    // 08:30". A line without time compares as "20240510 " and falls before any start on that same
    // day. A line without departure time ends when it starts.
    SelectSQL().Add(
        ClassName(), QStringLiteral("Select4Ticket"),
        QStringLiteral(
            "SELECT AL.Date, AL.Time AS ArrivalTime, COALESCE(NULLIF(TRIM(AL.DepartureTime), ''), AL.Time) AS "
            "DepartureTime,"
            " WG.SortNumber AS WGS, W.SortNumber AS WS, W.BookTimeInMinutesOnExport,"
            " COALESCE(LW.Name, AL.WareText) AS WareText, AL.Note, TL.Name AS TemplateName, AL.Pieces,"
            " AL.ArrangementLineNumber AS Id, OK.CashNoOfCopies AS Kind, ARX.ReferenceNumber, ARX.GuestNumber"
            " FROM ArrangementLines AL"
            " INNER JOIN ArrangementReservationsXtab ARX ON ARX.ArrangementLineNumber = AL.ArrangementLineNumber"
            " INNER JOIN ReservationMain RESM ON RESM.REFERENCENUMBER = ARX.ReferenceNumber"
            " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber"
            " INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
            " INNER JOIN PrinterTypes OK ON W.OutputKindFk = OK.PkPrinterType"
            " LEFT JOIN Translation LW ON LW.Type = 1 AND LW.ObjectNumber = AL.WareNumber"
            " AND LW.CountryNumber = :LocaleId"
            " LEFT JOIN PrinterTypeTemplateXtab OKTX ON OKTX.PrinterTypeNumber = OK.PkPrinterType"
            " AND OKTX.FkCustomerHotel = RESM.FkCustomerHotel"
            " LEFT JOIN Templates TL ON TL.TemplateNumber = OKTX.TemplateNumber"
            " WHERE ARX.ReferenceNumber = :ReferenceNumber AND ARX.GuestNumber = :GuestNumber"
            " AND OK.PrinterTypeNumber = 19 AND AL.Date || ' ' || COALESCE(AL.Time, '') >= COALESCE(:ArrivalDate, "
            "'')"));
    SetOrderBySQL(QStringLiteral("ORDER BY AL.Date, AL.Time"));
    CreateSQL();
}

// Copies the current row only. It neither starts a new row in ADataset nor posts it, so the caller
// does both around this call and moves through the tickets itself.
void TArrangementLineFX::CopyTicket2ReportDataset(TRowSet& ADataset) const
{
    const TArrangementLineFX& q = *this;
    // Joins the day and a time of the row: "20240510" and "09:30" become 10 May 2024, 09:30. A
    // missing or unreadable time counts as midnight.
    const auto at = [&](const char* ATime) {
        const QDate day = QDate::fromString(q.FieldByName(QStringLiteral("Date")).toString(),
                                            QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(q.FieldByName(QLatin1String(ATime)).toString().trimmed(),
                                             QStringLiteral("HH:mm"));
        return QDateTime(day, time.isValid() ? time : QTime(0, 0));
    };
    ADataset.SetFieldByName(QStringLiteral("ArrivalDate"), at("ArrivalTime"));
    ADataset.SetFieldByName(QStringLiteral("DepartureDate"), at("DepartureTime"));
    ADataset.SetFieldByName(QStringLiteral("PrintedDate"), QDateTime::currentDateTime());
    // NULL arrives as 0 in these number fields, and as an empty text in the ones below, for
    // example when no template is set.
    for (const char* field : {"WGS", "WS", "Pieces", "Id"})
        ADataset.SetFieldByName(QLatin1String(field), q.FieldByName(QLatin1String(field)).toInt());
    for (const char* field : {"WareText", "Note", "TemplateName"})
        ADataset.SetFieldByName(QLatin1String(field), q.FieldByName(QLatin1String(field)).toString());
}

void TArrangementLineFX::SelectForWareLinkGroupTime(const QString& AReferenceNumberCSV, int AGuestNumber,
                                                    const QDate& ADate, const QString& AWareLinkGroupCSV)
{
    const QString method = QStringLiteral("SelectForWareLinkGroupTime");
    const QString references = CheckedNumberList(AReferenceNumberCSV, ClassName(), method, true);
    const QString groups = CheckedNumberList(AWareLinkGroupCSV, ClassName(), method, true);
    SetSelectMode(TSelectModeSet{smCustom});
    // An empty list becomes IN (NULL), which is valid SQL and matches no row, whereas IN () would
    // be a syntax error. MIN and MAX work on the time texts because "hh:mm" sorts like the time
    // itself: 08:30 and 12:00 give 08:30 as first start.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT W.WareLinkNumber, MIN(AL.Time) AS Time, MAX(AL.DepartureTime) AS DepartureTime"
                       " FROM ArrangementLines AL INNER JOIN ArrangementReservationsXtab ARX"
                       " ON ARX.ArrangementLineNumber = AL.ArrangementLineNumber"
                       " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber WHERE AL.Date = :Date"
                       " AND ARX.ReferenceNumber IN (%1) AND W.WareLinkNumber IN (%2)%3"
                       " GROUP BY W.WareLinkNumber")
            .arg(references.isEmpty() ? QStringLiteral("NULL") : references,
                 groups.isEmpty() ? QStringLiteral("NULL") : groups,
                 AGuestNumber >= 0 ? QStringLiteral(" AND ARX.GuestNumber = :Guest") : QString()));
    Params().Set(QStringLiteral("Date"), HallDayText(ADate));
    // The placeholder exists only for a guest of 0 or more, so the value is set under the same
    // condition. A number below 0 takes all persons.
    if (AGuestNumber >= 0)
        Params().Set(QStringLiteral("Guest"), AGuestNumber);
}

} // namespace vendrix
