// Single changes and reads on the loaded rows, addressed by record number: guest
// 0 the room line, above 0 the person row. A change is posted into the rows with
// the row's price recalculated; nothing reaches the database before ApplyData.

#include "reservations/manager/ReservationMX.h"

#include "data/sets/BasicClient.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "reservations/roomlines/ReservationRoomLineXTabFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"

namespace vendrix {

namespace {

// The order counts: the client is asked whether it is active only after the query and its client
// are known to exist.
bool Loaded(TExtQuery* AQuery)
{
    return AQuery && AQuery->HasClient() && AQuery->Client().Active();
}

// A row already being edited or inserted is left in that state, so values set earlier and not yet
// posted go on into the same post.
void EditRow(TExtQuery& ARow)
{
    TBasicClient& row = ARow.Client();
    if (row.State() != dsEdit && row.State() != dsInsert)
        row.Edit();
}

// APeriod counts from 1 and is written only on a match, so callers preset it. Case is ignored:
// PRODUCTNUMBER3 gives 3.
bool IsPeriodProduct(const QString& AFieldName, int& APeriod)
{
    static const QString kNames[] = {QStringLiteral("ProductNumber"), QStringLiteral("ProductNumber2"),
                                     QStringLiteral("ProductNumber3"), QStringLiteral("ProductNumber4")};
    for (int i = 0; i < 4; ++i)
        if (AFieldName.compare(kNames[i], Qt::CaseInsensitive) == 0) {
            APeriod = i + 1;
            return true;
        }
    return false;
}

} // namespace

// A negative guest number gives null, which Loaded turns down, so the methods that go through
// Position return their failure value for it.
TExtQuery* TReservationMX::RowOf(int AGuestNumber) const
{
    if (AGuestNumber == 0)
        return FLines.get();
    return AGuestNumber > 0 ? FPersons.get() : nullptr;
}

// Moves the set that RowOf picks to the record. The changes below then work on the current row, so
// nothing may move that set between this call and their Post. The two tags only differ in the name
// handed to the locate call.
bool TReservationMX::Position(int ARecordNumber, int AGuestNumber, const QString& ALineTag, const QString& APersonTag)
{
    TExtQuery* row = RowOf(AGuestNumber);
    if (!Loaded(row))
        return false;
    return row->Client().LocateByRecNo(ARecordNumber, ClassName() + (AGuestNumber == 0 ? ALineTag : APersonTag));
}

// Expects the row to be in edit state and leaves the Post to the caller, so the new price and the
// change that caused it are stored in one post.
void TReservationMX::RecalculateRow(int AGuestNumber)
{
    if (AGuestNumber == 0) {
        RecalculatePriceRL();
        return;
    }
    // A person is priced on the room line it is linked to.
    if (Loaded(FLinks.get()) && Loaded(FLines.get()) && LocateLink(AGuestNumber, 0))
        FLines->Client().Locate(QStringLiteral("LINENUMBER"), {FLinks->GetAsInteger(QStringLiteral("LINENUMBER"))});
    // The steps above may have moved the link and line sets. The person set is not moved here, so
    // the row being edited remains the current one.
    RecalculatePriceRES();
}

bool TReservationMX::SetDepartureDate(int ARecordNumber, int AGuestNumber, const QDateTime& ADeparture)
{
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".SetDeparture1"), QStringLiteral(".SetDeparture2")))
        return false;
    const TStayPeriods stay = AGuestNumber == 0 ? FLines->Periods() : FPersons->Periods();
    // An unchanged departure counts as success, with no edit and no new price.
    if (stay.Departure == ADeparture)
        return true;
    QDateTime departure = ADeparture;
    // Only the clock times are compared, whatever the dates. With an arrival time of 15:00, a
    // departure given for 11:00 is stored as 15:01 on its own date.
    if (ADeparture.time() <= stay.Arrival.time())
        departure = QDateTime(ADeparture.date(), stay.Arrival.time().addSecs(60));
    TExtQuery& row = *RowOf(AGuestNumber);
    EditRow(row);
    if (AGuestNumber == 0)
        FLines->SetDeparture(departure);
    else
        FPersons->SetDeparture(departure);
    // The price depends on the new value, so it is worked out after the field is set and before
    // the row is posted.
    RecalculateRow(AGuestNumber);
    row.Client().Post();
    return true;
}

// Changes the adults and leaves the two child counts alone; SetPaxOnAdults is the variant that
// clears them.
bool TReservationMX::SetAdults(int ARecordNumber, int AGuestNumber, int AAdults)
{
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".SetAdults1"), QStringLiteral(".SetAdults2")))
        return false;
    TExtQuery& row = *RowOf(AGuestNumber);
    if (row.GetAsInteger(QStringLiteral("Adults")) == AAdults)
        return true;
    EditRow(row);
    row.Client().SetFieldByName(QStringLiteral("Adults"), AAdults);
    RecalculateRow(AGuestNumber);
    row.Client().Post();
    return true;
}

// Books the whole head count as adults: a line with 2 adults and 1 child, set to 3, ends with 3
// adults and no children.
bool TReservationMX::SetPaxOnAdults(int ARecordNumber, int AGuestNumber, int AAdults)
{
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".SetAdults1"), QStringLiteral(".SetAdults2")))
        return false;
    TExtQuery& row = *RowOf(AGuestNumber);
    // The short cut is for persons only. A room line goes on even when its adults already match,
    // so that its child counts are still cleared.
    if (AGuestNumber > 0 && row.GetAsInteger(QStringLiteral("Adults")) == AAdults)
        return true;
    EditRow(row);
    row.Client().SetFieldByName(QStringLiteral("Adults"), AAdults);
    row.Client().SetFieldByName(QStringLiteral("Children1"), 0);
    row.Client().SetFieldByName(QStringLiteral("Children2"), 0);
    RecalculateRow(AGuestNumber);
    row.Client().Post();
    return true;
}

// False covers a bad type number, a record not found and a type that is already booked, so it
// means that nothing was changed rather than that something failed.
bool TReservationMX::SetBookedTypeNumber(int ARecordNumber, int ARoomTypeNumber, bool ARecalcPrice)
{
    if (ARoomTypeNumber <= 0 || !Loaded(FLines.get())
        || !FLines->Client().LocateByRecNo(ARecordNumber, QStringLiteral("TReservationMX.SetBookedTypeNumber"))
        || FLines->GetAsInteger(QStringLiteral("BookedTypeNumber")) == ARoomTypeNumber)
        return false;
    EditRow(*FLines);
    FLines->Client().SetFieldByName(QStringLiteral("BookedTypeNumber"), ARoomTypeNumber);
    // The price is renewed only if a link of this line and the linked person are both found, and
    // the search leaves the two sets on those rows. Otherwise the new type is posted with the
    // price as it stands.
    if (ARecalcPrice && Loaded(FLinks.get()) && Loaded(FPersons.get())
        && FLinks->Client().Locate(QStringLiteral("LINENUMBER"), {FLines->GetAsInteger(QStringLiteral("LINENUMBER"))})
        && FPersons->Client().Locate(QStringLiteral("ReferenceNumber;GuestNumber"),
                                     {FLinks->GetAsInteger(QStringLiteral("ReferenceNumber")),
                                      FLinks->GetAsInteger(QStringLiteral("GuestNumber"))}))
        RecalculatePriceRL();
    FLines->Client().Post();
    return true;
}

// Replaces the booked type by the one the chain mapping gives for the hotel of the reservation's
// main row. All three sets must be loaded, or the result is 0.
int TReservationMX::MapRoomType(int ARecordNumber, bool ARecalcPrice)
{
    if (!Loaded(FMain.get()) || !Loaded(FPersons.get()) || !Loaded(FLines.get())
        || !FLines->Client().LocateByRecNo(ARecordNumber, QStringLiteral("TReservationMX.MapRoomType")))
        return 0;
    const int mapped = TRoomTypeFX::MapViaChainRoomType(FLines->GetAsInteger(QStringLiteral("BookedTypeNumber")),
                                                        FMain->Properties().HOTELNUMBER());
    // The mapped number is returned whether or not the row changed: SetBookedTypeNumber leaves it
    // alone when the number is below 1 or equal to the booked one.
    SetBookedTypeNumber(FLines->Client().RecNo(), mapped, ARecalcPrice);
    return mapped;
}

bool TReservationMX::SetAllotmentNumber(int ARecordNumber, int AAllotmentNumber)
{
    if (!Loaded(FMain.get())
        || !FMain->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".SetAllotmentNumber")))
        return false;
    // A number below 1 is stored as null, not as 0 or a negative number. True means that the
    // record was found, even when there was nothing to change.
    if (FMain->GetAsInteger(QStringLiteral("AllotmentNumber")) != AAllotmentNumber) {
        EditRow(*FMain);
        FMain->Client().SetFieldByName(QStringLiteral("AllotmentNumber"),
                                       AAllotmentNumber < 1 ? QVariant() : QVariant(AAllotmentNumber));
        FMain->Client().Post();
    }
    return true;
}

bool TReservationMX::SetMethodOfPayment(int ARecordNumber, int AWareNumber)
{
    if (!Loaded(FPersons.get())
        || !FPersons->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".SetMethodOfPayment")))
        return false;
    // The same rule as for the allotment: below 1 clears the field, and an equal value opens no
    // edit. No price is recalculated for this change.
    if (FPersons->GetAsInteger(QStringLiteral("METHODOFPAYMENT")) != AWareNumber) {
        EditRow(*FPersons);
        FPersons->Client().SetFieldByName(QStringLiteral("METHODOFPAYMENT"),
                                          AWareNumber < 1 ? QVariant() : QVariant(AWareNumber));
        FPersons->Client().Post();
    }
    return true;
}

bool TReservationMX::SetProductNumber(int ARecordNumber, int AGuestNumber, int AProductNumber,
                                      const QString& AFieldName)
{
    // An empty field name means the product of the first period.
    const QString field = AFieldName.isEmpty() ? QStringLiteral("ProductNumber") : AFieldName;
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".SetProductNumber1"),
                  QStringLiteral(".SetProductNumber2")))
        return false;
    IRatePricing& pricing = *TRatePricing::Get();
    // Checked before the row is put into edit state, so an unknown product throws without leaving
    // a half-made change behind. Numbers below 1 pass, as they clear the field.
    if (AProductNumber > 0 && !pricing.ProductExists(AProductNumber))
        throw Exception(QStringLiteral("%1.SetProductNumber.SetValue: ProductNumber %2 not found in TProductFX.Shared!")
                            .arg(ClassName())
                            .arg(AProductNumber));
    TExtQuery& row = *RowOf(AGuestNumber);
    if (row.GetAsInteger(field) == AProductNumber)
        return true;
    EditRow(row);
    if (AProductNumber < 1) {
        row.Client().SetFieldByName(field, QVariant());
    } else {
        int period = 0;
        // A product that does not allow its price to be overwritten drops the mark of its own
        // period: ProductNumber3 resets PriceOverwritten3, while the first period's mark has no
        // number. A field outside the four periods has no such mark.
        if (!pricing.GetPriceOverwrite(AProductNumber) && IsPeriodProduct(field, period))
            row.Client().SetFieldByName(period == 1 ? QStringLiteral("PriceOverwritten")
                                                    : QStringLiteral("PriceOverwritten%1").arg(period),
                                        false);
        row.Client().SetFieldByName(field, AProductNumber);
    }
    // Runs after a cleared product as well, so the price follows the removal too.
    RecalculateRow(AGuestNumber);
    row.Client().Post();
    return true;
}

// Takes the room off the line by setting it to null. The booked type and the price stay as they
// are.
TDeallocateStatus TReservationMX::Deallocate(int ARecordNumber)
{
    if (!Loaded(FLines.get())
        || !FLines->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".Deallocate")))
        return deUnknownError;
    // A line without a room is told apart from a record that can't be found, and its row is not
    // touched.
    if (FLines->GetAsInteger(QStringLiteral("RoomNumber")) < 1)
        return deWasNotAllocated;
    EditRow(*FLines);
    FLines->Client().SetFieldByName(QStringLiteral("RoomNumber"), QVariant());
    FLines->Client().Post();
    return deNoErrors;
}

// The 0 for a record not found is the same number as guest 0, so the result alone does not tell
// the two apart.
int TReservationMX::GetGuestNumber(int ARecordNumber)
{
    if (!Loaded(FPersons.get())
        || !FPersons->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".GetGuestNumber")))
        return 0;
    return FPersons->GetAsInteger(QStringLiteral("GuestNumber"));
}

bool TReservationMX::GetGuestNumberFromLineNumber(int ALineNumber, int& AGuestNumber)
{
    // Guest 0 is a valid answer, so -1 marks a line without a link.
    AGuestNumber = -1;
    if (!Loaded(FLinks.get()) || !FLinks->Client().Locate(QStringLiteral("LINENUMBER"), {ALineNumber}))
        return false;
    AGuestNumber = FLinks->GetAsInteger(QStringLiteral("GuestNumber"));
    return true;
}

int TReservationMX::GetRoomTypeNumberFromRL(int ARecordNumber)
{
    if (!Loaded(FLines.get())
        || !FLines->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".GetRoomTypeNumberFromRL")))
        return 0;
    return FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
}

// Adds adults and both child groups: 2 adults, 1 child of the first and 1 of the second make 4.
// The result is 0 when the record is not found.
int TReservationMX::GetPAXFromRL(int ARecordNumber)
{
    if (!Loaded(FLines.get())
        || !FLines->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".GetPAXFromRL")))
        return 0;
    return FLines->GetAsInteger(QStringLiteral("Adults")) + FLines->GetAsInteger(QStringLiteral("Children1"))
           + FLines->GetAsInteger(QStringLiteral("Children2"));
}

int TReservationMX::GetProductNumber(int ARecordNumber, int AGuestNumber, const QString& AFieldName)
{
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".GetProductNumber1"),
                  QStringLiteral(".GetProductNumber2")))
        return 0;
    int period = 0;
    // A name that is not one of the four product fields, an empty one included, reads the first
    // period's product.
    return RowOf(AGuestNumber)
        ->GetAsInteger(IsPeriodProduct(AFieldName, period) ? AFieldName : QStringLiteral("ProductNumber"));
}

bool TReservationMX::GetArrivalAndDeparture(int ARecordNumber, int AGuestNumber, QDateTime& AArrival,
                                            QDateTime& ADeparture, const QString& AFieldName)
{
    AArrival = {};
    ADeparture = {};
    if (!Position(ARecordNumber, AGuestNumber, QStringLiteral(".GetArrival1"), QStringLiteral(".GetArrival2")))
        return false;
    // The record is current now, so the overload without a record number can do the rest.
    return GetArrivalAndDeparture(AGuestNumber, AArrival, ADeparture, AFieldName);
}

// Works on the row the set stands on and moves nothing, so the caller must have positioned it.
bool TReservationMX::GetArrivalAndDeparture(int AGuestNumber, QDateTime& AArrival, QDateTime& ADeparture,
                                            const QString& AFieldName)
{
    AArrival = {};
    ADeparture = {};
    if (!Loaded(RowOf(AGuestNumber)))
        return false;
    const TStayPeriods stay = AGuestNumber == 0 ? FLines->Periods() : FPersons->Periods();
    // Day numbers count from 1, so day 1 is the arrival itself. The arrival's clock time is kept.
    const auto day = [&](int ADay) { return stay.Arrival.addDays(ADay - 1); };
    int period = 0;
    if (!IsPeriodProduct(AFieldName, period))
        period = 0;
    // Indexed by period, with a filler at 0. With arrival on 10 March at 15:00, Day2 = 4 and Day3
    // = 6, ProductNumber2 gives 13 March 15:00 to 15 March 15:00.
    const int days[] = {0, 1, stay.Day2, stay.Day3, stay.Day4};
    switch (period) {
    case 0:
        AArrival = stay.Arrival;
        ADeparture = stay.Departure;
        break;
    // The last period has no next day to look up: the general case would read past the end of the
    // array.
    case 4:
        AArrival = day(stay.Day4);
        ADeparture = stay.Departure;
        break;
    default:
        AArrival = day(days[period]);
        // The period ends where the next one starts, or at the departure if no further period is
        // set.
        ADeparture = days[period + 1] != 0 ? day(days[period + 1]) : stay.Departure;
        break;
    }
    return true;
}

bool TReservationMX::GetSegmentAndPointOfSale(int AReferenceNumber, int AGuestNumber, int& ASegmentNumber,
                                              int& APointOfSaleNumber)
{
    // Both results are 0 when the person is not found, so no old value of the caller's remains.
    // The search needs the two keys together and moves the person set.
    ASegmentNumber = 0;
    APointOfSaleNumber = 0;
    if (!Loaded(FPersons.get())
        || !FPersons->Client().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {AReferenceNumber, AGuestNumber}))
        return false;
    ASegmentNumber = FPersons->GetAsInteger(QStringLiteral("MARKETSEGMENT"));
    APointOfSaleNumber = FPersons->GetAsInteger(QStringLiteral("POINTOFSALE"));
    return true;
}

} // namespace vendrix
