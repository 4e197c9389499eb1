// The arrangement lines after a stay change: one request per price period with
// the period's stay and product before and now.

#include "reservations/manager/ReservationMX.h"

#include "data/sets/BasicClient.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "rooms/RoomFX.h"

namespace vendrix {

namespace {

QDateTime At(const QDate& ADate, const QTime& ATime)
{
    return QDateTime(ADate, ATime);
}

// The guest-0 row's stay as stored, read afresh.
void HeadStay(TDbState* AState, int AReferenceNumber, QDateTime& AArrival, QDateTime& ADeparture)
{
    TReservationFX head(AState);
    head.Properties().SetReferenceNumber(AReferenceNumber);
    head.Properties().SetGuestNumber(0);
    head.Open();
    // Without a guest-0 row both dates stay as the caller passed them, so the caller sets them
    // beforehand.
    if (!head.IsEmpty()) {
        AArrival = head.Arrival();
        ADeparture = head.Departure();
    }
}

} // namespace

// Puts the person and line sets on the wanted rows, fills the fields that hold for the whole stay
// once, then makes up to four rounds, one per price period. AOld gives the stay before the change
// and the loaded row the stay now, so the row must already carry the new values.
void TReservationMX::UpdateArrangement(int AReferenceNumber, int AGuestNumber, const TOldStay& AOld,
                                       int ANewProductNumber, int ANewAdults, int ALineNumber,
                                       const TCurrency& ADiscountPercent, int AHotelNumber)
{
    // The set is moved only when it stands on another guest. A guest that can't be found throws
    // before any request is made and before the earlier warnings are cleared.
    if (FPersons && FPersons->Client().Active() && FPersons->GetAsInteger(QStringLiteral("GuestNumber")) != AGuestNumber
        && !FPersons->Client().Locate(QStringLiteral("GuestNumber"), {AGuestNumber}))
        throw Exception(QStringLiteral("Error, Guest: %1 NOT FOUND IN DataSet").arg(AGuestNumber));
    if (FLines && FLines->Client().Active() && FLines->GetAsInteger(QStringLiteral("LINENUMBER")) != ALineNumber
        && !FLines->Client().Locate(QStringLiteral("LINENUMBER"), {ALineNumber}))
        throw Exception(QStringLiteral("Error, RoomLine: %1 NOT FOUND IN DataSet").arg(ALineNumber));

    FArrangementWarnings.clear();
    TGenerateArrangementParams params;
    params.Clear();
    HeadStay(FPersons ? FPersons->State() : State(), AReferenceNumber, params.MainResArrival, params.MainResDeparture);

    // Guest 0 stands for the room line itself; other numbers read the stay, children and later
    // products from the person row.
    const bool person = AGuestNumber != 0;
    TExtQuery& row = person ? static_cast<TExtQuery&>(*FPersons) : static_cast<TExtQuery&>(*FLines);
    const TStayPeriods stay = person ? FPersons->Periods() : FLines->Periods();
    const QDate a = stay.Arrival.date();
    const QDate d = stay.Departure.date();
    const QTime ta = stay.Arrival.time();
    const QTime td = stay.Departure.time();
    // The three arrays are indexed by period number, so entry 0 is only a filler and period 1
    // starts on day 1. A day of 0 means that the period is not in use.
    const int day[] = {0, 1, stay.Day2, stay.Day3, stay.Day4};
    const int oldDay[] = {0, 1, AOld.Day2, AOld.Day3, AOld.Day4};
    const int oldProduct[] = {0, AOld.ProductNumber, AOld.ProductNumber2, AOld.ProductNumber3, AOld.ProductNumber4};
    const QDate oldStart = AOld.StartDate.date();
    const QDate oldEnd = AOld.EndDate.date();
    // Day numbers count from 1: an old start on 10 March with Day2 = 4 gives 13 March. The date is
    // used only where AOld.Day2 is not 0.
    const QDate e = oldStart.addDays(AOld.Day2 - 1);
    const auto column = [](int APeriod) {
        return APeriod == 1 ? QStringLiteral("ProductNumber") : QStringLiteral("ProductNumber%1").arg(APeriod);
    };

    int roomType = FLines->GetAsInteger(QStringLiteral("BookedTypeNumber"));
    const int room = FLines->GetAsInteger(QStringLiteral("RoomNumber"));
    // An assigned room decides the type, even when another type was booked.
    if (room > 0)
        roomType = TRoomFX::GetRoomTypeNumber(room);

    params.State = FPersons ? FPersons->State() : State();
    params.Referencenumber = AReferenceNumber;
    params.GuestNumber = AGuestNumber;
    params.Old_NumberOfPersons = AOld.Adults;
    params.New_NumberOfpersons = ANewAdults;
    params.Old_NumberOfChildren1 = AOld.Children1;
    params.New_NumberOfChildren1 = row.GetAsInteger(QStringLiteral("Children1"));
    params.Old_NumberOfChildren2 = AOld.Children2;
    params.New_NumberOfChildren2 = row.GetAsInteger(QStringLiteral("Children2"));
    params.Old_Pieces = AOld.NumberOfRooms;
    // A person counts as one piece, while a line can stand for several rooms.
    params.New_Pieces = person ? 1 : row.GetAsInteger(QStringLiteral("NumberOfRooms"));
    params.StartProduct = stay.Day2 > 0;
    params.oldStarProduct = AOld.Day2 > 0;
    params.FromNamelist = AGuestNumber > 0;
    params.FirstPersonPays = false;
    params.Linenumber = ALineNumber;
    params.HotelNumber = AHotelNumber;
    params.DisCountPercent = ADiscountPercent;
    params.RoomTypeNumber = roomType;

    IReservationArrangements& arrangements = *TReservationArrangements::Get();
    for (int k = 1; k <= 4; ++k) {
        int newProduct = 0;
        QDate newStart;
        QDate newEnd;
        QDate oldStartK;
        QDate oldEndK;
        if (k == 1) {
            // For a person the given number is passed on as it is. For a line only -2 is, and
            // other values give way to the product stored in the row.
            newProduct = person ? ANewProductNumber
                                : (ANewProductNumber == -2 ? -2 : row.GetAsInteger(QStringLiteral("ProductNumber")));
            newStart = a;
            // The first period ends on the date the second begins. Arrival on 10 March with Day2 =
            // 4 gives 10 to 13 March; without a second period it runs to the departure.
            newEnd = stay.Day2 != 0 ? a.addDays(stay.Day2 - 1) : d;
            oldStartK = oldStart;
            oldEndK = AOld.Day2 != 0 ? e : (stay.Day2 == 0 ? oldEnd : d);
        } else {
            if (person)
                newProduct = ANewProductNumber == -3 ? -3 : row.GetAsInteger(column(k));
            else
                newProduct = ANewProductNumber == -2 ? -2 : row.GetAsInteger(column(k));
            // When the stay was split and no longer is, an empty product becomes -2, so the break
            // below does not skip the second period that has gone.
            if (newProduct == 0 && stay.Day2 == 0 && AOld.Day2 != 0)
                newProduct = -2;
            // A person's periods end at the first empty product. A line goes on if the old stay
            // had a product there, so that its removal is still passed on with a new product of 0.
            if (newProduct == 0 && (person || oldProduct[k] == 0))
                break;
            // If the second period has gone, its old first day is counted from the new arrival:
            // with arrival on 10 March and an old Day2 of 4 the start is 13 March.
            if (k == 2)
                newStart = a.addDays((stay.Day2 != 0 ? stay.Day2 : AOld.Day2) - 1);
            else
                newStart = a.addDays(day[k] - 1);
            // A period ends where the next begins. With arrival on 10 March, Day2 = 4 and Day3 =
            // 6, period 2 runs from 13 to 15 March; period 4 has no follower and ends at the
            // departure.
            newEnd = k < 4 && day[k + 1] != 0 ? a.addDays(day[k + 1] - 1) : d;
            if (k == 2 && AOld.Day2 != 0)
                oldStartK = e;
            else
                oldStartK = oldStart.addDays((oldDay[k] != 0 ? oldDay[k] : day[k]) - 1);
            oldEndK = k < 4 && oldDay[k + 1] != 0 ? oldStart.addDays(oldDay[k + 1] - 1) : oldEnd;
        }
        params.WhichDay = k;
        params.Old_ProductNumber = oldProduct[k];
        params.New_ProductNumber = newProduct;
        params.New_StartDate = At(newStart, ta);
        params.New_Enddate = At(newEnd, td);
        // The old dates get the new stay's times too, so a change of the clock time alone makes no
        // difference between the old and new dates of a request.
        params.Old_StartDate = At(oldStartK, ta);
        params.Old_EndDate = At(oldEndK, td);
        arrangements.GenerateArrangement(params);
    }
    // A recreation checks every line of the reservation: the last one tells.
    FArrangementWarnings = params.WareRuleText;
}

} // namespace vendrix
