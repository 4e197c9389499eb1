// The prices of the manager's rows: a person row or a head's room line priced
// again after a change, the pre-charge of a stay up to a date, and the period
// split of the plus products.

#include "reservations/manager/ReservationMX.h"

#include "core/Decimal.h"
#include "core/StringFormat.h"
#include "customers/geography/CountryFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "data/DataLog.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "reservations/LockedReservationFX.h"
#include "reservations/RatePricing.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The order of the tests matters: the pointer comes first, then HasClient, and Client() is reached
// only when both hold. Callers can therefore pass a query that was not created or not opened.
bool IsOpen(TExtQuery* AQuery)
{
    return AQuery && AQuery->HasClient() && AQuery->Client().Active();
}

// The first period uses the column without a number: period 1 gives "ProductNumber", period 3
// gives "ProductNumber3". The FirstPrice and TotalPrice columns differ, as they carry the number
// for period 1 too.
QString ProductColumn(int APeriod)
{
    return APeriod == 1 ? QStringLiteral("ProductNumber") : QStringLiteral("ProductNumber%1").arg(APeriod);
}

QString OverwrittenColumn(int APeriod)
{
    return APeriod == 1 ? QStringLiteral("PriceOverwritten") : QStringLiteral("PriceOverwritten%1").arg(APeriod);
}

// LinkedArrival and LinkedDeparture come as "yyyy-MM-dd HH:mm:ss".
QDateTime LinkedMoment(const QVariant& AValue)
{
    // The value may arrive as a real date-time or as text. The text is cut to 19 characters, the
    // length of the format, so that trailing fractions of a second do not make the parse fail.
    // Unreadable text gives an invalid date-time.
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    return QDateTime::fromString(AValue.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// TCurrency is not a type QVariant knows by itself, so it is wrapped with fromValue. Passing {}
// stores a zero amount.
void Store(TExtQuery& ARow, const QString& AColumn, const TCurrency& AValue)
{
    ARow.Client().SetFieldByName(AColumn, QVariant::fromValue(AValue));
}

// The persons a person row is priced for: its paying persons when it shares its
// room line with others, else its own.
struct TPersonPax {
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    bool Sharing = false;
    int Sum() const { return Adults + Children1 + Children2; }
};

TPersonPax PersonPax(TReservationFX& APersons)
{
    TPersonPax pax;
    // A selection without the LinkedCount column counts as not sharing. The column is tested first
    // so that it is not read where it does not exist.
    pax.Sharing = APersons.Client().FieldExists(QStringLiteral("LinkedCount"))
                  && APersons.GetAsInteger(QStringLiteral("LinkedCount")) > 1;
    // The prefix switches all three columns together: a sharing person is read from PaysAdults,
    // PaysChildren1 and PaysChildren2, another from Adults, Children1 and Children2.
    const QString prefix = pax.Sharing ? QStringLiteral("Pays") : QString();
    pax.Adults = APersons.GetAsInteger(prefix + QStringLiteral("Adults"));
    pax.Children1 = APersons.GetAsInteger(prefix + QStringLiteral("Children1"));
    pax.Children2 = APersons.GetAsInteger(prefix + QStringLiteral("Children2"));
    return pax;
}

// Marked noreturn because callers go straight on to use the link they failed to find; control does
// not come back to them from here.
[[noreturn]] void RaiseMissingPersonLink(const TReservationFX& APersons, int AGuestNumber)
{
    throw Exception(QStringLiteral("TReservationMX.RecalculatePriceRES: Reservation %1 was not found in"
                                   " AReservationRoomLineXTab!")
                        .arg(TString::FormatCompleteNumber(APersons.GetAsInteger(QStringLiteral("ReferenceNumber")),
                                                           AGuestNumber, false)));
}

} // namespace

bool TReservationMX::CalculatePrice(int ARoomTypeNumber, int ANumberOfRooms, bool APriceOverwritten,
                                    const TCurrency& AGivenPrice, const QDateTime& AStart, const QDateTime& AEnd,
                                    int AAdults, int AChildren1, int AChildren2, int AProductNumber, TCurrency& ATotal,
                                    TCurrency& AFirstDayPrice)
{
    IRatePricing& pricing = *TRatePricing::Get();
    // Arrival and departure on the same date, or a departure before the arrival, are priced as one
    // day.
    qint64 days = AStart.date().daysTo(AEnd.date());
    if (days <= 0)
        days = 1;
    // An overwritten price is not sent through CalculatePrices. It is either extended by the
    // product's add-on or multiplied out here, and in both cases the first day's price is the
    // given price itself.
    if (APriceOverwritten) {
        TCurrency addon;
        if (AProductNumber > 0 && THotelSetupTX::SettingBool(hsAddOnIfPriceOverwritten, 0)
            && pricing.GetAddonPrice(State(), AProductNumber, AGivenPrice, AStart.date(), int(days), ARoomTypeNumber,
                                     AAdults, AChildren1, AChildren2, addon)) {
            AFirstDayPrice = AGivenPrice;
            // The add-on call already receives the days and the persons, so only the number of
            // rooms is multiplied in here.
            ATotal = addon * ANumberOfRooms;
            return true;
        }
        if (AProductNumber > 0 && !pricing.ProductExists(AProductNumber))
            throw Exception(QStringLiteral("ReservationMX.CalculatePrice: ProductNumber %1 not found in"
                                           " TProductFX.Shared!")
                                .arg(AProductNumber));
        // Without a product the hotel's setting decides whether the price is per person, just as
        // for a product that follows the hotel setup.
        const TNameListSetting setting = AProductNumber > 0 ? pricing.GetNamelistSetting(AProductNumber)
                                                            : nlsFollowHotelSetup;
        const bool perPerson = setting == nlsNameListPerPerson
                               || (setting == nlsFollowHotelSetup
                                   && THotelSetupTX::SettingBool(hsNameListReservationPerPerson, 0));
        AFirstDayPrice = AGivenPrice;
        // A price of 100 for 3 days and 2 rooms gives 600. If it counts per person and one person
        // does not pay for all, 2 adults and 1 child raise it to 1800. With no persons at all,
        // that second step gives 0.
        ATotal = AGivenPrice * days * ANumberOfRooms;
        if (!THotelSetupTX::SettingBool(hsOnePersonPaysForAll, 0) && perPerson)
            ATotal = ATotal * (AAdults + AChildren1 + AChildren2);
        return true;
    }
    TProductCalcPriceRecord request;
    request.Clear();
    request.ArrivalDate = AStart.date();
    request.NumberOfDays = quint16(days);
    request.RoomTypeNumber = ARoomTypeNumber;
    request.NumberOfRooms = ANumberOfRooms;
    request.AdultPax = AAdults;
    request.Child1Pax = AChildren1;
    request.Child2PAX = AChildren2;
    request.ExternalProductNumber = AProductNumber;
    request.HotelNumber = TRoomTypeFX::GetRoomTypeNumberHotelNumber(ARoomTypeNumber);
    bool forceOverwrite = false;
    // The calculator's answer is passed through. When it is false the amounts are not to be used,
    // and the callers leave without storing them.
    return pricing.CalculatePrices(State(), request, ATotal, AFirstDayPrice, forceOverwrite);
}

TCurrency TReservationMX::NetDiscountRate()
{
    // A zero rate means no discount. It is returned when the setting is off, when no person row is
    // loaded and when the address has no rates. The rate depends on the current row of FPersons,
    // so callers must have placed that cursor first.
    if (!THotelSetupTX::SettingBool(hsDiscountAsNettoPrice, 0) || !IsOpen(FPersons.get())
        || FPersons->Client().IsEmpty())
        return {};
    // The reservation's address rows carry no guest number: the person's address
    // of its discount type is read through the links, in the manager's unit.
    TCurrency rate;
    TCurrency roomRate;
    if (!TReservationAddressFX::GetGuestDiscountRates(
            State(), FPersons->GetAsInteger(QStringLiteral("ReferenceNumber")),
            FPersons->GetAsInteger(QStringLiteral("GuestNumber")),
            TAddressType(FPersons->GetAsInteger(QStringLiteral("DiscountCustomerType"))), rate, roomRate))
        return {};
    // The room rate is used only when the general rate is zero; the two are not added together.
    return rate == TCurrency() ? roomRate : rate;
}

void TReservationMX::ApplyNetDiscount(TCurrency& APrice, TCurrency& ATotal)
{
    const TCurrency rate = NetDiscountRate();
    // Zero and negative rates leave both amounts as they are.
    if (rate <= TCurrency())
        return;
    // The units of the currency value are read as a number with four decimals. A rate of 10 leaves
    // 90.0000, which is 900000 units and so a share of 90 percent; a price of 200 becomes 180.
    const TDecimal share = TDecimal::FromParts((TCurrency::FromInt(100) - rate).Units(), 4);
    APrice = APrice.Percent(share);
    ATotal = ATotal.Percent(share);
}

bool TReservationMX::PriceStay(TExtQuery& ARow, const TStayPeriods& AStay, int ARoomTypeNumber, int ANumberOfRooms,
                               int AAdults, int AChildren1, int AChildren2, bool AStore, TCurrency& APrice,
                               TCurrency& ATotal)
{
    // Without a second period the stay is priced in one piece from Price and the unnumbered
    // columns. AStore has no effect on this path, and the caller stores the result itself.
    if (AStay.Day2 == 0)
        return CalculatePrice(ARoomTypeNumber, ANumberOfRooms, ARow.GetAsBoolean(OverwrittenColumn(1)),
                              ARow.GetAsCurrency(QStringLiteral("Price")), AStay.Arrival, AStay.Departure, AAdults,
                              AChildren1, AChildren2, ARow.GetAsInteger(ProductColumn(1)), ATotal, APrice);
    // Both arrays start at zero, so a period that is skipped adds nothing to the total. When
    // storing, its price columns are written as zero, which clears amounts left from an earlier
    // split.
    std::array<TCurrency, 4> first{};
    std::array<TCurrency, 4> total{};
    for (int period = 1; period <= 4; ++period) {
        if (period > 1 && AStay.StartDay(period) < 1)
            continue;
        // One period that cannot be priced fails the whole stay. Storing comes after this loop, so
        // the row does not end up with some periods new and others old.
        if (!CalculatePrice(ARoomTypeNumber, ANumberOfRooms, ARow.GetAsBoolean(OverwrittenColumn(period)),
                            ARow.GetAsCurrency(QStringLiteral("FirstPrice%1").arg(period)), AStay.PeriodStart(period),
                            AStay.PeriodEnd(period), AAdults, AChildren1, AChildren2,
                            ARow.GetAsInteger(ProductColumn(period)), total[size_t(period - 1)],
                            first[size_t(period - 1)]))
            return false;
    }
    // The price of the stay is the first day's price of period 1, while the total adds up the
    // periods. Totals of 200, 150, 0 and 0 give 350.
    APrice = first[0];
    ATotal = total[0] + total[1] + total[2] + total[3];
    if (AStore)
        for (int period = 1; period <= 4; ++period) {
            Store(ARow, QStringLiteral("FirstPrice%1").arg(period), first[size_t(period - 1)]);
            Store(ARow, QStringLiteral("TotalPrice%1").arg(period), total[size_t(period - 1)]);
        }
    return true;
}

// A positive line number wins over the guest number. The search by guest reads the reference
// number from the current row of FPersons, which therefore has to be open and placed; the search
// by line does without it. A hit moves the cursor of FLinks, and callers then read the linked
// guest or line from there.
bool TReservationMX::LocateLink(int AGuestNumber, int ALineNumber)
{
    if (ALineNumber > 0)
        return FLinks->Client().Locate(QStringLiteral("LINENUMBER"), {ALineNumber});
    return FLinks->Client().Locate(QStringLiteral("ReferenceNumber;GuestNumber"),
                                   {FPersons->GetAsInteger(QStringLiteral("ReferenceNumber")), AGuestNumber});
}

void TReservationMX::StoreLatestCurrencyRate()
{
    TBasicClient& persons = FPersons->Client();
    if (!persons.FieldExists(QStringLiteral("LastCurrencyRate")) || persons.IsEmpty())
        return;
    // The row is put into edit mode only when it is not there yet, so an edit or insert the caller
    // has begun goes on.
    if (persons.State() != dsEdit && persons.State() != dsInsert)
        persons.Edit();
    Store(*FPersons, QStringLiteral("LastCurrencyRate"),
          TCountryFX::GetCurrencyLatest(FPersons->GetAsInteger(QStringLiteral("Currency"))));
}

// Prices the current person row with the room type of the current line row, so both cursors must
// already belong together. The new amounts are set in the client row and not sent to the database
// here.
void TReservationMX::RecalculatePriceRES()
{
    if (!IsOpen(FPersons.get()) || FPersons->Client().IsEmpty() || !IsOpen(FLines.get()) || FLines->Client().IsEmpty()
        || !IsOpen(FLinks.get()))
        return;
    const int guest = FPersons->GetAsInteger(QStringLiteral("GuestNumber"));
    const int roomType = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
    if (guest <= 0 || roomType <= 0)
        return;
    if (!LocateLink(guest, 0))
        RaiseMissingPersonLink(*FPersons, guest);
    TBasicClient& row = FPersons->Client();
    TStayPeriods stay = FPersons->Periods();
    const TPersonPax pax = PersonPax(*FPersons);
    if (pax.Sharing) {
        // A sharing person who pays for nobody is priced at zero without asking the calculator,
        // which clears an earlier amount.
        if (pax.Sum() < 1) {
            Store(*FPersons, QStringLiteral("Price"), {});
            Store(*FPersons, QStringLiteral("TotalPrice"), {});
            return;
        }
        // An undivided shared stay is priced over the linked arrival and departure. A divided one
        // keeps its own dates, since its periods are counted by day within the stay.
        if (stay.Day2 == 0) {
            stay.Arrival = LinkedMoment(row.FieldByName(QStringLiteral("LinkedArrival")));
            stay.Departure = LinkedMoment(row.FieldByName(QStringLiteral("LinkedDeparture")));
        }
    }
    TCurrency price;
    TCurrency total;
    if (!PriceStay(*FPersons, stay, roomType, 1, pax.Adults, pax.Children1, pax.Children2, true, price, total))
        return;
    if (stay.Day2 != 0)
        StoreLatestCurrencyRate();
    // The discount comes after PriceStay has stored the period columns. FirstPrice and TotalPrice
    // of the periods therefore stay without discount, while the row's Price and TotalPrice include
    // it.
    ApplyNetDiscount(price, total);
    Store(*FPersons, QStringLiteral("Price"), price);
    Store(*FPersons, QStringLiteral("TotalPrice"), total);
}

// The counterpart of RecalculatePriceRES for room lines: the number of rooms and the persons come
// from the line itself, and the link is looked up by line number. A line without a link is treated
// as broken data and raises.
void TReservationMX::RecalculatePriceRL()
{
    if (!IsOpen(FLines.get()) || FLines->Client().IsEmpty() || !IsOpen(FLinks.get())
        || FLines->GetAsInteger(QStringLiteral("BookedTypeNumber")) <= 0)
        return;
    const int line = FLines->GetAsInteger(QStringLiteral("LINENUMBER"));
    if (!LocateLink(0, line))
        throw Exception(
            QStringLiteral("TReservationMX.RecalculatePriceRL: LineNumber %1 not found in XTab!").arg(line));
    // A line of a name-list person keeps its stored price.
    if (FLinks->GetAsInteger(QStringLiteral("GuestNumber")) != 0)
        return;
    TCurrency price;
    TCurrency total;
    if (!PriceStay(*FLines, FLines->Periods(), FLines->GetAsInteger(QStringLiteral("BookedTypeNumber")),
                   FLines->GetAsInteger(QStringLiteral("NumberOfRooms")),
                   FLines->GetAsInteger(QStringLiteral("Adults")), FLines->GetAsInteger(QStringLiteral("Children1")),
                   FLines->GetAsInteger(QStringLiteral("Children2")), true, price, total))
        return;
    ApplyNetDiscount(price, total);
    Store(*FLines, QStringLiteral("Price"), price);
    Store(*FLines, QStringLiteral("TotalPrice"), total);
    // The persons are optional here. The currency rate is refreshed only when their query is open,
    // and then on its current row.
    if (IsOpen(FPersons.get()))
        StoreLatestCurrencyRate();
}

bool TReservationMX::PriceCalculatePreCharge(int ARecordNumber, int AGuestNumber, const QDateTime& APayToDate,
                                             int APayTypeNumber, TCurrency& AArrivalPrice, TCurrency& ATotalPrice)
{
    // Both amounts are cleared first, so the early refusals below do not leave the caller with
    // amounts from a previous call.
    AArrivalPrice = {};
    ATotalPrice = {};
    if (AGuestNumber < 0 || !IsOpen(FLines.get()) || !IsOpen(FLinks.get()))
        return false;
    if (AGuestNumber == 0) {
        if (!FLines->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".PriceCalculatePreCharge1")))
            return false;
        const int booked = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
        // -1 asks for the booked room type. With a booked type of 3 and -1 the line is priced as
        // 3, with no booked type and a pay type of 5 it is priced as 5, and with neither the
        // method gives up.
        const int roomType = APayTypeNumber == -1 ? booked : APayTypeNumber;
        if (booked <= 0 && APayTypeNumber <= 0)
            return false;
        const int line = FLines->GetAsInteger(QStringLiteral("LINENUMBER"));
        if (!LocateLink(0, line))
            throw Exception(
                QStringLiteral("TReservationMX.RecalculatePriceRL: LineNumber %1 not found in XTab!").arg(line));
        // A line linked to a named guest is not charged through the head; the caller has to ask
        // for that guest's number instead.
        if (FLinks->GetAsInteger(QStringLiteral("GuestNumber")) != 0)
            return false;
        TStayPeriods stay = FLines->Periods();
        // Only this copy of the stay ends at the pay date. Together with AStore being false below,
        // the loaded row keeps its departure and its stored prices.
        stay.Departure = APayToDate;
        if (!PriceStay(*FLines, stay, roomType, FLines->GetAsInteger(QStringLiteral("NumberOfRooms")),
                       FLines->GetAsInteger(QStringLiteral("Adults")),
                       FLines->GetAsInteger(QStringLiteral("Children1")),
                       FLines->GetAsInteger(QStringLiteral("Children2")), false, AArrivalPrice, ATotalPrice))
            return false;
        ApplyNetDiscount(AArrivalPrice, ATotalPrice);
        return true;
    }
    // Both cursors are moved here, FPersons by guest number and FLines by record number, and they
    // stay there after the call.
    if (!IsOpen(FPersons.get()) || !FPersons->Client().Locate(QStringLiteral("GuestNumber"), {AGuestNumber})
        || !FLines->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".PriceCalculatePreCharge2")))
        return false;
    const int roomType = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
    if (roomType <= 0)
        return false;
    if (!LocateLink(AGuestNumber, 0))
        RaiseMissingPersonLink(*FPersons, AGuestNumber);
    TStayPeriods stay = FPersons->Periods();
    const TPersonPax pax = PersonPax(*FPersons);
    if (pax.Sharing) {
        // A sharing person who pays for nobody is a valid case with nothing to charge, so the
        // result is true with both amounts at zero.
        if (pax.Sum() < 1)
            return true;
        stay.Arrival = LinkedMoment(FPersons->Client().FieldByName(QStringLiteral("LinkedArrival")));
    }
    stay.Departure = APayToDate;
    if (!PriceStay(*FPersons, stay, roomType, 1, pax.Adults, pax.Children1, pax.Children2, false, AArrivalPrice,
                   ATotalPrice))
        return false;
    ApplyNetDiscount(AArrivalPrice, ATotalPrice);
    return true;
}

bool TReservationMX::GenerateAutoPlusProductForReservation(int AReferenceNumber)
{
    bool result = false;
    TReservationLocks locks;
    // The work runs in a unit of its own, which is committed or rolled back at the end of this
    // method by its result.
    TXStateGuard work(QStringLiteral("AutoPlusProductConnection"), false, false);
    try {
        if (LoadData(work.State(), AReferenceNumber, -1, locks)) {
            bool nameList = false;
            // One person with a positive guest number is enough to make this a name-list
            // reservation, and then the persons are split instead of the lines. The scan leaves
            // the cursor at the end, so the loop further down starts again with First.
            for (FPersons->Client().First(); !FPersons->Client().Eof(); FPersons->Client().Next())
                nameList = nameList || FPersons->GetAsInteger(QStringLiteral("GuestNumber")) > 0;
            // Writes the calculator's periods into the current row of ARow.
            const auto split = [&](TExtQuery& ARow, const TPlusProductParams& AParams) {
                TPlusProductRec rec;
                // Index 1 is the second period. If it has no start day the calculator found
                // nothing to split, and the row is left as it was.
                if (!TRatePricing::Get()->RateCalculator(State(), AParams, rec) || rec.PlusProductData[1].Day <= 0)
                    return;
                TBasicClient& row = ARow.Client();
                row.Edit();
                for (int period = 1; period <= 4; ++period) {
                    const TPlusProductData& data = rec.PlusProductData[size_t(period - 1)];
                    row.SetFieldByName(ProductColumn(period), data.ProductNumber);
                    // The first period is marked as overwritten whatever the calculator says, so a
                    // later CalculatePrice takes the stored FirstPrice1 as given. The other
                    // periods keep the calculator's own mark.
                    row.SetFieldByName(OverwrittenColumn(period), period == 1 ? true : data.PriceOverwritten);
                    // The first period has no day column, because it begins with the arrival.
                    if (period > 1)
                        row.SetFieldByName(QStringLiteral("Day%1").arg(period), data.Day);
                    Store(ARow, QStringLiteral("FirstPrice%1").arg(period), data.FirstPrice);
                    Store(ARow, QStringLiteral("TotalPrice%1").arg(period), data.TotalPrice);
                }
                Store(ARow, QStringLiteral("Price"), rec.PlusProductData[0].FirstPrice);
                row.SetFieldByName(QStringLiteral("AutoPlusProduct"), true);
                row.Post();
            };
            TPlusProductParams params;
            if (nameList) {
                TBasicClient& persons = FPersons->Client();
                for (persons.First(); !persons.Eof(); persons.Next()) {
                    const int guest = FPersons->GetAsInteger(QStringLiteral("GuestNumber"));
                    // The person leads to the link and the link to the room line, whose room type
                    // is needed below. A person for whom either is missing is passed over without
                    // an error.
                    if (guest <= 0 || !LocateLink(guest, 0)
                        || !FLines->Client().Locate(QStringLiteral("LINENUMBER"),
                                                    {FLinks->GetAsInteger(QStringLiteral("LINENUMBER"))}))
                        continue;
                    // The same params object serves each row, so it is cleared first to keep
                    // values of the row before from carrying over.
                    params.Clear();
                    params.ProductNumber = FPersons->GetAsInteger(QStringLiteral("ProductNumber"));
                    params.RoomTypeNumber = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
                    params.ArrivalDate = FPersons->Arrival();
                    params.DepartureDate = FPersons->Departure();
                    params.AdultPAX = FPersons->GetAsInteger(QStringLiteral("PaysAdults"));
                    params.Child1Pax = FPersons->GetAsInteger(QStringLiteral("PaysChildren1"));
                    params.Child2Pax = FPersons->GetAsInteger(QStringLiteral("PaysChildren2"));
                    split(*FPersons, params);
                }
            } else {
                TBasicClient& lines = FLines->Client();
                for (lines.First(); !lines.Eof(); lines.Next()) {
                    params.Clear();
                    params.ProductNumber = FLines->GetAsInteger(QStringLiteral("ProductNumber"));
                    params.RoomTypeNumber = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
                    params.ArrivalDate = FLines->Arrival();
                    params.DepartureDate = FLines->Departure();
                    params.AdultPAX = FLines->GetAsInteger(QStringLiteral("Adults"));
                    params.Child1Pax = FLines->GetAsInteger(QStringLiteral("Children1"));
                    params.Child2Pax = FLines->GetAsInteger(QStringLiteral("Children2"));
                    split(*FLines, params);
                }
            }
            result = ApplyData(false);
        }
    } catch (const std::exception& e) {
        // Exceptions end here: the message is logged and the caller sees false, after the rollback
        // below.
        DataLogError(QStringLiteral("GenerateAutoPlusProductForReservation"), QString::fromUtf8(e.what()));
        result = false;
    }
    if (result)
        work.Commit();
    else
        work.Rollback();
    return result;
}

} // namespace vendrix
