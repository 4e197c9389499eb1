/*
 * Backs the rate product search and answers pricing and validity questions about products. A
 * search takes the criteria object, builds one product query that is reused across refreshes, and
 * reloads it; the column table near the top supplies both the grid's columns and the fields shown
 * by default. The other functions are static and use none of that state: RateCalculator turns the
 * day prices from DayPrices into periods, IsProductValid collects reasons against a sale, and
 * MatchDayColor compares vacancy with the product's colours. SelectAndFilterByRateLevel opens a
 * query the caller owns, and opens it a second time when allocations have to narrow it.
 */
#include "products/ProductMX.h"

#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "products/ProductExtendedFX.h"
#include "products/ProductLinksFX.h"
#include "products/ProductPriceFX.h"
#include "products/colours/ColorMX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/codes/ProductSegmentsXTabFX.h"
#include "rooms/RoomFX.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "schema/fx/BaseSalesChannelExtraFieldsFX.h"
#include "session/Hotels.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "core/CodeTexts.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// One period of consecutive days with the same day price.
struct TRateData {
    // The period is half-open: it holds ArrivalDate but not DepartureDate. A single day, 1 June,
    // is stored as 1 June to 2 June and counts as 1 day, and periods that follow each other share
    // their boundary date.
    QDate ArrivalDate;
    // The day after its last day.
    QDate DepartureDate;
    // The price of one day of the period, its add-on included.
    TCurrency FirstPrice;
    // FirstPrice times the number of days. It stays zero in the single-day entries of DayPrices
    // and is filled once RateCalculator has merged them into periods.
    TCurrency TotalPrice;

    int NumberOfDays() const { return static_cast<int>(ArrivalDate.daysTo(DepartureDate)); }
};

// The day prices of every day from the arrival to the departure, both included,
// from one read of the grid; a day the grid lacks costs 0. The departure day of
// a stay of nights costs only its departure add-on. The add-on the request
// leaves out is left out as a single day's price leaves it out.
QList<TRateData> DayPrices(const TPlusProductParams& AParams, const QDate& AArrival, const QDate& ADeparture)
{
    // The list gets an entry for each date before anything is read, so the index of a day is its
    // distance from the arrival and the early returns below still hand back a full list of zero
    // prices. An arrival on 1 June and a departure on 4 June give 4 entries.
    QList<TRateData> days;
    for (QDate d = AArrival; d <= ADeparture; d = d.addDays(1))
        days.append({d, d.addDays(1), TCurrency(), TCurrency()});
    const qint64 persons = qint64(AParams.AdultPAX) + AParams.Child1Pax + AParams.Child2Pax;
    // A room type of 0 is priced even without persons; a room type above 0 needs at least one. The
    // sum is taken in 64 bits so that large counts can't overflow.
    if (AParams.ProductNumber <= 0 || AParams.RoomTypeNumber < 0 || (AParams.RoomTypeNumber > 0 && persons <= 0))
        return days;
    TExtStoredProc range(QStringLiteral("ProductPricesDayRange"));
    range.ParamByName(QStringLiteral("OldProductNumber")).Value = AParams.ProductNumber;
    range.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(AArrival, QTime(0, 0));
    range.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(ADeparture, QTime(0, 0));
    range.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = AParams.RoomTypeNumber;
    // The price is that of one room, whatever number of rooms is booked.
    range.ParamByName(QStringLiteral("NumberOfRooms")).Value = 1;
    range.ParamByName(QStringLiteral("AdultPax")).Value = AParams.AdultPAX;
    range.ParamByName(QStringLiteral("Child1Pax")).Value = AParams.Child1Pax;
    range.ParamByName(QStringLiteral("Child2Pax")).Value = AParams.Child2Pax;
    range.ExecProc();
    if (!range.ResultRows())
        return days;
    TRowSet& rows = *range.ResultRows();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The row gives its day as text in yyyyMMdd form, the price of the day in column 1 and the
        // add-on in column 2.
        const QDate d = QDate::fromString(rows.FieldValue(0).toString(), QStringLiteral("yyyyMMdd"));
        const qint64 index = AArrival.daysTo(d);
        // A row for a day outside the stay is skipped, as its index would fall outside the list.
        if (index < 0 || index >= days.size())
            continue;
        // The value 0 leaves out the add-on of the arrival day, 1 those of the days in between and
        // 2 that of the departure day; other values leave out none. In a stay of one date both 0
        // and 2 hit that date.
        const quint8 exclude = AParams.ExcludeAddonType;
        const bool leftOut = (exclude == 0 && d == AArrival) || (exclude == 1 && d > AArrival && d < ADeparture)
                             || (exclude == 2 && d == ADeparture);
        // The departure day is no night: of its row only the departure add-on counts.
        const bool night = d != ADeparture || ADeparture == AArrival;
        // A stay that arrives and departs on the same date has no night, yet its one day is
        // charged in full; otherwise the departure day would contribute nothing but its add-on.
        TCurrency price = night ? TCurrency::VarToCurrencyDef(rows.FieldValue(1), {}) : TCurrency();
        if (!leftOut)
            price = price + TCurrency::VarToCurrencyDef(rows.FieldValue(2), {});
        // The price is assigned and not added, so if a day comes in two rows the later one stands.
        days[index].FirstPrice = price;
    }
    return days;
}

// Whether the hotel has day colours of its own: an availability band above 0
// vacant rooms.
bool DoesDayColorsExists(int AHotelCustomerNumber)
{
    // The bands are narrowed to the hotel's customer number, which is not its hotel number;
    // MatchDayColor translates one into the other first.
    TBaseSalesChannelExtraFieldsFX bands;
    bands.Properties().SetCustomerNumber(AHotelCustomerNumber);
    for (bands.Open(); !bands.Eof(); bands.Next())
        if (bands.Properties().Availability() != 0)
            return true;
    return false;
}

// A result column: its field, caption, width (-1 none of its own), whether it
// is sorted, its width locked, the key of its lookup and whether it is shown by
// default.
struct TColumnSource {
    // The name of the field in the product query; it also goes into the list of visible fields, so
    // the two must agree.
    const char* FieldName;
    // The untranslated text, used as the key when SearchColumns looks up the translation.
    const char* Caption;
    int Width = -1;
    bool Sorted = false;
    bool Locked = false;
    // When set, the column becomes a lookup column with this field as its foreign key; null makes
    // it a plain one.
    const char* LookUpKey = nullptr;
    bool Shown = false;
};

// The order here is the order of the columns in the grid. QT_TRANSLATE_NOOP merely marks a caption
// for the translation tools and leaves the text as it is, so its context must stay the same as the
// one SearchColumns passes to translate, or the caption won't be found. Entries that stop after
// the caption take the defaults of TColumnSource: no width, unsorted, not locked, no lookup and
// hidden.
const TColumnSource kColumns[] = {
    {"ProductName", QT_TRANSLATE_NOOP("TProductMX", "Product"), -1, true, false, nullptr, true},
    {"Description", QT_TRANSLATE_NOOP("TProductMX", "Description"), -1, false, false, nullptr, true},
    {"ProductDate", QT_TRANSLATE_NOOP("TProductMX", "Startdate"), 66, false, true, nullptr, true},
    {"ProductEndDate", QT_TRANSLATE_NOOP("TProductMX", "Enddate"), 66, false, true, nullptr, true},
    {"PriceOverWrite", QT_TRANSLATE_NOOP("TProductMX", "Price override")},
    {"MiniMumDays", QT_TRANSLATE_NOOP("TProductMX", "Minimum days")},
    {"MaximumDays", QT_TRANSLATE_NOOP("TProductMX", "Maximum days")},
    {"ArrivalMonday", QT_TRANSLATE_NOOP("TProductMX", "Arrival monday")},
    {"ArrivalTuesDay", QT_TRANSLATE_NOOP("TProductMX", "Arrival thuesday")},
    {"ArrivalWednesDay", QT_TRANSLATE_NOOP("TProductMX", "Arrival wednesday")},
    {"ArrivalThursday", QT_TRANSLATE_NOOP("TProductMX", "Arrival thursday")},
    {"ArrivalFriday", QT_TRANSLATE_NOOP("TProductMX", "Arrival friday")},
    {"ArrivalSaturday", QT_TRANSLATE_NOOP("TProductMX", "Arrival saturday")},
    {"ArrivalSunday", QT_TRANSLATE_NOOP("TProductMX", "Arrival sunday")},
    {"PensionType", QT_TRANSLATE_NOOP("TProductMX", "Pension"), -1, false, false, "PensionTypeNumber"},
    {"ProductType", QT_TRANSLATE_NOOP("TProductMX", "Type"), -1, false, false, "ProductTypeNumber"},
    {"ProductSubType", QT_TRANSLATE_NOOP("TProductMX", "Subtype"), -1, false, false, "ProductSubTypeNumber"},
    {"LASTNAME", QT_TRANSLATE_NOOP("TProductMX", "Hotel name"), -1, false, false, nullptr, true},
    {"ProductNumber", QT_TRANSLATE_NOOP("TProductMX", "Number"), -1, false, false, nullptr, true},
};

bool IsHotelName(const TColumnSource& AColumn)
{
    // The contents are compared, since == on two char pointers would compare addresses.
    return qstrcmp(AColumn.FieldName, "LASTNAME") == 0;
}

} // namespace

std::vector<TColumnProperty> TProductMX::SearchColumns(bool AMultiProperty)
{
    std::vector<TColumnProperty> columns;
    for (const TColumnSource& source : kColumns) {
        if (IsHotelName(source) && !AMultiProperty)
            continue;
        TColumnProperty column;
        column.FieldName = QLatin1String(source.FieldName);
        // Translated on each call and not once in the table, so the caption follows the translator
        // installed at that moment.
        column.Caption = QCoreApplication::translate("TProductMX", source.Caption);
        column.Width = source.Width;
        column.SortOrder = source.Sorted ? sortAscending : sortNone;
        column.LockedWidth = source.Locked;
        column.LookUp = source.LookUpKey != nullptr;
        column.LookUpForreignKey = source.LookUpKey ? QLatin1String(source.LookUpKey) : QString();
        columns.push_back(column);
    }
    return columns;
}

QString TProductMX::DefaultVisibleFields(bool AMultiProperty)
{
    // With a semicolon on both sides of each name, a search for ";Name;" can't match part of a
    // longer name. For a single hotel the result is
    // ";ProductName;Description;ProductDate;ProductEndDate;ProductNumber;".
    QString list = QStringLiteral(";");
    for (const TColumnSource& source : kColumns)
        if (source.Shown && (AMultiProperty || !IsHotelName(source)))
            list += QLatin1String(source.FieldName) + QLatin1Char(';');
    return list;
}

QString TProductMX::VisibleFieldNames(const QString& ASettingsName)
{
    // A saved layout is taken whole; the defaults step in when nothing is saved and are not merged
    // into it. RefreshData passes the result on to the query, so the choice also affects what is
    // selected.
    const QString saved = TBaseSearchMX::VisibleFieldNames(ASettingsName);
    return saved.isEmpty() ? DefaultVisibleFields(THotelList::Hotels().size() > 1) : saved;
}

bool TCriteriaProduct::Exist() const
{
    // The product kind, the checked hotels and the includes don't count here, so a search narrowed
    // by these alone is reported as having no criterion.
    return !ProductName.isEmpty() || !PensionType.isEmpty() || !ProductType.isEmpty() || !ProductSubType.isEmpty()
           || !PacketName.isEmpty();
}

void TCriteriaProduct::ProductInclude(TSearchCriteriaProductInclude AType, bool AInclude)
{
    if (AInclude)
        ProductIncludes.Include(AType);
    else
        ProductIncludes.Exclude(AType);
}

TProductMX::TProductMX(TDbState* AState) : TBaseSearchMX(AState) {}

TProductMX::TProductMX(TDbState* AState, const QString& APropSaverName)
    : TBaseSearchMX(AState, APropSaverName, recentProducts, -1)
{
}

TProductMX::~TProductMX() = default;

bool TProductMX::ApplyData()
{
    // Before the first RefreshData there is no query, and the answer is false without an attempt
    // to write.
    return FProductFX && FProductFX->ApplyClientUpdates();
}

TBasicClient* TProductMX::GetMasterDataset()
{
    // Null until RefreshData has run once, so callers have to expect that.
    return FProductFX ? &FProductFX->Client() : nullptr;
}

TCriteriaProduct* TProductMX::Criteria()
{
    // Created on first use and kept for the life of the manager, so what is entered stays in place
    // between searches.
    if (!FCriteria)
        FCriteria = std::make_unique<TCriteriaProduct>();
    return FCriteria.get();
}

bool TProductMX::RefreshData()
{
    int product = 0;
    if (FProductFX) {
        // The current product has to be read before Close, while the record is still there. It
        // goes to ReloadDataset below; 0 stands for no current product.
        if (FProductFX->Active() && FProductFX->RecordCount() > 0)
            product = FProductFX->Properties().ProductNumber();
        FProductFX->Close();
    } else {
        // The object is created once and reused after that, so a pointer obtained from Products()
        // stays valid across refreshes.
        FProductFX = std::make_unique<TProductFX>(State());
    }
    // Criteria() creates an empty set when none was made yet, so a refresh without any input runs
    // on the default values.
    const TCriteriaProduct& c = *Criteria();
    // The hotels count only in a chain of hotels. The board, type and sub-type
    // names come with the rows, so the grid reads them where it reads the rest.
    const QString hotels = THotelList::Hotels().size() > 1 ? c.CheckedHotels : QString();
    FProductFX->SelectForSearchResult(c.ProductKind, c.ProductName, c.ProductIncludes, hotels, bfOR,
                                      VisibleFieldNames(PropSaverName()), true, c.PensionType, c.ProductType,
                                      c.ProductSubType, c.PacketName, c.BooleanFunction);
    FProductFX->ReloadDataset(product);
    return FProductFX->RecordCount() > 0;
}

bool TProductMX::IsProductsValid(TDbState* AState, int AHallLineNumber, const QDateTime& AArrivalDatetime,
                                 const QDateTime& ADepartureDatetime, QString& AProductNameList)
{
    AProductNameList.clear();
    const QTime dayStarts = THotelSetupTX::SettingTime(hsArr24HoursStarts, 0);
    // With a day start of 06:00, an arrival on 2 June at 02:00 counts as 1 June, while one at
    // exactly 06:00 stays on 2 June. Without a valid day start the calendar date is used.
    auto dayOf = [&](const QDateTime& AMoment) {
        return dayStarts.isValid() && AMoment.time() < dayStarts ? AMoment.date().addDays(-1) : AMoment.date();
    };
    const QDate arrival = dayOf(AArrivalDatetime);
    const QDate departure = dayOf(ADepartureDatetime);
    const int reference = TProductFX::HallLineReferenceNumber(AState, AHallLineNumber);
    const int main = reference > 0 ? TReservationReservationXtabFX::GetMainReservation(reference) : 0;
    // Without a main reservation the list holds just the line's own booking; with one it holds the
    // bookings under the main one.
    const QList<int> bookings = main < 1 ? QList<int>{reference} : TProductFX::SubReservations(AState, main);
    TProductFX& products = TProductFX::Shared();
    bool anyLine = false;
    bool anyInvalid = false;
    for (int booking : bookings)
        for (int product : TProductFX::HallLineProducts(AState, booking)) {
            if (product <= 0)
                continue;
            anyLine = true;
            const QString name = TProductFX::GetProductName(product);
            // Lookup decides first whether the product qualifies at all; Find then searches by
            // name for the validity over the days, which is why the name is fetched before the
            // check.
            const bool valid = TProductFX::Lookup(product, true) && products.Find(name, arrival, departure, true);
            if (valid)
                continue;
            anyInvalid = true;
            // The names are gathered over all bookings without removing duplicates, so a product
            // that fails on two lines is listed twice.
            if (!AProductNameList.trimmed().isEmpty())
                AProductNameList += QStringLiteral(", ");
            AProductNameList += name;
        }
    // Without a product line the result is false and the name list stays empty, so a caller that
    // shows the names must allow for an empty list.
    return anyLine && !anyInvalid;
}

bool TProductMX::RateCalculator(const TPlusProductParams& APlusProductParams, TPlusProductRec& ARec)
{
    const TPlusProductParams& p = APlusProductParams;
    // Cleared before the first check, so that each return of false leaves no entries of an earlier
    // calculation behind.
    ARec.Clear();
    // Either the setting or the product's own flag is enough; the calculation stops here when both
    // are off.
    if (!THotelSetupTX::SettingBool(hsCreatePlusProductOnPeriodChange, 0)
        && !TProductExtendedFX::GetAlwaysSetPriceOverwrite(p.ProductNumber))
        return false;
    // The lower bound matters for the indexing below: with 0 periods, filled - 1 would be
    // negative.
    if (p.NumberOfPeriods < 1 || p.NumberOfPeriods > 4)
        return false;
    const QDate arrival = p.ArrivalDate.date();
    const QDate departure = p.DepartureDate.date();
    // A stay that ends before it starts has no days to price.
    if (!arrival.isValid() || !departure.isValid() || departure < arrival)
        return false;

    // The departure day's add-on goes onto the last night.
    QList<TRateData> days = DayPrices(p, arrival, departure);
    if (departure != arrival) {
        // The list holds at least two days here, so one is left after the departure day is taken
        // off. Day prices of 100, 100 and 120 with a departure add-on of 10 become 100, 100 and
        // 130.
        const TCurrency last = days.takeLast().FirstPrice;
        days.last().FirstPrice = days.last().FirstPrice + last;
    }

    // Consecutive days of one price are one period; a change of price always
    // starts one, also back to an earlier price.
    QList<TRateData> periods;
    // The merge compares neighbours alone: 100, 100, 130 gives a period of 2 days at 100 and one
    // of 1 day at 130, while 100, 130, 100 gives three periods. Extending a period just moves its
    // DepartureDate, from which the number of days follows.
    for (const TRateData& day : days) {
        if (periods.isEmpty() || periods.last().FirstPrice != day.FirstPrice)
            periods.append({day.ArrivalDate, day.DepartureDate, day.FirstPrice, TCurrency()});
        else
            periods.last().DepartureDate = day.DepartureDate;
    }
    for (TRateData& period : periods)
        period.TotalPrice = period.FirstPrice * period.NumberOfDays();

    // There is at least one period, as the stay has at least one day, so filled is 1 or more.
    // Entries of ARec beyond it stay as Clear left them.
    const int filled = std::min(static_cast<int>(periods.size()), p.NumberOfPeriods);
    for (int i = 0; i < filled; ++i) {
        TPlusProductData& entry = ARec.PlusProductData[static_cast<size_t>(i)];
        // Day is the 1-based day of the stay on which the period starts. After a first period of 2
        // days, the second starts on day 1 + 2 = 3.
        entry.Day = i == 0 ? 1 : ARec.PlusProductData[static_cast<size_t>(i - 1)].Day + periods[i - 1].NumberOfDays();
        entry.ProductNumber = p.ProductNumber;
        entry.FirstPrice = periods[i].FirstPrice;
        entry.TotalPrice = periods[i].TotalPrice;
        entry.PriceOverwritten = true;
    }
    // The last entry takes every later period at their average day price.
    if (periods.size() > p.NumberOfPeriods) {
        // The sum starts with the period the last entry already holds. With two entries allowed
        // and periods of 2 days at 100, 1 at 130 and 1 at 90, the first entry is kept and the
        // second becomes a total of 220 over 2 nights, 110 each.
        TPlusProductData& last = ARec.PlusProductData[static_cast<size_t>(filled - 1)];
        TCurrency total;
        int nights = 0;
        for (qsizetype i = filled - 1; i < periods.size(); ++i) {
            total = total + periods[i].TotalPrice;
            nights += periods[i].NumberOfDays();
        }
        last.TotalPrice = total;
        // The total is the exact sum and the day price is derived from it by rounding, so
        // multiplying the price by the nights may miss the total slightly. Code that needs the
        // cost of the period should take TotalPrice.
        last.FirstPrice = total.Div(TDecimal(nights), rmHalfEven);
    }
    return true;
}

bool TProductMX::IsProductValid(int AProductNumber, int AHotelNumber, const QDateTime& AStartDate,
                                const QDateTime& AEndDate, bool ACheckForMatchingDayColor,
                                bool AVacantRoomsInclAllotment, TProductConditionErrors& AConditionErrors)
{
    // Reset here, so errors from an earlier call don't carry over into the result.
    AConditionErrors = {};
    TProductFX product;
    product.Properties().SetProductNumber(AProductNumber);
    product.Open();
    // The one early return: without a record the remaining conditions can't be checked. After this
    // point the checks run on past a failure, so that the caller gets all reasons at once.
    if (product.Eof()) {
        AConditionErrors.Include(ceProductDoesNotExist);
        return false;
    }
    if (!product.CheckArrivalDate(AStartDate.date()))
        AConditionErrors.Include(ceArrivalOnWeekDayNotAllowed);
    // The stay yields at most one of the two errors, as a single result can't be both shorter and
    // longer.
    const TStayIntervalError stay = product.CheckStayInterval(AStartDate, AEndDate, rsConfirmed);
    if (stay == sieShorter)
        AConditionErrors.Include(ceMinimumDaysNotMet);
    else if (stay == sieLonger)
        AConditionErrors.Include(ceMaximumDaysExceeded);
    // The vacancy is counted only when both the caller and the product ask for the match, because
    // the conditions are evaluated from left to right.
    if (ACheckForMatchingDayColor && product.GetAsInteger(QStringLiteral("MatchDayColor")) != 0
        && !MatchDayColor(AHotelNumber, AProductNumber, AStartDate.date(), AVacantRoomsInclAllotment))
        AConditionErrors.Include(ceDayColorDoesNotMatch);
    if (!TProductFX::BelongsToHotel(AProductNumber, AHotelNumber))
        AConditionErrors.Include(ceProductWrongHotel);
    return AConditionErrors.IsEmpty();
}

bool TProductMX::IsProductValid(int AProductNumber, int AHotelNumber, const QDateTime& AStartDate,
                                const QDateTime& AEndDate, int ARoomType, int AAdults, bool ACheckForMatchingDayColor,
                                bool AVacantRoomsInclAllotment, TProductConditionErrors& AConditionErrors)
{
    // The return value is not needed, as the reasons are in AConditionErrors. This call must come
    // first, since it empties that set and would erase a zero price error added before it.
    IsProductValid(AProductNumber, AHotelNumber, AStartDate, AEndDate, ACheckForMatchingDayColor,
                   AVacantRoomsInclAllotment, AConditionErrors);
    if (TProductPriceMX::CheckForZeroPrice(AProductNumber, AStartDate.date(), AEndDate.date(), ARoomType, AAdults))
        AConditionErrors.Include(ceProductHasZeroPrice);
    return AConditionErrors.IsEmpty();
}

bool TProductMX::MatchDayColor(int AHotelNumber, int AProductNumber, const QDate& ADate, bool AVacantRoomsInclAllotment)
{
    // The hotel's own vacancy when it has day colours of its own, else the whole
    // database's.
    const int customer = THotelList::ByHotelNumber(AHotelNumber).CustomerNumber;
    const bool hotel = customer > 0 && DoesDayColorsExists(customer);
    // Without day colours of its own the hotel is replaced by a value for the whole database,
    // which is -1 in this call and 0 in the next. Both calls must cover the same scope, or the
    // vacancy would be worked out against the wrong number of rooms.
    const int rooms = TRoomFX::NumberOfRooms(hotel ? AHotelNumber : -1, sroBoth);
    const int vacant = TRoomBookingStatusFX::GetVacantRooms(hotel ? AHotelNumber : 0, rooms,
                                                            QDateTime(ADate, QTime(0, 0)), AVacantRoomsInclAllotment);
    return TProductFX::DayColorMatches(AHotelNumber, AProductNumber, vacant, ADate);
}

void TProductMX::GetSegmentAndPOS(int AProductNumber, int& ASegment, int& APOS)
{
    // Set beforehand, so a product without segments yields 0 and not whatever the caller's
    // variable held. If there are several segments, the first row counts.
    ASegment = 0;
    std::unique_ptr<TProductSegmentsXTabFX> segments = TProductSegmentsXTabFX::SharedProduct(AProductNumber);
    if (!segments->Eof())
        ASegment = segments->GetAsInteger(QStringLiteral("SegmentNumber"));
    APOS = TProductPOSXTabFX::Get(AProductNumber);
}

QList<int> TProductMX::GetColorsAsList(int AProductID)
{
    QList<int> colors;
    // One value is added per ID, so for a real product the entry at a position here belongs to the
    // ID at the same position in GetColorIDsAsList.
    for (int id : TProductColorXTABFX::ColorIDsAsList(AProductID))
        colors << TColorMX::GetColorByColorID(id);
    return colors;
}

QList<int> TProductMX::GetColorIDsAsList(int AProductID)
{
    // The value -1 is handled in this function alone; GetColorsAsList passes its argument on
    // unchanged.
    return AProductID == -1 ? TProductColorXTABFX::ColorIDsAsList() : TProductColorXTABFX::ColorIDsAsList(AProductID);
}

TCurrency TProductMX::GetCurrencyRate(int AProductID)
{
    return TProductExtendedFX::GetProductCurrencyRate(nullptr, AProductID);
}

bool TProductMX::IsGroupProduct(int AProductNumber)
{
    return TProductExtendedFX::GetIsGroupRateCode(AProductNumber);
}

void TProductMX::SelectAndFilterByRateLevel(TProductFX& AProductFX, const TProductSearchParams& AParams)
{
    // A copy, because the currency is filled in below and the caller's parameters are const.
    TProductSearchParams params = AParams;
    AProductFX.Close();
    const int hotelCurrency = THotelSMX::Currency();
    if (params.Currency == 0)
        params.Currency = hotelCurrency;
    // Compared after the default is filled in, so a currency of 0 also counts as the local one.
    params.LocalCurrency = hotelCurrency == params.Currency;
    AProductFX.SelectProductBySearchParams(params);
    AProductFX.Open();
    std::shared_ptr<IRateLevelAllocation> allocation = TRateLevelAllocation::Get();
    // With no rows or no channel the query is left open on the full selection. The default
    // TNoRateLevelAllocation has no channel and so ends here.
    if (AProductFX.Eof() || !allocation->AnyChannel())
        return;
    // The numbers are collected first, so that the allocation is asked once for the whole list and
    // not once per product.
    QList<int> products;
    for (AProductFX.First(); !AProductFX.Eof(); AProductFX.Next())
        products << AProductFX.GetAsInteger(QStringLiteral("ProductNumber"));
    // StartDate and EndDate are carried as yyyyMMdd text in the parameters and have to be turned
    // into dates for this call.
    const QSet<int> allocated = allocation->ProductsWithAllocation(
        params.HotelNumber, QDate::fromString(params.StartDate, QStringLiteral("yyyyMMdd")),
        QDate::fromString(params.EndDate, QStringLiteral("yyyyMMdd")), params.ReservationCreateDate,
        params.RoomTypeNumber, products, params.NumberOfRooms);
    // The products without an allocation left are left out of the selection.
    QStringList kept;
    for (int product : products)
        if (allocated.contains(product))
            kept << QString::number(product);
    // The selection is built again from the same parameters, with the restriction to the kept
    // products added before the query is reopened. The caller gets it open and placed at its
    // start, whereas the loop above had run it to the end.
    AProductFX.Close();
    AProductFX.SelectProductBySearchParams(params);
    AProductFX.KeepOnlyProducts(kept.join(QLatin1Char(',')));
    AProductFX.Open();
}

} // namespace vendrix
