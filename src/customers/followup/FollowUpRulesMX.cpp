// The automatic follow-ups of a new reservation: the group, tentative and
// name-list to-dos and the to-dos of the ten rules, each written on the caller's
// state, linked to the reservation guest and to the users of the departments a
// setting names.

#include "customers/CustomerFX.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/TodoRulesSMX.h"
#include "reservations/ReservationFX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QTime>
#include <optional>

namespace vendrix {

namespace {

int LoginUser()
{
    return THotelSetupMX::CurrentUser().UserIdNumber;
}

// Texts and numbers are read with 0 as the second argument, not with the hotel number of the
// booking; only the group size in CheckAndMakeNameListFollowUp is read for a certain customer.
QString Text(TSetting ASetting)
{
    return THotelSetupTX::Setting(ASetting, 0);
}

int Int(TSetting ASetting)
{
    return THotelSetupTX::SettingInt(ASetting, 0);
}

// Joins the given day with the clock time of this moment, so to-dos of one day differ in time. An
// invalid day gives an invalid moment, which InsertAutomatic stores as NULL.
QDateTime WithTimeNow(const QDate& ADay)
{
    return QDateTime(ADay, QTime::currentTime());
}

// A to-do of a group or tentative booking.
bool CreateBookingFollowup(TDbState* AState, TFollowUpType AType, int AReferenceNumber, int AGuestNumber,
                           const QString& AMessage, const QDate& ADate, const QDate& ASystemDate, int AHotelNumber,
                           int APriority, const QString& ADepartments)
{
    // The row has to be inserted first, because both links need its number. All three writes use
    // the caller's state; an error in one of them is not caught here and reaches the caller.
    TAutoFollowUp row;
    row.Date = WithTimeNow(ADate);
    row.Type = AType;
    row.Priority = APriority;
    row.State = fusNew;
    row.Note = AMessage;
    row.CreatedDate = WithTimeNow(ASystemDate);
    row.CreatedBy = LoginUser();
    row.SubType = fustChanged;
    row.OverWritten = false;
    row.HotelNumber = AHotelNumber;
    row.Shownname = atGuest;
    const int number = TFollowUPFX::InsertAutomatic(AState, row);
    TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
    TFollowUpMX::LinkDepartmentUsers(AState, number, ADepartments);
    return true;
}

} // namespace

// With blank departments the follow-up stays without users, and that is no error. Otherwise each
// user row found gets one link; the user list is read again on every call.
void TFollowUpMX::LinkDepartmentUsers(TDbState* AState, int AFollowUpNumber, const QString& ADepartments)
{
    if (ADepartments.trimmed().isEmpty())
        return;
    for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectPersonelByDepartment(ADepartments.trimmed()))
        TFollowUPFX::LinkUser(AState, AFollowUpNumber, user.UserIDNumber);
}

// Turns a rule's offset into a due date: 0 counts forward from the system date, 1 back from the
// arrival, 2 forward from the departure. With 3 days, an arrival on 10 June gives 7 June and a
// departure on 12 June gives 15 June. Any other value returns AKeep, so the caller decides what no
// date means. The result is not raised to the system date.
QDate TFollowUpMX::RuleDate(int AComparedTo, int ADay, const QDate& ASystemDate, const QDate& AArrivalDate,
                            const QDate& ADepartureDate, const QDate& AKeep)
{
    switch (AComparedTo) {
    case 0:
        return ASystemDate.addDays(ADay);
    case 1:
        return AArrivalDate.addDays(-ADay);
    case 2:
        return ADepartureDate.addDays(ADay);
    default:
        return AKeep;
    }
}

// An empty segment or hall list sets no limit, so a rule with neither passes for each guest. When
// both are filled, both have to match; the segments come first and spare the hall query when they
// fail.
bool TFollowUpMX::RulePassesFilter(TDbState* AState, const TTodoRule& ARule, int AReferenceNumber, int AGuestNumber)
{
    const QList<int> halls = TTodoRulesSMX::Numbers(ARule.HallTypeCSV);
    if (!ARule.SegmentCSV.isEmpty()
        && !TReservationFX::SelectBySegmentNumberCSV(AState, AReferenceNumber, AGuestNumber, ARule.SegmentCSV))
        return false;
    // The text decides whether there is a limit, not the parsed list: should the text yield no
    // numbers, no hall type can match and the rule fails. A guest without conference lines fails
    // as well.
    if (!ARule.HallTypeCSV.isEmpty()) {
        bool found = false;
        // One hall type in common is enough. With rule halls 2 and 5, a guest who booked 5 and 7
        // passes, one who booked only 7 does not.
        for (const int type : TFollowUPFX::HallTypesOfGuest(AState, AReferenceNumber, AGuestNumber))
            found = found || halls.contains(type);
        if (!found)
            return false;
    }
    return true;
}

// Writes without looking for an earlier one; the test for a duplicate lies in
// CheckAndMakeGroupFollowUp, so a direct caller has to make it first. The tentative counterpart
// below works the same way.
bool TFollowUpMX::CreateGroupFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      const QString& AFollowUpMessage, const QDate& ADate, const QDate& ASystemDate,
                                      int AHotelNumber, int ADefaultFollowUpPriorityGroups,
                                      const QString& AFollowUpDefaultDepartmentsGroups)
{
    return CreateBookingFollowup(AState, futGroups, AReferenceNumber, AGuestNumber, AFollowUpMessage, ADate,
                                 ASystemDate, AHotelNumber, ADefaultFollowUpPriorityGroups,
                                 AFollowUpDefaultDepartmentsGroups);
}

bool TFollowUpMX::CreateTentativeFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                          const QString& AFollowUpMessage, const QDate& ADate, const QDate& ASystemDate,
                                          int AHotelNumber, int ADefaultFollowUpPriorityTentative,
                                          const QString& AFollowUpDefaultDepartmentsTentative)
{
    return CreateBookingFollowup(AState, futTentative, AReferenceNumber, AGuestNumber, AFollowUpMessage, ADate,
                                 ASystemDate, AHotelNumber, ADefaultFollowUpPriorityTentative,
                                 AFollowUpDefaultDepartmentsTentative);
}

// Picks one of three sizes of group and makes at most one to-do for it. With minimums of 30, 20
// and 10 rooms, 35 rooms take the first message, 25 the second, 12 the third, and 5 rooms get
// none. The return value is true whether or not a to-do was made.
bool TFollowUpMX::CheckAndMakeGroupFollowUp(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ANoOfRooms,
                                            const QDate& AArrivalDate, const QDate& ASystemDate, int AHotelNumber)
{
    const int min1 = Int(hsMinRoomsGroupBooking1);
    const int min2 = Int(hsMinRoomsGroupBooking2);
    const int min3 = Int(hsMinRoomsGroupBooking3);
    // All three minimums have to be at least 1; a single one left at 0 switches the group to-dos
    // off altogether.
    if (min1 < 1 || min2 < 1 || min3 < 1)
        return true;
    QDate due;
    QString message;
    if (ANoOfRooms >= min1) {
        due = AArrivalDate.addDays(-Int(hsDaysBeforeArrivalGroupBooking1));
        message = Text(hsFollowUpMessageGroups);
    } else if (ANoOfRooms < min2) {
        if (ANoOfRooms >= min3) {
            due = AArrivalDate.addDays(-Int(hsDaysBeforeArrivalGroupBooking3));
            message = Text(hsFollowUpMessageGroups2);
        }
    } else {
        due = AArrivalDate.addDays(-Int(hsDaysBeforeArrivalGroupBooking2));
        message = Text(hsFollowUpMessageGroups1);
    }
    // A due day already past is moved up to the system date: arriving 5 June with 14 days before
    // gives 22 May, which on 1 June becomes 1 June. Without a matching size the date is invalid
    // and stays so.
    if (due.isValid() && due < ASystemDate)
        due = ASystemDate;
    // The empty message covers two cases: no size matched, or the matching message setting is
    // blank. The duplicate test goes by this text, so a booking that grows into a size with
    // another text gets a further to-do.
    if (message.isEmpty() || TFollowUPFX::CountByMessageOn(AState, AReferenceNumber, AGuestNumber, message) > 0)
        return true;
    return CreateGroupFollowup(AState, AReferenceNumber, AGuestNumber, message, due, ASystemDate, AHotelNumber,
                               Int(hsDefaultFollowUpPriorityGroups), Text(hsFollowUpDefaultDepartmentsGroups));
}

// Acts only on tentative bookings and counts its days from the system date, not from the arrival.
// A first minimum of 0 or less switches off all three sizes, while the second and third can be
// switched off one by one.
bool TFollowUpMX::CheckAndMakeTentativeFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                int ANoOfRooms, const QDate& /*AArrivalDate*/, const QDate& ASystemDate,
                                                TReservationStatus AReservationStatus, int AHotelNumber)
{
    if (AReservationStatus != rsTentative || Int(hsMinRoomsTentativBooking1) <= 0)
        return true;
    const struct {
        TSetting MinRooms;
        TSetting Days;
        TSetting Message;
    } tiers[] = {
        {hsMinRoomsTentativBooking1, hsDaysAfterCreateTentativBooking1, hsFollowUpMessageTentative},
        {hsMinRoomsTentativBooking2, hsDaysAfterCreateTentativBooking2, hsFollowUpMessageTentative1},
        {hsMinRoomsTentativBooking3, hsDaysAfterCreateTentativBooking3, hsFollowUpMessageTentative2},
    };
    QDate due;
    QString message;
    // The loop runs through all sizes and the last match wins, so the minimums are meant to rise.
    // With 5, 10 and 20, a booking of 12 rooms matches the first two and keeps the second's date
    // and message.
    for (const auto& tier : tiers) {
        const int min = Int(tier.MinRooms);
        if (min > 0 && ANoOfRooms >= min) {
            // The later of the two dates is taken, so a negative number of days can't put the due
            // date before the system date.
            due = std::max(ASystemDate.addDays(Int(tier.Days)), ASystemDate);
            message = Text(tier.Message);
        }
    }
    if (message.isEmpty() || TFollowUPFX::CountByMessageOn(AState, AReferenceNumber, AGuestNumber, message) > 0)
        return true;
    return CreateTentativeFollowup(AState, AReferenceNumber, AGuestNumber, message, due, ASystemDate, AHotelNumber,
                                   Int(hsDefaultFollowUpPriorityTentative),
                                   Text(hsFollowUpDefaultDepartmentsTentative));
}

// Makes one name-list to-do for the whole reservation, due a set number of days before arrival,
// when the booking is large enough to count as a group.
bool TFollowUpMX::CheckAndMakeNameListFollowUp(TDbState* AState, int ANoOfRooms, int AReferenceNumber, int AGuestNumber,
                                               int AHotelNumber, const QDate& AArrivalDate)
{
    if (!THotelSetupTX::SettingBool(hsEnableNamelistTODO, 0))
        return true;
    int hotelCustomer = -1;
    // The group size is looked up under the hotel's customer number. The reset to -1 makes sure a
    // failed lookup leaves no other value for the setting read below.
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, hotelCustomer))
        hotelCustomer = -1;
    if (ANoOfRooms < THotelSetupTX::SettingInt(hsDefineGroupsInt, hotelCustomer))
        return true;
    const QString departments = Text(hsFollowUpDefaultDepartmentsGroups);
    // Blank departments mean no to-do here, unlike the group and tentative ones, which are written
    // even with nobody to link. The count is by type and reservation, so a name-list to-do of
    // another guest also stops a second one.
    if (departments.trimmed().isEmpty()
        || TFollowUPFX::CountTypeOfReservation(AState, AReferenceNumber, futNameList) > 0)
        return true;
    TAutoFollowUp row;
    row.Date = QDateTime(AArrivalDate.addDays(-Int(hsNameListBeforeArrival)), QTime(0, 0));
    row.Type = futNameList;
    row.Priority = Int(hsDefaultFollowUpPriorityProvisional);
    row.State = fusNew;
    row.Note = Text(hsFollowUpNameListText);
    row.CreatedDate = WithTimeNow(THotelSetupTX::SystemDateGet());
    row.CreatedBy = LoginUser();
    row.SubType = fustChanged;
    row.HotelNumber = AHotelNumber;
    row.Shownname = atGuest;
    const int number = TFollowUPFX::InsertAutomatic(AState, row);
    LinkDepartmentUsers(AState, number, departments);
    TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
    return true;
}

// Runs through the numbered rules and makes a to-do for each one that is active, fits the booking
// status and passes its filter, unless the guest already has one with the rule's text. Deposit
// rules and rules of type furtChange are passed over.
bool TFollowUpMX::CheckAndMakeRulesFollowup(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                            TReservationStatus AReservationStatus, int AHotelNumber,
                                            TAddressType AShowName, const QDate& AArrivalDate,
                                            const QDate& ADepartureDate)
{
    const QDate systemDate = THotelSetupTX::SystemDateGet();
    // The users of the departments, read once for every rule of the call.
    std::optional<QList<TPersonnelFX::TUserListRow>> users;
    const int priority = Int(hsDefaultFollowUpPriorityProvisional);
    for (int n = 1; n <= TTodoRulesSMX::kRuleCount; ++n) {
        const TTodoRule rule = TTodoRulesSMX::Rule(n);
        if (rule.DepositType || !rule.Active || rule.Type_ == furtChange
            || !rule.StatusSet.Contains(AReservationStatus))
            continue;
        // Runs on the caller's state, so two rules with the same text give one to-do: the second
        // finds the first already linked to the guest.
        if (TFollowUPFX::CountByMessageOn(AState, AReferenceNumber, AGuestNumber, rule.Text) > 0
            || !RulePassesFilter(AState, rule, AReferenceNumber, AGuestNumber))
            continue;
        TAutoFollowUp row;
        row.HotelNumber = AHotelNumber;
        row.Type = AReservationStatus == rsProvisional ? futProvisional
                   : AReservationStatus == rsTentative ? futTentative
                                                       : futReservation;
        // Set explicitly, so that InsertAutomatic stores an amount and not NULL.
        row.DepositAmount = TCurrency();
        row.Note = rule.Text;
        row.State = fusNew;
        // The stored number is the rule's place, counted from 1. CountWithRule and
        // SelectDepositRules find the to-do by it, so renumbering the rules would detach the
        // to-dos already made.
        row.RuleNumber = n;
        row.Priority = priority;
        row.Shownname = AShowName;
        // Passing an invalid date as AKeep means that a rule with an unknown comparison leaves
        // row.Date untouched.
        const QDate due = RuleDate(rule.ComparedTo, rule.Day, systemDate, AArrivalDate, ADepartureDate, QDate());
        if (due.isValid())
            row.Date = QDateTime(due, QTime(0, 0));
        row.CreatedBy = LoginUser();
        const int number = TFollowUPFX::InsertAutomatic(AState, row);
        if (!users) {
            const QString departments = Text(hsFollowUpDefaultDepartmentsProvisional).trimmed();
            users = departments.isEmpty() ? QList<TPersonnelFX::TUserListRow>()
                                          : TPersonnelFX::SelectPersonelByDepartment(departments);
        }
        for (const TPersonnelFX::TUserListRow& user : *users)
            TFollowUPFX::LinkUser(AState, number, user.UserIDNumber);
        TFollowUPFX::LinkGuest(AState, number, AReferenceNumber, AGuestNumber);
    }
    return true;
}

// Runs the four checks on one state without looking at their results; an exception in one stops
// the rest. The order counts: what an earlier check wrote is seen by later ones, so a rule whose
// text equals the group message just written makes no second to-do.
bool TFollowUpMX::CheckAndMakeFollowup(TDbState* AXState, int AReferenceNumber, int AGuestNumber, int ANoOfRooms,
                                       const QDate& AArrivalDate, const QDate& ADepartureDate, const QDate& ASystemDate,
                                       TReservationStatus AReservationStatus, TAddressType AShowName, int AHotelNumber)
{
    CheckAndMakeGroupFollowUp(AXState, AReferenceNumber, AGuestNumber, ANoOfRooms, AArrivalDate, ASystemDate,
                              AHotelNumber);
    CheckAndMakeTentativeFollowup(AXState, AReferenceNumber, AGuestNumber, ANoOfRooms, AArrivalDate, ASystemDate,
                                  AReservationStatus, AHotelNumber);
    CheckAndMakeNameListFollowUp(AXState, ANoOfRooms, AReferenceNumber, AGuestNumber, AHotelNumber, AArrivalDate);
    CheckAndMakeRulesFollowup(AXState, AReferenceNumber, AGuestNumber, AReservationStatus, AHotelNumber, AShowName,
                              AArrivalDate, ADepartureDate);
    return true;
}

} // namespace vendrix
