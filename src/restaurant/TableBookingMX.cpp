/*
 * Books a table for a walk-in guest from now on and seats it, or seats a table line that a
 * reservation already has. CreateReservationAndCheckin first works out the period and turns down a
 * taken table early, then does its writes on one unit of work, so reservation, line, check-in and
 * folio are committed or rolled back together. Within that unit WriteBooking makes the rows and
 * CheckInTable reads them back on the same state, so the rows must come first. Refusals end in a
 * status code and text on the object, while failures are thrown.
 */
#include "restaurant/TableBookingMX.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "numbers/IdentityFX.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/manager/ReservationMX.h"
#include "restaurant/FolioRestTableChairXtabFX.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/TableBookingFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QLocale>
#include <map>

namespace vendrix {

namespace {

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks of the callers. With a
// different context the lookup would miss and the source text would be shown.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TTableBookingMX", AText);
}

// The time of day is dropped here, so each row stores it separately through RestaurantTimeText.
QString DayText(const QDateTime& AMoment)
{
    return AMoment.date().toString(QStringLiteral("yyyyMMdd"));
}

// Gives 0 both when there is no login object and when nobody is signed in, so callers test for a
// user below 1 instead of handling null.
int SignedInUser()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserIDNumber() : 0;
}

// The user's newest recently used object of each customer type.
std::map<int, int> RecentCustomerTypes(TDbState* AState)
{
    std::map<int, int> numbers;
    const int user = SignedInUser();
    if (user < 1)
        return numbers;
    TRecentlyUsedObjectFX recent(AState);
    recent.OpenBetweenTypes(RecentSegments, RecentPurposeCodes, user);
    recent.Open();
    std::map<int, int> newest;
    for (; !recent.Eof(); recent.Next()) {
        const int type = recent.Properties().ObjectTypeNumber();
        const int row = recent.Properties().RecentlyUsedObjectNumber();
        // Rows may come in any order, because the highest row number per type wins. With row 8
        // (object 3) followed by row 5 (object 7) of one type, the second is passed over and
        // object 3 stays. The count test comes first so that a type's first row is taken whatever
        // its number.
        if (!newest.count(type) || row > newest[type]) {
            newest[type] = row;
            numbers[type] = recent.Properties().ObjectNumber();
        }
    }
    return numbers;
}

// Writes the follow-up on the caller's state, so the entry is kept or undone together with the
// booking or check-in it tells of. Guest 0 ties it to the head of the reservation.
void LogEntry(TDbState* AState, int AReferenceNumber, const QString& ANote, TFollowUpSubType ASubType)
{
    TCreateResFollowupParams log;
    log.AState = AState;
    log.AReferenceNumber = AReferenceNumber;
    log.AGuestNumber = 0;
    log.AReservationAction = raChange;
    log.ANote = ANote;
    log.AFollowupType = futLogReservation;
    log.AFollowupSubType = ASubType;
    TFollowUpMX::CreateReservationFollowUp(log);
}

// The prefix must bring the opening bracket, as this adds the closing one: "Checkin (Table " with
// screen number 12 becomes "Checkin (Table 12)".
QString TableNote(const char* APrefix, const QString& AScreenNumber)
{
    return QLatin1String(APrefix) + AScreenNumber + QLatin1Char(')');
}

// What CreateReservationAndCheckin gathers for WriteBooking. For an existing reservation
// Reference, Start and End stay unset, and just Screen is used, for the log note.
struct TNewBooking {
    int Reference = 0;
    int Table = 0;
    int TableType = 0;
    int Chair = 0;
    int Hotel = 0;
    int HotelCustomer = 0; // the hotel's customer number, which its folios and bills carry
    QString Screen;
    QDateTime Start;
    QDateTime End;
};

// The rows of a new walk-in reservation; the table line's number.
int WriteBooking(TDbState* AState, const TNewBooking& ABooking)
{
    // Read once up front, though the values are used only when the hotel does not work with fixed
    // default customer types.
    const std::map<int, int> recent = RecentCustomerTypes(AState);
    const int reference = ABooking.Reference;

    TReservationMainFX main(AState);
    main.Insert();
    main.Properties().SetREFERENCENUMBER(reference);
    main.Properties().SetReservationType(THotelSetupTX::SettingInt(hsDefaultResTypeTables, 0));
    // Hotel 0 is a value and is written, whereas a negative number means no hotel and leaves the
    // field unset. The customer number below differs: there 0 already means none.
    if (ABooking.Hotel >= 0)
        main.Properties().SetHOTELNUMBER(ABooking.Hotel);
    if (ABooking.HotelCustomer > 0)
        main.Properties().SetFkCustomerHotel(ABooking.HotelCustomer);
    main.ExecSQL();

    TReservationFX head(AState);
    head.Insert();
    head.Properties().SetReferenceNumber(reference);
    head.Properties().SetGuestNumber(0);
    head.Properties().SetArrivalDate(DayText(ABooking.Start));
    // The departure day comes from the end moment, not from the arrival day, since a booking can
    // run past midnight: two hours from 23:30 give the next day and 01:30.
    head.Properties().SetDepartureDate(DayText(ABooking.End));
    head.Properties().SetArrivalTime(RestaurantTimeText(ABooking.Start.time()));
    head.Properties().SetDepartureTime(RestaurantTimeText(ABooking.End.time()));
    head.Properties().SetCallSetInterface(false);
    // With the setting on, all four types are written as configured, even when 0. Otherwise each
    // falls back on the user's own newest choice, and a type without one is left unset.
    if (THotelSetupTX::SettingBool(hsUseDefaultCustomerTypesInTables, 0)) {
        head.Properties().SetMARKETSEGMENT(THotelSetupTX::SettingInt(hsDefaultSegmentInTables, 0));
        head.Properties().SetPOINTOFSALE(THotelSetupTX::SettingInt(hsDefaultPOSInTables, 0));
        head.Properties().SetPURPOSECODE(THotelSetupTX::SettingInt(hsDefaultPurposeCodeInTables, 0));
        head.Properties().SetGUESTTYPE(THotelSetupTX::SettingInt(hsDefaultGuestTypeInTables, 0));
    } else {
        const auto number = [&](TRecentlyUsedObjectTypes AType) {
            const auto found = recent.find(int(AType));
            return found == recent.end() ? 0 : found->second;
        };
        if (const int segment = number(RecentSegments); segment > 0)
            head.Properties().SetMARKETSEGMENT(segment);
        if (const int pos = number(RecentPointOfSales); pos > 0)
            head.Properties().SetPOINTOFSALE(pos);
        if (const int purpose = number(RecentPurposeCodes); purpose > 0)
            head.Properties().SetPURPOSECODE(purpose);
        if (const int guestType = number(RecentGuestTypes); guestType > 0)
            head.Properties().SetGUESTTYPE(guestType);
    }
    head.ExecSQL();

    // An address is made only when the reservation has none yet. The link must carry guest 0 and
    // the guest type, because GuestAddress looks for that pair, and CheckInTable asks for it again
    // when it needs a folio.
    int address = TTableBookingFX::GuestAddress(AState, reference);
    if (address < 1) {
        // The number is drawn before either insert because the address row and its link to the
        // reservation both carry it.
        address = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), nullptr);
        TReservationAddressFX row(AState);
        row.Insert();
        row.Properties().SetAddressNumber(address);
        row.Properties().SetADDRESSTYPE(int(atGuest));
        // A walk-in gives no name, so the table's shown number stands in as last name: table 12 is
        // booked under "12".
        row.Properties().SetLASTNAME(ABooking.Screen);
        row.ExecSQL();
        TReservationAddressXTabFX link(AState);
        link.Insert();
        link.Properties().SetREFERENCENUMBER(reference);
        link.Properties().SetGUESTNUMBER(0);
        link.Properties().SetADDRESSNUMBER(address);
        link.Properties().SetAddressTypeNumber(int(atGuest));
        link.ExecSQL();
    }

    // This number is also the return value. The caller hands it on to CheckInTable, which finds
    // the line by it and later links the folio to it.
    const int lineNumber = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
    THallLineFX line(AState);
    line.Insert();
    line.Properties().SetReservationConfLineNumber(lineNumber);
    line.Properties().SetChairNumber(ABooking.Chair);
    line.Properties().SetScreenLine(1);
    line.Properties().SetReferenceNumber(reference);
    line.Properties().SetGuestNo(0);
    line.Properties().SetConferenceRoomNumber(ABooking.Table);
    // A caller that does not know the table's type passes 0 or less, and the type is then looked
    // up from the table itself.
    line.Properties().SetBookedConferenceRoomTypeNumber(
        ABooking.TableType > 0 ? ABooking.TableType : THallFX::GetHallTypeNumber(ABooking.Table));
    line.Properties().SetArrivalDate(DayText(ABooking.Start));
    line.Properties().SetArrivalTime(RestaurantTimeText(ABooking.Start.time()));
    line.Properties().SetDepartureDate(DayText(ABooking.End));
    line.Properties().SetDepartureTime(RestaurantTimeText(ABooking.End.time()));
    line.Properties().SetTableBooking(1);
    line.Properties().SetAdults(THotelSetupTX::SettingInt(hsTableBookingDefaultAdultsNumber, 0));
    line.Properties().SetChildren1(THotelSetupTX::SettingInt(hsTableBookingDefaultChildrenNumber, 0));
    line.Properties().SetChildren2(THotelSetupTX::SettingInt(hsTableBookingDefaultChildren2Number, 0));
    line.Properties().SetSmoker(1);
    line.Properties().SetTableStatus(THotelSetupTX::SettingInt(hsDefaultResStatus, 0));
    line.ExecSQL();

    LogEntry(AState, reference, TableNote("Created (Table ", ABooking.Screen), fustCreated);
    return lineNumber;
}

} // namespace

// Asks the hall check about one table and period. ALine goes along as the line concerned.
// CreateReservationAndCheckin calls this twice with the same arguments, before the unit of work
// and again under the lock.
bool TTableBookingMX::TableFree(int ATable, int ALine, const QDateTime& AStart, const QDateTime& AEnd, int AHotel)
{
    // Starts at 0 so that the setting below is read with a defined number even if the lookup fills
    // in nothing.
    int hotelCustomer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(AHotel, hotelCustomer);
    THallCheck check;
    check.HallNumber = ATable;
    check.HallLineID = ALine;
    check.SystemDate = THotelSetupMX::SystemDate();
    check.Start = AStart;
    check.End = AEnd;
    check.HotelNumber = AHotel;
    check.InternalCourseProduction = THotelSetupTX::SettingBool(hsInternalCourseProduction, hotelCustomer);
    check.ExtraMinutes = 0;
    check.DoCheckMainResStatus = true;
    check.DoUseBooktimes = true;
    return THallFX::IsHallAvailable(check);
}

// The code is stored before the handler runs, and the handler receives this object, so it can read
// the code and also change it. Setting 0 does not call the handler.
void TTableBookingMX::SetStatusCode(int AValue)
{
    FStatusCode = AValue;
    if (AValue != 0 && OnStatusCodeChange)
        OnStatusCodeChange(*this);
}

// The text is set before the code, because SetStatusCode calls the handler, which may want to show
// it. The result is false whatever the handler does with the code.
bool TTableBookingMX::Refuse(int ACode, const QString& AText)
{
    FStatusText = AText;
    SetStatusCode(ACode);
    return false;
}

// Returns true when the unit was committed. Codes: 1 when a hall blocks all tables, 2 when the
// table is taken, 3 when the check-in is refused. For a new reservation ARefNumber and
// ATableLineId are filled in here; otherwise they must name an existing reservation and its line.
bool TTableBookingMX::CreateReservationAndCheckin(bool ANewRes, int& ARefNumber, int& ATableLineId, int& ATableNumber,
                                                  int& ATableTypeNumber, int& AChairNumber, bool AAlreadyCheckedIn,
                                                  bool ADoOpenFolio, int AHotelNumber)
{
    Q_UNUSED(ADoOpenFolio)
    FStatusCode = 0;
    FStatusText.clear();
    TNewBooking booking;
    booking.Table = ATableNumber;
    booking.TableType = ATableTypeNumber;
    booking.Chair = AChairNumber;
    booking.Hotel = AHotelNumber;
    TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, booking.HotelCustomer);
    booking.Screen = QString::number(THallFX::GetScrHallNumber(ATableNumber));
    // Captures by reference, so Start and End are read when the text is built. It may be called
    // for new reservations only, as the period is not set otherwise.
    const auto notAvailable = [&] {
        const QLocale locale;
        return Text(QT_TRANSLATE_NOOP("TTableBookingMX", "Table %1 not available from %2 to %3"))
            .arg(booking.Screen, locale.toString(booking.Start.time(), QLocale::ShortFormat),
                 locale.toString(booking.End.time(), QLocale::ShortFormat));
    };
    if (ANewRes) {
        const QTime now = CurrentTime ? CurrentTime() : QTime::currentTime();
        QDate day = THotelSetupMX::SystemDate();
        // Before the restaurant's day start, the clock has passed midnight while the system date
        // still counts as the evening before. With a day start of 06:00 and system date 14 March,
        // a booking at 01:30 gets 15 March.
        if (IsBeforeDayStart(now, RestaurantDayStart()))
            day = day.addDays(1);
        // Seconds are cut off: 19:42:37 becomes 19:42.
        booking.Start = QDateTime(day, QTime(now.hour(), now.minute()));
        const int minutes = THotelSetupTX::SettingInt(hsDefaultTablebookingMinutes, 0);
        // Without a configured length the booking lasts 7200 seconds, two hours. A setting of 90
        // gives 5400 seconds, so 19:42 runs to 21:12. The cast makes the multiplication 64-bit.
        booking.End = minutes < 1 ? booking.Start.addSecs(7200) : booking.Start.addSecs(qint64(minutes) * 60);
        if (THallFX::HallBlocksAllTables(nullptr, booking.Start, booking.End, 0)) {
            SetStatusCode(1);
            // The code is tested again because the status handler may have changed it. If it is no
            // longer 1, the booking goes on despite the block; without a handler it stays 1 and
            // the booking stops.
            if (FStatusCode == 1)
                return false;
        }
        if (!TableFree(ATableNumber, ATableLineId, booking.Start, booking.End, AHotelNumber))
            return Refuse(2, notAvailable());
        // Drawn before the unit of work opens, after the early checks, so a booking refused by
        // them uses up no reservation number.
        ARefNumber = TIdentityFX::GetNext(idtReservation, 1, AHotelNumber, -1, QDateTime(), nullptr);
        booking.Reference = ARefNumber;
    }

    int refusal = 0;
    QString reason;
    try {
        TXStateGuard unit(QStringLiteral("TTableChairSearchresultFormNew.CreateReservationAndCheckin"));
        TDbState* state = unit.State();
        if (ANewRes) {
            // A second till booking this table waits here and then finds the line
            // this one wrote.
            TTableBookingFX::LockTable(state, ATableNumber);
            // The earlier check ran without the lock, so another till may have booked in between;
            // this one decides. The refusal is noted instead of returned, so that the unit is
            // rolled back before the status handler runs.
            if (!TableFree(ATableNumber, ATableLineId, booking.Start, booking.End, AHotelNumber))
                refusal = 2;
            else
                ATableLineId = WriteBooking(state, booking);
        }
        // A line that is already checked in skips CheckInTable altogether, including its search
        // for a folio.
        if (refusal == 0 && !AAlreadyCheckedIn) {
            if (CheckInTable(state, ARefNumber, ATableLineId, reason))
                LogEntry(state, ARefNumber, TableNote("Checkin (Table ", booking.Screen), fustChanged);
            else
                refusal = 3;
        }
        if (refusal == 0)
            unit.Commit();
        else
            unit.Rollback();
    } catch (const Exception& AError) {
        // Puts the place of failure in front of the original message. An exception is thus told
        // apart from a refusal, which returns false with a status code.
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("SearchresultTableChair.CreateReservationAndCheckin. \r")
                                    + AError.Message());
    }
    if (refusal == 2)
        return Refuse(2, notAvailable());
    if (refusal == 3)
        return Refuse(3, reason);
    return true;
}

// Seats the line and makes sure it has a folio, all on the caller's state. False with AReason is a
// refusal, after which the caller rolls back.
bool TTableBookingMX::CheckInTable(TDbState* AState, int& AReferenceNumber, int ALineNumber, QString& AReason)
{
    const std::optional<TTableLineRow> line = TTableBookingFX::Line(AState, ALineNumber);
    // A negative reference number is not looked up but treated as having no head. Together with
    // the test below, this also refuses a line that belongs to another reservation.
    const int headStatus = AReferenceNumber < 0 ? -1 : TTableBookingFX::HeadStatus(AState, AReferenceNumber);
    if (!line || line->ReferenceNumber != AReferenceNumber || headStatus < 0) {
        AReason = Text(QT_TRANSLATE_NOOP("TTableBookingMX", "The table booking was not found."));
        return false;
    }
    // In house itself passes, so a reservation that is already in house can have a further table
    // seated; statuses above it are refused.
    if (headStatus > rsInhouse) {
        AReason = Text(
            QT_TRANSLATE_NOOP("TTableBookingMX", "The table can not be checked in because of the reservation status."));
        return false;
    }
    // The reservation's own check-in: the line seated with its bowling lanes, a
    // reservation of tables only in house with its deposits and fee.
    if (!TReservationMX::CheckInTable(AState, AReferenceNumber, ALineNumber, QDateTime(), QDateTime())) {
        AReason = Text(
            QT_TRANSLATE_NOOP("TTableBookingMX", "The table can not be checked in because of the reservation status."));
        return false;
    }
    // A line that already has a folio keeps it, so repeating the check-in adds no second link.
    if (TFolioRestTableChairXtabFX::GetFolioNumber(ALineNumber, AState) < 1) {
        const int folio = TFolioFX::FindFolioNumberSP(AState, AReferenceNumber, 0, SignedInUser(), 0, 0, true,
                                                      TTableBookingFX::GuestAddress(AState, AReferenceNumber), 0);
        // Thrown instead of returned as a refusal: the line is already seated on the state here,
        // and the exception leaves the caller's block before its Commit.
        if (folio < 1)
            throw EOrvantaException(kClassName, QStringLiteral("CheckInTable"),
                                    QStringLiteral("No folio could be made for table line %1").arg(ALineNumber));
        TFolioRestTableChairXtabFX::Add(AState, folio, ALineNumber, line->TableNumber, line->ChairNumber);
    }
    return true;
}

} // namespace vendrix
