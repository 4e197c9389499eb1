// The validity and stay checks of the products: what a booking may put on a
// product, answered from the product's row, its prices and its links.

#include "products/ProductFX.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "products/colours/ColorMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "core/CodeTexts.h"

#include <algorithm>
#include <iterator>

namespace vendrix {

namespace {

// Writes 7 March 2024 as "20240307". With fixed width and the year first, these texts sort in date
// order, which the BETWEEN and >= tests on DateStamp rely on.
QString DayText(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// A price for one to eight persons of some kind (the nine-person prices are not
// a reason to sell the product).
QString AnyPriceSQL()
{
    // Three kinds times eight person counts give 24 conditions, from AdultPrice1 > 0 to
    // Children2Price8 > 0. The brackets around them matter because callers append the text after
    // an AND. AND binds tighter than OR, so without them a price of some other product would
    // satisfy the statement.
    QStringList prices;
    for (const char* kind : {"AdultPrice", "Children1Price", "Children2Price"})
        for (int persons = 1; persons <= 8; ++persons)
            prices << QStringLiteral("%1%2 > 0").arg(QLatin1String(kind)).arg(persons);
    return QLatin1Char('(') + prices.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

// Whether the statement with the parameters finds a row.
bool Exists(const QString& ASql, std::initializer_list<std::pair<QString, QVariant>> AParams)
{
    // Only the presence of a row counts, never its content. A bare SELECT COUNT(*) would therefore
    // always answer true, since it returns a row even when it counts 0.
    TBaseQuery query;
    query.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        query.CommandParams().Set(name, value);
    query.Open();
    return !query.Eof();
}

// A column of the product's row; AMissing when there is no such product.
QVariant ProductColumn(TDbState* AState, int AProductNumber, const QString& AColumn, const QVariant& AMissing)
{
    // A column name cannot be bound as a parameter, so AColumn goes into the text as it stands.
    // Pass fixed column names only, as the callers here do. The product number is bound.
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TProductFX.ProductColumn*/SELECT %1 FROM Products WHERE ProductNumber ="
                                    " :pProductNumber")
                         .arg(AColumn));
    query.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
    query.Open();
    return query.Eof() ? AMissing : query.FieldValue(0);
}

// Goes at the end of a statement that already has a WHERE and calls Products P. The caller must
// also bind pHotelNumber. A product may be linked to several hotels, and one link to the asked
// hotel is enough.
const QString kInHotel = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM ProductHotelXTAB PH INNER JOIN Customer HC ON HC.CustomerNumber = "
    "PH.HotelCustomerNumber"
    " WHERE PH.ProductNumber = P.ProductNumber AND HC.HotelNumber = :pHotelNumber)");

} // namespace

// The checks on the current product ask this before they read Properties(). With a closed or empty
// dataset they raise no objection.
bool TProductFX::HasRow() const
{
    const TDataSet& data = ActiveDataset();
    return data.Active() && !data.IsEmpty();
}

// Tests the date against the weekday flags of the current row. A product with no day flagged
// accepts every day, and so does one whose flags apply to online bookings only.
bool TProductFX::CheckArrivalDate(const QDate& ADate) const
{
    if (!HasRow())
        return true;
    const TProductsAccess& p = Properties();
    // The order must stay Monday to Sunday, because the index comes from QDate::dayOfWeek(), which
    // counts Monday as 1. A Wednesday gives 3 and reads days[2].
    const bool days[7] = {p.ArrivalMonday(), p.ArrivalTuesDay(),  p.ArrivalWednesDay(), p.ArrivalThursday(),
                          p.ArrivalFriday(), p.ArrivalSaturday(), p.ArrivalSunday()};
    if (p.OnlyOnlineValidArrivalDays() || std::none_of(std::begin(days), std::end(days), [](bool d) { return d; }))
        return true;
    // The validity test has to come first: dayOfWeek() is 0 for an invalid date, which would index
    // the array at -1.
    return ADate.isValid() && days[ADate.dayOfWeek() - 1];
}

// Measures the stay in nights against the current row's limits, both of them inclusive. With a
// minimum of 3 and a maximum of 7, two nights give sieShorter, three to seven pass and eight give
// sieLonger. Statuses above rsInhouse are not checked, nor are products that use the limits online
// only.
TStayIntervalError TProductFX::CheckStayInterval(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                                 int AStatus) const
{
    if (AStatus > rsInhouse || !HasRow())
        return sieNone;
    const TProductsAccess& p = Properties();
    if (p.UseMinMaxDaysOnlyOnline())
        return sieNone;
    // Whole days: a stay from 23:00 to 08:00 the next morning is one night.
    const qint64 nights = AStartDate.date().daysTo(AEndDate.date());
    if (nights < p.MiniMumDays())
        return sieShorter;
    // A maximum of 0 means no upper limit. Without the first test every stay of one night or more
    // would be too long for such a product.
    if (p.MaximumDays() > 0 && nights > p.MaximumDays())
        return sieLonger;
    return sieNone;
}

// Finding the product comes first because CheckArrivalDate reads the row the shared object stands
// on. It also makes an unknown product answer false, where CheckArrivalDate alone would answer
// true for lack of a row.
bool TProductFX::AllowArrival(int AProductNumber, const QDate& AArrival)
{
    TProductFX& shared = Shared();
    return shared.FindNumber(AProductNumber) && shared.CheckArrivalDate(AArrival);
}

// One priced day in the period is enough, and both ends count. For the 1st to the 5th, a single
// price on the 3rd answers true, so this does not tell that each night can be sold.
bool TProductFX::IsProductValid(int AProductNumber, const QDate& AStartDate, const QDate& AEndDate)
{
    return Exists(QStringLiteral("/*TProductFX.IsProductValid*/SELECT 1 FROM ProductPrice WHERE ProductNumber ="
                                 " :pProductNumber AND DateStamp BETWEEN :pStartDate AND :pEndDate AND ")
                      + AnyPriceSQL(),
                  {{QStringLiteral("pProductNumber"), AProductNumber},
                   {QStringLiteral("pStartDate"), DayText(AStartDate)},
                   {QStringLiteral("pEndDate"), DayText(AEndDate)}});
}

// Expired means no price row on the system date or later. The amounts are not looked at, so a row
// with only zero prices still keeps the product alive, while a product without price rows counts
// as expired. Negative numbers stand for no real product here and never expire.
bool TProductFX::IsExpired(int AProductNumber, const QDate& ASystemDate)
{
    if (AProductNumber < 0)
        return false;
    return !Exists(
        QStringLiteral("/*TProductFX.IsExpired*/SELECT 1 FROM ProductPrice WHERE ProductNumber ="
                       " :pProductNumber AND DateStamp >= :pSystemDate"),
        {{QStringLiteral("pProductNumber"), AProductNumber}, {QStringLiteral("pSystemDate"), DayText(ASystemDate)}});
}

// Unlike the overload without a packet, a negative product number counts as expired here. So does
// a packet that has no period on the product at all.
bool TProductFX::IsExpired(int AProductNumber, int APacketNumber, const QDate& ASystemDate)
{
    if (AProductNumber < 0)
        return true;
    // The packet's periods on the product: on it while a period ends on the day or later.
    const QString endDay = TXState::GetDefaultState()->Dialect().DayTextSQL(QStringLiteral("EndDate"));
    // endDay holds an SQL expression over the EndDate column, so it is joined into the text, while
    // the date to compare with is bound in the yyyyMMdd form.
    return !Exists(QStringLiteral("/*TProductFX.IsExpired*/SELECT 1 FROM ProductPricePacket WHERE"
                                  " FK_ProductNumber = :pProductNumber AND FK_PacketNumber = :pPacketNumber AND ")
                       + endDay + QStringLiteral(" >= :pSystemDate"),
                   {{QStringLiteral("pProductNumber"), AProductNumber},
                    {QStringLiteral("pPacketNumber"), APacketNumber},
                    {QStringLiteral("pSystemDate"), DayText(ASystemDate)}});
}

// Builds a condition for use inside a larger statement. The colour is one number with red in the
// lowest byte: red 255, green 128 and blue 0 give 128 * 256 + 255 = 33023. AColorParam is passed
// without its colon, which the pattern adds, and the caller binds the value.
QString TProductFX::DayColorMatchesSQL(const QString& AProductColumn, const QString& AColorParam)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM ProductColorXTAB PCX INNER JOIN Color PCC ON PCC.ColorID = PCX.ColorID"
                          " INNER JOIN ColorRGB PCR ON PCR.ColorRGBID = PCC.FK_ColorRGBID"
                          " WHERE PCX.ProductNumber = %1"
                          " AND (256 * 256 * PCR.Blue) + (256 * PCR.Green) + PCR.Red = :%2)")
        .arg(AProductColumn, AColorParam);
}

// Answers whether the product is linked to the colour the hotel's day has with this number of
// vacant rooms.
bool TProductFX::DayColorMatches(int AHotelNumber, int AProductNumber, int AVacantRooms, const QDate& ADate)
{
    // The hotel's day colours are kept under its hotel customer number.
    const int customer = THotelList::ByHotelNumber(AHotelNumber).CustomerNumber;
    bool automatic = false;
    const int color = TColorMX::GetDayColor(customer, ADate, AVacantRooms, automatic);
    // Ends the check before the query when the day has no colour. Black also packs to 0, so going
    // on would match products linked to black.
    if (color == 0)
        return false;
    // The GROUP BY is what makes COUNT(*) usable with Exists: without a matching product there is
    // no group and hence no row. Dropping it would make every product match.
    return Exists(QStringLiteral("/*TProductFX.DayColorMatches*/SELECT COUNT(*) FROM Products P WHERE"
                                 " P.ProductNumber = :pProductNumber AND ")
                      + DayColorMatchesSQL(QStringLiteral("P.ProductNumber"), QStringLiteral("pDayColor"))
                      + QStringLiteral(" GROUP BY P.ProductNumber"),
                  {{QStringLiteral("pProductNumber"), AProductNumber}, {QStringLiteral("pDayColor"), color}});
}

// An empty name or a negative hotel number means there is nothing to compare, so the answer is
// true. Hotel number 0 is looked up like any other.
bool TProductFX::BelongsToHotel(const QString& AProductName, int AHotelNumber)
{
    if (AProductName.isEmpty() || AHotelNumber < 0)
        return true;
    return Exists(QStringLiteral("/*TProductFX.BelongsToHotel*/SELECT 1 FROM Products P WHERE P.ProductName ="
                                 " :pProductName")
                      + kInHotel,
                  {{QStringLiteral("pProductName"), AProductName}, {QStringLiteral("pHotelNumber"), AHotelNumber}});
}

// Product numbers below 1 pass unchecked, 0 included. A positive number that is not in Products
// fails, because the statement starts from the product's row.
bool TProductFX::BelongsToHotel(int AProductNumber, int AHotelNumber)
{
    if (AProductNumber < 1 || AHotelNumber < 0)
        return true;
    return Exists(QStringLiteral("/*TProductFX.BelongsToHotel*/SELECT 1 FROM Products P WHERE P.ProductNumber ="
                                 " :pProductNumber")
                      + kInHotel,
                  {{QStringLiteral("pProductNumber"), AProductNumber}, {QStringLiteral("pHotelNumber"), AHotelNumber}});
}

// Looks at the price rows of all dates, so one old price with a room type is enough.
bool TProductFX::HasRoomtypesAssigned(int AProductNumber)
{
    return Exists(QStringLiteral("/*TProductFX.HasRoomtypesAssigned*/SELECT 1 FROM ProductPrice WHERE"
                                 " ProductNumber = :pProductNumber AND RoomtypeNumber > 0"),
                  {{QStringLiteral("pProductNumber"), AProductNumber}});
}

// Reads through the caller's state, unlike the two count checks that follow, which pass none. An
// unknown product is not a day product.
bool TProductFX::IsDayProduct(TDbState* AState, int AProductNumber)
{
    return ProductColumn(AState, AProductNumber, QStringLiteral("DayProduct"), false).toBool();
}

bool TProductFX::IsUsePaxCountEnabled(int AProductNumber)
{
    return ProductColumn(nullptr, AProductNumber, QStringLiteral("UseMaxPax"), false).toBool();
}

bool TProductFX::IsUseRoomCountEnabled(int AProductNumber)
{
    return ProductColumn(nullptr, AProductNumber, QStringLiteral("UseMaxRooms"), false).toBool();
}

// Inputs are matched to the procedure by name and must all be set before ExecProc. The four
// results are output parameters, which hold their values only after it has run.
TProductFX::TProductCapacity TProductFX::GetUsedPaxOnProduct(const QString& AHotelNumbers, int AProductNumber,
                                                             int ALineNumber, const QDateTime& AArrivalDate,
                                                             const QDateTime& ADepartureDate)
{
    TExtStoredProc proc(QStringLiteral("GetUsedPaxOnProduct"));
    proc.ParamByName(QStringLiteral("HotelNumbers")).Value = AHotelNumbers;
    proc.ParamByName(QStringLiteral("ProductNumber")).Value = AProductNumber;
    proc.ParamByName(QStringLiteral("ArrivalDate")).Value = AArrivalDate;
    proc.ParamByName(QStringLiteral("DepartureDate")).Value = ADepartureDate;
    proc.ParamByName(QStringLiteral("RoomLineNumber")).Value = ALineNumber;
    proc.ExecProc();
    TProductCapacity capacity;
    capacity.AvailablePax = proc.ParamByName(QStringLiteral("AvailablePax")).AsInteger();
    capacity.UsedRooms = proc.ParamByName(QStringLiteral("UsedRooms")).AsInteger();
    capacity.MaxPax = proc.ParamByName(QStringLiteral("MaxPax")).AsInteger();
    capacity.MaxRooms = proc.ParamByName(QStringLiteral("MaxRooms")).AsInteger();
    return capacity;
}

// Only the person figures are filled. UsedRooms and MaxRooms stay as TProductCapacity creates
// them, so callers should not take them for results. Two of the inputs carry a leading A in the
// procedure's own names, unlike in GetUsedPaxOnProduct.
TProductFX::TProductCapacity TProductFX::GetUsedPaxOnHallProduct(TDbState* AState, int AProductNumber,
                                                                 const QDateTime& AArrivalDatetime,
                                                                 const QDateTime& ADepartureDatetime)
{
    TExtStoredProc proc(QStringLiteral("GetUsedPaxOnHallProduct"), AState);
    proc.ParamByName(QStringLiteral("ProductNumber")).Value = AProductNumber;
    proc.ParamByName(QStringLiteral("AArrivalDatetime")).Value = AArrivalDatetime;
    proc.ParamByName(QStringLiteral("ADepartureDatetime")).Value = ADepartureDatetime;
    proc.ExecProc();
    TProductCapacity capacity;
    capacity.AvailablePax = proc.ParamByName(QStringLiteral("AvailablePax")).AsInteger();
    capacity.MaxPax = proc.ParamByName(QStringLiteral("MaxPax")).AsInteger();
    return capacity;
}

// With several allotments linked, the ordering makes the lowest number the answer each time. -1
// means that none is linked.
int TProductFX::AssociatedAllotment(int AProductNumber)
{
    TBaseQuery query;
    query.SetCommand(QStringLiteral(
        "/*TProductFX.AssociatedAllotment*/SELECT FK_AllotmentNumber FROM ProductAllotmentXtab WHERE FK_ProductNumber ="
        " :pProductNumber ORDER BY FK_AllotmentNumber"));
    query.CommandParams().Set(QStringLiteral("pProductNumber"), AProductNumber);
    query.Open();
    return query.Eof() ? -1 : query.FieldValue(0).toInt();
}

// Finds the default product of a rate level, the lowest number if several are marked. On false
// both output arguments keep what the caller had in them.
bool TProductFX::AnyRateLevelDefault(int AFKRateLevelId, int& ALOldProductNumber, QString& ALOldProductName)
{
    TBaseQuery query;
    query.SetCommand(QStringLiteral("/*TProductFX.AnyRateLevelDefault*/SELECT ProductNumber, ProductName FROM Products"
                                    " WHERE FKRateLevelId = :pRateLevel AND IsDefaultForRateLevel = 1"
                                    " ORDER BY ProductNumber"));
    query.CommandParams().Set(QStringLiteral("pRateLevel"), AFKRateLevelId);
    query.Open();
    if (query.Eof())
        return false;
    ALOldProductNumber = query.FieldValue(0).toInt();
    ALOldProductName = query.FieldValue(1).toString();
    return true;
}

// Tries electricity, cold water and warm water in that order and returns the first setting of 1 or
// more. With 0, 0 and 412 the answer is 412 and heat is not read.
int TProductFX::FirstValidVeradineProduct()
{
    for (const TSetting setting :
         {hsVeradineSystemElectricityWare, hsVeradineSystemColdWaterWare, hsVeradineSystemWarmWaterWare}) {
        const int ware = THotelSetupTX::SettingInt(setting, 0);
        if (ware >= 1)
            return ware;
    }
    // Heat is returned without the test for 1 or more, so callers must expect 0 when no ware is
    // set.
    return THotelSetupTX::SettingInt(hsVeradineSystemHeatWare, 0);
}

} // namespace vendrix
