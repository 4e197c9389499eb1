/*
 * Reads the customer order book, the table of turnover, room counts and bonus points per customer,
 * day, segment and hotel. Some methods run a query of their own and hand back a value; others fill
 * this object's dataset. Of the latter, some only prepare a statement through Custom and leave the
 * opening to the caller, while the detail view and the sales report run at once and load finished
 * rows into Result(). Both kinds replace what the object held before, so one object serves one
 * selection at a time. Days are stored as yyyyMMdd text, which sorts and compares in date order.
 */
#include "customers/orderbook/CustomerOrderBookFX.h"

#include "core/Decimal.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "core/StringTokens.h"
#include "customers/procedures/OrderBookProcedures.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerOrderBookFX");

// Gives a day in the form of the DateForValue column, so 5 March 2024 becomes 20240305 and a plain
// text comparison is a date comparison. An invalid date gives a null text.
QString DayText(const QDate& ADay)
{
    return ADay.isValid() ? ADay.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// Lists that arrive as text pass through here before they are placed in an IN condition, because
// they become part of the statement itself and are not bound as parameters. The method name is
// handed on with the class name to tell which selection the list belonged to.
QString Checked(const QString& AList, const QString& AMethod)
{
    return CheckedNumberList(AList, kClass, AMethod, true);
}

// The customer and its links, for the "customer or contact person" condition.
QString CustomerAndLinks(int ACustomerNumber)
{
    QStringList links;
    TCustomerOrderBookFX::GetOrderBookCustomerLinks(ACustomerNumber, links);
    return (QStringList{QString::number(ACustomerNumber)} + links).join(QLatin1Char(','));
}

// Matches rows where one of the customers is either the row's customer or its contact person; both
// places are filled from the one list. The list must not be empty, since IN () is no valid SQL:
// CustomerAndLinks starts with the customer itself, and CustomersExistsInOrderBook returns before
// it gets here. The statement has to name the order book table B.
QString OwnerSQL(const QString& ACustomers)
{
    return QStringLiteral("(B.CustomerNumber IN (%1) OR B.ContactpersonCustomerNumber IN (%1))").arg(ACustomers);
}

// Opens the query itself, so the command and its parameters must be complete before the call. A
// result without rows counts as 0.
int ScalarInt(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? 0 : AQuery.FieldValue(0).toInt();
}

// The default handed over is a zero amount, so a value that cannot be converted does not stop the
// reading of a row.
TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

} // namespace

TCustomerOrderBookFX::TCustomerOrderBookFX(TDbState* AState) : TBaseCustomerOrdreBookFX(AState, kClass) {}

// Makes this object a query over the given statement without opening it. The parameters are
// cleared last, so callers bind theirs after this call; anything bound earlier is lost.
void TCustomerOrderBookFX::Custom(const QString& ASql)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ASql);
    Params().Clear();
}

QStringList TCustomerOrderBookFX::TopListColumns()
{
    return OrderBook::TopListColumns();
}

// Fills the list with the numbers the procedure returns, after emptying it, so nothing from an
// earlier call remains. The column is looked up by name, which leaves the procedure free to order
// its columns. The result is true even when there are no links; test the list to find out.
bool TCustomerOrderBookFX::GetOrderBookCustomerLinks(int ACustomerNumber, QStringList& AList)
{
    AList.clear();
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCustomerOrderBookFX.GetOrderBookCustomerLinks*/EXEC FindOrderBookCustomerLinks"
                                " :CustomerNumber"));
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.Open();
    const int column = q.FieldIndex(QStringLiteral("CustomerNumber"));
    for (q.First(); !q.Eof(); q.Next())
        AList << QString::number(q.FieldValue(column).toInt());
    return true;
}

// Links 12 and 15 come back as "12,15". Without links the text is empty, so it cannot go into an
// IN condition unless another number is added, as CustomerAndLinks does.
bool TCustomerOrderBookFX::GetOrderBookCustomerLinks(int ACustomerNumber, QString& ACommaStr)
{
    QStringList links;
    const bool result = GetOrderBookCustomerLinks(ACustomerNumber, links);
    ACommaStr = links.join(QLatin1Char(','));
    return result;
}

// Runs the procedure in the caller's state. False means that no state was given and nothing ran; a
// failure of the procedure does not come back as false. The day and the customer come from the
// caller, while the reference and guest numbers are passed as -1 on each call.
bool TCustomerOrderBookFX::MadeOrderBook(TDbState* AState, const QDate& ACalcOrderBookFromDate, int ACustomerNumber)
{
    if (!AState)
        return false;
    TExtStoredProc proc(QStringLiteral("MadeOrderBook"), AState, false);
    proc.ParamByName(QStringLiteral("CalcOrderBookFromDate")).Value = DayText(ACalcOrderBookFromDate);
    proc.ParamByName(QStringLiteral("DebugCustomerNumber")).Value = ACustomerNumber;
    proc.ParamByName(QStringLiteral("DebugReferenceNumber")).Value = -1;
    proc.ParamByName(QStringLiteral("DebugGuestNumber")).Value = -1;
    proc.ExecProc();
    return true;
}

// Takes the state by reference, so the move belongs to the caller's unit of work. The procedure
// gets its arguments by position, hence the old customer number must stay before the new one.
void TCustomerOrderBookFX::MoveTurnover(TDbState& AState, int AOld, int ANew)
{
    TBaseQuery q(&AState);
    q.SetCommand(QStringLiteral("/*TCustomerOrderBookFX.MoveTurnover*/EXEC MoveTurnOver :Old, :New"));
    q.CommandParams().Set(QStringLiteral("Old"), AOld);
    q.CommandParams().Set(QStringLiteral("New"), ANew);
    q.ExecSQL();
}

// Counts rows where one of the customers is the customer or the contact person. Links are not
// followed here, unlike in CustomerHasOrderBook.
bool TCustomerOrderBookFX::CustomersExistsInOrderBook(const QList<int>& ACustomerNumbers)
{
    // An empty list would leave an IN condition with nothing in it, which the database rejects.
    if (ACustomerNumbers.isEmpty())
        return false;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCustomerOrderBookFX.CustomersExistsInOrderBook*/SELECT COUNT(*) FROM"
                                " CustomerOrdreBook B WHERE ")
                 + OwnerSQL(TString::IntegerArrayToStr(ACustomerNumbers)));
    return ScalarInt(q) > 0;
}

// Looks at the rows of the customer and of its linked customers, as customer or as contact person,
// from the first day to the last, both included. An empty segment or hotel list sets no limit.
bool TCustomerOrderBookFX::CustomerHasOrderBook(int ACustomerNumber, const QDate& ADateFrom, const QDate& ADateTo,
                                                const QList<int>& ASegments, const QList<int>& AHotels,
                                                bool AIncludeTentative)
{
    TBaseQuery q;
    QString sql = QStringLiteral("/*TCustomerOrderBookFX.CustomerHasOrderBook*/SELECT COUNT(*) FROM CustomerOrdreBook B"
                                 " WHERE ")
                  + OwnerSQL(CustomerAndLinks(ACustomerNumber))
                  + QStringLiteral(" AND B.DateForValue >= :pFromDay AND B.DateForValue < :pToDay");
    if (!ASegments.isEmpty())
        sql += QStringLiteral(" AND B.SegmentNumber IN (%1)").arg(TString::IntegerArrayToStr(ASegments));
    if (!AHotels.isEmpty())
        sql += QStringLiteral(" AND B.HotelCustomerNumber IN (%1)").arg(TString::IntegerArrayToStr(AHotels));
    // Status 4 is the one the tentative switch lets in; status 3 stays out either way. A row whose
    // status is NULL is left out by both forms, because NOT IN is not true for NULL.
    sql += AIncludeTentative ? QStringLiteral(" AND B.ReservationStatus NOT IN (3)")
                             : QStringLiteral(" AND B.ReservationStatus NOT IN (3, 4)");
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("pFromDay"), DayText(ADateFrom));
    // The upper bound is the day after the last day, compared with "less than": a period ending on
    // 31 December 2024 is bound as 20250101. The same form is used in the detail view and the
    // sales report, and the two ends must change together.
    q.CommandParams().Set(QStringLiteral("pToDay"), DayText(ADateTo.addDays(1)));
    return ScalarInt(q) > 0;
}

// Sums the points of the customer's read-only rows in one hotel. Rows where the customer is merely
// the contact person, and rows of linked customers, do not count. The hotel is given by its
// HotelNumber, not by the customer number that the order book row carries, which is why the
// hotel's Customer row is joined.
TCurrency TCustomerOrderBookFX::GetManualBonusPoints(int ACustomerNumber, int AHotelNumber,
                                                     const QString& ABonusPointExpiredDate)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCustomerOrderBookFX.GetManualBonusPoints*/SELECT %1 FROM CustomerOrdreBook B"
                                " INNER JOIN Customer C ON C.CustomerNumber = B.HotelCustomerNumber"
                                " WHERE B.CustomerNumber = :pCustomer AND B.ReadOnly = 1 AND B.DateForValue > :pExpired"
                                " AND C.HotelNumber = :pHotel")
                     .arg(q.StateDialect().MoneySumSQL(QStringLiteral("COALESCE(B.BonusPoints, 0)"))));
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    // The comparison is strict, so points dated on the expiry day itself no longer count: with
    // 20240630 the first day that counts is 20240701.
    q.CommandParams().Set(QStringLiteral("pExpired"), ABonusPointExpiredDate.trimmed());
    q.CommandParams().Set(QStringLiteral("pHotel"), AHotelNumber);
    q.Open();
    return q.IsEmpty() ? TCurrency() : Money(q.FieldValue(0));
}

// Finds the earliest day among the rows that are not read-only. MIN gives one row holding NULL
// when nothing matches, so it is the failed date conversion, rather than the empty test, that
// yields the invalid date for an empty table. Callers have to test the date with isValid().
QDate TCustomerOrderBookFX::GetFirstDateRecordedInCustomerOrderTable()
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TCustomerOrderBookFX.GetFirstDateRecordedInCustomerOrderTable*/SELECT"
                                " MIN(DateForValue) AS DateForValue FROM CustomerOrdreBook WHERE ReadOnly = 0"));
    q.Open();
    return q.IsEmpty() ? QDate() : QDate::fromString(q.FieldValue(0).toString(), QStringLiteral("yyyyMMdd"));
}

// Gives five blocks of twelve months for the calendar year before the system date: room turnover,
// total turnover, night rooms, pax rooms and stays. January is the first entry of a block, so
// March is found at 2, 14, 26, 38 and 50. A month without rows keeps its zeros, because the query
// returns only months that have some.
TEssentials TCustomerOrderBookFX::GetEssentials(int ACustomerNumber)
{
    TEssentials values{};
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the hotel becomes 0, and the query asks for rows of that hotel
    // number rather than for all hotels.
    const int hotel = login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // With a system date in 2025 the year is 2024, and the bounds below become 20240101 and,
    // excluded, 20250101.
    const int year = THotelSetupTX::SystemDateGet().year() - 1;
    TBaseQuery q;
    const TSqlDialect& d = q.StateDialect();
    // Beside the customer's own rows: rows whose contact person is a customer
    // linked from it, of type 2 when the row's customer is a corporate (4), of type
    // 3 under an agency corporate (5), of types 1 to 6 under a sales channel (7);
    // and the rows of the customers linked from a corporate, agency corporate or
    // sales channel, by the same types. Testing the row's own customer's type for
    // that second kind could never hold, so the current customer's type is tested.
    q.SetCommand(
        QStringLiteral(
            "/*TCustomerOrderBookFX.GetEssentials*/SELECT SUBSTR(B.DateForValue, 5, 2) AS Maaned, %1 AS TurnOverRooms,"
            " %2 AS TurnOverTotal, SUM(COALESCE(B.NumberOfNightRooms, 0)), SUM(COALESCE(B.NumberOfPaxRooms, 0)),"
            " SUM(COALESCE(B.NumberOfStaysRooms, 0)) FROM CustomerOrdreBook B"
            " INNER JOIN Customer C ON C.CustomerNumber = B.CustomerNumber"
            " INNER JOIN Segments S ON S.Number = B.SegmentNumber AND COALESCE(S.MarkAsDeleted, 0) = 0"
            " WHERE (B.CustomerNumber = :pCustomer OR B.ContactpersonCustomerNumber = :pCustomer"
            " OR EXISTS (SELECT 1 FROM CustomerLinks L INNER JOIN Customer LC ON LC.CustomerNumber ="
            " L.CustomerLinkNumber WHERE L.CustomerNumber = :pCustomer AND L.LinkTypeNumber = 0"
            " AND L.CustomerLinkNumber = B.ContactpersonCustomerNumber AND COALESCE(LC.MARKASDELETED, 0) = 0"
            " AND ((C.CustomerTypeNumber = 4 AND LC.CustomerTypeNumber = 2) OR (C.CustomerTypeNumber = 5 AND"
            " LC.CustomerTypeNumber = 3) OR (C.CustomerTypeNumber = 7 AND LC.CustomerTypeNumber BETWEEN 1 AND 6)))"
            " OR EXISTS (SELECT 1 FROM CustomerLinks L INNER JOIN Customer LC ON LC.CustomerNumber ="
            " L.CustomerLinkNumber INNER JOIN Customer CC ON CC.CustomerNumber = L.CustomerNumber"
            " WHERE L.CustomerNumber = :pCustomer AND L.LinkTypeNumber = 0 AND L.CustomerLinkNumber = B.CustomerNumber"
            " AND COALESCE(LC.MARKASDELETED, 0) = 0 AND ((CC.CustomerTypeNumber = 4 AND LC.CustomerTypeNumber = 2)"
            " OR (CC.CustomerTypeNumber = 5 AND LC.CustomerTypeNumber = 3) OR (CC.CustomerTypeNumber = 7 AND"
            " LC.CustomerTypeNumber BETWEEN 1 AND 6))))"
            " AND B.ReservationStatus IN (-1, 0, 1, 2, 5, 6, 7, 8) AND B.DateForValue >= :pFromDay"
            " AND B.DateForValue < :pToDay AND B.HotelCustomerNumber = :pHotel"
            " GROUP BY SUBSTR(B.DateForValue, 5, 2) ORDER BY SUBSTR(B.DateForValue, 5, 2)")
            .arg(d.MoneySumSQL(QStringLiteral("COALESCE(B.TurnOverRooms, 0)")),
                 d.MoneySumSQL(QStringLiteral("COALESCE(B.TurnOverRooms, 0) + COALESCE(B.TurnOverDaymeetings, 0) +"
                                              " COALESCE(B.TurnOverHalls, 0) + COALESCE(B.TurnOverRestaurant, 0) +"
                                              " COALESCE(B.TurnOverOther, 0)"))));
    // The name stands in several places of the statement and is bound once for all of them.
    q.CommandParams().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("pFromDay"), QString::number(year) + QStringLiteral("0101"));
    q.CommandParams().Set(QStringLiteral("pToDay"), QString::number(year + 1) + QStringLiteral("0101"));
    q.CommandParams().Set(QStringLiteral("pHotel"), hotel);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // The month is cut out of the day text, so "03" becomes 3 and text that is no number
        // becomes 0. The test that follows keeps a malformed day from writing outside its block.
        const int month = q.FieldValue(0).toString().toInt();
        if (month < 1 || month > 12)
            continue;
        values[month - 1] = Money(q.FieldValue(1));
        values[12 + month - 1] = Money(q.FieldValue(2));
        // The counts are stored as currency values because the array has one element type for
        // amounts and counts alike.
        values[24 + month - 1] = TCurrency::FromInt(q.FieldValue(3).toLongLong());
        values[36 + month - 1] = TCurrency::FromInt(q.FieldValue(4).toLongLong());
        values[48 + month - 1] = TCurrency::FromInt(q.FieldValue(5).toLongLong());
    }
    return values;
}

// The total comes from the bonus point service and not from a sum over the order book rows, unlike
// GetManualBonusPoints.
TCurrency TCustomerOrderBookFX::CustomerTotalBonusPoints(int ACustomerNumber)
{
    return TOrderBookBonusPoints::Get()->CustomerTotal(ACustomerNumber);
}

// Prepares the procedure call; the caller opens it. The lists travel as comma-separated text in
// parameters, so an empty list is a valid argument here and its meaning lies with the procedure.
// The period and sort order are passed as the numbers of their enum values, so reordering either
// enum changes what the procedure receives. The last day is passed as it is, without the added day
// that the queries built in this class use.
void TCustomerOrderBookFX::SelectCustomerOrderBook(int ACustomerNumber, const QDate& ADateFrom, const QDate& ADateTo,
                                                   TReportPeriod ASpecBy, TSortOrder AYearSort,
                                                   const QList<int>& ASegments, const QList<int>& AHotels,
                                                   const QList<int>& AReservationStatuses, bool ACorrection)
{
    Custom(QStringLiteral("/*TCustomerOrderBookFX.SelectCustomerOrderBook*/EXEC SelectCustomerOrderBook"
                          " :CustomerNumber, :DateFrom, :DateTo, :SpecifyBy, :YearSort, :Segments, :Hotels,"
                          " :ReservationStatuses, :Correction"));
    TSqlParams& p = Params();
    p.Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    p.Set(QStringLiteral("DateFrom"), DayText(ADateFrom));
    p.Set(QStringLiteral("DateTo"), DayText(ADateTo));
    p.Set(QStringLiteral("SpecifyBy"), int(ASpecBy));
    p.Set(QStringLiteral("YearSort"), int(AYearSort));
    p.Set(QStringLiteral("Segments"), TString::IntegerArrayToStr(ASegments));
    p.Set(QStringLiteral("Hotels"), TString::IntegerArrayToStr(AHotels));
    p.Set(QStringLiteral("ReservationStatuses"), TString::IntegerArrayToStr(AReservationStatuses));
    p.Set(QStringLiteral("Correction"), ACorrection);
}

// Builds the detail rows in memory: first the order book rows of the customer and its links, then
// the bonus point rows, then one sort over both, and last the load into Result(). Each row is a
// plain list matched to the fields by position: seven leading columns, the figures, and eight
// columns on the row's origin. A column added in one place has to be added in the field list, in
// both row builders and in the sort positions.
void TCustomerOrderBookFX::SelectCustomerOrderBookDetailView(int ACustomerNumber, const QString& AByYear,
                                                             const QDate& ADateFrom, const QDate& ADateTo,
                                                             const TOrderBookFilterRec& AFilter)
{
    const QString method = QStringLiteral("SelectCustomerOrderBookDetailView");
    QDate from = ADateFrom;
    QDate to = ADateTo;
    // A year given as text overrides both dates: "2024" means 1 January to 31 December 2024,
    // whatever the caller passed. A blank text leaves the dates in force.
    if (!AByYear.trimmed().isEmpty()) {
        bool ok = false;
        const int year = AByYear.trimmed().toInt(&ok);
        // The limits keep the year within the four digits of the stored day text; 0 is refused as
        // well, since QDate knows no year 0.
        if (!ok || year < 1 || year > 9999)
            throw EOrvantaException(kClass, method, QStringLiteral("'%1' is no year").arg(AByYear));
        from = QDate(year, 1, 1);
        to = QDate(year, 12, 31);
    }
    // All three lists are checked here, even those the filter switches leave unused later, and
    // before the present dataset is closed.
    const QString statuses = Checked(AFilter.ReservationStatusList, method);
    const QString segments = Checked(AFilter.SegmentList, method);
    const QString hotels = Checked(AFilter.HotelsList, method);

    const QStringList figures = OrderBook::Figures();
    QList<TFieldDef> fields{
        {QStringLiteral("Datestamp"), ftDate, 0},      {QStringLiteral("Week"), ftInteger, 0},
        {QStringLiteral("Month"), ftInteger, 0},       {QStringLiteral("Segment"), ftString, 30},
        {QStringLiteral("DateForValue"), ftString, 8}, {QStringLiteral("HotelCustomerNumber"), ftInteger, 0},
        {QStringLiteral("ReadOnly"), ftBoolean, 0}};
    // The same list of figures drives the fields, the SELECT columns and the values of both kinds
    // of rows, so its order carries through and a new figure shifts everything behind it alike.
    for (const QString& figure : figures)
        fields << TFieldDef{figure, OrderBook::IsMoney(figure) ? ftBCD : ftInteger, 0};
    for (const char* origin : {"ReservationStatus", "ReferenceNumber", "FolioNumber", "InvoiceNumber"})
        fields << TFieldDef{QLatin1String(origin), ftInteger, 0};
    fields << TFieldDef{QStringLiteral("Correction"), ftBoolean, 0};
    for (const char* origin : {"WarePayment", "WareType", "GuestNumber"})
        fields << TFieldDef{QLatin1String(origin), ftInteger, 0};

    std::vector<QVariantList> rows;
    // Makes the first five columns, which both kinds of rows share. The week is the ISO week,
    // which can belong to the neighbouring year: 30 December 2024 gives week 1 beside month 12.
    const auto dayRow = [&](const QDate& ADay, const QString& ASegment) {
        int weekYear = 0;
        return QVariantList{ADay, ADay.weekNumber(&weekYear), ADay.month(), ASegment, DayText(ADay)};
    };
    // An empty status list selects no order book rows; the bonus rows still come.
    if (!statuses.isEmpty()) {
        TBaseQuery q(State());
        QString sql = QStringLiteral("/*TCustomerOrderBookFX.SelectCustomerOrderBookDetailView*/SELECT B.DateForValue,"
                                     " COALESCE(S.Text, '') AS Segment, B.HotelCustomerNumber, B.ReadOnly");
        for (const QString& figure : figures)
            sql += QStringLiteral(", B.") + figure;
        // The left join keeps rows whose segment number has no segment; they show an empty segment
        // text. These eight columns must stay in the order of the last eight fields.
        sql += QStringLiteral(", B.ReservationStatus, B.ReferenceNumber, B.FolioNumber, B.InvoiceNumber, B.Correction,"
                              " B.WarePayment, B.WareType, B.GuestNumber FROM CustomerOrdreBook B"
                              " LEFT JOIN Segments S ON S.Number = B.SegmentNumber WHERE ")
               + OwnerSQL(CustomerAndLinks(ACustomerNumber))
               + QStringLiteral(" AND B.DateForValue >= :pFromDay AND B.DateForValue < :pToDay"
                                " AND B.ReservationStatus IN (%1)")
                     .arg(statuses);
        // Without UseSegments the segment list is ignored too. With it, disabled segments are
        // dropped unless asked for, and a row without a segment counts as not disabled because its
        // missing mark is read as 0.
        if (AFilter.UseSegments) {
            sql += AFilter.DisabledSegments ? QStringLiteral(" AND COALESCE(S.MarkAsDeleted, 0) IN (0, 1)")
                                            : QStringLiteral(" AND COALESCE(S.MarkAsDeleted, 0) IN (0)");
            if (!segments.isEmpty())
                sql += QStringLiteral(" AND B.SegmentNumber IN (%1)").arg(segments);
        }
        // The switch adds corrections to the ordinary rows; it does not select corrections alone.
        sql += AFilter.Correction ? QStringLiteral(" AND COALESCE(B.Correction, 0) IN (0, 1)")
                                  : QStringLiteral(" AND COALESCE(B.Correction, 0) IN (0)");
        if (!hotels.isEmpty())
            sql += QStringLiteral(" AND B.HotelCustomerNumber IN (%1)").arg(hotels);
        q.SetCommand(sql);
        q.CommandParams().Set(QStringLiteral("pFromDay"), DayText(from));
        q.CommandParams().Set(QStringLiteral("pToDay"), DayText(to.addDays(1)));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantList row = dayRow(QDate::fromString(q.FieldValue(0).toString(), QStringLiteral("yyyyMMdd")),
                                      q.FieldValue(1).toString());
            row << q.FieldValue(2).toInt() << (q.FieldValue(3).toInt() != 0);
            // The figures start at column 4 of the query, behind day, segment, hotel and the
            // read-only mark, but at column 7 of the dataset, where week, month and the day as a
            // date come in addition.
            for (int i = 0; i < figures.size(); ++i)
                row << (OrderBook::IsMoney(figures.at(i)) ? QVariant::fromValue(Money(q.FieldValue(4 + i)))
                                                          : QVariant(q.FieldValue(4 + i).toInt()));
            const int origin = 4 + int(figures.size());
            // The fifth of these, at position 4, is Correction, the one boolean among integers. A
            // NULL number becomes 0 in all of them.
            for (int i = 0; i < 8; ++i)
                row << (i == 4 ? QVariant(q.FieldValue(origin + i).toInt() != 0)
                               : QVariant(q.FieldValue(origin + i).toInt()));
            rows.push_back(row);
        }
    }
    QList<int> hotelNumbers;
    for (const QString& piece : hotels.split(QLatin1Char(','), Qt::SkipEmptyParts))
        hotelNumbers << piece.toInt();
    // The bonus rows follow the customer, the period and the hotels, but not the status, segment
    // or correction settings of the filter. The last day is passed as it is here, not as the day
    // after.
    for (const TOrderBookBonusRow& bonus :
         TOrderBookBonusPoints::Get()->Rows(ACustomerNumber, from, to, hotelNumbers)) {
        QVariantList row = dayRow(bonus.Day, QString());
        row << bonus.HotelCustomerNumber << false;
        // A bonus row carries its points in the BonusPoints figure and zero in the others, each of
        // the type its field expects.
        for (const QString& figure : figures)
            row << (figure == QLatin1String("BonusPoints")
                        ? QVariant::fromValue(bonus.Points)
                        : (OrderBook::IsMoney(figure) ? QVariant::fromValue(TCurrency()) : QVariant(0)));
        // These are the eight origin columns in field order; the folio number is the one a bonus
        // row can fill.
        row << 0 << 0 << bonus.FolioNumber << 0 << false << 0 << 0 << 0;
        rows.push_back(row);
    }
    // By date, then reference, folio, bill, guest, ware group and MIS type.
    const int reference = 7 + int(figures.size()) + 1;
    // The day is compared as yyyyMMdd text, which is date order. Rows equal in all keys keep the
    // order they were added in, so an order book row stays ahead of a bonus row.
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& A, const QVariantList& B) {
        if (A.at(4).toString() != B.at(4).toString())
            return A.at(4).toString() < B.at(4).toString();
        // The positions count from the reference number, which follows the leading columns, the
        // figures and the status. With ten figures the reference is at 18, the folio at 19, the
        // bill at 20, the guest at 24, the ware group at 22 and the type at 23.
        for (int i : {reference, reference + 1, reference + 2, reference + 6, reference + 4, reference + 5})
            if (A.at(i).toInt() != B.at(i).toInt())
                return A.at(i).toInt() < B.at(i).toInt();
        return false;
    });
    // The old dataset is closed only now, when all rows have been read, so an exception on the way
    // leaves it as it was. The new rows can be read at once, without opening.
    Close();
    Result().SetFields(fields);
    for (const QVariantList& row : rows)
        Result().LoadRow(row);
    Result().First();
}

// Checks and encodes the filter, then prepares the procedure call, which the caller opens. The
// checks come first, so an unknown column throws before the object's present statement is
// replaced.
void TCustomerOrderBookFX::SelectCustomerOrderBookTopList(const TOrderBookTopListFilter& AFilter,
                                                          const QDate& ADateFrom, const QDate& ADateTo,
                                                          const QList<TOrderBookOrder>& AOrder, int ATopList,
                                                          bool AIncludeBonusPoints, int AIncludeDownLinks,
                                                          bool ACorrections, bool AIncludeExpiredBonusPoints,
                                                          const TCurrency& AVATParam, bool AAmountsInThousands)
{
    const QString method = QStringLiteral("SelectCustomerOrderBookTopList");
    const QStringList columns = TopListColumns();
    // Column names reach the procedure as text inside a longer parameter, so a name is accepted
    // only if it stands in the list of top list columns.
    const auto known = [&](const QString& AColumn) {
        if (!columns.contains(AColumn))
            throw EOrvantaException(kClass, method, QStringLiteral("'%1' is no column of the top list").arg(AColumn));
        return AColumn;
    };
    QStringList ranges;
    // Two ranges become "A:from:to;B:from:to", with the limits in the text form of their values.
    // Colon and semicolon are the separators, so no part may contain them.
    for (const TOrderBookRange& range : AFilter.Ranges)
        ranges << QStringLiteral("%1:%2:%3").arg(known(range.Column), range.From.ToString(), range.To.ToString());
    QStringList orders;
    for (const TOrderBookOrder& order : AOrder) {
        // An entry without a direction is passed over before its name is checked. The remaining
        // ones keep the caller's order.
        if (order.Order == sortNone)
            continue;
        orders << QStringLiteral("%1:%2").arg(known(order.Column)).arg(int(order.Order));
    }
    Custom(QStringLiteral("/*TCustomerOrderBookFX.SelectCustomerOrderBookTopList*/EXEC"
                          " SelectCustomerOrderBookTopList :CustomerTypeNumber, :DateFrom, :DateTo, :Segments,"
                          " :ReservationStatuses, :TopList, :Ranges, :OrderBy, :Hotels, :IncludeBonusPoints,"
                          " :IncludeDownLinks, :Corrections, :IncludeExpiredBonusPoints, :VATParam,"
                          " :AmountsInThousands"));
    TSqlParams& p = Params();
    p.Set(QStringLiteral("CustomerTypeNumber"), AFilter.CustomerTypeNumber);
    p.Set(QStringLiteral("DateFrom"), DayText(ADateFrom));
    p.Set(QStringLiteral("DateTo"), DayText(ADateTo));
    p.Set(QStringLiteral("Segments"), TString::IntegerArrayToStr(AFilter.Segments));
    p.Set(QStringLiteral("ReservationStatuses"), TString::IntegerArrayToStr(AFilter.ReservationStatuses));
    p.Set(QStringLiteral("TopList"), ATopList);
    p.Set(QStringLiteral("Ranges"), ranges.join(QLatin1Char(';')));
    p.Set(QStringLiteral("OrderBy"), orders.join(QLatin1Char(';')));
    p.Set(QStringLiteral("Hotels"), TString::IntegerArrayToStr(AFilter.Hotels));
    p.Set(QStringLiteral("IncludeBonusPoints"), AIncludeBonusPoints);
    p.Set(QStringLiteral("IncludeDownLinks"), AIncludeDownLinks);
    p.Set(QStringLiteral("Corrections"), ACorrections);
    p.Set(QStringLiteral("IncludeExpiredBonusPoints"), AIncludeExpiredBonusPoints);
    // The factor goes through the dialect of this object's state, which gives the amount the form
    // that the database takes as a parameter.
    p.Set(QStringLiteral("VATParam"), StateDialect().CurrencyParam(AVATParam));
    p.Set(QStringLiteral("AmountsInThousands"), AAmountsInThousands);
}

// Runs the report at once and loads its rows into Result(). Each group has two sets of sums side
// by side, one for the statuses in AResStatus1 and one for those in AResStatus2, next to the
// customer, year and month it stands for. VAT and thousands are worked out on the summed amounts,
// after the query.
void TCustomerOrderBookFX::SelectForSalesReport(const QDate& AFromDate, const QDate& AToDate,
                                                const QList<int>& AHotelCustomerNumbers,
                                                const QList<int>& ACustomerNumbers, bool AGroupByCustomer,
                                                bool AGroupByYear, bool AGroupByMonth, const TCurrency& AVATParam,
                                                const QList<int>& AResStatus1, const QList<int>& AResStatus2,
                                                bool AGroupBySalesMan, bool APricesInThousands)
{
    Q_UNUSED(AGroupByMonth)
    TBaseQuery q(State());
    const TSqlDialect& d = q.StateDialect();
    // IN needs at least one value, so an empty status list is replaced by -1, here and in the next
    // line.
    const QString tentative = AResStatus1.isEmpty() ? QStringLiteral("-1") : TString::IntegerArrayToStr(AResStatus1);
    const QString main = AResStatus2.isEmpty() ? QStringLiteral("-1") : TString::IntegerArrayToStr(AResStatus2);
    // Sums an expression over the rows whose status is in the list and counts the others as 0, so
    // both sets come from one pass over the table. A row with 3 nights and a status in AResStatus2
    // alone adds 3 to NumberOfRooms and 0 to NumberOfRoomsTentativ; a status in both lists counts
    // in both.
    const auto sum = [&](const QString& AStatuses, const QString& AExpression, bool AMoney) {
        const QString inner = QStringLiteral("CASE WHEN B.ReservationStatus IN (%1) THEN %2 ELSE 0 END")
                                  .arg(AStatuses, AExpression);
        return AMoney ? d.MoneySumSQL(inner) : QStringLiteral("SUM(%1)").arg(inner);
    };
    const QString nights = QStringLiteral("COALESCE(B.NumberOfNightRooms, 0)");
    const QString rooms = QStringLiteral("COALESCE(B.TurnOverRooms, 0)");
    const QString meeting = QStringLiteral("COALESCE(B.TurnOverDaymeetings, 0) + COALESCE(B.TurnOverHalls, 0)");
    const QString total = QStringLiteral("COALESCE(B.TurnOverRooms, 0) + COALESCE(B.TurnOverDaymeetings, 0) +"
                                         " COALESCE(B.TurnOverHalls, 0) + COALESCE(B.TurnOverRestaurant, 0) +"
                                         " COALESCE(B.TurnOverOther, 0)");
    const bool byCustomer = AGroupByCustomer;
    // The two conditions together come down to "not AGroupByYear": a report by year has one row
    // per year, any other has one per month, with or without customers.
    const bool byMonth = !(AGroupByCustomer && AGroupByYear) && !(!AGroupByCustomer && AGroupByYear);
    const QString name = QStringLiteral("CASE WHEN COALESCE(C.FIRSTNAME, '') = '' THEN COALESCE(C.LASTNAME, '')"
                                        " ELSE C.FIRSTNAME || ' ' || COALESCE(C.LASTNAME, '') END");
    // One key list serves GROUP BY and ORDER BY, so rows come sorted by sales man, customer, year
    // and month, as far as these are in use. The name parts are keys because the CustomerName
    // expression reads them.
    QStringList keys;
    if (AGroupBySalesMan)
        keys << QStringLiteral("C.SalesManNumber");
    if (byCustomer)
        keys << QStringLiteral("B.CustomerNumber") << QStringLiteral("C.FIRSTNAME") << QStringLiteral("C.LASTNAME");
    keys << QStringLiteral("SUBSTR(B.DateForValue, 1, 4)");
    if (byMonth)
        keys << QStringLiteral("SUBSTR(B.DateForValue, 5, 2)");
    QString sql = QStringLiteral("/*TCustomerOrderBookFX.SelectForSalesReport*/SELECT ");
    if (AGroupBySalesMan)
        sql += QStringLiteral("C.SalesManNumber AS SalesManNumber, ");
    // Constants stand in for the customer when the report is not split by customer, and for the
    // month below, so these columns exist in every variant. SalesManNumber is there only when
    // grouping by sales man.
    sql += byCustomer ? QStringLiteral("B.CustomerNumber AS CustomerNumber, %1 AS CustomerName, ").arg(name)
                      : QStringLiteral("0 AS CustomerNumber, '' AS CustomerName, ");
    sql += QStringLiteral("SUBSTR(B.DateForValue, 1, 4) AS Year, ");
    sql += byMonth ? QStringLiteral("SUBSTR(B.DateForValue, 5, 2) AS Month, ") : QStringLiteral("'' AS Month, ");
    // The aliases are more than labels: the field types further down are chosen by them, so
    // renaming a turnover column can turn an amount into an integer.
    sql += QStringList{sum(tentative, nights, false) + QStringLiteral(" AS NumberOfRoomsTentativ"),
                       sum(tentative, rooms, true) + QStringLiteral(" AS RoomTurnoverTentativ"),
                       sum(tentative, meeting, true) + QStringLiteral(" AS MeetingTentativ"),
                       sum(tentative, total, true) + QStringLiteral(" AS TotalTentativ"),
                       sum(main, nights, false) + QStringLiteral(" AS NumberOfRooms"),
                       sum(main, rooms, true) + QStringLiteral(" AS RoomTurnover"),
                       sum(main, meeting, true) + QStringLiteral(" AS TurnoverMeeting"),
                       sum(main, total, true) + QStringLiteral(" AS TurnoverTotal"),
                       sum(main, QStringLiteral("COALESCE(B.NumberOfCXLRooms, 0)"), false)
                           + QStringLiteral(" AS NumberOfRoomsCXL")}
               .join(QStringLiteral(", "));
    sql += QStringLiteral(" FROM CustomerOrdreBook B INNER JOIN Customer C ON C.CustomerNumber = B.CustomerNumber");
    // A report by sales man leaves out the customers that have none, instead of gathering them in
    // a group of their own.
    if (AGroupBySalesMan)
        sql += QStringLiteral(" AND COALESCE(C.SalesManNumber, 0) > 0");
    // An empty customer list asks for customer number -1 and does not open the report to all
    // customers, whereas an empty hotel list sets no limit.
    sql += QStringLiteral(" WHERE B.CustomerNumber IN (%1) AND B.DateForValue >= :pFromDay AND B.DateForValue < :pToDay"
                          " AND B.ReservationStatus IN (%2)")
               .arg(ACustomerNumbers.isEmpty() ? QStringLiteral("-1") : TString::IntegerArrayToStr(ACustomerNumbers),
                    TString::IntegerArrayToStr(QList<int>{-1} + AResStatus1 + AResStatus2));
    if (!AHotelCustomerNumbers.isEmpty())
        sql += QStringLiteral(" AND B.HotelCustomerNumber IN (%1)")
                   .arg(TString::IntegerArrayToStr(AHotelCustomerNumbers));
    sql += QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY ")
           + keys.join(QStringLiteral(", "));
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("pFromDay"), DayText(AFromDate));
    q.CommandParams().Set(QStringLiteral("pToDay"), DayText(AToDate.addDays(1)));
    q.Open();
    // The turnovers times the VAT factor, exactly; in thousands rounded to whole
    // thousands first.
    const TDecimal factor = TDecimal::FromParts(AVATParam.Units(), 4);
    QList<TFieldDef> fields;
    for (int i = 0; i < q.FieldCount(); ++i) {
        TFieldDef field = q.FieldDefs(i);
        const QString& n = field.Name;
        // The type follows the column name rather than what the query reports for a computed
        // column. RoomTurnover and TurnoverMeeting match by the word, the two tentative sums by
        // their full names; the remaining figures are counts.
        const bool money = n.contains(QLatin1String("Turnover"), Qt::CaseInsensitive)
                           || n == QLatin1String("MeetingTentativ") || n == QLatin1String("TotalTentativ");
        field.DataType = money ? ftBCD : (n == QLatin1String("CustomerName") ? ftString : ftInteger);
        // Year and month stay text, which keeps the zero in "03" and allows the empty month of a
        // report by year.
        if (n == QLatin1String("Year") || n == QLatin1String("Month"))
            field.DataType = ftString;
        fields << field;
    }
    std::vector<QVariantList> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList row;
        for (int i = 0; i < q.FieldCount(); ++i) {
            if (fields.at(i).DataType != ftBCD) {
                row << (fields.at(i).DataType == ftInteger ? QVariant(q.FieldValue(i).toInt())
                                                           : QVariant(q.FieldValue(i).toString()));
                continue;
            }
            TCurrency amount = Money(q.FieldValue(i));
            // A zero factor means that none is wanted; multiplying by it would wipe out the
            // amounts. With 1.25 an amount of 200 becomes 250.
            if (AVATParam != TCurrency())
                amount = amount.Mul(factor);
            // Comes after the VAT factor, so the rounding applies to the final amount: 1234600
            // becomes 1235. Rows are rounded one by one, so their sum can differ from a rounded
            // total: two rows of 1400 show 1 and 1, while 2800 alone shows 3.
            if (APricesInThousands)
                amount = amount.Div(TDecimal(1000)).Round(0);
            row << QVariant::fromValue(amount);
        }
        rows.push_back(row);
    }
    Close();
    Result().SetFields(fields);
    for (const QVariantList& row : rows)
        Result().LoadRow(row);
    Result().First();
}

// Prepares the selection of the customer's read-only bonus rows without a segment number (0),
// dated after the expiry day; the caller opens it. Links and contact persons are not considered.
void TCustomerOrderBookFX::SelectCustomerInitBonusPoints(int ACustomerNumber, bool AIncludeTentative,
                                                         const QString& ABonusPointExpiredDate, int AHotelNumber)
{
    QString sql =
        QStringLiteral(
            "/*TCustomerOrderBookFX.SelectCustomerInitBonusPoints*/SELECT B.CustomerNumber, B.SegmentNumber,"
            " B.DateForValue, B.HotelCustomerNumber, %1 AS BonusPoints, B.ReadOnly, B.ReservationStatus, B.Correction"
            " FROM CustomerOrdreBook B")
            .arg(StateDialect().MoneySumSQL(QStringLiteral("COALESCE(B.BonusPoints, 0)")));
    // A hotel number of -1 means all hotels. Otherwise the inner join does the filtering, since
    // the order book row holds the hotel's customer number and not its HotelNumber.
    if (AHotelNumber != -1)
        sql += QStringLiteral(" INNER JOIN Customer C ON C.CustomerNumber = B.HotelCustomerNumber"
                              " AND C.HotelNumber = :pHotel");
    sql += QStringLiteral(" WHERE B.CustomerNumber = :pCustomer AND B.SegmentNumber = 0 AND B.ReadOnly = 1"
                          " AND B.DateForValue > :pExpired");
    sql += AIncludeTentative ? QStringLiteral(" AND B.ReservationStatus NOT IN (3)")
                             : QStringLiteral(" AND B.ReservationStatus NOT IN (3, 4)");
    // Every selected column that is not summed has to stand here. Points of the same day and hotel
    // therefore stay in separate rows when their status or correction mark differs.
    sql += QStringLiteral(" GROUP BY B.CustomerNumber, B.SegmentNumber, B.DateForValue, B.HotelCustomerNumber,"
                          " B.ReadOnly, B.ReservationStatus, B.Correction");
    // Has to come before the parameters are set, because Custom clears them.
    Custom(sql);
    Params().Set(QStringLiteral("pCustomer"), ACustomerNumber);
    Params().Set(QStringLiteral("pExpired"), ABonusPointExpiredDate.trimmed());
    // Bound under the same condition that put :pHotel into the statement, so the two tests must
    // stay alike.
    if (AHotelNumber != -1)
        Params().Set(QStringLiteral("pHotel"), AHotelNumber);
}

} // namespace vendrix
