// The balance rule. A row's Total adds the shown lines (ShowOnBillFlag = 1) of its
// folios, each PriceOverwrite signed twice: negative on a payment (type 4) or
// received-deposit (type 9) account, and negative when Debit = 0. Only lines of
// the hotels in HotelCSV (when given) and of the Payment kinds in PaymentTypeSet
// (when given) count. With NightAuditType 0 moved and deleted lines are left out;
// with 1 or 2 every line made before the cut-off counts, moved and deleted ones
// too, so the balance is the one that stood at the cut-off. Without
// IncludeFutureTransactions a line stamped on or after the cut-off is left out.
// The cut-off is the start of Date, or of the day after it with IncludeToday.
//
// A reservation person's balance is that of every folio of its reference and
// guest number; any other row's that of its folio. The reservation and table
// branches read their balances as one grouped sum of the lines, joined to their
// rows; the invoice and sales branches group each folio's own lines with it
// (SQLite reads them by the folio's index; PostgreSQL joins them as its statistics
// of the folios suggest). Either way NoZero filters on the same figure the row shows,
// computed once. A person or folio gives one row by its joins; a table folio (one
// link per chair) is made distinct; the branches never share a row.

#include "reports/DebtorReportFX.h"

#include "core/NumberList.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"

#include <QStringList>

namespace vendrix {

const char* const kDebtorReportMigration = "DEBTOR_RESERVATION_VIEW";

namespace {

const QString kClass = QStringLiteral("TDebtorReport");

// A text or number column a branch has no value for: no empty text is made and
// converted on every fetch. The sort puts it where an empty text would be
// (NullsFirst). PostgreSQL types the union's column by it; SQLite answers a bare
// NULL alike, without casting it on every row.
QString NoValueSQL(const TSqlDialect& ADialect, const QString& AType)
{
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("CAST(NULL AS %1)").arg(AType)
                                                          : QStringLiteral("NULL");
}

// Whether a balance of four decimals shows as a non-zero amount of cents: what
// rounding it to two decimals and comparing with zero answers, without the
// rounding (SQLite formats the number as text to round it to decimals).
QString NonZeroSQL(const QString& ATotal)
{
    return QStringLiteral("ABS(%1) >= 0.005").arg(ATotal);
}

// "Last, First" of an address (the last name alone when there is no first name).
QString FullNameSQL(const QString& AAddress)
{
    return QStringLiteral("COALESCE(%1.LASTNAME, '') || CASE WHEN COALESCE(%1.FIRSTNAME, '') <> '' THEN ', ' ||"
                          " %1.FIRSTNAME ELSE '' END")
        .arg(AAddress);
}

// The preference of an address type as the person's address: company, agency,
// company corporate, guest, agent, any other last.
QString AddressRankSQL(const QString& AAddress)
{
    return QStringLiteral("CASE %1.ADDRESSTYPE WHEN 2 THEN 1 WHEN 3 THEN 2 WHEN 5 THEN 3 WHEN 1 THEN 4 WHEN 4 THEN 5"
                          " ELSE 6 END")
        .arg(AAddress);
}

QString NamedAddressSQL(int AAddressType)
{
    return QStringLiteral("(SELECT MIN(COALESCE(A.LASTNAME, '')) FROM ReservationAddressXTab X INNER JOIN"
                          " ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER ="
                          " R.ReferenceNumber AND X.GUESTNUMBER = R.GuestNumber AND A.ADDRESSTYPE = %1)")
        .arg(AAddressType);
}

} // namespace

void CreateDebtorReportObjects(TDbState& AState)
{
    // Schema statements are run, never prepared: the text is put together here.
    const QString origin = QStringLiteral("/*TDebtorReport.CreateObjects*/");
    AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS TFindReservationView"));
    AState.Execute(
        QStringLiteral(
            "/*TDebtorReport.CreateObjects*/CREATE VIEW TFindReservationView AS SELECT R.ReferenceNumber,"
            " R.GuestNumber, R.Status, R.ArrivalDate, R.DepartureDate, %1 AS CompanyName, %2 AS AgencyName,"
            " (SELECT COUNT(*) FROM ReservationRoomLineXTab L WHERE L.ReferenceNumber = R.ReferenceNumber AND"
            " L.GuestNumber = R.GuestNumber) AS SpecNumberOfRooms FROM Reservations R")
            .arg(NamedAddressSQL(2), NamedAddressSQL(3)));
}

TDebtorReport::TDebtorReport(TDbState* AState) : TExtQuery(AState, kClass) {}

QString TDebtorReport::PaymentTypeToStr(TSetOfPaymentTypes AValue)
{
    QStringList numbers;
    for (int kind = ptNotDefined; kind <= ptBonus; ++kind)
        if (AValue.Contains(static_cast<TPaymentType>(kind)))
            numbers << QString::number(kind);
    return numbers.join(QLatin1Char(','));
}

QString TDebtorReport::LineConditionsSQL() const
{
    QString lines = QStringLiteral("T.ShowOnBillFlag = 1");
    if (!HotelCSV.trimmed().isEmpty())
        lines += QStringLiteral(" AND T.HotelCustomerNumber IN (%1)")
                     .arg(CheckedNumberList(HotelCSV, kClass, QStringLiteral("SelectDebtor"), true));
    if (const QString kinds = PaymentTypeToStr(PaymentTypeSet); !kinds.isEmpty())
        lines += QStringLiteral(" AND T.Payment IN (%1)").arg(kinds);
    // Written out rather than through COALESCE, so that PostgreSQL estimates how
    // many lines pass from its statistics.
    lines += NightAuditType <= 0 ? QStringLiteral(" AND (T.MovedDeleted IS NULL OR T.MovedDeleted = 0)")
                                 : QStringLiteral(" AND T.RealDateTimeforTransaction < :ACutOff");
    if (!IncludeFutureTransactions)
        lines += QStringLiteral(" AND T.DateStamp < :ACutOff");
    return lines;
}

QString TDebtorReport::LineAmountSQL(bool AOuterJoined)
{
    // Through an outer join a line without its account row counts nothing, as the
    // grouped sum's inner join leaves it out.
    return QStringLiteral("CASE %1WHEN A1.AccountType IN (4, 9) THEN (CASE WHEN T.Debit = 0 THEN T.PriceOverwrite"
                          " ELSE -T.PriceOverwrite END) WHEN T.Debit = 0 THEN -T.PriceOverwrite ELSE"
                          " T.PriceOverwrite END")
        .arg(AOuterJoined ? QStringLiteral("WHEN A1.AccountNumber IS NULL THEN 0 ") : QString());
}

QString TDebtorReport::BalanceSQL(const QString& AGroupBy) const
{
    // The folio's own columns are needed only to group by its guest.
    const QString folios = AGroupBy.contains(QLatin1String("F1."))
                               ? QStringLiteral(" INNER JOIN Folios F1 ON F1.FolioNumber = T.FolioNumber")
                               : QString();
    return QStringLiteral("(SELECT %1, %2 AS Total FROM Transactions T%4 INNER JOIN Accounts A1 ON A1.AccountNumber ="
                          " T.AccountNumber WHERE %3 GROUP BY %1) B")
        .arg(AGroupBy, Dialect().MoneySumSQL(LineAmountSQL(false)), LineConditionsSQL(), folios);
}

QString TDebtorReport::FolioLinesSQL(bool AOuter) const
{
    const QString join = AOuter ? QStringLiteral(" LEFT JOIN") : QStringLiteral(" INNER JOIN");
    return QStringLiteral("%2 Transactions T ON T.FolioNumber = F.FolioNumber AND %1%2 Accounts A1 ON"
                          " A1.AccountNumber = T.AccountNumber")
        .arg(LineConditionsSQL(), join);
}

QString TDebtorReport::NoZeroSQL() const
{
    return NoZero ? QStringLiteral(" AND %1").arg(NonZeroSQL(QStringLiteral("COALESCE(B.Total, 0)"))) : QString();
}

QString TDebtorReport::OpenFolioSQL() const
{
    const bool in = StatusSet.Contains(rsInhouse);
    if (in == StatusSet.Contains(rsOutOfHouse))
        return QString();
    return in ? QStringLiteral(" AND F.OpenFolio = 1") : QStringLiteral(" AND F.OpenFolio = 0");
}

QString TDebtorReport::ReservationBranchSQL(const QString& AStatusList) const
{
    const QString hall = QStringLiteral("EXISTS (SELECT 1 FROM ReservationConferenceLine CL WHERE CL.ReferenceNumber ="
                                        " TFRV.ReferenceNumber)");
    QString where;
    if (FolioTypeSet.IsEmpty()) {
        where = QStringLiteral("TFRV.Status = 5");
    } else {
        const QString status = AStatusList.isEmpty() ? QString()
                                                     : QStringLiteral(" AND TFRV.Status IN (%1)").arg(AStatusList);
        where = QStringLiteral("(1=2");
        if (FolioTypeSet.Contains(ftMain))
            where += QStringLiteral(
                         " OR (TFRV.GuestNumber = 0 AND COALESCE(TFRV.SpecNumberOfRooms, 0) = 0 AND NOT %1%2)")
                         .arg(hall, status);
        if (FolioTypeSet.Contains(ftRoom))
            where += QStringLiteral(" OR (TFRV.ReferenceNumber > 0 AND TFRV.SpecNumberOfRooms > 0%1)").arg(status);
        if (FolioTypeSet.Contains(ftHall))
            where += QStringLiteral(" OR (%1%2%3)")
                         .arg(hall, NameListMeetingEnabled ? QString() : QStringLiteral(" AND TFRV.GuestNumber = 0"),
                              status);
        where += QLatin1Char(')');
    }
    const QString folios = FolioTypeSet.IsEmpty() ? QStringLiteral(" WHERE PF1.OpenFolio = 1") : QString();
    return QStringLiteral(
               "/*TDebtorReport.SelectDebtor*/SELECT COALESCE(B.Total, 0) AS Total, TFRV.ReferenceNumber AS "
               "Reference, TFRV.GuestNumber AS"
               " Guest, %1 AS FullName, COALESCE(%2, '') AS ArrivalDate, COALESCE(%3, '') AS DepartureDate,"
               " COALESCE(TFRV.CompanyName, '') AS CompanyName, COALESCE(TFRV.AgencyName, '') AS AgencyName, 0 AS"
               " CheckReference, TFRV.Status, 1 AS LineType, PF.FolioNumber, A.LINK, A.PHONE, A.ADDRESSTYPE,"
               " COALESCE(W.WareName, '') AS WareName FROM TFindReservationView TFRV INNER JOIN ReservationAddressXTab"
               " RX ON RX.REFERENCENUMBER = TFRV.ReferenceNumber AND RX.GUESTNUMBER = TFRV.GuestNumber INNER JOIN"
               " ReservationAddress A ON A.AddressNumber = RX.ADDRESSNUMBER AND A.AddressNumber = (SELECT"
               " A2.AddressNumber FROM ReservationAddressXTab RX2 INNER JOIN ReservationAddress A2 ON"
               " A2.AddressNumber = RX2.ADDRESSNUMBER WHERE RX2.REFERENCENUMBER = TFRV.ReferenceNumber AND"
               " RX2.GUESTNUMBER = TFRV.GuestNumber ORDER BY %4, A2.AddressNumber%5) %6(SELECT PF1.ReferenceNumber,"
               " PF1.GuestNumber, MIN(PF1.FolioNumber) AS FolioNumber FROM Folios PF1%7 GROUP BY PF1.ReferenceNumber,"
               " PF1.GuestNumber) PF ON PF.ReferenceNumber = TFRV.ReferenceNumber AND PF.GuestNumber ="
               " TFRV.GuestNumber LEFT JOIN Reservations R ON R.ReferenceNumber = TFRV.ReferenceNumber AND"
               " R.GuestNumber = TFRV.GuestNumber LEFT JOIN Ware W ON W.WareNumber = R.METHODOFPAYMENT LEFT JOIN %8"
               " ON B.ReferenceNumber = TFRV.ReferenceNumber AND B.GuestNumber = TFRV.GuestNumber WHERE %9")
        .arg(FullNameSQL(QStringLiteral("A")), QStringLiteral("TFRV.ArrivalDate"), QStringLiteral("TFRV.DepartureDate"),
             AddressRankSQL(QStringLiteral("A2")), Dialect().RowLimitSQL(QStringLiteral("1")),
             FolioTypeSet.IsEmpty() ? QStringLiteral("INNER JOIN ") : QStringLiteral("LEFT JOIN "), folios,
             BalanceSQL(QStringLiteral("F1.ReferenceNumber, F1.GuestNumber")), where + NoZeroSQL());
}

QString TDebtorReport::FolioBranchSQL(bool AInvoice) const
{
    // A folio is one row: its lines are grouped by it, and NoZero filters on that sum.
    // A folio linked to no table. SQLite looks each folio up in the links' folio
    // index instead of running a subquery per folio (a link's folio number is
    // never null). PostgreSQL joins the linked folios, each once, and keeps the
    // groups that met none: as an anti join it would scan the links once per line
    // when it finds them few or none (each scan of an empty table still asks for
    // its size), and NOT IN over more links than its hash memory holds would be
    // a scan per folio.
    const bool lite = Dialect().Provider() == TDbProvider::SQLite;
    const QString notTable =
        lite ? QStringLiteral(" AND F.FolioNumber NOT IN (SELECT FT.FolioNumber FROM FolioRestResTableChairsXTab FT)")
             : QString();
    // Without zero balances a folio without a counted line never shows: SQLite
    // then reads only the lines that count, without the outer join's empty rows
    // and the test for a missing account on every line.
    const bool outer = !(lite && NoZero);
    const QString lines =
        lite ? FolioLinesSQL(outer)
             : FolioLinesSQL(outer)
                   + QStringLiteral(" LEFT JOIN (SELECT DISTINCT FT1.FolioNumber FROM FolioRestResTableChairsXTab FT1)"
                                    " FT ON FT.FolioNumber = F.FolioNumber");
    const QString total = QStringLiteral("COALESCE(%1, 0)").arg(Dialect().MoneySumSQL(LineAmountSQL(outer)));
    QStringList groupConditions;
    if (!lite)
        groupConditions << QStringLiteral("COUNT(FT.FolioNumber) = 0");
    if (NoZero)
        groupConditions << NonZeroSQL(total);
    const QString having = groupConditions.isEmpty()
                               ? QString()
                               : QStringLiteral(" HAVING ") + groupConditions.join(QStringLiteral(" AND "));
    // Written out rather than through COALESCE, so that PostgreSQL estimates how
    // many folios pass from its statistics and picks the join by that.
    const QString common = QStringLiteral(" WHERE (F.ReferenceNumber IS NULL OR F.ReferenceNumber = 0) AND"
                                          " (F.GuestNumber IS NULL OR F.GuestNumber = 0)");
    const QString noText = NoValueSQL(Dialect(), QStringLiteral("TEXT"));
    if (!AInvoice)
        return QStringLiteral(
                   "/*TDebtorReport.SelectDebtor*/SELECT %1 AS Total, F.ReferenceNumber AS Reference,"
                   " F.GuestNumber AS Guest, %6 AS FullName, %6 AS ArrivalDate, %6 AS DepartureDate, %6"
                   " AS CompanyName, %6 AS AgencyName, F.FolioNumber AS CheckReference, CASE WHEN"
                   " F.OpenFolio = 1 THEN 5 ELSE 6 END AS Status, 0 AS LineType, F.FolioNumber, %7 AS"
                   " LINK, %6 AS PHONE, %7 AS ADDRESSTYPE, %6 AS WareName FROM Folios F%2%3 AND"
                   " (F.ReservationAddressNumber IS NULL OR F.ReservationAddressNumber = 0)%4 GROUP BY F.FolioNumber%5")
            .arg(total, lines, common, notTable + OpenFolioSQL(), having, noText,
                 NoValueSQL(Dialect(), QStringLiteral("INTEGER")));
    const QString owners = IncludeOnlyOwnerFolio ? QStringLiteral(" AND A.LINK > 0 AND EXISTS (SELECT 1 FROM Rooms RM"
                                                                  " WHERE RM.CustomerNumber = A.LINK)")
                                                 : QString();
    return QStringLiteral("/*TDebtorReport.SelectDebtor*/SELECT %1 AS Total, F.ReferenceNumber AS Reference,"
                          " F.GuestNumber AS Guest, %2 AS FullName, %7 AS ArrivalDate, %7 AS DepartureDate, %7 AS"
                          " CompanyName, %7 AS AgencyName, 0 AS CheckReference, CASE WHEN F.OpenFolio = 1 THEN 5"
                          " ELSE 6 END AS Status, 0 AS LineType, F.FolioNumber, A.LINK, A.PHONE, A.ADDRESSTYPE,"
                          " W.WareName FROM Folios F INNER JOIN ReservationAddress A ON A.AddressNumber ="
                          " F.ReservationAddressNumber LEFT OUTER JOIN Ware W ON W.WareNumber ="
                          " A.PaymentTypeWareNumber%3%4 AND F.ReservationAddressNumber > 0%5 GROUP BY F.FolioNumber,"
                          " A.AddressNumber, W.WareNumber%6")
        .arg(total, FullNameSQL(QStringLiteral("A")), lines, common, owners + notTable + OpenFolioSQL(), having,
             noText);
}

QString TDebtorReport::RestaurantTableSQL(const QString& AStatusList) const
{
    return QStringLiteral(
               "/*TDebtorReport.SelectDebtor*/SELECT DISTINCT COALESCE(B.Total, 0) AS Total, "
               "RR.RestaurantReservationNumber AS Reference,"
               " F.GuestNumber AS Guest, CAST(NULL AS TEXT) AS FullName, COALESCE(%1, '') AS ArrivalDate, COALESCE(%2, "
               "'') AS"
               " DepartureDate, CAST(NULL AS TEXT) AS CompanyName, CAST(NULL AS TEXT) AS AgencyName, F.FolioNumber AS "
               "CheckReference, RR.Status,"
               " 5 AS LineType, F.FolioNumber, CAST(NULL AS INTEGER) AS LINK, CAST(NULL AS TEXT) AS PHONE, CAST(NULL "
               "AS INTEGER) AS "
               "ADDRESSTYPE, CAST(NULL AS TEXT) AS WareName FROM"
               " Folios F INNER JOIN FolioRestResTableChairsXTab FT ON FT.FolioNumber = F.FolioNumber INNER JOIN"
               " RestaurantReservations RR ON RR.RestaurantReservationNumber = FT.RestaurantReservationNumber LEFT"
               " JOIN %3 ON B.FolioNumber = F.FolioNumber WHERE COALESCE(F.GuestNumber, 0) = 0%4%5")
        .arg(Dialect().DayTextSQL(QStringLiteral("RR.StartDateTime")),
             Dialect().DayTextSQL(QStringLiteral("RR.EndDateTime")), BalanceSQL(QStringLiteral("T.FolioNumber")),
             AStatusList.isEmpty() ? QString() : QStringLiteral(" AND RR.Status IN (%1)").arg(AStatusList),
             NoZeroSQL());
}

QString TDebtorReport::ConferenceTableSQL(const QString& AStatusList) const
{
    return QStringLiteral(
               "/*TDebtorReport.SelectDebtor*/SELECT DISTINCT COALESCE(B.Total, 0) AS Total, CL.ReferenceNumber AS "
               "Reference, COALESCE(CL.GuestNo,"
               " 0) AS Guest, %1 AS FullName, COALESCE(%2, '') AS ArrivalDate, COALESCE(%3, '') AS DepartureDate,"
               " CAST(NULL AS TEXT) AS CompanyName, CAST(NULL AS TEXT) AS AgencyName, F.FolioNumber AS CheckReference, "
               "CL.TableStatus AS Status, 5 AS"
               " LineType, F.FolioNumber, CAST(NULL AS INTEGER) AS LINK, CAST(NULL AS TEXT) AS PHONE, A.ADDRESSTYPE, "
               "CAST(NULL AS TEXT) AS WareName "
               "FROM Folios F"
               " INNER JOIN FolioRestResTableChairsXTab FT ON FT.FolioNumber = F.FolioNumber INNER JOIN"
               " ReservationConferenceLine CL ON CL.ReservationConfLineNumber = FT.RestaurantReservationNumber AND"
               " CL.TableBooking = 1 INNER JOIN Reservations R ON R.ReferenceNumber = CL.ReferenceNumber AND"
               " R.GuestNumber = COALESCE(CL.GuestNo, 0) INNER JOIN ReservationAddressXTab RX ON RX.REFERENCENUMBER"
               " = R.ReferenceNumber AND RX.GUESTNUMBER = R.GuestNumber INNER JOIN ReservationAddress A ON"
               " A.AddressNumber = RX.ADDRESSNUMBER AND A.ADDRESSTYPE = 1 LEFT JOIN %4 ON B.FolioNumber ="
               " F.FolioNumber WHERE 1=1%5%6")
        .arg(FullNameSQL(QStringLiteral("A")), QStringLiteral("CL.ArrivalDate"), QStringLiteral("CL.DepartureDate"),
             BalanceSQL(QStringLiteral("T.FolioNumber")),
             AStatusList.isEmpty() ? QString() : QStringLiteral(" AND CL.TableStatus IN (%1)").arg(AStatusList),
             NoZeroSQL());
}

void TDebtorReport::SelectDebtor()
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    SelectSQL().Clear();
    const QDate cutOff = IncludeToday ? Date.addDays(1) : Date;
    const QString statuses = ReservationStatusToCSV(StatusSet);
    QStringList branches;
    // A set of no branch kind lists nothing: its reservation branch has no group.
    if (FolioTypeSet.IsEmpty() || FolioTypeSet.Contains(ftMain) || FolioTypeSet.Contains(ftRoom)
        || FolioTypeSet.Contains(ftHall)
        || !(FolioTypeSet.Contains(ftInvoice) || FolioTypeSet.Contains(ftSales) || FolioTypeSet.Contains(ftTable)))
        branches << ReservationBranchSQL(statuses);
    if (FolioTypeSet.Contains(ftInvoice))
        branches << FolioBranchSQL(true);
    if (FolioTypeSet.Contains(ftSales))
        branches << FolioBranchSQL(false);
    if (FolioTypeSet.Contains(ftTable))
        branches << RestaurantTableSQL(statuses) << ConferenceTableSQL(statuses);
    SelectSQL().Add(kClass, QStringLiteral("SelectDebtor"),
                    OrderByStr.trimmed().isEmpty()
                        ? branches.join(QStringLiteral(" UNION ALL "))
                        : QStringLiteral("SELECT * FROM (%1) D%2")
                              .arg(branches.join(QStringLiteral(" UNION ALL ")), NullsFirst(OrderByStr)));
    if (NightAuditType > 0 || !IncludeFutureTransactions)
        Params().Set(QStringLiteral("ACutOff"), Dialect().DateTimeParam(cutOff.startOfDay()));
}

QString TDebtorReport::NullsFirst(const QString& AOrderBy)
{
    static const QString kOrderBy = QStringLiteral("ORDER BY ");
    const QString order = AOrderBy.trimmed();
    if (!order.startsWith(kOrderBy, Qt::CaseInsensitive))
        return order.isEmpty() ? QString() : QLatin1Char(' ') + order;
    QStringList terms = order.mid(kOrderBy.size()).split(QLatin1Char(','));
    for (QString& term : terms) {
        term = term.trimmed();
        if (!term.contains(QLatin1String(" NULLS "), Qt::CaseInsensitive))
            term += term.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive) ? QStringLiteral(" NULLS LAST")
                                                                               : QStringLiteral(" NULLS FIRST");
    }
    return QLatin1Char(' ') + kOrderBy + terms.join(QStringLiteral(", "));
}

QString TDebtorReport::OrderBySQL(TDebtorSort ASort)
{
    switch (ASort) {
    case dsoName:
        return QStringLiteral("ORDER BY FullName");
    case dsoReservation:
        return QStringLiteral("ORDER BY Reference, Guest");
    case dsoArrival:
        return QStringLiteral("ORDER BY ArrivalDate");
    case dsoDeparture:
        return QStringLiteral("ORDER BY DepartureDate");
    case dsoFolio:
        return QStringLiteral("ORDER BY FolioNumber");
    case dsoCompany:
        return QStringLiteral("ORDER BY ADDRESSTYPE");
    case dsoTypes:
        return QStringLiteral("ORDER BY LineType Asc");
    case dsoStatus:
        return QStringLiteral("ORDER BY Status");
    }
    return QString();
}

} // namespace vendrix
