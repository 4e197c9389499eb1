/*
 * Creates hall lines, decides whether halls and staff are free or open for a period, and hands
 * smaller hall queries and saves to the data classes. The methods keep nothing in the object; each
 * works from its arguments, the hotel settings and what the data classes return. New lines are put
 * together by NewLine and written through THallManagerFX. Availability questions are packed by
 * CheckOf and answered by THallFX, after the methods here have chosen the hotel and whether book
 * times count. The opening checks compare the period with a schedule or with the hall's own hours.
 */
#include "conference/halls/HallMX.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallManagerFX.h"
#include "conference/halls/HallSubTypeFX.h"
#include "conference/halls/HallTableSetupFX.h"
#include "conference/halls/HallTypeFX.h"
#include "conference/halls/ScheduleFX.h"
#include "numbers/IdentityFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <limits>

namespace vendrix {

namespace {

// The range test relies on the order of the enumeration: a kind inserted between htrtHallSchedule
// and htrtStaffSchedule would count as scheduled at once. The stand schedule is tested by itself.
// IsHallOpen uses the answer to choose where the opening hours come from.
bool IsScheduledKind(THallTypeResourceType AKind)
{
    return (AKind >= htrtHallSchedule && AKind <= htrtStaffSchedule) || AKind == htrtStandSchedule;
}

// The hotel whose halls a reservation may book: every hotel when mixed bookings
// are on.
int BookingHotel(int AReferenceNumber)
{
    return THotelSetupTX::SettingBool(hsBookMixedResourcesEnabled, 0)
               ? -1
               : TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
}

// The number is drawn before the insert, so the caller knows the key of the line without reading
// it back. Each call takes a new number.
int NewLineNumber()
{
    return TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
}

// Fills what both kinds of new line share and draws the line number, so call it only when a line
// is really going to be written. Plenum, product and package keep their defaults until the caller
// sets them.
THallManagerFX::TNewHallLine NewLine(int AReferenceNumber, int AGuestNumber, int ABookedType, int AHall,
                                     const QDateTime& AArrival, const QDateTime& ADeparture, int AScreenLine)
{
    THallManagerFX::TNewHallLine line;
    line.Line = NewLineNumber();
    line.ReferenceNumber = AReferenceNumber;
    line.GuestNumber = AGuestNumber;
    line.BookedType = ABookedType;
    line.Hall = AHall;
    line.Arrival = AArrival;
    line.Departure = ADeparture;
    line.ScreenLine = AScreenLine;
    return line;
}

// Gathers the arguments of a check in one place. The hall and line numbers stand side by side with
// the same type, as do the last two flags, so a swapped pair would compile without notice.
THallCheck CheckOf(int AHallNumber, int AHallLineID, const QDate& ASystemDate, const QDateTime& AStart,
                   const QDateTime& AEnd, int AHotelNumber, bool AInternalCourseProduction, int AExtraMinutes,
                   bool ADoCheckMainResStatus, bool ADoUseBooktimes)
{
    THallCheck check;
    check.HallNumber = AHallNumber;
    check.HallLineID = AHallLineID;
    check.SystemDate = ASystemDate;
    check.Start = AStart;
    check.End = AEnd;
    check.HotelNumber = AHotelNumber;
    check.InternalCourseProduction = AInternalCourseProduction;
    check.ExtraMinutes = AExtraMinutes;
    check.DoCheckMainResStatus = ADoCheckMainResStatus;
    check.DoUseBooktimes = ADoUseBooktimes;
    return check;
}

// Adds in 64 bits, because three int values can exceed an int. 2 adults, 1 and 1 children give 4;
// 2147483647 adults and 1 child give 2147483648, which is beyond the range and throws instead of
// wrapping to a negative number that any hall could hold.
int CheckedPersons(int AAdults, int AChildren, int AChildren2)
{
    const qlonglong persons = qlonglong(AAdults) + AChildren + AChildren2;
    if (persons > std::numeric_limits<int>::max() || persons < std::numeric_limits<int>::min())
        throw EOrvantaException(QStringLiteral("THallMX"), QStringLiteral("IsHallClimbingAvailable"),
                                QStringLiteral("The number of persons %1 is beyond the integer range").arg(persons));
    return int(persons);
}

} // namespace

// Returns the line for this reservation, hall and period, reusing one that is already there before
// it inserts another. The result is 0 when there is no such line and no hall type can be found for
// a new one.
int THallMX::CreateNewHallReservation(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                      int ABookedHallTypeNumber, int AConferenceRoomNumber,
                                      const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime,
                                      int AScreenLine, int AArrangementLineNumber, bool ADoUpdateHallLineNumber)
{
    int line = THallLineFX::GetHallLineIDForArr(AXState, AReferenceNumber, AConferenceRoomNumber, AArrivalDatetime,
                                                ADepartureDatetime);
    if (line == 0) {
        int type = ABookedHallTypeNumber;
        // A booked type that does not exist is replaced by the type of the hall itself. Only when
        // that gives no positive number either is the insert left out.
        if (!THallTypeFX::Exists(type))
            type = THallFX::GetHallTypeNumber(AConferenceRoomNumber);
        if (type > 0) {
            const THallManagerFX::TNewHallLine newLine = NewLine(AReferenceNumber, AGuestNumber, type,
                                                                 AConferenceRoomNumber, AArrivalDatetime,
                                                                 ADepartureDatetime, AScreenLine);
            THallManagerFX::InsertHallLine(AXState, newLine);
            line = newLine.Line;
            // An arrangement line of 0 or less means there is nothing to relate. The existence
            // test keeps the same pair from being added twice.
            if (AArrangementLineNumber > 0
                && !THallManagerFX::ExistsArrangementLineHallRelation(AXState, AArrangementLineNumber, line))
                THallManagerFX::AddArrangementLineHallRelation(AXState, AArrangementLineNumber, line);
        }
    }
    // This runs for a reused line as well as for a new one, so the arrangement line can be pointed
    // at a hall line that was there before the call.
    if (ADoUpdateHallLineNumber)
        THallManagerFX::SetArrangementLineHallLine(AXState, AArrangementLineNumber, line);
    return line;
}

// Unlike CreateNewHallReservation this does not search for an existing line, so two equal calls
// leave two lines. The booked type is used as passed, without falling back to the type of the
// hall.
int THallMX::CreateNewHallInstructorLine(TDbState* AXState, int AReferenceNumber, int AGuestNumber,
                                         int ABookedHallTypeNumber, int AConferenceRoomNumber,
                                         const QDateTime& AArrivalDatetime, const QDateTime& ADepartureDatetime,
                                         int AProductNumber, int AScreenLine)
{
    THallManagerFX::TNewHallLine newLine = NewLine(AReferenceNumber, AGuestNumber, ABookedHallTypeNumber,
                                                   AConferenceRoomNumber, AArrivalDatetime, ADepartureDatetime,
                                                   AScreenLine);
    newLine.Plenum = THallTypeFX::IsHallTypePlenum(ABookedHallTypeNumber);
    // The package depends on the product and on the day of arrival, so it is looked up only when
    // there is a product. Otherwise both fields keep their defaults.
    if (AProductNumber > 0) {
        newLine.ProductNumber = AProductNumber;
        newLine.PackageNumber = THallManagerFX::GetArrivalPacket(AProductNumber, AArrivalDatetime.date());
    }
    THallManagerFX::InsertHallLine(AXState, newLine);
    return newLine.Line;
}

int THallMX::GetNextScreenLine(int AReferenceNumber)
{
    return THallFX::GetNextScreenLine(AReferenceNumber);
}

// Works in two ways. For a new booking the hotel comes from the reservation passed in; for an
// existing line it comes from the reservation that the line belongs to, and AReferenceNumber is
// not used.
bool THallMX::IsHallAvailable(int AReferenceNumber, int AHallNumber, int AHallLineID, const QDate& ASystemDate,
                              const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                              bool AInternalCourseProduction, int AExtraMinutes, bool ADoCheckMainResStatus,
                              bool ADoUseBooktimes)
{
    // A line number below 1 means that no line has been stored yet. Book times are then always
    // taken into account, whatever ADoUseBooktimes says.
    if (AHallLineID < 1)
        return THallFX::IsHallAvailable(CheckOf(AHallNumber, AHallLineID, ASystemDate, AStartDateTime, AEndDateTime,
                                                BookingHotel(AReferenceNumber), AInternalCourseProduction,
                                                AExtraMinutes, ADoCheckMainResStatus, true));
    const int reservation = THallLineFX::GetReferenceNumber(AHallLineID);
    // The caller's choice holds unless an internal course is checked while the setting against
    // overbooking is on. Then a main reservation, or one that is not an attendee's, is checked
    // without book times. An attendee's reservation that is not a main one keeps the caller's
    // value.
    bool useBookTimes = ADoUseBooktimes;
    if (AInternalCourseProduction && THotelSetupTX::SettingBool(hsEventsPreventMainCourseResOverbooking, 0)
        && (TReservationReservationXtabFX::IsMainReservation(reservation)
            || !TReservationReservationXtabFX::IsAttendeeReservation(reservation)))
        useBookTimes = false;
    return THallFX::IsHallAvailable(CheckOf(AHallNumber, AHallLineID, ASystemDate, AStartDateTime, AEndDateTime,
                                            BookingHotel(reservation), AInternalCourseProduction, AExtraMinutes,
                                            ADoCheckMainResStatus, useBookTimes));
}

// Checks an instructor across all hotels by passing -1, and always with book times.
// ADoUseBooktimes is accepted but changes nothing.
bool THallMX::IsHallInstructorAvailable(int AHallNumber, int AHallLineID, const QDate& ASystemDate,
                                        const QDateTime& AStartDateTime, const QDateTime& AEndDateTime,
                                        bool AInternalCourseProduction, int AExtraMinutes, bool ADoCheckMainResStatus,
                                        bool ADoUseBooktimes)
{
    Q_UNUSED(ADoUseBooktimes)
    return THallFX::IsHallAvailable(CheckOf(AHallNumber, AHallLineID, ASystemDate, AStartDateTime, AEndDateTime, -1,
                                            AInternalCourseProduction, AExtraMinutes, ADoCheckMainResStatus, true));
}

// Finds the occupying line first and then reads the reservation and guest of that line into the
// two reference arguments. The hotel follows from the reservation of AHallLineID, the line being
// checked.
void THallMX::GetReferenceNumberOccupying(int& AReferenceNumber, int& AGuestNumber, int AHallNumber, int AHallLineID,
                                          const QDate& ASystemDate, const QDateTime& AStartDateTime,
                                          const QDateTime& AEndDateTime, bool AInternalCourseProduction,
                                          int AExtraMinutes, bool ADoCheckMainResStatus, bool ADoUseBooktimes)
{
    const THallCheck check = CheckOf(AHallNumber, AHallLineID, ASystemDate, AStartDateTime, AEndDateTime,
                                     BookingHotel(THallLineFX::GetReferenceNumber(AHallLineID)),
                                     AInternalCourseProduction, AExtraMinutes, ADoCheckMainResStatus, ADoUseBooktimes);
    const int line = THallFX::GetHallLineOccupying(check);
    THallLineFX::GetHallLineRefAndGuestNo(line, AReferenceNumber, AGuestNumber);
}

// Tests a new period for a whole group of lines at once: from the given line to its reservation,
// from there to the main reservation, and then all lines with halls found for it. The halls come
// from those stored lines and not from AHallNumberList.
bool THallMX::IsHallsAvailable(TDbState* AState, int AHallLineNumber, const QDateTime& AArrivalDatetime,
                               const QDateTime& ADepartureDatetime, const QString& AHallNumberList)
{
    Q_UNUSED(AState)
    Q_UNUSED(AHallNumberList)
    const int reservation = THallLineFX::GetReferenceNumber(AHallLineNumber);
    // 0 means that the reservation has no main reservation above it, so it stands for itself.
    int main = TReservationReservationXtabFX::GetMainReservation(reservation);
    if (main == 0)
        main = reservation;
    QList<int> lines;
    QList<int> halls;
    THallManagerFX::GetLinesWithHalls(main, TReservationReservationXtabFX::IsMainReservation(main), lines, halls);
    // Without lines or halls there is nothing that could clash, and the check would otherwise be
    // given empty lists.
    if (lines.isEmpty() || halls.isEmpty())
        return true;
    // Turns numbers into the comma-separated text that the check takes: 12 and 15 become 12,15.
    auto join = [](const QList<int>& ANumbers) {
        QStringList texts;
        for (int number : ANumbers)
            texts << QString::number(number);
        return texts.join(QLatin1Char(','));
    };
    return THallFX::IsHallsAvailable(join(halls), join(lines), THotelSetupTX::SystemDateGet(), AArrivalDatetime,
                                     ADepartureDatetime, 0, true);
}

// Answers true whenever there is nothing to test against: the setting is off, the hall has no
// type, or no opening times are found. Only known hours can refuse a period.
bool THallMX::IsHallOpen(int AHallNumber, const QDateTime& AArrivalTime, const QDateTime& ADepartureTime)
{
    if (!THotelSetupTX::SettingBool(hsUseDepTimeInArrangement, 0))
        return true;
    const int hall = THallFX::GetHallNumber(AHallNumber, false, -1);
    const int type = THallTypeFX::GetHallTypeID(THallFX::GetHallType(hall));
    if (type <= 0)
        return true;
    // Scheduled kinds take their hours from the schedule of the hall type, looked up by the
    // arrival. The departure is held against that same closing time. Other kinds use the hours of
    // the hall below.
    if (IsScheduledKind(THallTypeFX::GetResourceType(type))) {
        QDateTime opening;
        QDateTime closing;
        if (!TScheduleFX::GetOpenCloseTimeForHallType(AArrivalTime, type, opening, closing))
            return true;
        return AArrivalTime >= opening && ADepartureTime <= closing;
    }
    QTime opening;
    QTime closing;
    if (!THallManagerFX::GetHallOpeningTimes(hall, opening, closing))
        return true;
    // The hours here are clock times without a date, so each one is put on the day it is compared
    // with. Both limits are included: with 08:00 to 18:00, a booking from 08:00 to 18:00 fits and
    // one from 17:00 to 18:30 does not. Each end is tested on its own day only.
    return AArrivalTime >= QDateTime(AArrivalTime.date(), opening)
           && ADepartureTime <= QDateTime(ADepartureTime.date(), closing);
}

// Takes the opposite view to IsHallOpen when data is missing: a hall that is not of the staff
// schedule kind, has no type or has no schedule gives false. It does not look at the setting that
// can switch IsHallOpen off.
bool THallMX::IsStaffOpen(int AHallNumber, const QDateTime& AStartDatetime, const QDateTime& AEndDatetime)
{
    const int hall = THallFX::GetHallNumber(AHallNumber, false, -1);
    if (THallFX::GetHallIDResourcetype(hall) != htrtStaffSchedule)
        return false;
    const int type = THallFX::GetHallTypeNumber(hall);
    if (type <= 0)
        return false;
    QDateTime opening;
    QDateTime closing;
    if (!TScheduleFX::GetOpenCloseTimeForHallType(AStartDatetime, type, opening, closing))
        return false;
    return AStartDatetime >= opening && AEndDatetime <= closing;
}

bool THallMX::IsStaffAvailable(int AArrangementLineNumber, const QDateTime& AArrivalTime,
                               const QDateTime& ADepartureTime)
{
    Q_UNUSED(AArrangementLineNumber)
    Q_UNUSED(AArrivalTime)
    Q_UNUSED(ADepartureTime)
    return false;
}

// Asks the same query twice with different spans of minutes: first whether enough people may still
// start, then whether enough places are left. AErrMessage is written only when the answer is
// false, so a text already in it survives a success.
bool THallMX::IsHallClimbingAvailable(TDbState* AState, int AHallNumber, int AHallLineID,
                                      const QDateTime& AArrivalDatetime, int AAdults, int AChildren, int AChildren2,
                                      QString& AErrMessage)
{
    const int persons = CheckedPersons(AAdults, AChildren, AChildren2);
    int places = 0;
    int startingPlaces = 0;
    THallFX::GetHallClimbingPaxInfo(AState, AHallNumber, AHallLineID, AArrivalDatetime,
                                    THotelSetupTX::SettingInt(hsHallClimbingBookingIntervalInMinutes, 0), places,
                                    startingPlaces);
    // Only the starting places of this first call count. For 4 persons, 3 starting places refuse
    // the booking and name the 3 in the message, while exactly 4 let it go on.
    if (startingPlaces < persons) {
        AErrMessage = QCoreApplication::translate("THallMX", "There are no more available starting places.")
                      + QStringLiteral("\r\n")
                      + QCoreApplication::translate("THallMX", "Available for starting is: %1").arg(startingPlaces);
        return false;
    }
    // This call overwrites both results, so the starting places must have been judged before it.
    // From here on only places is read.
    THallFX::GetHallClimbingPaxInfo(AState, AHallNumber, AHallLineID, AArrivalDatetime,
                                    THotelSetupTX::SettingInt(hsHallClimbingAvailabilityCheckInMinutes, 0), places,
                                    startingPlaces);
    if (places < persons) {
        AErrMessage = QCoreApplication::translate("THallMX",
                                                  "Hall is not available. There are %1 available places left")
                          .arg(places);
        return false;
    }
    return true;
}

THallTypeResourceType THallMX::GetHallNumberResourceType(int AHallNumber)
{
    return THallLineFX::GetHallLineResourceType(AHallNumber);
}

QString THallMX::HallTypeGet(int AHallNumberID)
{
    return THallManagerFX::GetHallTypeCode(AHallNumberID);
}

bool THallMX::IsHallTypeValid(TDbState* AState, int AHallNumber, const QString& AHallType)
{
    const int type = THallManagerFX::GetHallTypeNumberOfCode(AState, AHallType);
    // The test for a positive number comes first, so that a code without a type cannot match a
    // hall that has no type either.
    return type > 0 && THallFX::GetHallTypeNumber(AHallNumber) == type;
}

// Square metres per work station in whole numbers, from the hall's description and the MaxPax of
// its first table setup. A description of 120 and a MaxPax of 25 give 4, the remainder being
// dropped. Missing records or unusable values give 0.
int THallMX::NumberOfSqMPerWorkStation(int AConferenceRoomNumber)
{
    if (AConferenceRoomNumber <= 0)
        return 0;
    THallFX hall;
    hall.Properties().SetConferenceRoomNumber(AConferenceRoomNumber);
    hall.Open();
    bool isNumber = false;
    // The whole trimmed description has to be a number. A text such as 120 m2 fails the
    // conversion, leaves isNumber false and leads to the result 0.
    const int squareMetres = hall.Eof() ? 0 : hall.Properties().Description().trimmed().toInt(&isNumber);
    THallTableSetupFX setups;
    setups.OpenWithHallNumber(AConferenceRoomNumber);
    setups.Open();
    const int workStations = setups.Eof() ? 0 : setups.FieldByName(QStringLiteral("MaxPax")).toInt();
    // The test on workStations also guards the division against zero.
    return isNumber && squareMetres > 0 && workStations > 0 ? squareMetres / workStations : 0;
}

QString THallMX::GetCollectedHalls(int AHallNumber)
{
    return THallManagerFX::GetCollectedHalls(AHallNumber);
}

void THallMX::SaveCollectedHalls(TDbState* AXState, bool ARozudeEnabled, int AHallNumber, int AHotelNumber,
                                 const QString& ACollectedHallsString)
{
    THallManagerFX::SaveCollectedHalls(AXState, ARozudeEnabled, AHallNumber, AHotelNumber, ACollectedHallsString);
    // Comes after the save, so it is not reached when the save throws.
    THallFX::Written();
}

QString THallMX::GetSubTypes(int AHallNumber)
{
    return THallSubTypeXtabFX::GetHallSubtypes(AHallNumber);
}

void THallMX::SaveSubTypes(TDbState* AXState, int AHallNumber, const QString& ASubTypeString)
{
    THallManagerFX::SaveSubTypes(AXState, AHallNumber, ASubTypeString);
}

QString THallMX::GetOnlineBookTypes(int AHallNumber)
{
    return THallManagerFX::GetOnlineBookTypes(AHallNumber);
}

void THallMX::SaveOnlineBookTypes(TDbState* AXState, int AHallNumber, const QString& AOnlineBookTypeString)
{
    THallManagerFX::SaveOnlineBookTypes(AXState, AHallNumber, AOnlineBookTypeString);
}

// Either finding is enough for true. The second query runs only when the first one finds nothing.
bool THallMX::HasInvalidChargeDepartment(int AReferenceNumber)
{
    return THallManagerFX::HasLineWithoutChargeDepartment(AReferenceNumber)
           || THallManagerFX::HasChargeDepartmentOfOtherHotel(AReferenceNumber);
}

// The result is true in every case that returns, so it does not tell whether anything was removed.
// With department budgets switched off the lines stay untouched.
bool THallMX::RemoveHallLinesChargeDepartment(TDbState* AXState, int AReferenceNumber)
{
    if (THotelSetupTX::SettingBool(hsEnableBudgetPerDepartment, 0))
        THallManagerFX::RemoveHallLinesChargeDepartment(AXState, AReferenceNumber);
    return true;
}

bool THallMX::ReservationHasHalls(int AReferenceNumber)
{
    return THallManagerFX::ReservationHasHalls(AReferenceNumber);
}

// Needs exactly one table booking: 0 and 2 both give false.
bool THallMX::CanCheckoutReservation(int AReferenceNumber)
{
    return THallManagerFX::TableBookingCount(AReferenceNumber) == 1;
}

bool THallMX::TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate)
{
    return THallManagerFX::TableExistsAfterDate(AReferenceNumber, AGuestNumber, ADate);
}

// The bookings are kept and only change their status to rsCancelled. The list is fetched once
// before the first change, so lines that stop being open on the way do not disturb the loop.
void THallMX::CancelTableBookings(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDate& AAfterDate)
{
    for (int line : THallManagerFX::OpenTableBookings(AReferenceNumber, AGuestNumber, AAfterDate))
        THallLineFX::ChangeStatus(AState, line, rsCancelled);
}

bool THallMX::AnyWithResourceType(int AReferenceNumber, THallTypeResourceType AResourceType)
{
    Q_UNUSED(AResourceType)
    THallTypeResourceTypeSet bowling;
    // Bowling comes in two kinds, with and without a schedule, and a table of either kind is
    // enough.
    bowling.Include(htrtBowling).Include(htrtBowlingSchedule);
    return THallManagerFX::AnyTableOfKinds(AReferenceNumber, bowling);
}

} // namespace vendrix
