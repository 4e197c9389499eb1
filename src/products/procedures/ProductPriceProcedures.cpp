/*
 * Prices products from the day rows of ProductPrice and registers the stored procedures that
 * answer these prices. The procedures clear their money outputs or set up an empty result first,
 * read how the product is priced, check the persons, then walk the grid's rows in day order and
 * write the sums. Because the outputs are cleared first, an unknown product or too many persons
 * ends with zeros or no rows, and the return value is 0 either way. The pricing must be known
 * before the grid is read, since it decides which columns are selected. The one state kept between
 * calls is the last pricing per thread, which only the stay total uses.
 */
#include "products/procedures/ProductPriceProcedures.h"

#include "core/Currency.h"
#include "core/DateDigits.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/PriceColumns.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

namespace vendrix {

namespace {

const QString kAgreedPrice = QStringLiteral(
    "/*ProductPrices.AgreedPrice*/SELECT ProductPrice FROM CustomerProductPrice"
    " WHERE FK_CustomerNumber = :CustomerNumber AND FK_ProductNumber = :ProductNumber");

// PricingOf reads these columns by position, so their order is fixed. The LEFT JOIN keeps a
// product that has no ProductExtended row; its override then comes back null and counts as false.
const QString kProduct = QStringLiteral(
    "/*ProductPrices.Product*/SELECT Products.DayProduct, Products.FixedPrice, Products.AddonType,"
    " ProductExtended.AlwaysSetPriceOverride FROM Products LEFT JOIN ProductExtended"
    " ON ProductExtended.FK_ProductNumber = Products.ProductNumber WHERE Products.ProductNumber = :ProductNumber");

// Drops the time of day, so two moments on one date compare as the same day.
QDate DayOf(const TProcParam& AParam)
{
    return AParam.Value.toDateTime().date();
}

// The persons of a request, adults and the two child categories, from the
// parameters named; false when a kind has more than the grid prices.
bool Persons(TProcParams& AParams, int (&APersons)[3], const char* AAdults = "AdultPax",
             const char* AChildren1 = "Child1Pax", const char* AChildren2 = "Child2Pax")
{
    // The order adult, child 1, child 2 is the index order of every persons array here; TGridDays
    // indexes the same arrays with TPricePersonKind values, so both orders must agree.
    const char* const names[] = {AAdults, AChildren1, AChildren2};
    for (int kind = 0; kind < 3; ++kind)
        APersons[kind] = qMax(AParams.ParamByName(QLatin1String(names[kind])).AsInteger(), 0);
    // Grid columns are named by a person count, so a count above kMaxPricedPersons has no column
    // to read; callers must stop on false before they build a TGridDays.
    for (const int count : APersons)
        if (count > kMaxPricedPersons)
            return false;
    return true;
}

// How a product is priced: a fixed-price day product, add-ons per person, and
// whether its price is always set as overwritten.
struct TPricing {
    // Stays false when the product has no row; the procedures then leave their cleared results as
    // they are.
    bool Found = false;
    bool FixedPrice = false;
    // Decides how an add-on is worked out: the first person's column times the count, or the one
    // column that stands for that count.
    bool PerPerson = false;
    bool Force = false;
};

// Only prepares the read and leaves opening it to the caller, so that ProductPrices can send it
// together with the rows' read.
void SetPricingRead(TBaseQuery& AProduct, int AProductNumber)
{
    AProduct.SetCommand(kProduct);
    AProduct.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
}

// Expects the query to be open already; no row gives a pricing with Found false.
TPricing PricingOf(const TBaseQuery& AProduct)
{
    TPricing pricing;
    if (AProduct.Eof())
        return pricing;
    pricing.Found = true;
    // The fixed price counts only when both flags are set, so a product with FixedPrice that is no
    // day product is still priced by its persons.
    pricing.FixedPrice = AProduct.FieldValue(0).toBool() && AProduct.FieldValue(1).toBool();
    // A null AddonType reads as 0 and so also means add-ons per person.
    pricing.PerPerson = AProduct.FieldValue(2).toInt() == 0;
    pricing.Force = AProduct.FieldValue(3).toBool();
    return pricing;
}

TPricing ReadPricing(TDbState& AState, int AProductNumber)
{
    TBaseQuery product(&AState);
    SetPricingRead(product, AProductNumber);
    product.Open();
    return PricingOf(product);
}

// Tells whether rows read under a guessed pricing can be kept. A new field of TPricing that
// changes the columns TGridDays selects must be compared here too, or ProductPrices would read its
// rows through the wrong columns.
bool operator==(const TPricing& ALeft, const TPricing& ARight)
{
    return ALeft.Found == ARight.Found && ALeft.FixedPrice == ARight.FixedPrice && ALeft.PerPerson == ARight.PerPerson
           && ALeft.Force == ARight.Force;
}

// The pricing read last on this thread, of which state and product: which
// columns a stay's day rows are read with follows from it, so a stay of the same
// product sends its rows' read with the product's, one round trip for both, and
// reads the rows again only when the product's read shows another pricing.
struct TLastPricing {
    const TDbState* State = nullptr;
    int Product = 0;
    TPricing Pricing;
};
// One per thread, so it needs no lock. The State pointer is only compared, never followed, and the
// pricing is checked against a fresh read on each use, so an outdated entry costs a second read of
// the rows.
thread_local TLastPricing lastPricing;

// Price and add-on stay apart because the cap, the agreed price and the flat discount touch only
// the price, and callers report or sum the two separately.
struct TDayPrice {
    TCurrency Price;
    TCurrency Addon;
};

// The grid's rows of one product and room type from AFirst up to (not including)
// AEnd, in day order, read with only the columns the persons are priced from.
class TGridDays {
public:
    // APersons choose the price columns and AAddonPersons the add-on columns; they differ only in
    // ProductPricePeriod. Both must have passed Persons(). With AOpen false the caller has to open
    // Query() and call First() before reading any row.
    TGridDays(TDbState& AState, int AProduct, int ARoomType, const TPricing& APricing, const int (&APersons)[3],
              const int (&AAddonPersons)[3], const QDate& AFirst, const QDate& AEnd, bool AOpen = true)
        : FRows(&AState)
    {
        QStringList columns{QStringLiteral("DateStamp")};
        // Appends a column and returns its position in the SELECT, which is the field index
        // Price() reads later; DateStamp holds position 0.
        const auto add = [&](const QString& AColumn) {
            columns << AColumn;
            return static_cast<int>(columns.size()) - 1;
        };
        // A fixed price is the first adult's column whatever the persons are, and it is taken
        // once; the persons then matter only for the add-ons.
        if (APricing.FixedPrice)
            FFixedPrice = add(PriceColumn(pckPrice, ppkAdult, 1));
        for (const TPricePersonKind kind : {ppkAdult, ppkChild1, ppkChild2}) {
            if (APersons[kind] > 0 && !APricing.FixedPrice)
                FPrice[kind] = add(PriceColumn(pckPrice, kind, APersons[kind]));
            // A kind without persons selects nothing and its indexes stay -1, so it adds nothing
            // to the day.
            const int count = AAddonPersons[kind];
            if (count == 0)
                continue;
            // All three add-ons are selected because whether a day is arrival, stay or departure
            // is known only when its row is reached.
            for (const TPriceColumnKind addon : {pckArrivalAddon, pckStayAddon, pckDepartureAddon})
                FAddon[kind][addon] = add(PriceColumn(addon, kind, APricing.PerPerson ? 1 : count));
            // For 3 adults, add-ons per person read the column of 1 adult and multiply it by 3;
            // otherwise the column of 3 adults is read and taken once.
            FAddonTimes[kind] = APricing.PerPerson ? count : 1;
        }
        // Column names cannot be bound as parameters, so they are put into the text; the values
        // are bound. The order by day is needed by ProductPrices, which walks rows and calendar
        // side by side.
        FRows.SetCommand(QStringLiteral("/*ProductPrices.Rows*/SELECT %1 FROM ProductPrice"
                                        " WHERE ProductNumber = :ProductNumber AND RoomtypeNumber = :RoomTypeNumber"
                                        " AND DateStamp >= :FirstDay AND DateStamp < :EndDay ORDER BY DateStamp")
                             .arg(columns.join(QStringLiteral(", "))));
        FRows.CommandParams().Set(QStringLiteral("ProductNumber"), AProduct);
        FRows.CommandParams().Set(QStringLiteral("RoomTypeNumber"), ARoomType);
        FRows.CommandParams().Set(QStringLiteral("FirstDay"), DayDigits(AFirst));
        FRows.CommandParams().Set(QStringLiteral("EndDay"), DayDigits(AEnd));
        if (AOpen) {
            FRows.Open();
            FRows.First();
        }
    }

    // The read of the rows, not yet open when made so.
    TBaseQuery& Query() { return FRows; }

    bool Eof() const { return FRows.Eof(); }
    void Next() { FRows.Next(); }
    QString Day() const { return FRows.FieldValue(0).toString(); }

    // The day's price and its add-on of the kind, for one room.
    TDayPrice Price(TPriceColumnKind AAddon) const
    {
        // Sums what was selected for the current row, so the cursor must stand on one. With 2
        // adults and 1 first-category child the price is the 2-adult column plus the 1-child
        // column; a price column already covers its whole count and is not multiplied.
        TDayPrice day;
        if (FFixedPrice >= 0)
            day.Price = Money(FFixedPrice);
        for (int kind = 0; kind < 3; ++kind) {
            if (FPrice[kind] >= 0)
                day.Price = day.Price + Money(FPrice[kind]);
            if (FAddon[kind][AAddon] >= 0)
                day.Addon = day.Addon + Money(FAddon[kind][AAddon]) * FAddonTimes[kind];
        }
        return day;
    }

private:
    // A null amount in the grid counts as 0, so a day with a partly filled row is still priced.
    TCurrency Money(int AField) const { return TCurrency::VarToCurrencyDef(FRows.FieldValue(AField), TCurrency()); }

    TBaseQuery FRows;
    int FFixedPrice = -1;
    int FPrice[3] = {-1, -1, -1};
    // The second index is a TPriceColumnKind taken as it stands, so the add-on kinds must have
    // values below 4; -1 marks a column that was not selected.
    int FAddon[3][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int FAddonTimes[3] = {1, 1, 1};
};

int Rooms(TProcParams& AParams)
{
    // A missing or zero number of rooms is priced as one room rather than as nothing.
    return qMax(AParams.ParamByName(QStringLiteral("NumberOfRooms")).AsInteger(), 1);
}

void SetMoney(TProcParams& AParams, const char* AName, const TCurrency& AValue)
{
    AParams.ParamByName(QLatin1String(AName)).Value = QVariant::fromValue(AValue);
}

int Number(TProcParams& AParams, const char* AName)
{
    return AParams.ParamByName(QLatin1String(AName)).AsInteger();
}

// Which add-on a day of a stay from AArrival to ADeparture carries.
TPriceColumnKind AddonOf(const QDate& ADay, const QDate& AArrival, const QDate& ADeparture)
{
    // Arrival is tested first, so a stay that arrives and leaves on one day carries the arrival
    // add-on.
    return ADay == AArrival ? pckArrivalAddon : ADay == ADeparture ? pckDepartureAddon : pckStayAddon;
}

// The customer's agreed price of the product, when one is stored.
std::optional<TCurrency> AgreedPrice(TDbState& AState, int ACustomerNumber, int AProductNumber)
{
    if (ACustomerNumber <= 0)
        return std::nullopt;
    TBaseQuery agreed(&AState);
    agreed.SetCommand(kAgreedPrice);
    agreed.CommandParams().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    agreed.CommandParams().Set(QStringLiteral("ProductNumber"), AProductNumber);
    agreed.Open();
    // A stored null counts as no agreement and leaves the grid's price in force, while a stored 0
    // is an agreed price of 0.
    if (agreed.Eof() || agreed.FieldValue(0).isNull())
        return std::nullopt;
    return TCurrency::VarToCurrencyDef(agreed.FieldValue(0), TCurrency());
}

// Prices one day of a stay, price and add-on apart, from that day's grid row alone. No agreed
// price, cap or discount is applied here; a day without a row answers 0 and 0.
int ProductPricesDay(TDbState& AState, TProcParams& AParams)
{
    SetMoney(AParams, "CalcPriceDay", TCurrency());
    SetMoney(AParams, "Addon", TCurrency());
    int persons[3];
    const int product = Number(AParams, "OldProductNumber");
    const TPricing pricing = ReadPricing(AState, product);
    if (!pricing.Found || !Persons(AParams, persons))
        return 0;
    const QDate day = DayOf(AParams.ParamByName(QStringLiteral("PriceDate")));
    // The end of the range is exclusive, so the next day as the end selects just this day. The
    // same persons are given for price and add-ons.
    const TGridDays row(AState, product, Number(AParams, "OldRoomTypeNumber"), pricing, persons, persons, day,
                        day.addDays(1));
    if (row.Eof())
        return 0;
    const TDayPrice price = row.Price(AddonOf(day, DayOf(AParams.ParamByName(QStringLiteral("ArrivalDate"))),
                                              DayOf(AParams.ParamByName(QStringLiteral("DepartureDate")))));
    const int rooms = Rooms(AParams);
    SetMoney(AParams, "CalcPriceDay", price.Price * rooms);
    SetMoney(AParams, "Addon", price.Addon * rooms);
    return 0;
}

// Totals a stay night by night, with the first night and the add-ons also given separately. The
// calendar leads and the rows follow, because an agreed price also holds on days the grid has no
// row for.
int ProductPrices(TDbState& AState, TProcParams& AParams)
{
    for (const char* output : {"CalcArrivalPrice", "CalcTotalPrice", "AddonAmount"})
        SetMoney(AParams, output, TCurrency());
    const int product = Number(AParams, "OldProductNumber");
    int persons[3];
    // Checked before any read because the joint read below needs valid counts; the product is
    // still read when this is false, since AForcepriceoverwrite is answered either way.
    const bool priced = Persons(AParams, persons);
    const QDateTime start = AParams.ParamByName(QStringLiteral("StartDate")).Value.toDateTime();
    const QDateTime end = AParams.ParamByName(QStringLiteral("EndDate")).Value.toDateTime();
    const QDate first = start.date();
    // A booking that ends on the day it starts is priced as that day.
    const QDate endDay = end.date() == first && end >= start ? first.addDays(1) : end.date();
    // A stay that leaves on a later day pays its departure day's add-on on the
    // last night.
    const bool departs = end.date() > first;
    const int roomType = Number(AParams, "OldRoomTypeNumber");
    // The end is exclusive, so one more day is read to get the departure day's row. From the 10th
    // to the 13th the nights are the 10th, 11th and 12th, and the rows of the 10th to the 13th are
    // read.
    const QDate rowsEnd = departs ? endDay.addDays(1) : endDay;
    TBaseQuery productRead(&AState);
    SetPricingRead(productRead, product);
    std::optional<TPricing> guess;
    // Sent together on a server only: a read of SQLite's costs no wait.
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL && lastPricing.State == &AState
        && lastPricing.Product == product && lastPricing.Pricing.Found)
        guess = lastPricing.Pricing;
    std::optional<TGridDays> days;
    if (guess && priced) {
        // Builds the rows' read unopened from the guessed pricing, so that OpenTogether can send
        // both reads at once; First() then puts the rows on their first day, as the constructor
        // does when it opens them itself.
        days.emplace(AState, product, roomType, *guess, persons, persons, first, rowsEnd, false);
        TBaseQuery::OpenTogether({&productRead, &days->Query()});
        days->Query().First();
    } else {
        productRead.Open();
    }
    const TPricing pricing = PricingOf(productRead);
    // Stored even when the product was not found; such an entry is not used as a guess later,
    // because a guess needs Found.
    lastPricing = {&AState, product, pricing};
    AParams.ParamByName(QStringLiteral("AForcepriceoverwrite")).Value = pricing.Force;
    if (!pricing.Found || !priced)
        return 0;
    // Rows read under the guess are kept only when the product's own read confirms it; otherwise
    // their columns may not fit and they are read again with the true pricing.
    if (!days || !(*guess == pricing)) {
        days.reset();
        days.emplace(AState, product, roomType, pricing, persons, persons, first, rowsEnd);
    }
    const std::optional<TCurrency> agreed = AgreedPrice(AState, Number(AParams, "ACustomerNumber"), product);
    const TCurrency cap = AParams.ParamByName(QStringLiteral("ARateCap")).AsCurrency();
    const TCurrency discount = AParams.ParamByName(QStringLiteral("AFlatDiscount")).AsCurrency();
    const int rooms = Rooms(AParams);
    TCurrency total;
    TCurrency addons;
    TCurrency arrivalNight;
    // The end day is exclusive here, so the departure day is not charged as a night. An end before
    // the start leaves no nights and a total of 0.
    for (QDate date = first; date < endDay; date = date.addDays(1)) {
        const bool arrival = date == first;
        TDayPrice day;
        // The cursor moves on only when its row matches the date, so a missing day leaves it
        // waiting on the next later row. This relies on one row per day for the product and room
        // type.
        if (!days->Eof() && days->Day() == DayDigits(date)) {
            day = days->Price(arrival ? pckArrivalAddon : pckStayAddon);
            days->Next();
        } else if (!agreed) {
            // Without a row or an agreed price the night costs nothing; if that is the first
            // night, CalcArrivalPrice starts from 0. With an agreed price a missing row still
            // counts as a night, with no add-on.
            continue;
        }
        // The agreed price replaces the grid's; a night's price is capped, then
        // lessened by the flat discount, never below 0.
        if (agreed)
            day.Price = *agreed;
        // A cap of 0 means no cap.
        if (cap > TCurrency() && day.Price > cap)
            day.Price = cap;
        // With a price of 120, a cap of 100, a discount of 15, an add-on of 10 and 2 rooms, the
        // night is (100 - 15 + 10) x 2 = 190. The add-on is neither capped nor discounted.
        day.Price = day.Price > discount ? day.Price - discount : TCurrency();
        const TCurrency night = (day.Price + day.Addon) * rooms;
        if (arrival)
            arrivalNight = night;
        total = total + night;
        addons = addons + day.Addon * rooms;
    }
    // The loop has used up the nights' rows, so the cursor now stands on the departure day's row
    // if there is one. Only its add-on is taken, not its price.
    if (departs && !days->Eof() && days->Day() == DayDigits(endDay)) {
        const TCurrency departure = days->Price(pckDepartureAddon).Addon * rooms;
        // In a stay of one night the last night is also the arrival night, so its price takes the
        // departure add-on too: 190 with a departure add-on of 10 for 2 rooms becomes 210.
        if (first.daysTo(endDay) == 1)
            arrivalNight = arrivalNight + departure;
        total = total + departure;
        addons = addons + departure;
    }
    SetMoney(AParams, "CalcArrivalPrice", arrivalNight);
    SetMoney(AParams, "CalcTotalPrice", total);
    SetMoney(AParams, "AddonAmount", addons);
    return 0;
}

// Answers one row for each grid day from arrival to departure, both included. Days without a grid
// row are left out, and the departure day's row carries its grid price as well as its departure
// add-on.
int ProductPricesDayRange(TDbState& AState, TProcParams& AParams)
{
    auto result = std::make_shared<TRowSet>();
    TFieldDef day;
    day.Name = QStringLiteral("PriceDate");
    day.DataType = ftString;
    day.Size = 8;
    TFieldDef price;
    price.Name = QStringLiteral("CalcPriceDay");
    price.DataType = ftCurrency;
    TFieldDef addon = price;
    addon.Name = QStringLiteral("Addon");
    result->SetFields({day, price, addon});
    // Handed over before any check, so that a request that cannot be priced still gives a set with
    // its three fields and no rows.
    AParams.ResultRows = result;
    int persons[3];
    const int product = Number(AParams, "OldProductNumber");
    const TPricing pricing = ReadPricing(AState, product);
    if (!pricing.Found || !Persons(AParams, persons))
        return 0;
    const QDate arrival = DayOf(AParams.ParamByName(QStringLiteral("ArrivalDate")));
    const QDate departure = DayOf(AParams.ParamByName(QStringLiteral("DepartureDate")));
    const QString arrivalDay = DayDigits(arrival);
    const QString departureDay = DayDigits(departure);
    const int rooms = Rooms(AParams);
    for (TGridDays days(AState, product, Number(AParams, "OldRoomTypeNumber"), pricing, persons, persons, arrival,
                        departure.addDays(1));
         !days.Eof(); days.Next()) {
        const QString date = days.Day();
        // Both sides are day digits, so comparing the texts compares the days; arrival wins when
        // both dates are the same.
        const TPriceColumnKind kind = date == arrivalDay     ? pckArrivalAddon
                                      : date == departureDay ? pckDepartureAddon
                                                             : pckStayAddon;
        const TDayPrice dayPrice = days.Price(kind);
        result->LoadRow(
            {date, QVariant::fromValue(dayPrice.Price * rooms), QVariant::fromValue(dayPrice.Addon * rooms)});
    }
    return 0;
}

// Reads the dates that ProductPricePeriod takes as yyyyMMdd text, unlike the other procedures,
// which take date-times.
QDate DayOfText(TProcParams& AParams, const char* AName)
{
    return QDate::fromString(AParams.ParamByName(QLatin1String(AName)).AsString(), QStringLiteral("yyyyMMdd"));
}

// Sums a period that may be only a part of the reservation: the reservation's dates choose each
// day's add-on, the period's dates choose the days read. The result is for one room, as no number
// of rooms is taken.
int ProductPricePeriod(TDbState& AState, TProcParams& AParams)
{
    SetMoney(AParams, "TotalProductPrice", TCurrency());
    const int product = Number(AParams, "ProductNumber");
    const TPricing pricing = ReadPricing(AState, product);
    int persons[3];
    int addonPersons[3];
    if (!pricing.Found || !Persons(AParams, persons, "Adults", "Children1", "Children2"))
        return 0;
    // A negative RealAdults says that no separate persons are given, so the add-ons are counted
    // for the priced persons. With 0 or more, all three Real counts are used, even when they are
    // 0.
    if (Number(AParams, "RealAdults") < 0) {
        std::copy(std::begin(persons), std::end(persons), std::begin(addonPersons));
    } else if (!Persons(AParams, addonPersons, "RealAdults", "RealChildren1", "RealChildren2")) {
        return 0;
    }
    const bool onlyAddon = AParams.ParamByName(QStringLiteral("OnlyAddon")).AsBoolean();
    const bool inclAddon = AParams.ParamByName(QStringLiteral("InclAddon")).AsBoolean();
    const QDate arrival = DayOfText(AParams, "ReservationArrival");
    const QDate departure = DayOfText(AParams, "ReservationDeparture");
    const QDate first = DayOfText(AParams, "PeriodStartDate");
    // The period includes its last day, and an end before the start is taken as the start day
    // alone.
    const QDate last = qMax(first, DayOfText(AParams, "PeriodEndDate"));
    TCurrency total;
    for (TGridDays days(AState, product, Number(AParams, "RoomTypeNumber"), pricing, persons, addonPersons, first,
                        last.addDays(1));
         !days.Eof(); days.Next()) {
        const QDate day = QDate::fromString(days.Day(), QStringLiteral("yyyyMMdd"));
        // The departure day of a reservation of nights, and any day after it, is
        // no night: only its departure add-on.
        const bool left = departure > arrival && day >= departure;
        const TDayPrice price = days.Price(day == arrival ? pckArrivalAddon : left ? pckDepartureAddon : pckStayAddon);
        // For arrival on the 1st, departure on the 3rd and a period over all three days, the
        // prices of the 1st and 2nd count, while InclAddon adds the arrival, stay and departure
        // add-ons. With OnlyAddon set and InclAddon not, the total is 0.
        if (!onlyAddon && !left)
            total = total + price.Price;
        if (inclAddon)
            total = total + price.Addon;
    }
    SetMoney(AParams, "TotalProductPrice", total);
    return 0;
}

// Takes the night's price from the caller and only the add-ons from the grid. A price of 100 for 2
// nights with add-ons of 10 on arrival, 5 for the stay and 8 on departure gives 200 + 23 = 223.
int CalcAddonPrice(TDbState& AState, TProcParams& AParams)
{
    SetMoney(AParams, "TotalPrice", TCurrency());
    const int nights = Number(AParams, "ANumberOfDays");
    const int product = Number(AParams, "AProductNumber");
    const TPricing pricing = ReadPricing(AState, product);
    int persons[3];
    if (nights < 0 || !pricing.Found || !Persons(AParams, persons))
        return 0;
    // A stay that leaves on the day it arrives is its one day.
    const QDate first = DayOf(AParams.ParamByName(QStringLiteral("AStartDate")));
    // The price is charged for each night even where the grid has no row; a stay of 0 nights pays
    // it once.
    TCurrency total = AParams.ParamByName(QStringLiteral("AFirstDayPrice")).AsCurrency() * qMax(nights, 1);
    const QString firstDay = DayDigits(first);
    const QString departureDay = nights > 0 ? DayDigits(first.addDays(nights)) : QString();
    // The end nights + 1 is exclusive, so the departure day is read too; with 0 nights only the
    // arrival day is read and carries the arrival add-on.
    for (TGridDays days(AState, product, Number(AParams, "ARoomTypeNumber"), pricing, persons, persons, first,
                        first.addDays(nights + 1));
         !days.Eof(); days.Next()) {
        const QString day = days.Day();
        total = total
                + days.Price(day == firstDay       ? pckArrivalAddon
                             : day == departureDay ? pckDepartureAddon
                                                   : pckStayAddon)
                      .Addon;
    }
    SetMoney(AParams, "TotalPrice", total);
    return 0;
}

// Inputs are mostly numbers and outputs mostly money, so In and Out default to those types and the
// lists below name only the exceptions.
TProcParam In(const char* AName, TFieldType AType = ftInteger)
{
    return {QLatin1String(AName), AType, ptInput, {}};
}

TProcParam Out(const char* AName, TFieldType AType = ftCurrency)
{
    return {QLatin1String(AName), AType, ptOutput, {}};
}

} // namespace

// Has to run before the procedures can be found by name. The bodies look up their parameters by
// the names listed here, so a name must be changed in both places.
void RegisterProductPriceProcedures()
{
    TStoredProcRegistry::Register(QStringLiteral("ProductPricesDay"),
                                  {In("OldProductNumber"), In("ArrivalDate", ftDateTime),
                                   In("DepartureDate", ftDateTime), In("PriceDate", ftDateTime),
                                   In("OldRoomTypeNumber"), In("NumberOfRooms"), In("AdultPax"), In("Child1Pax"),
                                   In("Child2Pax"), In("AGetPackage", ftBoolean), Out("CalcPriceDay"), Out("Addon")},
                                  &ProductPricesDay, true);
    TStoredProcRegistry::Register(
        QStringLiteral("ProductPrices"),
        {In("PlusProduct", ftBoolean), In("OldProductNumber"), In("StartDate", ftDateTime), In("EndDate", ftDateTime),
         In("OldRoomTypeNumber"), In("NumberOfRooms"), In("AdultPax"), In("Child1Pax"), In("Child2Pax"),
         In("ACustomerNumber"), In("ARateCap", ftCurrency), In("AFlatDiscount", ftCurrency), In("AHotelNumber"),
         Out("CalcArrivalPrice"), Out("CalcTotalPrice"), Out("AForcepriceoverwrite", ftBoolean), Out("AddonAmount")},
        &ProductPrices, true);
    TStoredProcRegistry::Register(QStringLiteral("ProductPricesDayRange"),
                                  {In("OldProductNumber"), In("ArrivalDate", ftDateTime),
                                   In("DepartureDate", ftDateTime), In("OldRoomTypeNumber"), In("NumberOfRooms"),
                                   In("AdultPax"), In("Child1Pax"), In("Child2Pax")},
                                  &ProductPricesDayRange, true);
    TStoredProcRegistry::Register(QStringLiteral("ProductPricePeriod"),
                                  {In("ReservationArrival", ftString), In("ReservationDeparture", ftString),
                                   In("Adults"), In("Children1"), In("Children2"), In("ProductNumber"),
                                   In("RoomTypeNumber"), In("PeriodStartDate", ftString), In("PeriodEndDate", ftString),
                                   In("OnlyAddon", ftBoolean), In("RealAdults"), In("RealChildren1"),
                                   In("RealChildren2"), In("InclAddon", ftBoolean), Out("TotalProductPrice")},
                                  &ProductPricePeriod, true);
    TStoredProcRegistry::Register(QStringLiteral("CalcAddonPrice"),
                                  {In("AFirstDayPrice", ftCurrency), In("AProductNumber"), In("AStartDate", ftDateTime),
                                   In("ANumberOfDays"), In("ARoomTypeNumber"), In("AdultPax"), In("Child1Pax"),
                                   In("Child2Pax"), Out("TotalPrice")},
                                  &CalcAddonPrice, true);
}

} // namespace vendrix
