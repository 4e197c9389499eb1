// The selections of the unattended jobs: pre-charging a stay before arrival,
// pre-billing long stays, automatic check-in and check-out, capturing online
// payments, and the deposit rules of the follow-ups. Dates are the hotel's
// (THotelSetupTX), written 'yyyymmdd' and bound; a head row (guest 0) takes its
// stay from its room booking line, a person its own.

#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QDate>

namespace vendrix {

namespace {

// The free helpers below are not members and cannot call ClassName(), so they pass this name, with
// the calling method's, to CheckedNumberList.
const QString kClass = QStringLiteral("TReservationFX");

// The year comes first and month and day are zero-padded, so comparing two of these texts with <,
// = or >= gives the order of the dates: 5 March 2024 becomes '20240305', which sorts before
// '20241001'. An invalid date becomes an empty text.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// The row's stay value: the room line's for a head row, the person's own otherwise.
QString LineValue(const QString& ARow, const QString& AColumn)
{
    // For R and ArrivalDate this gives "CASE WHEN R.GuestNumber = 0 THEN RL.ArrivalDate ELSE
    // R.ArrivalDate END". The alias RL is fixed here, so a statement that uses this expression
    // must also contain RoomLineJoin for the same row alias.
    return QStringLiteral("CASE WHEN %1.GuestNumber = 0 THEN RL.%2 ELSE %1.%2 END").arg(ARow, AColumn);
}

// Supplies the RL alias that LineValue reads. Both joins are inner joins: a reservation row
// without a room line drops out of the selection, and a row linked to two lines comes back twice
// unless the statement removes duplicates.
QString RoomLineJoin(const QString& ARow, const QString& AHint)
{
    // The arg call binds tighter than the plus signs and so fills in the middle literal alone; the
    // hint is appended as it stands, directly after each table alias.
    return QStringLiteral(" INNER JOIN ReservationRoomLineXTab RLX") + AHint
           + QStringLiteral(" ON RLX.ReferenceNumber = %1.ReferenceNumber AND RLX.GuestNumber = %1.GuestNumber"
                            " INNER JOIN ReservationRoomline RL")
                 .arg(ARow)
           + AHint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER");
}

// "AND <column> IN (<numbers>)" for a list that is not empty.
QString InList(const QString& AColumn, const QString& ACSV, const QString& AMethod)
{
    // The numbers become part of the SQL text instead of being bound, so what is inserted is the
    // text CheckedNumberList returns and not ACSV itself.
    const QString list = CheckedNumberList(ACSV, kClass, AMethod, true);
    // An empty list leaves the condition out, which lets every value pass; "IN ()" would not be
    // valid on PostgreSQL. The text starts with " AND", so it needs a condition before it.
    return list.isEmpty() ? QString() : QStringLiteral(" AND %1 IN (%2)").arg(AColumn, list);
}

// The status, type and hotel filters of the pre-charge selections.
QString PreChargeFilters(const QString& AResTypeCSV, const QString& AResStatusCSV, int AHotelCustomerNumber,
                         const QString& AMethod)
{
    // The conditions name Reservations and ReservationMain in full, so they fit statements that
    // join these tables without an alias. Each starts with AND, which is why the callers end their
    // own text with "WHERE 1 = 1".
    QString filters = InList(QStringLiteral("Reservations.Status"), AResStatusCSV, AMethod)
                      + InList(QStringLiteral("ReservationMain.ReservationType"), AResTypeCSV, AMethod);
    // A hotel number of 0 or less means all hotels. The number is an int, so it can stand in the
    // text without quoting or binding.
    if (AHotelCustomerNumber > 0)
        filters += QStringLiteral(" AND ReservationMain.FkCustomerHotel = %1").arg(AHotelCustomerNumber);
    return filters;
}

// A whole creation day as bound parameters: from its midnight to the next.
void BindCreationDay(TSqlParams& AParams, const TSqlDialect& ADialect, const QDate& ADay)
{
    // Sets the two parameters that CreatedOnTheDay writes into the text; a statement that uses one
    // needs the other. For 7 June the range runs from 7 June 00:00 to 8 June 00:00.
    AParams.Set(QStringLiteral("CreatedFrom"), ADialect.DateTimeParam(QDateTime(ADay, QTime(0, 0))));
    AParams.Set(QStringLiteral("CreatedTo"), ADialect.DateTimeParam(QDateTime(ADay.addDays(1), QTime(0, 0))));
}

// The lower limit is included and the upper one is not: a row created at 23:59:59 still belongs to
// the day, and one created at the next midnight belongs to the following day, so no row is picked
// on two days.
QString CreatedOnTheDay(const QString& ARow)
{
    // The column stands bare in the comparison, without a date function around it, so an index on
    // it remains usable.
    return QStringLiteral(" AND %1.ReservationCreateDate >= :CreatedFrom AND %1.ReservationCreateDate < :CreatedTo")
        .arg(ARow);
}

// The date text plus a number of days (an expression), as date text.
QString AddDays(const TSqlDialect& ADialect, const QString& ADate, const QString& ADays)
{
    // In PostgreSQL a date plus an integer moves it by that many days: '20240228' plus 2 gives
    // '20240301'. The parentheses keep an expression such as a CASE together.
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("to_char(to_date(%1, 'YYYYMMDD') + (%2), 'YYYYMMDD')").arg(ADate, ADays);
    // SQLite's date() reads 'yyyy-mm-dd', so the text is cut up first: '20240228' becomes
    // '2024-02-28', and the modifier '2 days' moves it to '2024-03-01', written back as
    // '20240301'. QString::arg replaces only a percent sign followed by a digit, so %Y, %m and %d
    // reach strftime untouched. Since || binds tighter than arithmetic, the number of days needs
    // its parentheses.
    return QStringLiteral("strftime('%Y%m%d', date(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-'"
                          " || substr(%1, 7, 2), (%2) || ' days'))")
        .arg(ADate, ADays);
}

// The person's balance on the folios billed to guest addresses; above 0 it is
// still owed.
const QString kGuestBalance = QStringLiteral("GetBalanceAddressType(R.ReferenceNumber, R.GuestNumber, 1)");

} // namespace

// Picks the rows that arrive on exactly the given day. The other selections follow the same
// pattern: the statement goes into SelectSQL, WHERE and ORDER BY are set or emptied, and the dates
// are bound by name. The arrival compared here is the row's own, for a head row too, as no room
// line is joined. Reservations for which the database function IsNamelistNeeded gives anything but
// 0 are left out.
void TReservationFX::SelectForPreCharge(const QDate& AArrivalDate, const QString& AResTypeCSV,
                                        const QString& AResStatusCSV, int AHotelCustomerNumber)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForPreCharge"),
        QStringLiteral("SELECT Reservations.ReferenceNumber, Reservations.GuestNumber, Reservations.ArrivalDate,"
                       " Reservations.DepartureDate FROM Reservations")
            + hint + QStringLiteral(" INNER JOIN ReservationMain") + hint
            + QStringLiteral(" ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber WHERE 1 = 1")
            + PreChargeFilters(AResTypeCSV, AResStatusCSV, AHotelCustomerNumber, QStringLiteral("SelectForPreCharge"))
            + QStringLiteral(" AND Reservations.ArrivalDate = :ArrivalDate AND Reservations.ReferenceNumber > 0"
                             " AND IsNamelistNeeded(Reservations.ReferenceNumber) = 0"));
    // The conditions are already in the select text. Lines left in WhereSQL by an earlier
    // selection on the same object would otherwise be added to this one.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ArrivalDate"), Day(AArrivalDate));
}

// Goes by the day of creation instead of the day of arrival. If today is 10 June, ADaysAfterCreate
// is 3 and ADaysBeforeArrival is 14, it picks rows created on 7 June that arrive on 24 June or
// later.
void TReservationFX::SelectForPreChargeCreate(int ADaysAfterCreate, const QString& AResTypeCSV,
                                              const QString& AResStatusCSV, int AHotelCustomerNumber,
                                              int ADaysBeforeArrival)
{
    // The hotel's date is read once, so the creation day and the earliest arrival are counted from
    // the same day even when the call runs across midnight.
    const QDate today = THotelSetupTX::SystemDateGet();
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForPreChargeCreate"),
                    QStringLiteral("SELECT Reservations.ReferenceNumber, Reservations.GuestNumber,"
                                   " Reservations.ArrivalDate, Reservations.DepartureDate FROM Reservations")
                        + hint + QStringLiteral(" INNER JOIN ReservationMain") + hint
                        + QStringLiteral(" ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber")
                        + RoomLineJoin(QStringLiteral("Reservations"), hint) + QStringLiteral(" WHERE 1 = 1")
                        + PreChargeFilters(AResTypeCSV, AResStatusCSV, AHotelCustomerNumber,
                                           QStringLiteral("SelectForPreChargeCreate"))
                        + QStringLiteral(" AND ")
                        + LineValue(QStringLiteral("Reservations"), QStringLiteral("ArrivalDate"))
                        + QStringLiteral(" >= :EarliestArrival") + CreatedOnTheDay(QStringLiteral("Reservations"))
                        + QStringLiteral(" AND Reservations.ReferenceNumber > 0"
                                         " AND IsNamelistNeeded(Reservations.ReferenceNumber) = 0"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // The limit itself is included: a stay that begins exactly ADaysBeforeArrival days from today
    // is still selected.
    Params().Set(QStringLiteral("EarliestArrival"), Day(today.addDays(ADaysBeforeArrival)));
    BindCreationDay(Params(), Dialect(), today.addDays(-ADaysAfterCreate));
}

namespace {

// The long-stay columns and joins; the end of the first invoiced period is
// arrival + twice the compare days when they do not reach past the notice,
// else arrival + the compare days; for a recurring setting the pattern's first
// date from arrival + the notice days on.
QString LongStaySelect(const TSqlDialect& ADialect, const QString& AHint)
{
    // For InvoiceType 0 with ArrivalCompDays 7 and NotificationDays 10, 7 is not above 10, so the
    // period ends 14 days after arrival. With ArrivalCompDays 30 and the same notice it ends 30
    // days after arrival.
    const QString arrival = QStringLiteral("Reservations.ArrivalDate");
    // The end of the period is returned under the name DepartureDate, the column the other
    // pre-charge selections use for the departure. It is NULL when the recurring pattern has no
    // date left from arrival plus notice on. The inner join on PreBill = 1 drops rows without a
    // pre-billing setting, and the closing "WHERE 1 = 1" lets both callers go on with AND.
    return QStringLiteral(" SELECT Reservations.ReferenceNumber, Reservations.GuestNumber, Reservations.ArrivalDate,"
                          " InvoiceAutoSetting.SendSMS, CASE WHEN InvoiceAutoSetting.InvoiceType = 0 THEN ")
           + AddDays(
               ADialect, arrival,
               QStringLiteral("CASE WHEN InvoiceAutoSetting.ArrivalCompDays <= InvoiceAutoSetting.NotificationDays"
                              " THEN 2 * InvoiceAutoSetting.ArrivalCompDays"
                              " ELSE InvoiceAutoSetting.ArrivalCompDays END"))
           + QStringLiteral(" ELSE (SELECT MIN(") + ADialect.DayTextSQL(QStringLiteral("P.StartDateTime"))
           + QStringLiteral(") FROM RecurringPatternSpecified P") + AHint
           + QStringLiteral(" WHERE P.FK_RecurringPatternId = InvoiceAutoSetting.FK_RecurringPattern AND ")
           + ADialect.DayTextSQL(QStringLiteral("P.StartDateTime")) + QStringLiteral(" >= ")
           + AddDays(ADialect, arrival, QStringLiteral("InvoiceAutoSetting.NotificationDays"))
           + QStringLiteral(") END AS DepartureDate FROM Reservations") + AHint
           + QStringLiteral(" INNER JOIN ReservationMain") + AHint
           + QStringLiteral(" ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber"
                            " INNER JOIN InvoiceAutoSetting")
           + AHint
           + QStringLiteral(" ON InvoiceAutoSetting.Id = Reservations.FK_InvoiceAutoSettingId"
                            " AND InvoiceAutoSetting.PreBill = 1 WHERE 1 = 1");
}

} // namespace

// The batch form: LongStaySelect brings the columns and joins, and this method adds the type,
// status and hotel filters and the arrival day.
void TReservationFX::SelectForPreChargeLongStay(const QDate& AArrivalDate, const QString& AResTypeCSV,
                                                const QString& AResStatusCSV, int AHotelCustomerNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForPreChargeLongStay"),
                    LongStaySelect(Dialect(), GetTableHintSQL())
                        + PreChargeFilters(AResTypeCSV, AResStatusCSV, AHotelCustomerNumber,
                                           QStringLiteral("SelectForPreChargeLongStay"))
                        + QStringLiteral(" AND Reservations.ArrivalDate = :ArrivalDate"
                                         " AND Reservations.ReferenceNumber > 0"
                                         " AND IsNamelistNeeded(Reservations.ReferenceNumber) = 0"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ArrivalDate"), Day(AArrivalDate));
}

// The form for one reservation row. It shares LongStaySelect with the batch form, so both work out
// the same period end, but it applies no status, type, hotel or arrival filter. The text is
// registered under a name ending in Ref, which tells it apart from the other overload's.
void TReservationFX::SelectForPreChargeLongStay(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForPreChargeLongStayRef"),
                    LongStaySelect(Dialect(), GetTableHintSQL())
                        + QStringLiteral(" AND Reservations.ReferenceNumber = :ReferenceNumber"
                                         " AND Reservations.GuestNumber = :GuestNumber"
                                         " AND IsNamelistNeeded(Reservations.ReferenceNumber) = 0"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

// The stored procedure makes the whole selection, so WHERE and ORDER BY are emptied: nothing may
// follow the EXEC text.
void TReservationFX::SelectVeskLongStayReservations(int AHotelCustomerNumber)
{
    SelectSQL().Add(QStringLiteral("EXEC VeskLongStayGetReservations :AHotelCustomerNumber"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    Params().Set(QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
}

// Works in two ways. With ADaysBeforeArrival below 1 it takes the rows arriving on AArrivalDate.
// From 1 on it ignores AArrivalDate and takes rows created ADaysCreatedBack days ago that arrive
// at least ADaysBeforeArrival days from today. The payment filters come on top of either.
void TReservationFX::SelectAutoCheckinReservations(const QDate& AArrivalDate, int AHotelCustomerNumber,
                                                   bool AFindNotPaid, int ADaysBeforeArrival,
                                                   const QString& APaymentMethods, int ADaysCreatedBack)
{
    const QString method = QStringLiteral("SelectAutoCheckinReservations");
    // The text "-1" is no list of payment methods: together with AFindNotPaid it asks for the
    // balance check. With "-1" and AFindNotPaid off, neither payment filter applies. A real list
    // filters whatever AFindNotPaid says.
    const bool balanceMode = AFindNotPaid && APaymentMethods == QLatin1String("-1");
    const bool paymentFilter = APaymentMethods != QLatin1String("-1") && !APaymentMethods.isEmpty();
    const QDate today = THotelSetupTX::SystemDateGet();
    const QString hint = GetTableHintSQL();
    // DISTINCT is needed because the room line join repeats a row for each line it is linked to,
    // while the result holds just its two numbers.
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT DISTINCT R.ReferenceNumber, R.GuestNumber FROM Reservations R") + hint
                        + QStringLiteral(" INNER JOIN ReservationMain RM") + hint
                        + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber AND R.ReferenceNumber > 0"
                                         " AND R.Status < 5")
                        + RoomLineJoin(QStringLiteral("R"), hint));
    WhereSQL().Clear();
    // With a hotel number of 0 or less the first half is true for every row, so the condition
    // filters nothing and the lines after it can still start with AND.
    WhereSQL().Add(QStringLiteral("WHERE (%1 <= 0 OR RM.FkCustomerHotel = %1)").arg(AHotelCustomerNumber));
    const QString arrival = LineValue(QStringLiteral("R"), QStringLiteral("ArrivalDate"));
    if (ADaysBeforeArrival < 1)
        WhereSQL().Add(QStringLiteral("AND ") + arrival + QStringLiteral(" = :ArrivalDate"));
    else
        WhereSQL().Add(QStringLiteral("AND ") + arrival + QStringLiteral(" >= :EarliestArrival")
                       + CreatedOnTheDay(QStringLiteral("R")));
    // A reservation whose flag was never filled in counts as finished; without COALESCE the
    // comparison with NULL would drop it.
    WhereSQL().Add(QStringLiteral("AND COALESCE(RM.CreationInProgress, 0) = 0"));
    if (balanceMode) {
        // No ware is numbered 0: the setting's unset value overrides nothing.
        QStringList overriding;
        for (const QString& number :
             CheckedNumberList(THotelSetupTX::Setting(hsPaymentMethodsOverrideBalanceCheck, AHotelCustomerNumber),
                               kClass, method, true)
                 .split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (number.toInt() != 0)
                overriding << number;
        // With no number left the condition is omitted, as an empty NOT IN list is not valid on
        // PostgreSQL. COALESCE keeps rows without a payment method: NULL NOT IN (12) is not true
        // and would drop them, whereas 0 NOT IN (12) is. A setting of "0,12" leaves just 12.
        if (!overriding.isEmpty())
            WhereSQL().Add(QStringLiteral("AND COALESCE(R.METHODOFPAYMENT, 0) NOT IN (%1)")
                               .arg(overriding.join(QLatin1Char(','))));
        // The balance expression is written for the alias R and works only in statements that name
        // the reservation row so.
        WhereSQL().Add(QStringLiteral("AND ") + kGuestBalance + QStringLiteral(" > 0"));
    } else if (paymentFilter) {
        // InList brings its own AND; the trim takes off just the leading space.
        WhereSQL().Add(InList(QStringLiteral("R.METHODOFPAYMENT"), APaymentMethods, method).trimmed());
    }
    SetOrderBySQL(QString());
    CreateSQL();
    // Repeats the test that chose the arrival condition above. The two must stay alike, so that
    // the parameters set are the ones the text contains.
    if (ADaysBeforeArrival < 1) {
        Params().Set(QStringLiteral("ArrivalDate"), Day(AArrivalDate));
    } else {
        Params().Set(QStringLiteral("EarliestArrival"), Day(today.addDays(ADaysBeforeArrival)));
        BindCreationDay(Params(), Dialect(), today.addDays(-ADaysCreatedBack));
    }
}

// There are three ways to limit the departure, tried in this order: a valid ADepartureTime, then a
// number of hours, then the whole departure day. ADaysBack counts only with a departure time, and
// ANow only with a number of hours.
void TReservationFX::SelectAutoCheckoutReservations(const QDate& ADepartureDate, int AHotelCustomerNumber,
                                                    const QTime& ADepartureTime, int ADaysBack, int ANumberOfHours,
                                                    const QDateTime& ANow)
{
    const QString hint = GetTableHintSQL();
    // The record supplies the key and the default for the type test below. For a stored value "1,
    // 12" the searched text is ',1,12,': type 12 is found as ',12,', but type 2 is not, although
    // the bare digit occurs in 12.
    const TSettingRecord& types = TSettingsTable::Record(hsVeskCheckoutResType);
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAutoCheckoutReservations"),
                    QStringLiteral("SELECT R.ReferenceNumber, R.GuestNumber FROM Reservations R") + hint
                        + QStringLiteral(" INNER JOIN ReservationMain RM") + hint
                        + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber AND R.ReferenceNumber > 0"
                                         " AND R.Status = 5")
                        + RoomLineJoin(QStringLiteral("R"), hint));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE (%1 <= 0 OR RM.FkCustomerHotel = %1)").arg(AHotelCustomerNumber));
    const QString date = LineValue(QStringLiteral("R"), QStringLiteral("DepartureDate"));
    const QString time = LineValue(QStringLiteral("R"), QStringLiteral("DepartureTime"));
    QDate windowEnd;
    // With 10 June, 12:00 and two days back, this takes departures on 10 June up to 12:00 and
    // those of 8 and 9 June at whatever hour. The outer parentheses keep the OR from cancelling
    // the hotel condition before it.
    if (ADepartureTime.isValid()) {
        WhereSQL().Add(
            QStringLiteral("AND ((%1 = :DepartureDate AND %2 <= :DepartureTime)%3)")
                .arg(date, time,
                     ADaysBack > 0 ? QStringLiteral(" OR (%1 >= :BackFrom AND %1 <= :BackTo)").arg(date) : QString()));
    } else if (ANumberOfHours > 0) {
        // The window of hours from the hotel's moment; past midnight it goes on
        // over the next dates.
        const QDateTime now = ANow.isValid() ? ANow : THotelSetupTX::SystemDateTimeGet();
        // Counts the midnights the window crosses and adds them to ADepartureDate. From 22:30,
        // four hours end at 02:30 the next day, so the window ends one date later; from 18:00 they
        // end at 22:00 and the date stays.
        windowEnd = ADepartureDate.addDays(now.date().daysTo(now.addSecs(qint64(ANumberOfHours) * 3600).date()));
        // Within one date both hours limit the same day. Past midnight the start hour limits the
        // first date and the end hour the last, and dates between count whole: 30 hours from 22:00
        // on the 10th end at 04:00 on the 12th, so the 11th is taken entirely.
        if (windowEnd == ADepartureDate)
            WhereSQL().Add(
                QStringLiteral("AND %1 = :DepartureDate AND %2 >= :WindowFrom AND %2 <= :WindowTo").arg(date, time));
        else
            WhereSQL().Add(QStringLiteral("AND ((%1 = :DepartureDate AND %2 >= :WindowFrom)"
                                          " OR (%1 > :DepartureDate AND %1 < :WindowEndDate)"
                                          " OR (%1 = :WindowEndDate AND %2 <= :WindowTo))")
                               .arg(date, time));
    } else {
        WhereSQL().Add(QStringLiteral("AND %1 = :DepartureDate").arg(date));
    }
    // The types that are checked out (all when the setting is not stored), as one
    // bound text: each type between commas.
    WhereSQL().Add(QStringLiteral("AND ")
                   + Dialect().PositionSQL(QStringLiteral("',' || CAST(RM.ReservationType AS VARCHAR(3)) || ','"),
                                           QStringLiteral("',' || REPLACE(COALESCE(GetHotelSetupKeyValue(:TypesKey,"
                                                          " :TypesHotel), :TypesDefault), ' ', '') || ','"))
                   + QStringLiteral(" > 0"));
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("DepartureDate"), Day(ADepartureDate));
    Params().Set(QStringLiteral("TypesKey"), types.SearchKey);
    Params().Set(QStringLiteral("TypesHotel"), AHotelCustomerNumber);
    Params().Set(QStringLiteral("TypesDefault"), types.Default);
    // The same order of tests as for the text, so that each parameter is set exactly when its
    // condition was written.
    if (ADepartureTime.isValid()) {
        // The hour is bound as zero-padded 24-hour text, which compares correctly with times of
        // the same form: '09:30' sorts before '12:00'.
        Params().Set(QStringLiteral("DepartureTime"), ADepartureTime.toString(QStringLiteral("hh:mm")));
        if (ADaysBack > 0) {
            Params().Set(QStringLiteral("BackFrom"), Day(ADepartureDate.addDays(-ADaysBack)));
            // Ends the day before the departure date. If it included that date, the departure hour
            // would no longer hold back the guests who leave later that day.
            Params().Set(QStringLiteral("BackTo"), Day(ADepartureDate.addDays(-1)));
        }
    } else if (ANumberOfHours > 0) {
        const QDateTime now = ANow.isValid() ? ANow : THotelSetupTX::SystemDateTimeGet();
        Params().Set(QStringLiteral("WindowFrom"), now.time().toString(QStringLiteral("hh:mm")));
        // Holds the clock time alone; the date it belongs to is windowEnd.
        Params().Set(QStringLiteral("WindowTo"),
                     now.addSecs(qint64(ANumberOfHours) * 3600).time().toString(QStringLiteral("hh:mm")));
        // The text contains this parameter only when the window crosses midnight.
        if (windowEnd != ADepartureDate)
            Params().Set(QStringLiteral("WindowEndDate"), Day(windowEnd));
    }
}

// Gives one row for each online payment linked to a person who still owes something. BalanceAmount
// is the person's whole balance and repeats on each of those rows, so adding it up over the rows
// would count it more than once. DISTINCT removes the repeats that several room lines with the
// same dates would cause.
void TReservationFX::SelectReservationsCapture(const QDate& AArrivalDate)
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectReservationsCapture"),
        QStringLiteral("SELECT DISTINCT R.ReferenceNumber, R.GuestNumber, OP.OnlinePaymentId, ") + kGuestBalance
            + QStringLiteral(" AS BalanceAmount, ") + LineValue(QStringLiteral("R"), QStringLiteral("ArrivalDate"))
            + QStringLiteral(" AS ArrivalDate, ") + LineValue(QStringLiteral("R"), QStringLiteral("DepartureDate"))
            + QStringLiteral(" AS DepartureDate, RM.FkCustomerHotel FROM Reservations R") + hint
            + QStringLiteral(" INNER JOIN ReservationMain RM") + hint
            + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber AND R.ReferenceNumber > 0"
                             " AND R.Status < 5 INNER JOIN ReservationOnlinePaymentXtab OX")
            + hint
            + QStringLiteral(" ON OX.FK_ReferenceNumber = R.ReferenceNumber"
                             " AND OX.FK_GuestNumber = R.GuestNumber INNER JOIN OnlinePayment OP")
            + hint + QStringLiteral(" ON OP.Id = OX.FK_OnlinePaymentId") + RoomLineJoin(QStringLiteral("R"), hint));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE ") + LineValue(QStringLiteral("R"), QStringLiteral("ArrivalDate"))
                   + QStringLiteral(" = :ArrivalDate"));
    WhereSQL().Add(QStringLiteral("AND ") + kGuestBalance + QStringLiteral(" > 0"));
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ArrivalDate"), Day(AArrivalDate));
}

// The new status is passed as an argument, so the procedure can be given a status other than the
// one stored in the row. As in the other EXEC selection, WHERE and ORDER BY must stay empty.
void TReservationFX::SelectDepositCalc(int AReferenceNumber, int AGuestNumber, int ANewStatus)
{
    SelectSQL().Add(QStringLiteral("EXEC DepositCalc :ReferenceNumber, :GuestNumber, :NewStatus"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    Params().Set(QStringLiteral("NewStatus"), ANewStatus);
}

// Runs its procedure at once, on the state the caller passes in, and does not touch this object's
// SQL text or parameters, so a selection already prepared on it stays as it was.
void TReservationFX::CancelDepositOnReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                                bool AInclDoneDeposit, int AUserIdNumber)
{
    TExtStoredProc proc(QStringLiteral("CancelDepositOnReservation"), AXState);
    proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = AReferenceNumber;
    proc.ParamByName(QStringLiteral("GuestNumber")).Value = AGuestNumber;
    proc.ParamByName(QStringLiteral("InclDoneDeposit")).Value = AInclDoneDeposit;
    proc.ParamByName(QStringLiteral("UserIDNumber")).Value = AUserIdNumber;
    proc.ExecProc();
}

} // namespace vendrix
