/*
 * Sums a customer's manually entered bonus points and prepares the bonus report's query, both with
 * the same expiry rule from FirstCountedDay. The sum runs a query of its own and returns the
 * value, while the report fills this object's SQL and parameters and leaves opening it to the
 * caller. Optional filters are not cut out of the SQL: each has a 0/1 parameter that switches it
 * off, and a filler value is bound in its place.
 */
#include "gift/BonusPointsManualFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "gift/procedures/BonusPointReport.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// A row counts from the first day after the expiry date; without a date every row.
const QString kManualSum = QStringLiteral(
    "/*TBonusPointsManualFX.GetManualBonusPoints*/SELECT COALESCE(SUM(B.BonusPoints), 0) FROM BonusPointsManual B"
    " INNER JOIN Customer H ON H.CustomerNumber = B.HotelCustomerNumber AND H.HotelNumber = :HotelNumber"
    " WHERE B.CustomerNumber = :CustomerNumber AND (:AllDays = 1 OR B.DateStamp >= :FirstDay)");

} // namespace

TBonusPointsManualFX::TBonusPointsManualFX(TDbState* AState)
    : TBaseBonusPointsManualFX(AState, QStringLiteral("TBonusPointsManualFX"))
{
}

// Turns the expiry date, the last day that no longer counts, into the first that does: "20231231"
// gives 1 January 2024. Empty or unreadable text gives an invalid date, which callers take as no
// expiry.
QDate TBonusPointsManualFX::FirstCountedDay(const QString& AExpireDate)
{
    const QDate expiry = QDate::fromString(AExpireDate.trimmed(), QStringLiteral("yyyyMMdd"));
    return expiry.isValid() ? expiry.addDays(1) : QDate();
}

TCurrency TBonusPointsManualFX::GetManualBonusPoints(int ACustomerNumber, int AHotelNumber, const QString& AExpireDate,
                                                     TDbState* AState)
{
    TDbState* state = AState ? AState : TXState::GetDefaultState();
    const QDate first = FirstCountedDay(AExpireDate);
    TBaseQuery q(state);
    q.SetCommand(kManualSum);
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("AllDays"), first.isValid() ? 0 : 1);
    // The statement names FirstDay either way, so it needs a value; with AllDays at 1 the
    // comparison has no effect and 1900 is only a filler.
    q.CommandParams().Set(QStringLiteral("FirstDay"),
                          state->Dialect().DateParam(first.isValid() ? first : QDate(1900, 1, 1)));
    q.Open();
    return q.Eof() ? TCurrency() : TCurrency::FromDouble(q.FieldValue(0).toDouble());
}

void TBonusPointsManualFX::SelectBonusReport(int AReportType, const QString& ACustomerNumberCSV,
                                             const QDate& ABeginDate, const QDate& AEndDate, const QString& AOrderField,
                                             const QString& AHotelCustomerNumberCSV, bool AManualWaresOnly,
                                             bool AIncludeExpired)
{
    const QString method = QStringLiteral("SelectBonusReport");
    // Checked before anything else, so a refused type leaves the current query as it was.
    if (AReportType != 1)
        throw EOrvantaException(ClassName(), method, QStringLiteral("Unknown report type %1").arg(AReportType));
    const QString customers = CheckedNumberList(ACustomerNumberCSV, ClassName(), method, true);
    const QString hotels = CheckedNumberList(AHotelCustomerNumberCSV, ClassName(), method, true);
    const TSqlDialect& dialect = State()->Dialect();
    // One missing date drops the whole period: a begin date alone selects all days, not everything
    // from that day on.
    const bool allDays = !ABeginDate.isValid() || !AEndDate.isValid();
    const QDate first = FirstCountedDay(THotelSetupTX::Setting(hsBonusPointsExpiredDate, 0));
    const double ratio = THotelSetupTX::Setting(hsBonusPointRatio, 0).trimmed().isEmpty()
                             ? 1.0
                             : THotelSetupTX::Setting(hsBonusPointRatio, 0).toDouble();
    Close();
    Reset();
    SelectSQL().Clear();
    // The order field goes into building the statement itself; the other filters are bound as
    // parameters below.
    SelectSQL().Add(BonusPointReport(AOrderField));
    Params().Set(QStringLiteral("Ratio"), ratio);
    Params().Set(QStringLiteral("AllCustomers"), customers.isEmpty() ? 1 : 0);
    // An empty list means all customers: the switch above is then 1, and "-1" stands in so that
    // the list is never empty. Hotels work the same way.
    Params().Set(QStringLiteral("Customers"), customers.isEmpty() ? QStringLiteral("-1") : customers);
    Params().Set(QStringLiteral("AllHotels"), hotels.isEmpty() ? 1 : 0);
    Params().Set(QStringLiteral("Hotels"), hotels.isEmpty() ? QStringLiteral("-1") : hotels);
    Params().Set(QStringLiteral("ManualWaresOnly"), AManualWaresOnly ? 1 : 0);
    Params().Set(QStringLiteral("AllDays"), allDays ? 1 : 0);
    Params().Set(QStringLiteral("DayStart"), dialect.DateParam(allDays ? QDate(1900, 1, 1) : ABeginDate));
    // Binds the day after the last one wanted: a period ending 31 March gives 1 April, which under
    // a strictly-less comparison takes in all of the 31st, whatever the time of day.
    Params().Set(QStringLiteral("DayEnd"), dialect.DateParam(allDays ? QDate(1900, 1, 1) : AEndDate.addDays(1)));
    // Without a valid expiry date nothing can have expired, so this is 1 even if the caller did
    // not ask for expired points.
    Params().Set(QStringLiteral("WithExpired"), AIncludeExpired || !first.isValid() ? 1 : 0);
    Params().Set(QStringLiteral("FirstDay"), dialect.DateParam(first.isValid() ? first : QDate(1900, 1, 1)));
}

} // namespace vendrix
