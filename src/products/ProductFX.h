#pragma once
// The rate products (table Products): what a booking line, a hall line or a folio
// charge is sold under, an overnight product priced per night and room type or a
// day product priced per day. Validity dates are texts yyyymmdd and compare as
// texts.
//
// Shared() is the list of every product on the calling thread's default state,
// read once; reservation code finds products in it by number many times per
// booking, so FindNumber answers from an index of the rows and sends nothing to
// the database. Only RefreshShared reads the table again.

#include "core/BooleanFunction.h"
#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/EnumSet.h"
#include "core/SystemCL.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/ProductPriceRecords.h"
#include "schema/fx/BaseProductsFX.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <memory>

namespace vendrix {

class TDataSet;
class TExtStoredProc;
class TRowSet;

// What the product reports are narrowed by; every part left empty asks nothing.
struct TProductReportFilter {
    QList<int> ProductNumbers;
    QList<int> ProductTypeNumbers;
    int DayProduct = -1; // -1 both kinds, 0 overnight products, 1 day products
    bool OnlyActive = false;
    // Priced on a day from PriceFrom to PriceTo (either open), for one of the
    // room types when RoomTypeNumbers is not empty.
    QDate PriceFrom;
    QDate PriceTo;
    QList<int> RoomTypeNumbers;
};

// Whether a stay's length is allowed by a product.
enum TStayIntervalError { sieNone = 0, sieShorter = 1, sieLonger = 2 };

// What the product search lists besides the products still sold: the online
// products, the others, the expired ones and those without any price row.
enum TSearchCriteriaProductInclude { scpiOrvanta, scpiOnline, scpiExpired, scpiEmpty };
using TSearchCriteriaProductIncludes = TEnumSet<TSearchCriteriaProductInclude>;

class TProductFX : public TBaseProductsFX {
public:
    explicit TProductFX(TDbState* AState = nullptr);
    ~TProductFX() override;

    static TProductFX& Shared();
    // Every product ordered by name (both kinds).
    static TProductFX& SharedOvernight();
    // Reads the products of Shared again.
    static void RefreshShared();

    // Locating in the open rows (the client when open, else the query's own rows);
    // a find moves to the row it finds.
    bool FindNumber(int AProductNumber);
    // By name without regard to case.
    bool Find(const QString& AProductName);
    bool Find(const QString& AProductName, bool ADayProduct);
    // As Find, and the stay from AStartDate to AEndDate lies within the product's
    // ProductDate and ProductEndDate, both ends included.
    bool Find(const QString& AProductName, const QDate& AStartDate, const QDate& AEndDate);
    bool Find(const QString& AProductName, const QDate& AStartDate, const QDate& AEndDate, bool ADayProduct);
    // Whether Shared holds the product with that kind; nothing moves.
    static bool Lookup(int AProductNumber, bool ADayProduct);

    // One value of one product on the read-only state; a product that does not
    // exist reads as "", 0 or false.
    static QString GetProductName(int AProductNumber);
    static QString GetProductDescription(int AProductNumber);
    static int GetPensionTypeNumber(int AProductNumber);
    static int GetProductDefaultNumberOfDays(int AProductNumber);
    static int GetProductDefaultPax(int AProductNumber);
    static int GetProductDefaultRoomTypeNumber(int AProductNumber);
    static int GetProductStartWeekDay(int AProductNumber);
    static int GetProductTypeNumber(int AProductNumber);
    static int GetProductSubTypeNumber(int AProductNumber);
    static int GetProductMaxPax(int AProductNumber);
    static TNameListSetting GetNamelistSetting(int AProductNumber);
    static bool GetPriceOverwrite(int AProductNumber);
    // The first product of that name; 0 when none.
    static int GetProductNumber(const QString& AProductName);
    // The first product of that name linked to the hotel; -1 when none.
    static int GetProductNumber(const QString& AName, int AHotelNumber);

    // The price of the record's PriceDate (procedure ProductPricesDay, prepared once
    // per instance): 0 without a product, for a room type below 0, and for a room
    // type without persons (no procedure runs then).
    void CalculatePricesDay(const TProductCalcPriceRecord& AProductCalcPriceRecord, TCurrency& ADayPrice);
    // The price of the record's stay of NumberOfDays nights from ArrivalDate
    // (procedure ProductPrices, prepared once per instance), under the same stop
    // rules; a stay of no nights is its one day. An overwritten price leaves the
    // add-ons out of the total.
    void CalculatePrices(const TProductCalcPriceRecord& AProductCalcPriceRecord, TCurrency& ATotalPrice,
                         TCurrency& AArrivalPrice, bool& AForcePriceOverwrite);
    // One booking line's products, slot n (1 to 4) from day ADays[n] of the stay (day
    // 1 the arrival; ADays[0] is not read): each slot is priced to the start of the
    // next one, slot 4 first, as a stay of its own; an overwritten slot costs its
    // day price each day. A slot without a night of its own (starting on or after
    // the departure, or on the next slot's day) costs nothing, but a stay that
    // leaves on the day it arrives is slot 1's one day. The total of all slots, and
    // slot 1's first-day price (ADayPrice kept when slot 1 has no product or no
    // night).
    struct TSlot {
        int ProductNumber = 0;
        int Day = 1;
        bool PriceOverwritten = false;
        TCurrency DayPrice;
    };
    static void CalculatePricesExt(const QDate& AArrivalDate, const QDate& ADepartureDate, int ARoomTypeNumber,
                                   int ANumberOfRooms, int AAdults, int AChildren1, int AChildren2,
                                   const TSlot (&ASlots)[4], int AHotelNumber, TCurrency& ADayPrice,
                                   TCurrency& ATotalPrice);
    // The price of the days ACalculateArrival to ACalculateDeparture of a
    // reservation from AReservationArrival to AReservationDeparture (procedure
    // ProductPricePeriod): the prices unless AOnlyAddon, the add-ons with
    // AInclAddon, each day's by its place in the reservation (the departure day
    // only its departure add-on); the real person counts (-1 for none) take the
    // add-ons.
    static void CalculatePricesPeriod(const QDateTime& AReservationArrival, const QDateTime& AReservationDeparture,
                                      int AAdultPax, int AChild1Pax, int AChild2PAX, int AProductNumber,
                                      int ARoomTypeNumber, const QDateTime& ACalculateArrival,
                                      const QDateTime& ACalculateDeparture, bool AOnlyAddon, int ARealAdultPax,
                                      int ARealChild1Pax, int ARealChild2PAX, TCurrency& ATotalPrice, bool AInclAddOn);
    // A timed booking of the product from ArrivalDatetime to DepartureDatetime
    // without a room type or persons (procedure ProductPrices); 0 and 0 for a
    // product below 1, without a procedure.
    static void CalculateProductPricePerHour(int AProductNumber, const QDateTime& AArrivalDatetime,
                                             const QDateTime& ADepartureDatetime, int ANumberOfRooms,
                                             TCurrency& ATotalPrice, TCurrency& AArrivalPrice, int AHotelNumber);
    // An overwritten stay of ADays nights at AFirstDayPrice with the product's
    // add-ons as a stay's price has them (procedure CalcAddonPrice); 0 for a
    // product below 1, without a procedure.
    static void GetAddonPrice(int AProductNumber, const TCurrency& AFirstDayPrice, const QDate& AArrival, quint16 ADays,
                              int ARoomTypeNumber, qint16 AAdultPax, qint16 AChild1Pax, qint16 AChild2PAX,
                              TCurrency& AAddonPrice);

    // --- Maintenance (ProductFXMaintenance.cpp) ----------------------------
    // The writing operations run on the caller's unit of work AState and leave
    // commit or roll-back to it; the rules of the copies and of the removal are at
    // the head of procedures/MaintenanceProcedures.h.
    static void CopyMonthToPeriod(TDbState* AState, int AProductNumber, const QDate& ASourceDay,
                                  const QDate& ADestStartDate, const QDate& ADestEndDate);
    // ADayPattern: the destination weekdays, Monday bit 0 to Sunday bit 6.
    static void CopyWeekdaytoWeekdays(TDbState* AState, int AProductNumber, const QDate& ASourceDay, int ADayPattern,
                                      const QDate& ADestStartDate, const QDate& ADestEndDate);
    static void CopyWeekToPeriod(TDbState* AState, int AProductNumber, const QDate& ASourceMonday,
                                 const QDate& ADestStartDate, const QDate& ADestEndDate);
    // Shortens the product to end on AEndDate: its price days from AEndDate on and
    // its packets ending from then on are removed, and its ProductEndDate becomes
    // the day after its last price day left (none without one). Refused (false,
    // nothing written) for a product below 1, an end before the system date, and
    // an end on or before the departure of a booking (confirmed to out of house)
    // that has the product in any of its four slots.
    static bool ChangeEndDate(TDbState* AState, int AProductNumber, const QDate& AEndDate);
    // The sub product takes the master's rate level (none when the master does
    // not exist); the discounted products of a main product take AFKRateLevelId.
    static void UpdateRateLevel(TDbState* AState, int AMasterProductNumber, int ASubProductNumber);
    static void UpdateRateLevelOnDiscounted(TDbState* AState, int AMainProductNumber, int AFKRateLevelId);
    // Removes the old products: with AState all in the caller's unit of work,
    // without one a batch at a time, each in a short unit of its own.
    static TDeleteInfo DeleteOldProducts(TDbState* AState, TProgramPart ADeletedBy);
    // The product's name and description in the language of the country (its
    // own where not translated); false, and both left, when it does not exist.
    static bool GetTranslations(int AProduct, int ACountry, QString& AName, QString& ADescription);
    // The products priced in the country's currency, deleted ones too.
    static int CountWithCurrency(int ACountryNumber);
    // The numbers of a comma list of names, as a comma list: "NUL" -1, "EMPTY" -3
    // (either in any letter case), a name no product has -2.
    static QString GetProductNumbers(const QString& AProductNames);

    // --- Validity and stay checks (ProductFXChecks.cpp) ----------------------
    // They answer and show nothing; a product that does not exist answers as
    // named. On the current row: whether arrival on ADate's weekday is allowed
    // (any day when only online days apply or no weekday is set), and whether a
    // stay of whole days from AStartDate to AEndDate is too short or too long
    // (never for a status after in-house, nor when the limits are for online
    // bookings only; a maximum of 0 is none). Without a row every day and stay
    // is allowed.
    bool CheckArrivalDate(const QDate& ADate) const;
    TStayIntervalError CheckStayInterval(const QDateTime& AStartDate, const QDateTime& AEndDate, int AStatus) const;
    // CheckArrivalDate on the shared list's row of the product (it moves there);
    // false for a product the list lacks.
    static bool AllowArrival(int AProductNumber, const QDate& AArrival);
    // Whether the product has a day from AStartDate to AEndDate (both included)
    // with a price for one to eight persons of any kind.
    static bool IsProductValid(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate);
    // No price day on or after ASystemDate (false below product 0); with a
    // packet: the packet is on the product on no day from ASystemDate (true
    // below product 0).
    static bool IsExpired(int AProductNumber, const QDate& ASystemDate);
    static bool IsExpired(int AProductNumber, int APacketNumber, const QDate& ASystemDate);
    // Whether the day colour of the hotel on ADate, with AVacantRooms vacant
    // rooms, is one of the product's colours.
    static bool DayColorMatches(int AHotelNumber, int AProductNumber, int AVacantRooms, const QDate& ADate);
    // The condition that a product (its number in AProductColumn) has a colour
    // whose value is the parameter AColorParam: the one text of that test, for
    // this check and the product searches.
    static QString DayColorMatchesSQL(const QString& AProductColumn, const QString& AColorParam);
    // Whether the product is linked to the hotel whose hotel number is
    // AHotelNumber; true for an empty name or number below 1, and for a hotel
    // below 0, without a query.
    static bool BelongsToHotel(const QString& AProductName, int AHotelNumber);
    static bool BelongsToHotel(int AProductNumber, int AHotelNumber);
    // A price row of the product for a room type (above 0).
    static bool HasRoomtypesAssigned(int AProductNumber);
    static bool IsDayProduct(TDbState* AState, int AProductNumber);
    static bool IsUsePaxCountEnabled(int AProductNumber);
    static bool IsUseRoomCountEnabled(int AProductNumber);
    // The product's capacity taken in a period (procedure GetUsedPaxOnProduct on
    // the default state; the line being booked, ALineNumber, left out) and over a
    // span of its hall lines (GetUsedPaxOnHallProduct on AState). Whether the
    // limits apply is told by IsUsePaxCountEnabled and IsUseRoomCountEnabled.
    struct TProductCapacity {
        int AvailablePax = 0;
        int UsedRooms = 0;
        int MaxPax = 0;
        int MaxRooms = 0;
    };
    static TProductCapacity GetUsedPaxOnProduct(const QString& AHotelNumbers, int AProductNumber, int ALineNumber,
                                                const QDateTime& AArrivalDate, const QDateTime& ADepartureDate);
    static TProductCapacity GetUsedPaxOnHallProduct(TDbState* AState, int AProductNumber,
                                                    const QDateTime& AArrivalDatetime,
                                                    const QDateTime& ADepartureDatetime);
    // The first allotment linked to the product; -1 when none.
    static int AssociatedAllotment(int AProductNumber);
    // Whether a product of the rate level (deleted ones too) is its default; the
    // first such product's number and name then, else they stay as they were.
    static bool AnyRateLevelDefault(int AFKRateLevelId, int& ALOldProductNumber, QString& ALOldProductName);
    // The ware of the energy-meter interface: electricity, cold water or warm
    // water, the first set to a ware; else the heat ware as set.
    static int FirstValidVeradineProduct();

    // --- Selections (ProductFXSelections.cpp) ---------------------------------
    // Each selection replaces the statement; the filter switches add one
    // condition to the statement set up before; the caller opens the query.
    // Values are bound, comma lists reach the statement only as the numbers
    // they hold, and a searched text's own "%" and "_" are no wildcards.
    void SelectProductsAll();
    // Number and name of every product, by name.
    void SelectProductsForMIS();
    // Number, name and description of the overnight products not deleted.
    void SelectOnlyOvernightProducts();
    // The day products not deleted, with the course columns ATTENDED, PASSED,
    // FAILED and BLANK at 0.
    void SelectPossibleCourses();
    // The overnight products not deleted other than AProductNumber.
    void SelectForProductChangeSetup(int AProductNumber);
    // The products a main product may discount, by name: of the kind, not
    // deleted, no owner products, discounted under no other main product and
    // no main product of a discount themselves.
    void SelectProductListForDiscount(int AMainProductNumber, bool ADayProduct);
    // The products (ProductNumber, RateLevel's Name) of the rate levels of the
    // channel account's rate-level channels, each once; a product another product
    // discounts is left out unless ARateIncludeRelated.
    void SelectByOTARequestorId(int AOTARequestorId, bool ARateIncludeRelated);
    // Every product but AProductNumber not deleted, with a Selected column at 0
    // and the type's text.
    void SelectAllOtherProducts(int AProductNumber);
    // Number and name of the products with an extension (only group products
    // with AOnlyGroupProduct) of the listed hotels.
    void SelectWithProductExtended(const QString& AHotelNumberCSV, bool AOnlyGroupProduct);
    // The products shown on the sales note of the listed hotels, by name.
    void SelectProductsToViewOnSalesnote(const QString& AHotelNumberList);
    // A row per product and linked hotel with the hotel number.
    void SelectProductsWithHotelNumber();
    void SelectAllProductsForHotels(const QString& AHotelNumberList, TBooleanFunction ABooleanFunction);
    // The hotels with Checked 1 where the product is linked to them, else 0.
    void SelectWithHotelsChecked(int AProductNumber);
    // Not deleted.
    void SelectOnlyActive();
    void SelectOnlyUseMaxPaxAndActive();
    // The statement must join ProductExtended.
    void OnlySendGTDToCRS();
    void OnlySendRatesToCRS();
    // Joins the extensions of products that are no group products.
    void ExcludeGroupProduct();
    // Joins the extensions, their columns AViewFields (a comma list of names)
    // selected too.
    void SelectProductExtended(const QString& AViewFields);
    void SelectOnlyOwner();
    void ExcludeOwner();
    // No product a main product discounts.
    void ExcludeDiscountedProduct();
    // Of the listed rate levels (none for an empty list).
    void SelectByRateLevelId(const QString& ARateLevelIdCSV);
    // Day products (ptDayProduct, ptDayProductFixed) or overnight products; with
    // AOnlineOnly only those the online booking may sell.
    void SelectProductKind(TProductType AProductKind, bool AOnlineOnly);
    // Removes the kind, the deleted and the online conditions added so far.
    void ClearAllSelected();
    // Products valid on AStartDate and on AEndDate (an invalid date asks
    // nothing): valid from the product's first day, up to (not including) its
    // last day for the start and from after its first day for the end.
    void SelectWithinPeriod(const QDate& AStartDate, const QDate& AEndDate);
    void OrderByName();
    // The products of the listed hotel numbers: with bfAND those linked to every
    // listed hotel, with bfOR a row per product and linked listed hotel; other
    // functions and an empty list restrict nothing.
    void SelectForHotels(const QString& AHotelNumberList, TBooleanFunction ABooleanFunction,
                         const QString& AAlias = QStringLiteral("Products"));
    // The customer's agreement products (of the hotel, when AHotelNumber is 0 or
    // more).
    void SelectCustomerProducts(int ACustomerNumber, int AHotelNumber);
    // The product picker's search.
    void SelectProductBySearchParams(const TProductSearchParams& AParams);
    // The product search's result: name, board, type, sub-type and packet
    // criteria (with AAllowWildcards "*" and "?" are wildcards and a plain text
    // is searched by its beginning; joined by ABooleanFunctionJoin), kind, the
    // products still sold or with scpiExpired the expired ones (scpiEmpty adds
    // those without any price row, under the same criteria), online or not, and
    // the hotels. When AVisibleFields (";"-list, empty for all) shows a validity
    // date, ProductDate and ProductEndDate are the product's first and last price
    // day.
    void SelectForSearchResult(TProductType AProductKind, const QString& ASearchString,
                               TSearchCriteriaProductIncludes AProductIncludes, const QString& AHotelNumberList,
                               TBooleanFunction ABooleanFunctionHotel, const QString& AVisibleFields,
                               bool AAllowWildcards, const QString& APensionType, const QString& AProductType,
                               const QString& AProductSubType, const QString& APacketName,
                               TBooleanFunction ABooleanFunctionJoin);
    // The rates plan of the request (ProductFXRatesPlan.cpp): one row per
    // product (and add-on type) with the period's sum dated StartDate, or with
    // SpecifyPerDay one per day; day products with DayPrice, overnight products
    // with a column RTn per listed room type, the colours Cn, with
    // GroupDiscounted MasterProductNumber, MasterProductName, DiscountType and
    // DiscountValue, and the product's facts. Lists that are not numbers and
    // more than 9 persons of a kind are refused.
    void SelectForRatesPlan(const TProductSelectRatesParams& AParams);
    // Only the listed products (none for an empty list).
    void KeepOnlyProducts(const QString& AProductNumberCSV);
    // The numbers of the hotel's products sent to the channel, "4,9"; "" when
    // none.
    static QString SelectProductsForOTAUploadCSV(int AHotelNumber);

    // The reports (ProductFXReports.cpp), one row per product of the filter by
    // name. The conditions: PNO, the board, type and sub-type texts, the price
    // and stay rules, CurrencyCodeName ("<code> <name>" of the currency's
    // country), the four times as "hh:mm" and the arrival days.
    void SelectForConditionReport(const TProductReportFilter& AFilter);
    // The set-up: PNO, the four bill texts, IsOwnerProduct and OwnerProductName,
    // the extension's ShowOnSalesNote, SumAdultChild1 and NoChildren,
    // BillTypeText and HallGovermentWareType.
    void SelectForSetup2Report(const TProductReportFilter& AFilter);
    // The products and their packets per day (procedure
    // ProductReportWithPackInfo, its columns at the head of
    // procedures/ProductReportProcedures.h).
    // A booking's hall lines for the day products' check, on AState: the booking
    // of a hall line (0 when none), the attendee bookings of a main booking in the
    // order read, and the product numbers of a booking's hall lines by line.
    static int HallLineReferenceNumber(TDbState* AState, int AHallLineNumber);
    static QList<int> SubReservations(TDbState* AState, int AMainReferenceNumber);
    static QList<int> HallLineProducts(TDbState* AState, int AReferenceNumber);
    static std::shared_ptr<TRowSet> SelectForReportProWithPackInfo(const QDate& AFromDate, const QDate& AToDate,
                                                                   const QString& AProductNumberCSV, bool ADayProduct);

    // Lookup columns of the product grids over an open code list (its Text
    // column), and the hotel name of a search in a chain of hotels.
    void AddPensionTypeLookupField(TDataSet* ADataSet);
    void AddProductTypeLookupField(TDataSet* ADataSet);
    void AddProductSubTypeLookupField(TDataSet* ADataSet);
    // Only when the hotel list holds two hotels or more.
    void AddTableDefLastName(TDataSet* ADataSet);

private:
    void AddReportFilter(const TProductReportFilter& AFilter);
    // The stay-length condition of the searches: a stay within the product's
    // limits, or the product has none, or they bind online bookings only; its
    // parameters named after AParamPrefix. "" when neither limit is asked.
    QString StayLengthSQL(int AMinimumDays, int AMaximumDays, const QString& AParamPrefix);
    // Whether the open rows have a current row to check.
    bool HasRow() const;
    // The row of the open rows with the product; -1 when none.
    int IndexedRow(int AProductNumber);
    bool InPeriod(const QDate& AStartDate, const QDate& AEndDate) const;
    void AddLookupField(const QString& AName, const QString& AOwnKey, TDataSet* ADataSet, const QString& ARelatedKey);

    const TRowSet* FIndexedRows = nullptr;
    quint64 FIndexedGeneration = 0;
    QHash<int, int> FRowOfNumber;
    std::unique_ptr<TExtStoredProc> FDayPriceProc;
    std::unique_ptr<TExtStoredProc> FStayPriceProc;
};

} // namespace vendrix
