#pragma once
// The further switches and values of a rate product (table ProductExtended, one
// row per product at most, keyed by FK_ProductNumber): online publishing and
// priority, channel uploads, course data, the currency its prices are stated in
// with the rate last used, child age bands, price-override and zero-price rules,
// rate-level defaults and the reservation defaults it imposes. A product without
// a row reads as every flag off and every number 0.

#include "core/Currency.h"
#include "schema/fx/BaseProductExtendedFX.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

// Every value of a product's row but its number, as Add and Update write them.
struct TProductExtendedValues {
    QString ProductCourseNumber;
    bool ProductCourseStatus = false;
    int MonthDuration = 0;
    int DayCorrection = 0;
    bool IsOPITOCourse = false;
    bool IsGWOCourse = false;
    bool ShowOnSalesNote = false;
    bool SumAdultChild1 = false;
    int Child1MinAgeInMonths = 0;
    int Child1MaxAgeInMonths = 0;
    int Child2MinAgeInMonths = 0;
    int Child2MaxAgeInMonths = 0;
    bool NoChildren = false;
    bool AlwaysSetPriceOverride = false;
    bool AllowZeroPrice = false;
    bool DisAllowOverbooking = false;
    bool OnlineProductPrepaid = false;
    double OnlinePrepaidPercent = 0;
    int NbrDaysBeforeLastSignUp = 0;
    bool PublishProductOnline = false;
    bool SendGTDToCRS = false;
    bool SendStatusToCRS = false;
    bool SendRateToCRS = false;
    int SplitBillNumber = 0;
    bool ProductPricePerHour = false;
    bool SetOneSegment = false;
    bool SetOnePOS = false;
    bool IsGroupRateCode = false;
    QString ProductOrderID;
    bool SetProductOrderIDOnRes = false;
    int ProductOnlineClosedtoArrivaldays = 0;
    int ProductCurrencyCode = 0;
    TCurrency ProductCurrencyRate;
    QDateTime ProductCurrencyRateDate;
    bool ForceCustomCertificateNumber = false;
    int OnlineProductSortNumber = 0;
    int RateLevelDefaultFKRestrictionId = 0;
    int RateLevelDefaultLength = 0;
    int RateLevelDefaultAllocation = 0;
    bool RecalcPricesOnCurrRateChg = false;
    bool UseDefaultBookTimeForRooms = false;
    bool NoHostelDiscount = false;
    int AllotmentNumber = 0;
};

class TProductExtendedFX : public TBaseProductExtendedFX {
public:
    explicit TProductExtendedFX(TDbState* AState = nullptr);

    // One column of the product's row on the read-only state (or AState).
    static bool Exists(int AProductNumber);
    static bool GetAllowZeroPrice(int AProductNumber);
    static bool GetAlwaysSetPriceOverwrite(int AProductNumber);
    // The rows whose prices are stated in the country's currency.
    static int GetCurrencyCodeCount(int ACountryNumber);
    static bool GetForceCustomCertificateNumber(TDbState* AState, int AProductNumber);
    static bool GetIsGroupRateCode(int AProductNumber);
    static int GetNbrDaysBeforeLastSignUp(int AProductNumber);
    static int GetProductCurrencyCode(TDbState* AState, int AProductNumber);
    static TCurrency GetProductCurrencyRate(TDbState* AState, int AProductNumber);
    static bool GetProductDisAllowOverbooking(int AProductNumber);
    static int GetProductMonthDuration(int AProductNumber);
    static QString GetProductOrderID(int AProductNumber);
    static bool GetProductPricePricePerHour(int AProductNumber);
    static bool GetPublishProductOnline(int AProductNumber);
    static bool GetSetProductOrderID(int AProductNumber);
    static bool GetShowOnSalesNote(int AProductNumber);
    static bool GetSetOneSegment(int AProductNumber);
    static bool GetSetOnePOS(int AProductNumber);
    static bool GetUseDefaultBookTimeForRooms(int AProductNumber);
    static bool IsProductGWOCourse(TDbState* AState, int AProductNumber);
    // Whether any of a guest's four products takes the default arrival and
    // departure times of the hotel.
    static bool UseDefaultBookTimeForRooms(int AProductNumber1, int AProductNumber2, int AProductNumber3,
                                           int AProductNumber4);
    // Whether the product's prices are converted from a currency of their own: a
    // currency with a rate other than 0 and 100.
    static bool IsCurrencyExchangeProduct(TDbState* AState, int AProductNumber);

    // Writing on the caller's unit of work; a product number below 1 writes
    // nothing. Update rewrites an existing row only.
    static void Add(TDbState* AState, int AProductNumber, const TProductExtendedValues& AValues);
    static void Update(TDbState* AState, int AProductNumber, const TProductExtendedValues& AValues);
    static void Remove(TDbState* AState, int AProductNumber);
    // The rate, dated with the system date and the server's time of day.
    static void SetProductCurrencyRate(TDbState* AState, int AProductNumber, const TCurrency& ANewCurrency);

    // Every row, read once.
    static TProductExtendedFX& Shared();

    // The products of the online priority list: those with a row, not deleted.
    void SelectForOnlineSorting();
    // Sets one product's online priority on the query's state at once (one bound
    // statement a product).
    void AddUpdateOnlineSortNumber(int AProductNumber, int AOnlineSortNumber);

private:
    void Assign(int AProductNumber, const TProductExtendedValues& AValues);
};

} // namespace vendrix
