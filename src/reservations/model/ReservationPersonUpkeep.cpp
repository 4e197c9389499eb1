// Upkeep of a reservation's persons: prices moved to a new currency rate, the
// product replaced, the cancel-by time and guarantee from the product's policy,
// and the prices of the persons sharing a room line.

#include "reservations/model/ReservationPerson.h"

#include "customers/geography/CountryFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "folio/store/TransactionFX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/codes/GuaranteeCancelPolicyFX.h"
#include "rooms/RoomFX.h"
#include "settings/HotelSetupTX.h"

#include <exception>

namespace vendrix {

// Answers true also when nothing has to move: the rates are equal, or CountOnRes finds something
// for the reservation, whose prices then stay. A standard exception on the way becomes false.
bool TReservationPerson::UpdatePricesWithNewCurrencyRate()
{
    // A zero rate counts as 100, so a reservation without a stored rate and a currency at 100
    // compare as equal and no price is touched.
    const auto rate = [](const TCurrency& AValue) { return AValue == TCurrency() ? TCurrency::FromInt(100) : AValue; };
    try {
        const TCurrency oldRate = rate(LastCurrencyRate());
        const TCurrency newRate = rate(TCountryFX::GetCurrencyLatest(CurrencyNumber()));
        if (oldRate == newRate
            || TTransactionFX(XState()).CountOnRes(ynUndefined, SearchReferenceNumber(), -1, true) != 0)
            return true;
        // The callback is in place for the base call alone. It is cleared here and in the catch,
        // so no later conversion writes this rate.
        OnNewCurrency = [this](const TCurrency& ARate) { SetLastCurrencyRate(ARate); };
        TBaseReservation::UpdatePricesWithNewCurrencyRate(oldRate, newRate);
        OnNewCurrency = nullptr;
        RoomLinesOnCurrentGuest();
        RoomLine().UpdatePricesWithNewCurrencyRate(oldRate, newRate);
        ConfRoomLines().UpdatePricesWithNewCurrencyRate(oldRate, newRate);
        // The arrangement is recreated from the reference number alone, so the new prices are
        // stored before it.
        ApplyUpdates();
        TReservationArrangements::Get()->RecreateArrangement(XState(), SearchReferenceNumber(), 0, false, false);
        return true;
    } catch (const std::exception&) {
        OnNewCurrency = nullptr;
        return false;
    }
}

void TReservationPerson::ReplaceAllProducts(int ANewProduct, const TCurrency& ARateCap, const TCurrency& AFlatDiscount)
{
    if (ANewProduct <= 0)
        return;
    // A numbered guest changes alone. For guest 0 the change goes on to the other persons and to
    // the room line.
    if (GuestNumber() > 0) {
        ChangeProduct(ANewProduct, ARateCap, AFlatDiscount);
        return;
    }
    const QByteArray head = GetBookmark();
    if (GotoGuest(1)) {
        for (First(); !IsEOF(); Next())
            ChangeProduct(ANewProduct, ARateCap, AFlatDiscount);
    }
    // Back to the starting row before the lines are aligned, because RoomLinesOnCurrentGuest goes
    // by the current guest and the walk has moved it.
    GotoBookmark(head);
    RoomLinesOnCurrentGuest();
    RoomLine().ReplaceAllProducts(ANewProduct, ARateCap, AFlatDiscount);
}

void TReservationPerson::SetCancelAndQuaranteeCode()
{
    if (!THotelSetupTX::SettingBool(hsIsBestWestern, HotelCustomerNumber()))
        return;
    int product = ProductNumber();
    if (GuestNumber() == 0) {
        RoomLinesOnCurrentGuest();
        product = RoomLine().ProductNumber();
    }
    const QDate arrival = ArrivalDate();
    TGuaranteeCancelPolicyFX policy(XState());
    policy.SelectForSetup(product, arrival, arrival);
    policy.Open();
    // Without a policy for the product on the arrival day, the present cancel-by time and
    // guarantee stay.
    if (policy.IsEmpty())
        return;
    const QTime byTime = policy.Properties().CancelByTime().time();
    Edit();
    // Arrival on 10 June with a CancelDay of 2 and 18:00 gives 8 June 18:00; a policy without a
    // valid time gives 00:00 of that day.
    SetCancelByDate(
        QDateTime(arrival.addDays(-policy.Properties().CancelDay()), byTime.isValid() ? byTime : QTime(0, 0)));
    SetGuaranteeType(TGuaranteeCode(policy.Properties().GuaranteeType()));
    Post();
}

void TReservationPerson::GetTotalPriceForLinked(int ALineNumber, TCurrency& AFirstPrice, TCurrency& ATotalPrice)
{
    AFirstPrice = TCurrency();
    ATotalPrice = TCurrency();
    RoomLinesOnCurrentGuest();
    TRoomBookingLine& lines = RoomLine();
    if (!lines.Active())
        return;
    // The guests of the line's links first: moving the persons moves the lines.
    QList<int> guests;
    const QByteArray linePlace = lines.GetBookmark();
    for (lines.First(); !lines.IsEOF(); lines.Next())
        if (lines.LineNumber() == ALineNumber)
            guests << lines.GuestNumber();
    lines.GotoBookmark(linePlace);
    const QByteArray personPlace = GetBookmark();
    // A line shared by guests priced 80 and 60 gives a first price of 140. A linked guest without
    // a person row adds nothing.
    for (int guest : guests)
        if (GotoGuest(guest)) {
            AFirstPrice += Price();
            ATotalPrice += TotalPrice();
        }
    GotoBookmark(personPlace);
}

void TReservationPerson::UpdateProvision(int AHotelNumber)
{
    if (!THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, HotelCustomerNumber()))
        return;
    TReservationAddress& address = Address();
    TCustomerFieldsPerHotelFX terms(XState());
    terms.OpenCustomerAndHotel(address.CustomerLink(), AHotelNumber);
    const TProvisionType type = terms.GetProvisionType();
    // The rate stays zero when the customer has no terms for this hotel or the type is none of the
    // three below. It is still written and replaces the previous rate.
    TCurrency rate;
    if (!terms.Eof()) {
        if (type == ptBill)
            rate = terms.Properties().ProvisionBill();
        else if (type == ptAccount)
            rate = terms.Properties().ProvisionAccount();
        else if (type == ptRestaurant)
            rate = terms.Properties().ProvisionRestaurant();
    }
    address.SetProvisionType(type);
    address.SetProvisionRate(rate);
    address.SetProvisionPostOnGuest(!terms.Eof() && terms.Properties().ProvisionPostOnGuest());
}

void TReservationPerson::GenerateArrangement(TGenerateArrangementParams& AArrParams)
{
    if (!Active())
        return;
    RoomLinesOnCurrentGuest();
    const TRoomBookingLine& line = RoomLine();
    // An assigned room decides the type, even where another type was booked; a RoomNumber of 0 or
    // -1 falls back to the booked type.
    AArrParams.RoomTypeNumber = line.RoomNumber() > 0 ? TRoomFX::GetRoomTypeNumber(line.RoomNumber())
                                                      : line.BookedTypeNumber();
    TReservationArrangements::Get()->GenerateArrangement(AArrParams);
}

} // namespace vendrix
