// The rates of the sample hotel and its table booking: the day colours through the
// colour manager, the colour of each day of the coming weeks in the day rows the
// availability and the day colour questions read, the room products through the
// products' query classes with their hotel and colour links, the first week's
// rates written a room type a day and copied over the weeks after it by the
// products' maintenance; and a table booked tonight through the table booking
// form's own logic, as its "OK" saves it. Each step is a unit of work of its own.

#include "support/SampleHotel.h"

#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "numbers/IdentityFX.h"
#include "products/ProductFX.h"
#include "products/ProductLinksFX.h"
#include "products/colours/ColorFX.h"
#include "products/colours/ColorMX.h"
#include "restaurant/TableBookXX.h"
#include "schema/fx/BaseProductPriceFX.h"
#include "schema/fx/BaseProductsFX.h"
#include "schema/fx/BaseRoomBookingStatusYieldFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupTX.h"
#include "support/SampleHotelRows.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSampleHotel");

[[noreturn]] void Fail(const QString& AWhat)
{
    throw EOrvantaException(kClass, QStringLiteral("WriteRates"), AWhat);
}

constexpr int ColourValue(int ARed, int AGreen, int ABlue)
{
    return ARed + 256 * AGreen + 65536 * ABlue;
}

struct TSampleColour {
    const char* Name;
    const char* Text;
    int Red, Green, Blue;
};

// The hotel's day colours: a quiet weekday, a busy weekend and the conference
// days, each with its own colour value and the hotel's online colour.
const TSampleColour kColours[] = {
    {"Low", "L", 96, 176, 96},
    {"High", "H", 208, 64, 64},
    {"Event", "E", 232, 184, 48},
};

void WriteColours(const TSampleHotel::TWritten& ABar, TSampleHotel::TRatesWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.DayColours"));
    TColorMX colours(work.State());
    colours.SetHotelCustomerNumber(ABar.HotelCustomerNumber);
    if (!colours.RefreshData()) {
        // A first start has no colours: the value and online rows are opened
        // empty for the new ones.
        for (TBasicClient* rows : {&colours.ColorValues().Client(), &colours.OnlineColors().Client()})
            if (!rows->Active())
                rows->Open();
    }
    for (const TSampleColour& colour : kColours) {
        colours.Append(ABar.HotelCustomerNumber);
        TBasicClient& rows = colours.Colors().Client();
        rows.SetFieldByName(QStringLiteral("ColorName"), QLatin1String(colour.Name));
        rows.SetFieldByName(QStringLiteral("YieldFilterText"), QLatin1String(colour.Text));
        rows.Post();
        const int value = ColourValue(colour.Red, colour.Green, colour.Blue);
        if (!colours.CheckforDuplicateColor(value))
            Fail(QStringLiteral("The colour %1 is there already").arg(QLatin1String(colour.Name)));
        colours.SetViewColor(value);
        colours.UpdateColor(1, colour.Red, colour.Green, colour.Blue);
        colours.InsertOnlineColor(ABar.HotelCustomerNumber);
    }
    if (!colours.ApplyData())
        Fail(QStringLiteral("The day colours were not written"));
    work.Commit();
    for (const TSampleColour& colour : kColours) {
        const int value = ColourValue(colour.Red, colour.Green, colour.Blue);
        const int id = TColorMX::GetColorIDByColor(value, 1);
        if (id <= 0)
            Fail(QStringLiteral("The colour %1 got no number").arg(QLatin1String(colour.Name)));
        AWritten.Colours.insert(QLatin1String(colour.Name), id);
        AWritten.ColourValues.insert(QLatin1String(colour.Name), value);
    }
}

// The colour of a day: Friday and Saturday are busy, tomorrow's conference day
// is an event, the other days are quiet.
QString ColourOfDay(const QDate& ADay, const QDate& AToday)
{
    if (ADay == AToday.addDays(1))
        return QStringLiteral("Event");
    return ADay.dayOfWeek() == Qt::Friday || ADay.dayOfWeek() == Qt::Saturday ? QStringLiteral("High")
                                                                              : QStringLiteral("Low");
}

// The day rows of the hotel from today over the rate weeks, each with its colour.
void WriteDayColours(const TSampleHotel::TWritten& ABar, TSampleHotel::TRatesWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.ColourDays"));
    TDbState* state = work.State();
    for (QDate day = AWritten.FirstDay; day <= AWritten.LastDay; day = day.addDays(1)) {
        TBaseRoomBookingStatusYieldFX lookup(state);
        lookup.Properties().SetDateStamp(QDateTime(day, QTime(0, 0)));
        lookup.Properties().SetHotelNumber(ABar.HotelNumber);
        lookup.Open();
        const bool exists = !lookup.Eof();
        lookup.Close();
        TBaseRoomBookingStatusYieldFX row(state);
        const auto key = [&] {
            row.Properties().SetDateStamp(QDateTime(day, QTime(0, 0)));
            row.Properties().SetHotelNumber(ABar.HotelNumber);
        };
        if (exists) {
            key();
            row.Edit();
        } else {
            row.Insert();
            key();
        }
        row.Properties().SetDayColor(AWritten.ColourValues.value(ColourOfDay(day, AWritten.Today)));
        row.ExecSQL();
        ++AWritten.ColouredDays;
    }
    work.Commit();
}

struct TSampleRate {
    const char* RoomType;
    // One adult and two on a weekday, the same on Friday and Saturday.
    int Single, Double, WeekendSingle, WeekendDouble;
};

// The nightly rates of the room only; breakfast adds its price per person.
const TSampleRate kRates[] = {
    {"SGL", 990, 990, 1190, 1190},
    {"DBL", 1190, 1390, 1390, 1590},
    {"FAM", 1590, 1790, 1790, 1990},
    {"BED", 490, 490, 590, 590},
};

struct TSampleProduct {
    const char* Name;
    // What breakfast adds per adult and night.
    int Breakfast;
    // The day colours it is sold on.
    QStringList Colours;
};

TCurrency Money(int AAmount)
{
    return TCurrency::FromInt(AAmount);
}

int WriteProduct(TDbState* AState, const TSampleHotel::TWritten& ABar, const TSampleHotel::THotelWritten& AHotel,
                 const TSampleHotel::TRatesWritten& AWritten, const TSampleProduct& AProduct, int ANumber)
{
    const QString first = AWritten.FirstDay.toString(QStringLiteral("yyyyMMdd"));
    const QString last = AWritten.LastDay.toString(QStringLiteral("yyyyMMdd"));
    TBaseProductsFX product(AState);
    product.Insert();
    product.Properties().SetProductNumber(ANumber);
    product.Properties().SetProductName(QLatin1String(AProduct.Name));
    product.Properties().SetDescription(QLatin1String(AProduct.Name));
    product.Properties().SetDayProduct(false);
    product.Properties().SetFixedPrice(false);
    product.Properties().SetPriceOverWrite(false);
    product.Properties().SetPricePerType(false);
    product.Properties().SetMarkAsDeleted(false);
    product.Properties().SetMatchDayColor(1);
    product.Properties().SetDefaultPax(1);
    product.Properties().SetDefaultNumberOfDays(1);
    product.Properties().SetProductDate(first);
    product.Properties().SetProductEndDate(last);
    product.ExecSQL();
    TProductHotelXtabFX::InsertHotels(AState, ANumber, QString::number(ABar.HotelCustomerNumber));
    TProductColorXTABFX colours(AState);
    QList<int> ids;
    for (const QString& colour : AProduct.Colours)
        ids << AWritten.Colours.value(colour);
    colours.SetColorIDsFromList(ANumber, ids);
    colours.Client().ExtApplyUpdates();

    // The week from the Monday of today's week, a row a room type a day; the
    // maintenance copies it over the weeks after.
    for (int weekday = 0; weekday < 7; ++weekday) {
        const QDate day = AWritten.FirstMonday.addDays(weekday);
        const bool weekend = day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Saturday;
        for (const TSampleRate& rate : kRates) {
            const int roomType = AHotel.RoomTypeIds.value(QLatin1String(rate.RoomType));
            if (roomType <= 0)
                Fail(QStringLiteral("The room type %1 is missing").arg(QLatin1String(rate.RoomType)));
            TBaseProductPriceFX price(AState);
            price.Insert();
            price.Properties().SetProductNumber(ANumber);
            price.Properties().SetRoomtypeNumber(roomType);
            price.Properties().SetDateStamp(day.toString(QStringLiteral("yyyyMMdd")));
            price.Properties().SetAdultPrice1(Money((weekend ? rate.WeekendSingle : rate.Single) + AProduct.Breakfast));
            price.Properties().SetAdultPrice2(
                Money((weekend ? rate.WeekendDouble : rate.Double) + 2 * AProduct.Breakfast));
            price.ExecSQL();
        }
    }
    TProductFX::CopyWeekToPeriod(AState, ANumber, AWritten.FirstMonday, AWritten.FirstMonday.addDays(7),
                                 AWritten.LastDay);
    return ANumber;
}

void WriteProducts(const TSampleHotel::TWritten& ABar, const TSampleHotel::THotelWritten& AHotel,
                   TSampleHotel::TRatesWritten& AWritten)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.Products"));
    TDbState* state = work.State();
    const TSampleProduct products[] = {
        {"Room only", 0, {QStringLiteral("Low"), QStringLiteral("High"), QStringLiteral("Event")}},
        {"Bed and breakfast", TSampleHotel::BreakfastPrice, {QStringLiteral("Low"), QStringLiteral("High")}},
    };
    int number = sample::NextNumber<TBaseProductsFX>(state, QStringLiteral("ProductNumber"), 1);
    for (const TSampleProduct& product : products)
        AWritten.Products << WriteProduct(state, ABar, AHotel, AWritten, product, number++);
    work.Commit();
    TProductFX::RefreshShared();
}

} // namespace

TSampleHotel::TRatesWritten TSampleHotel::WriteRates(const TWritten& ABar, const THotelWritten& AHotel)
{
    TRatesWritten written;
    written.Today = THotelSetupTX::SystemDateGet();
    written.FirstMonday = written.Today.addDays(1 - written.Today.dayOfWeek());
    written.FirstDay = written.FirstMonday;
    written.LastDay = written.FirstMonday.addDays(7 * RateWeeks - 1);
    WriteColours(ABar, written);
    WriteDayColours(ABar, written);
    WriteProducts(ABar, AHotel, written);
    return written;
}

TSampleHotel::TTableBookingWritten TSampleHotel::WriteTableBooking(const TWritten& ABar, const THotelWritten& AHotel)
{
    // The booking is saved as the booking form's "OK" saves it, in the
    // supervisor's name.
    TLoginSMX* login = GetLoginSMX();
    const bool signedInBefore = login->SignedIn();
    if (!signedInBefore)
        login->SystemLoginAutoService();
    TTableBookingWritten written;
    try {
        const QDate today = THotelSetupTX::SystemDateGet();
        TTableBookXX booking;
        booking.Referencenumber = TIdentityFX::GetNext(idtReservation, 1, ABar.HotelNumber, -1, QDateTime(), nullptr);
        booking.HotelNumber = ABar.HotelNumber;
        booking.HotelCustomerNumber = ABar.HotelCustomerNumber;
        booking.FormState = rInsert;
        booking.SetReservationStatus(rsConfirmed);
        booking.TableTypeNumber = AHotel.TableType;
        booking.TableNumber = AHotel.Tables.value(BookedTable - 1);
        booking.ScrTableNumber = BookedTable;
        booking.StartDate = today;
        booking.SeatingStart = QStringLiteral("19:00");
        booking.SeatingEnd = QStringLiteral("21:00");
        booking.Create();
        booking.Open();
        if (booking.ReadOnly())
            Fail(booking.LockMessage());
        booking.FirstName = QStringLiteral("Sofie");
        booking.LastName = QStringLiteral("Dahl");
        booking.Phone = QStringLiteral("+47 912 34 567");
        booking.Rows.SetCell(TTableRows::colAdults, 1, QString::number(TableGuests));
        const bool saved = booking.Save();
        booking.Close();
        if (!saved)
            Fail(QStringLiteral("The table booking was not saved"));
        written.Reference = booking.Referencenumber;
        written.Table = booking.TableNumber;
    } catch (...) {
        if (!signedInBefore)
            login->Logout(false, false);
        throw;
    }
    if (!signedInBefore)
        login->Logout(false, false);
    return written;
}

} // namespace vendrix
