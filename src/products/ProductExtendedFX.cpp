/*
 * Reads and writes the ProductExtended row that belongs to a product number. The getters go
 * through Read, which opens a fresh query for each call and falls back to a default when the
 * product has no row, so callers cannot tell a missing row from a stored default except through
 * Exists. The writers build their own row object or command, execute it and then report the table
 * to TSharedProductLists. Shared offers a list tied to the same table name.
 */
#include "products/ProductExtendedFX.h"

#include "data/sets/BaseQuery.h"
#include "products/SharedProductLists.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The writers report this name and Shared registers its list under it, so the two must stay the
// same for the list to follow the changes.
const QString kTable = QStringLiteral("ProductExtended");

const QString kCurrencyCodeCount = QStringLiteral("/*TProductExtendedFX.GetCurrencyCodeCount*/SELECT COUNT(*)"
                                                  " FROM ProductExtended WHERE ProductCurrencyCode = :pCountryNumber");
// The inner join leaves out products without an extended row; there would be no sort number to
// change for them. Retired products are left out too, and a null mark counts as not retired.
const QString kOnlineSorting = QStringLiteral(
    "/*TProductExtendedFX.SelectForOnlineSorting*/SELECT Products.ProductNumber, Products.ProductName,"
    " ProductExtended.OnlineProductSortNumber, Products.Description FROM Products"
    " INNER JOIN ProductExtended ON ProductExtended.FK_ProductNumber = Products.ProductNumber"
    " WHERE COALESCE(Products.MarkAsDeleted, 0) = 0");
// An update only: a product without an extended row is not given one.
const QString kUpdateOnlineSortNumber = QStringLiteral(
    "/*TProductExtendedFX.UpdateOnlineSortNumber*/UPDATE ProductExtended"
    " SET OnlineProductSortNumber = :pOnlineSortNumber WHERE FK_ProductNumber = :pProductNumber");

// The product's row read on AState (the read-only state when nil) by ARead;
// ADefault when it has none.
template <typename T, typename F>
T Read(TDbState* AState, int AProductNumber, T ADefault, F ARead)
{
    // The query lives only for this call, so the result is returned by value. T comes from
    // ADefault, and what ARead returns is converted to it; a default of the wrong type would
    // therefore change the result's type.
    TProductExtendedFX row(AState);
    row.Properties().SetFK_ProductNumber(AProductNumber);
    row.Open();
    return row.Eof() ? ADefault : ARead(row.Properties());
}

template <typename F>
bool Flag(int AProductNumber, F ARead)
{
    // Serves the yes/no getters that take no state: they read on the read-only state, and a
    // missing row answers false.
    return Read(nullptr, AProductNumber, false, ARead);
}

} // namespace

TProductExtendedFX::TProductExtendedFX(TDbState* AState)
    : TBaseProductExtendedFX(AState, QStringLiteral("TProductExtendedFX"))
{
}

bool TProductExtendedFX::Exists(int AProductNumber)
{
    // The reader ignores the row's contents, so true means just that a row was found.
    return Flag(AProductNumber, [](TProductExtendedAccess&) { return true; });
}

bool TProductExtendedFX::GetAllowZeroPrice(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.AllowZeroPrice(); });
}

bool TProductExtendedFX::GetAlwaysSetPriceOverwrite(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.AlwaysSetPriceOverride(); });
}

int TProductExtendedFX::GetCurrencyCodeCount(int ACountryNumber)
{
    TBaseQuery count;
    count.SetCommand(kCurrencyCodeCount);
    count.CommandParams().Set(QStringLiteral("pCountryNumber"), ACountryNumber);
    count.Open();
    // COUNT gives one row even when nothing matches, so the test for Eof is only a fallback to 0.
    return count.Eof() ? 0 : count.FieldValue(0).toInt();
}

bool TProductExtendedFX::GetForceCustomCertificateNumber(TDbState* AState, int AProductNumber)
{
    // Getters that take a state read on the caller's, so they can be used inside its unit of work.
    return Read(AState, AProductNumber, false,
                [](TProductExtendedAccess& p) { return p.ForceCustomCertificateNumber(); });
}

bool TProductExtendedFX::GetIsGroupRateCode(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.IsGroupRateCode(); });
}

int TProductExtendedFX::GetNbrDaysBeforeLastSignUp(int AProductNumber)
{
    return Read(nullptr, AProductNumber, 0, [](TProductExtendedAccess& p) { return p.NbrDaysBeforeLastSignUp(); });
}

int TProductExtendedFX::GetProductCurrencyCode(TDbState* AState, int AProductNumber)
{
    return Read(AState, AProductNumber, 0, [](TProductExtendedAccess& p) { return p.ProductCurrencyCode(); });
}

TCurrency TProductExtendedFX::GetProductCurrencyRate(TDbState* AState, int AProductNumber)
{
    // A product without a row gives a rate of zero, which IsCurrencyExchangeProduct treats as no
    // exchange.
    return Read(AState, AProductNumber, TCurrency(), [](TProductExtendedAccess& p) { return p.ProductCurrencyRate(); });
}

bool TProductExtendedFX::GetProductDisAllowOverbooking(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.DisAllowOverbooking(); });
}

int TProductExtendedFX::GetProductMonthDuration(int AProductNumber)
{
    return Read(nullptr, AProductNumber, 0, [](TProductExtendedAccess& p) { return p.MonthDuration(); });
}

QString TProductExtendedFX::GetProductOrderID(int AProductNumber)
{
    return Read(nullptr, AProductNumber, QString(), [](TProductExtendedAccess& p) { return p.ProductOrderID(); });
}

bool TProductExtendedFX::GetProductPricePricePerHour(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.ProductPricePerHour(); });
}

bool TProductExtendedFX::GetPublishProductOnline(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.PublishProductOnline(); });
}

bool TProductExtendedFX::GetSetProductOrderID(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.SetProductOrderIDOnRes(); });
}

bool TProductExtendedFX::GetShowOnSalesNote(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.ShowOnSalesNote(); });
}

bool TProductExtendedFX::GetSetOneSegment(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.SetOneSegment(); });
}

bool TProductExtendedFX::GetSetOnePOS(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.SetOnePOS(); });
}

bool TProductExtendedFX::GetUseDefaultBookTimeForRooms(int AProductNumber)
{
    return Flag(AProductNumber, [](TProductExtendedAccess& p) { return p.UseDefaultBookTimeForRooms(); });
}

bool TProductExtendedFX::IsProductGWOCourse(TDbState* AState, int AProductNumber)
{
    return Read(AState, AProductNumber, false, [](TProductExtendedAccess& p) { return p.IsGWOCourse(); });
}

bool TProductExtendedFX::UseDefaultBookTimeForRooms(int AProductNumber1, int AProductNumber2, int AProductNumber3,
                                                    int AProductNumber4)
{
    // Stops at the first product with the flag set. Each product tested is a query of its own, so
    // a false answer costs four reads.
    for (const int product : {AProductNumber1, AProductNumber2, AProductNumber3, AProductNumber4})
        if (GetUseDefaultBookTimeForRooms(product))
            return true;
    return false;
}

bool TProductExtendedFX::IsCurrencyExchangeProduct(TDbState* AState, int AProductNumber)
{
    return Read(AState, AProductNumber, false, [](TProductExtendedAccess& p) {
        const TCurrency rate = p.ProductCurrencyRate();
        // Needs a currency code and a rate that changes something: 100 and an unset 0 both count
        // as no exchange. Code 5 with rate 745 is true, code 5 with rate 100 is false, and code 0
        // is false at any rate.
        return p.ProductCurrencyCode() > 0 && rate != TCurrency::FromInt(100) && rate != TCurrency();
    });
}

void TProductExtendedFX::Assign(int AProductNumber, const TProductExtendedValues& AValues)
{
    // Copies the whole record into the row's properties and executes nothing; Add and Update call
    // it between Insert or Edit and ExecSQL. Every field is written, so a caller that wants to
    // change one value must pass the others as they are stored, or they are overwritten with what
    // AValues holds. A new column has to be added here to be saved by either of them.
    TProductExtendedAccess& p = Properties();
    p.SetFK_ProductNumber(AProductNumber);
    p.SetProductCourseNumber(AValues.ProductCourseNumber);
    p.SetProductCourseStatus(AValues.ProductCourseStatus);
    p.SetMonthDuration(AValues.MonthDuration);
    p.SetDayCorrection(AValues.DayCorrection);
    p.SetIsOPITOCourse(AValues.IsOPITOCourse);
    p.SetIsGWOCourse(AValues.IsGWOCourse);
    p.SetShowOnSalesNote(AValues.ShowOnSalesNote);
    p.SetSumAdultChild1(AValues.SumAdultChild1);
    p.SetChild1MinAgeInMonths(AValues.Child1MinAgeInMonths);
    p.SetChild1MaxAgeInMonths(AValues.Child1MaxAgeInMonths);
    p.SetChild2MinAgeInMonths(AValues.Child2MinAgeInMonths);
    p.SetChild2MaxAgeInMonths(AValues.Child2MaxAgeInMonths);
    p.SetNoChildren(AValues.NoChildren);
    p.SetAlwaysSetPriceOverride(AValues.AlwaysSetPriceOverride);
    p.SetAllowZeroPrice(AValues.AllowZeroPrice);
    p.SetDisAllowOverbooking(AValues.DisAllowOverbooking);
    p.SetOnlineProductPrepaid(AValues.OnlineProductPrepaid);
    p.SetOnlinePrepaidPercent(AValues.OnlinePrepaidPercent);
    p.SetNbrDaysBeforeLastSignUp(AValues.NbrDaysBeforeLastSignUp);
    p.SetPublishProductOnline(AValues.PublishProductOnline);
    p.SetSendGTDToCRS(AValues.SendGTDToCRS);
    p.SetSendStatusToCRS(AValues.SendStatusToCRS);
    p.SetSendRateToCRS(AValues.SendRateToCRS);
    p.SetFK_SplitBillNumber(AValues.SplitBillNumber);
    p.SetProductPricePerHour(AValues.ProductPricePerHour);
    // The doubled "Set" here and in two other setters is no slip: the property's own name begins
    // with "Set".
    p.SetSetOneSegment(AValues.SetOneSegment);
    p.SetSetOnePOS(AValues.SetOnePOS);
    p.SetIsGroupRateCode(AValues.IsGroupRateCode);
    p.SetProductOrderID(AValues.ProductOrderID);
    p.SetSetProductOrderIDOnRes(AValues.SetProductOrderIDOnRes);
    p.SetProductOnlineClosedtoArrivaldays(AValues.ProductOnlineClosedtoArrivaldays);
    p.SetProductCurrencyCode(AValues.ProductCurrencyCode);
    p.SetProductCurrencyRate(AValues.ProductCurrencyRate);
    p.SetProductCurrencyRateDate(AValues.ProductCurrencyRateDate);
    p.SetForceCustomCertificateNumber(AValues.ForceCustomCertificateNumber);
    p.SetOnlineProductSortNumber(AValues.OnlineProductSortNumber);
    p.SetRateLevelDefaultFKRestrictionId(AValues.RateLevelDefaultFKRestrictionId);
    p.SetRateLevelDefaultLength(AValues.RateLevelDefaultLength);
    p.SetRateLevelDefaultAllocation(AValues.RateLevelDefaultAllocation);
    p.SetRecalcPricesOnCurrRateChg(AValues.RecalcPricesOnCurrRateChg);
    p.SetUseDefaultBookTimeForRooms(AValues.UseDefaultBookTimeForRooms);
    p.SetNoHostelDiscount(AValues.NoHostelDiscount);
    p.SetFK_AllotmentNumber(AValues.AllotmentNumber);
}

void TProductExtendedFX::Add(TDbState* AState, int AProductNumber, const TProductExtendedValues& AValues)
{
    // A product that has no number yet is passed over without an error, so the caller cannot see
    // from here that nothing was written.
    if (AProductNumber <= 0)
        return;
    TProductExtendedFX row(AState);
    row.Insert();
    row.Assign(AProductNumber, AValues);
    row.ExecSQL();
    // Comes after ExecSQL, so an insert that throws is not reported as a change.
    TSharedProductLists::Written(kTable);
}

void TProductExtendedFX::Update(TDbState* AState, int AProductNumber, const TProductExtendedValues& AValues)
{
    if (AProductNumber <= 0)
        return;
    TProductExtendedFX row(AState);
    // The key is set before Edit to name the row to change; Assign then sets the same number again
    // among the values.
    row.Properties().SetFK_ProductNumber(AProductNumber);
    row.Edit();
    row.Assign(AProductNumber, AValues);
    row.ExecSQL();
    TSharedProductLists::Written(kTable);
}

void TProductExtendedFX::Remove(TDbState* AState, int AProductNumber)
{
    TProductExtendedFX row(AState);
    // The product number is the only condition given for the delete, so it must be set first.
    // Unlike Add and Update, a number of 0 or less is not stopped here.
    row.Properties().SetFK_ProductNumber(AProductNumber);
    row.Delete();
    row.ExecSQL();
    TSharedProductLists::Written(kTable);
}

void TProductExtendedFX::SetProductCurrencyRate(TDbState* AState, int AProductNumber, const TCurrency& ANewCurrency)
{
    TProductExtendedFX row(AState);
    row.Properties().SetFK_ProductNumber(AProductNumber);
    // Only the rate and its date are set after Edit; the other values are not touched here, unlike
    // in Update.
    row.Edit();
    row.Properties().SetProductCurrencyRate(ANewCurrency);
    // The date is stamped with the hotel's system time, so the rate and its date change together.
    // Update takes the date from its caller instead.
    row.Properties().SetProductCurrencyRateDate(THotelSetupTX::SystemDateTimeGet());
    row.ExecSQL();
    TSharedProductLists::Written(kTable);
}

TProductExtendedFX& TProductExtendedFX::Shared()
{
    // The empty function adds no condition of its own to the list's selection.
    return FreshSharedList<TProductExtendedFX>(QStringLiteral("TProductExtendedFX.Shared"), kTable,
                                               [](TProductExtendedFX&) {});
}

void TProductExtendedFX::SelectForOnlineSorting()
{
    // The old statement must be cleared first, since Add would otherwise append to it. This only
    // prepares the query; the caller opens it.
    ClearSQL(true);
    SelectSQL().Add(kOnlineSorting);
}

void TProductExtendedFX::AddUpdateOnlineSortNumber(int AProductNumber, int AOnlineSortNumber)
{
    // Runs on this object's own state, while the other writers are handed one. The change belongs
    // to whatever unit of work the object was created in.
    TBaseQuery update(State());
    update.SetCommand(kUpdateOnlineSortNumber);
    update.CommandParams().Set(QStringLiteral("pOnlineSortNumber"), AOnlineSortNumber);
    update.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
    update.ExecSQL();
    TSharedProductLists::Written(kTable);
}

} // namespace vendrix
