// The course rooms of a reservation's person set: the course line's rooms kept in
// step with the attendees that have a room, whether enough are booked, the
// persons made from a hall's participants and a line from a product's rooms.

#include "reservations/model/ReservationPerson.h"

#include "data/sets/DataSet.h"
#include "reservations/RatePricing.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/roomlines/CourseRoomLineFX.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/ProductRoomtypesXtabFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Shows only the rows whose Boolean column is set.
void FilterOn(TRowSet& ARows, const QString& AColumn)
{
    const int field = ARows.FieldIndex(AColumn);
    ARows.SetFilter([field](const QVariantList& AValues) { return AValues.value(field).toBool(); });
    ARows.SetFiltered(true);
}

void SetRowFlag(TRowSet& ARows, const QString& AColumn, bool AValue)
{
    ARows.Edit();
    ARows.SetFieldByName(AColumn, AValue);
    ARows.Post();
}

} // namespace

void TReservationPerson::UpdateNumberOfRooms()
{
    if (!THotelSetupTX::SettingBool(hsRoomAssignmentBasedOnMainReservation, HotelCustomerNumber())
        || !RoomlinesExists())
        return;
    TRoomBookingLine& line = RoomLine();
    const int reference = ReferenceNumber();
    const int rooms = TCourseRoomLineFX::UpdateNumberOfRooms(
        XState(), line.LineNumber(), reference, TReservationReservationXtabFX::IsMainReservation(reference));
    // A line not stored yet has nothing to count against.
    if (rooms < 0)
        return;
    if (line.NumberOfRooms() != rooms) {
        line.Edit();
        line.SetNumberOfRooms(rooms);
        line.Post();
    }
    line.ApplyUpdates();
}

bool TReservationPerson::EnoughRooms(int ANumberOfWantedRooms)
{
    const int customer = HotelCustomerNumber();
    if (THotelSetupTX::SettingBool(hsAllowCourseOverbookingOfRoom, customer)
        || !THotelSetupTX::SettingBool(hsRoomAssignmentBasedOnMainReservation, customer))
        return true;
    TRoomBookingLine& line = RoomLine();
    if (!line.Active() || line.LineCount() == 0)
        return true;
    return line.NumberOfRooms() >= ANumberOfWantedRooms;
}

bool TReservationPerson::CreateNameListFromHall(TRowSet& AHallNameList, QList<TCourseNameListparams>& ANameList,
                                                TNamelistFromHallOptions AOptions)
{
    const int customer = HotelCustomerNumber();
    const int defaultProduct = THotelSetupTX::SettingInt(hsEventsDefaultProduct, customer);
    if (defaultProduct < 1) {
        if (OnMissingDefaultProductRoomtype)
            OnMissingDefaultProductRoomtype(this);
        return false;
    }
    const int reference = SearchReferenceNumber();
    const int segment = MarketSegment();
    const int pointOfSale = PointOfSale();
    const int daysBefore = THotelSetupTX::SettingInt(hsNumberOfDaysBeforeCourse, customer);
    const QTime arrivalTime = THotelSetupTX::SettingTime(hsTimeOfArrivalForRes, customer);
    const QTime departureTime = THotelSetupTX::SettingTime(hsTimeOfDepartureForRes, customer);
    const bool onePays = THotelSetupTX::SettingBool(hsOnePersonPaysForAll, 0);
    const bool autoConfirmed = THotelSetupTX::SettingBool(hsAutoConfirmationDefaultValue, customer);
    const bool virtualRoom = AOptions.Contains(nlfhVirtualRoom);

    // The head's company, agency and agent, each person gets a copy.
    TReservationAddress& address = Address();
    const QList<TAddressInfo> others = NameListOtherAddresses(0);

    AHallNameList.SetFiltered(false);
    if (AOptions.Contains(nlfhSelected))
        FilterOn(AHallNameList, QStringLiteral("RoomNeeded"));
    AHallNameList.First();
    const auto placesLeft = [&] {
        int left = 0;
        for (const TCourseNameListparams& place : ANameList)
            left += std::max(place.RoomPax, 0);
        return left;
    };
    TRoomBookingLine& lines = RoomLine();
    RoomLinesOnCurrentGuest();
    Rows().SetFiltered(false);
    qsizetype entry = 0;
    TCourseNameListparams noPlace;
    int roomLine = 0; // the current place's line, 0 for none yet
    TCurrency dayPrice;
    TCurrency totalPrice;
    QList<int> made;
    // The last participant's values also serve the places left after it.
    QDate hallArrival;
    QDate hallDeparture;
    int hallStatus = 0;
    int hallProduct = 0;
    int hallSplitBill = 0;
    int hallGroup = 0;
    QString hallAltResNo;
    int hallAddress = 0;
    while (!AHallNameList.Eof() || placesLeft() > 0) {
        if (entry < ANameList.size() && ANameList[entry].RoomPax == 0 && entry + 1 < ANameList.size()) {
            ++entry;
            roomLine = 0;
        }
        TCourseNameListparams& place = entry < ANameList.size() ? ANameList[entry] : noPlace;
        const bool participant = !AHallNameList.Eof();
        if (participant) {
            hallArrival = AHallNameList.FieldByName(QStringLiteral("ArrivalDate")).toDate();
            hallDeparture = AHallNameList.FieldByName(QStringLiteral("DepartureDate")).toDate();
            hallStatus = AHallNameList.FieldByName(QStringLiteral("Status")).toInt();
            hallProduct = AHallNameList.FieldByName(QStringLiteral("ProductNumber")).toInt();
            hallSplitBill = AHallNameList.FieldByName(QStringLiteral("SPLITBILL")).toInt();
            hallGroup = AHallNameList.FieldByName(QStringLiteral("FK_ReservationGroup")).toInt();
            hallAltResNo = AHallNameList.FieldByName(QStringLiteral("AltResNo")).toString();
            hallAddress = AHallNameList.FieldByName(QStringLiteral("AddressNumber")).toInt();
        }
        const int nights = int(hallArrival.daysTo(hallDeparture));

        Insert();
        const int guest = GuestNumber();
        SetArrivalDate(hallArrival.addDays(-daysBefore));
        int later = daysBefore < 0 ? -daysBefore : 0;
        if (nights == 0)
            ++later;
        SetDepartureDate(hallDeparture.addDays(later));
        SetArrivalTime(arrivalTime);
        SetDepartureTime(departureTime);
        const TReservationStatus status = hallStatus == rsInhouse ? TReservationStatus(
                                              THotelSetupTX::SettingInt(hsDefaultResStatus, customer))
                                                                  : TReservationStatus(hallStatus);
        SetStatus(status);
        const int overnight = TRatePricing::Get()->OvernightProduct(hallProduct);
        SetProductNumber(overnight > 0 ? overnight : defaultProduct);
        SetAdults(1);
        SetPointOfSale(pointOfSale);
        SetMarketSegment(segment);
        SetAutoConfirmed(autoConfirmed ? 1 : 0);
        SetSplitBill(hallSplitBill);
        SetReservationGroup(hallGroup);
        SetAltResNo(hallAltResNo);
        FPersonStayChanged = false;
        Post();
        made << guest;

        if (roomLine > 0) {
            lines.CreateNewLink(reference, guest, roomLine);
            Edit();
            if (onePays && place.RoomPax > 0) {
                SetPrice(TCurrency());
                SetTotalPrice(TCurrency());
            } else {
                SetPaysAdults(1);
                SetPrice(dayPrice);
                SetTotalPrice(totalPrice);
            }
            FPersonStayChanged = false;
            Post();
        } else {
            lines.Insert();
            lines.SetGuestNumber(guest);
            lines.SetBookedTypeNumber(place.RoomType);
            if (place.RoomNumber > 0) {
                lines.SetRoomNumber(place.RoomNumber);
                lines.SetBookedTypeNumber(TRoomFX::GetRoomTypeNumber(place.RoomNumber));
            }
            lines.SetArrivalDate(ArrivalDate());
            lines.SetDepartureDate(DepartureDate());
            lines.SetArrivalTime(ArrivalTime());
            lines.SetDepartureTime(DepartureTime());
            lines.SetProductNumber(ProductNumber());
            lines.SetAdults(place.RoomPax >= 1 ? place.RoomPax : 1);
            lines.SetNumberOfRooms(1);
            lines.SetAutoPlusProduct(false);
            lines.SetStatusRL(status);
            lines.SetNameListSetting(nlsNameListPerPerson);
            for (int period = 1; period <= 4; ++period)
                lines.SetSplitBillNumber(period, SplitBillNumber(period));
            lines.SetReservationGroup(ReservationGroup());
            lines.SetRoomLineStayChanged(false);
            lines.Post();
            lines.SetRoomLineStayChanged(false);
            Edit();
            SetPaysAdults(onePays && place.RoomPax > 0 ? place.RoomPax : 1);
            FPersonStayChanged = false;
            Post();
            CalculatePrices(dayPrice, totalPrice, lines.BookedTypeNumber());
            Edit();
            SetPrice(dayPrice);
            SetTotalPrice(totalPrice);
            FPersonStayChanged = false;
            Post();
            SetRoomLinePrices(Price(), TotalPrice());
            if (place.RoomPax > 0)
                roomLine = lines.LineNumber();
        }

        // The participant's address, shared with the hall's name list; none for a
        // place left after the last participant.
        if (participant && hallAddress > 0) {
            address.Insert(guest, hallAddress, atGuest);
        } else {
            address.Insert(guest, atGuest);
            address.SetLastName(QStringLiteral(""));
            address.Post();
        }
        for (const TAddressInfo& other : others) {
            address.Insert(guest, other.AddressType);
            address.SetAddressInfo(other);
            UpdateProvision(lines.GetRealHotelNumber());
            address.Post();
        }
        if (!virtualRoom && participant)
            SetRowFlag(AHallNameList, QStringLiteral("RoomNamelistAdded"), true);
        if (place.RoomPax > 0)
            --place.RoomPax;

        ApplyUpdates();
        TGenerateArrangementParams params;
        params.State = XState();
        params.New_ProductNumber = ProductNumber();
        params.WhichDay = 1;
        params.Old_StartDate = params.New_StartDate = QDateTime(ArrivalDate(), QTime(0, 0));
        params.Old_EndDate = params.New_Enddate = QDateTime(DepartureDate(), QTime(0, 0));
        params.MainResArrival = Arrival();
        params.MainResDeparture = Departure();
        params.Referencenumber = reference;
        params.GuestNumber = guest;
        params.New_NumberOfpersons = Adults();
        params.New_Pieces = lines.NumberOfRooms();
        params.Linenumber = lines.LineNumber();
        params.HotelNumber = HotelNumber();
        params.HotelCustomerNumber = customer;
        const bool lastParticipant = !participant || AHallNameList.RecNo() == AHallNameList.RecordCount() - 1;
        params.RecreateArrangement = lastParticipant && placesLeft() == 0;
        GenerateArrangement(params);
        if (participant)
            AHallNameList.Next();
    }
    if (!virtualRoom) {
        FilterOn(AHallNameList, QStringLiteral("RoomNamelistAdded"));
        for (AHallNameList.First(); !AHallNameList.Eof(); AHallNameList.Next())
            SetRowFlag(AHallNameList, QStringLiteral("RoomNeeded"), false);
        AHallNameList.SetFiltered(false);
    }
    ApplyUpdates();
    LogPersonsMade(made);
    SetActive(false);
    SetActive(true);
    return true;
}

bool TReservationPerson::UpdateNamelistFromHall(TRowSet& AHallNameList, int ARoomType)
{
    FilterOn(AHallNameList, QStringLiteral("RoomNeeded"));
    TReservationAddress& address = Address();
    TRoomBookingLine& lines = RoomLine();
    RoomLinesOnCurrentGuest();
    for (AHallNameList.First(); !AHallNameList.Eof(); AHallNameList.Next()) {
        const int other = address.GetOtherGuestWithSameAddress(
            AHallNameList.FieldByName(QStringLiteral("GUESTNUMBER")).toInt(),
            AHallNameList.FieldByName(QStringLiteral("ADDRESSNUMBER")).toInt());
        if (other < 0 || !GotoGuest(other) || !lines.GotoGuest(other))
            continue;
        lines.Edit();
        lines.SetBookedTypeNumber(ARoomType);
        lines.Post();
        TCurrency dayPrice;
        TCurrency totalPrice;
        CalculatePrices(dayPrice, totalPrice, ARoomType);
        Edit();
        SetPrice(dayPrice);
        SetTotalPrice(totalPrice);
        Post();
        lines.Edit();
        lines.SetPrice(Price());
        lines.SetTotalPrice(TotalPrice());
        lines.Post();
        SetRowFlag(AHallNameList, QStringLiteral("RoomNamelistAdded"), true);
    }
    return false;
}

bool TReservationPerson::CreateRoomlineFromProduct(int AProductNumber, bool ACreateOnlyIfNoRoomline)
{
    if (ACreateOnlyIfNoRoomline && RoomlinesExists())
        return true;
    int roomType = 0;
    int rooms = 0;
    TProductRoomtypesXtabFX::GetProductRoomtypeAndNbrOfRooms(XState(), AProductNumber, roomType, rooms);
    if (AProductNumber > 0 && roomType > 0 && rooms > 0) {
        TRoomBookingLine& lines = RoomLine();
        RoomLinesOnCurrentGuest();
        const int guest = GuestNumber();
        lines.Insert();
        lines.SetGuestNumber(guest);
        lines.SetBookedTypeNumber(roomType);
        lines.SetNumberOfRooms(rooms);
        // The course's rooms are had from the day before.
        lines.SetArrivalDate(ArrivalDate().addDays(-1));
        lines.SetDepartureDate(DepartureDate());
        lines.SetArrivalTime(ArrivalTime());
        lines.SetDepartureTime(DepartureTime());
        lines.SetProductNumber(-1);
        lines.SetAdults(1);
        lines.SetAutoPlusProduct(false);
        lines.SetPrice(TCurrency());
        lines.SetTotalPrice(TCurrency());
        lines.SetRoomLineStayChanged(false);
        lines.Post();
        lines.SetRoomLineStayChanged(false);
    }
    ApplyUpdates();
    SetActive(false);
    SetActive(true);
    return true;
}

} // namespace vendrix
