/*
 * Carries out name-list operations by looking up a person, reservation or hall line and handing
 * the write to the matching data class. A person is a reference number plus a guest number, with
 * guest 0 as the head; methods that write to the person's hall line stop when GetHallLineID gives
 * none above 0. The arrival list belongs to the instance: RefreshData resolves the reference
 * number and reopens the rows that GetMasterDataset exposes. The line total is computed from the
 * stored person count, so UpdateHallLinePaxCount must run before UpdateHallTotalPrice when
 * participants have changed.
 */
#include "conference/halls/HallMeetingListMX.h"

#include "conference/halls/CustomerConferenceRoomXtabFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallMeetingListFX.h"
#include "conference/halls/ReservationMeetingXTabFX.h"
#include "customers/geography/CountryFX.h"
#include "customers/courses/CoursePassesFX.h"
#include "customers/CustomerFX.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/notes/ReservationNoteFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/sets/BasicClient.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "products/PostProductFX.h"
#include "reservations/ReservationFX.h"
#include "reservations/ReservationMainFX.h"
#include "reservations/ReservationTL.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Reading and saving a comment share this page number, so a saved text is found again.
constexpr int kCommentPage = 3;
constexpr int kArrivalPacket = 0;

// The context is spelled out because a free function has no tr of its own. Translations are looked
// up under exactly this name, and a text without one comes back unchanged.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::THallMeetingListMX", AText);
}

// Builds the log text, such as "Status for 500/2 changed from" followed by the two status names.
// The names go in through one arg call, so a percent sign in the first cannot be taken for a
// placeholder of the second.
QString StatusChange(int AReferenceNumber, int AGuestNumber, TReservationStatus AFrom, TReservationStatus ATo)
{
    return QStringLiteral("Status for %1/%2 changed from %3 to %4")
        .arg(AReferenceNumber)
        .arg(AGuestNumber)
        .arg(ReservationStatusName(AFrom), ReservationStatusName(ATo));
}

// The setting belongs to a customer, so the reservation number is turned into its hotel and the
// hotel into its customer first. If the lookup leaves the customer at 0, the setting is read with
// 0, as the other settings in this code are.
bool InternalCourses(int AReferenceNumber)
{
    const int hotel = TReservationMainFX::GetHotelNumberFromReferenceNumber(AReferenceNumber);
    int customer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(hotel, customer);
    return THotelSetupTX::SettingBool(hsInternalCourseProduction, customer);
}

// The caller must have made its selection before, since the query is opened here. Only the first
// row is read, and an empty result counts as 0 persons.
int TotalPax(THallLineFX& ALines)
{
    ALines.Open();
    return ALines.Eof() ? 0 : ALines.FieldByName(QStringLiteral("TotalPax")).toInt();
}

} // namespace

THallMeetingListMX::THallMeetingListMX(TDbState* AState) : TBaseMX(AState) {}

// Defined here because the unique_ptr member needs the complete type to delete it, and the header
// only declares that type.
THallMeetingListMX::~THallMeetingListMX() = default;

TBasicClient* THallMeetingListMX::GetMasterDataset()
{
    // The rows stay owned by this manager, so the pointer must not outlive it. A later refresh
    // reuses the same query object.
    return FReservationMeetingXTabFX ? &FReservationMeetingXTabFX->Client() : nullptr;
}

// Empties the error list and reports success, since no pending changes exist to check. Each pass
// deletes the errors of the first item's record, so the loop relies on ErrorDeleteAll removing at
// least that item.
bool THallMeetingListMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    return true;
}

bool THallMeetingListMX::RefreshData(TDbState* AState, TReservationStatusSet AResStatusSet)
{
    Q_UNUSED(AState)
    if (!FReservationMeetingXTabFX)
        FReservationMeetingXTabFX = std::make_unique<TReservationMeetingXTabFX>();
    // The number set by the caller is overwritten, so the next refresh starts from the resolved
    // one unless SetReferenceNumber is called again.
    FReferenceNumber = TReservationReservationXtabFX::GetMainReservation(FReferenceNumber);
    TBasicClient& rows = FReservationMeetingXTabFX->Client();
    // Rows and query are closed before the selection changes, so the Open below reads the new
    // selection instead of keeping the rows already loaded.
    rows.Close();
    FReservationMeetingXTabFX->Close();
    FReservationMeetingXTabFX->SelectCourseArrivals(FReferenceNumber, true, FIncludeFolioSaldo, AResStatusSet);
    rows.Open();
    return true;
}

// ---------------------------------------------------------------- participant state

void THallMeetingListMX::SetGuestStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        TReservationStatus ANewStatus)
{
    TReservationFX::ChangeStatus(AState, AReferenceNumber, AGuestNumber, ANewStatus);
}

// Two writes on the same state: the participant's mark and the customer's record for the product.
// They agree only if the caller commits or rolls back both. The second write also happens when
// AIsPassed is false.
void THallMeetingListMX::SetGuestPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                                        int AProductNumber, bool AIsPassed)
{
    TReservationMeetingXTabFX::SetPassed(AState, AReferenceNumber, AGuestNumber, AIsPassed);
    TCustomerProductPassedFX::Add(AState, ACustomerNumber, AProductNumber, AIsPassed);
}

void THallMeetingListMX::SetGuestCustomCertificateNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                         const QString& ACertificateNumber)
{
    TReservationMeetingXTabFX::SetCustomCertificateNumber(AState, AReferenceNumber, AGuestNumber, ACertificateNumber);
}

void THallMeetingListMX::SetGuestLockedForExternalUpdate(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                         bool ALockedForExternalUpdate)
{
    TReservationFX::SetLockedForExternalUpdate(AState, AReferenceNumber, AGuestNumber, ALockedForExternalUpdate);
}

// The line number is passed on as well as the person, unlike in SetGuestPassed, which names only
// the person.
bool THallMeetingListMX::SetGuestMedicalsState(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                               int AReservationConferenceLineNumber, bool AIsMedicalsDelivered)
{
    return TReservationMeetingXTabFX::UpdateIsMedicalsDelivered(AState, AReferenceNumber, AGuestNumber,
                                                                AReservationConferenceLineNumber, AIsMedicalsDelivered);
}

// A missing note and an empty one both come back as an empty string.
QString THallMeetingListMX::GetCommentOnGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return TReservationNoteFX::ReadText(AState, AReferenceNumber, AGuestNumber, kCommentPage, -1).value_or(QString());
}

// The page and the final -1 must stay the same as in GetCommentOnGuest, or the saved text would
// not be read back.
void THallMeetingListMX::SaveCommentOnGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                            const QString& AText)
{
    TReservationNoteFX::Add(AState, AReferenceNumber, AGuestNumber, kCommentPage, AText, -1);
}

// ---------------------------------------------------------------- check-in, rebooking, moving

void THallMeetingListMX::CheckinHallMeetings(TDbState* AState, int AConferenceRoomNumberID,
                                             const QDateTime& AArrivalDateTime, const QDateTime& ADepartureDateTime,
                                             bool AUndoCheckin)
{
    // Both settings must be on; otherwise the call returns without a change or a message.
    if (!THotelSetupTX::SettingBool(hsNameListMeetingEnabled, 0)
        || !THotelSetupTX::SettingBool(hsEventsEnableAddReservation, 0))
        return;
    // Undoing sets confirmed whatever status the persons had before the check-in, because the
    // earlier status is not remembered.
    const TReservationStatus status = AUndoCheckin ? rsConfirmed : rsInhouse;
    for (const int reference : THallMeetingListFX::ReservationsOfHallPeriod(AState, AConferenceRoomNumberID,
                                                                            AArrivalDateTime, ADepartureDateTime))
        TReservationFX::ChangeStatusAll(AState, reference, status);
}

// Gives the status to each person of the reservation, the head included, whatever their role. The
// guest numbers are read without AState, while the changes are made on it.
void THallMeetingListMX::CheckinInstructors(TDbState* AState, int AReferenceNumber, TReservationStatus ANewStatus)
{
    for (const int guest : THallMeetingListFX::GuestNumbers(AReferenceNumber))
        TReservationFX::ChangeStatus(AState, AReferenceNumber, guest, ANewStatus);
}

TReservationStatus THallMeetingListMX::GetMainReservationStatus(TDbState* AState, int AReferenceNumber,
                                                                bool AIsMainRefNo)
{
    // A reservation linked under no course is its own head.
    const int linked = AIsMainRefNo ? 0 : TReservationReservationXtabFX::GetMainReservation(AReferenceNumber);
    // If reservation 812 is linked under 800, the status of 800/0 is read; if it is linked under
    // none, that of 812/0. A missing head row gives rsNone, which RebookHallnamelistReservation
    // takes as a reason to stop.
    const int main = linked > 0 ? linked : AReferenceNumber;
    return THallMeetingListFX::PersonStatus(AState, main, 0).value_or(rsNone);
}

void THallMeetingListMX::RebookHallnamelistReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Both statuses are read before anything is written, because the person's old status decides
    // about the arrival date and is needed for the log text at the end.
    const TReservationStatus courseStatus = GetMainReservationStatus(AState, AReferenceNumber, false);
    const std::optional<TReservationStatus> own = THallMeetingListFX::PersonStatus(AState, AReferenceNumber,
                                                                                   AGuestNumber);
    // Without a course head or without the person nothing is changed and nothing is logged.
    if (courseStatus == rsNone || !own)
        return;
    if (*own == rsNoShow)
        TReservationFX::ModifyArrivalDate(AState, AReferenceNumber, AGuestNumber, THotelSetupTX::SystemDateGet());
    TReservationFX::ChangeStatus(AState, AReferenceNumber, AGuestNumber, courseStatus);
    // For guest 0 the change above has already restored the head. For another guest a cancelled
    // head is restored separately, so that no active participant is left under a cancelled head.
    if (AGuestNumber != 0) {
        const std::optional<TReservationStatus> head = THallMeetingListFX::PersonStatus(AState, AReferenceNumber, 0);
        if (head && *head == rsCancelled) {
            TReservationFX::ChangeStatus(AState, AReferenceNumber, 0, courseStatus);
            WriteToLog(AState, AReferenceNumber, 0, fst2Unknown,
                       StatusChange(AReferenceNumber, 0, rsCancelled, courseStatus), fustChanged);
        }
    }
    // Has an effect only when the reservation is itself a main one, since the method returns at
    // once for attendee reservations.
    AddHallNumberForInstructor(AState, AReferenceNumber, AGuestNumber);
    // WriteToLog also writes a head entry for a person. Rebooking guest 2 under a cancelled head
    // therefore gives three entries: one for the head's own change, then one for the head and one
    // for guest 2 about the guest's change.
    WriteToLog(AState, AReferenceNumber, AGuestNumber, fst2Unknown,
               StatusChange(AReferenceNumber, AGuestNumber, *own, courseStatus), fustChanged);
}

void THallMeetingListMX::MoveHallNamelistGuests(TDbState* AState, int AHallLineID, const QDateTime& ANewArrivalDate,
                                                const QDateTime& ANewArrivalTime, const QDateTime& ANewDepartureDate,
                                                const QDateTime& ANewDepartureTime)
{
    if (!THotelSetupTX::SettingBool(hsNameListMeetingEnabled, 0) || !THallLineFX::NameListExists(AHallLineID))
        return;
    // The day comes from one argument and the time from the other: a date argument at 00:00 and a
    // time argument at 09:30 give 09:30 on that date. The time inside the date argument and the
    // date inside the time argument are ignored.
    const QDateTime arrival(ANewArrivalDate.date(), ANewArrivalTime.time());
    const QDateTime departure(ANewDepartureDate.date(), ANewDepartureTime.time());
    // The participant list is complete before the first stay is changed, so the changes cannot
    // disturb the reading.
    for (const auto& [reference, guest] : THallMeetingListFX::LineParticipants(AState, AHallLineID))
        TReservationFX::ModifyStay(AState, reference, guest, arrival, departure);
}

// ---------------------------------------------------------------- instructor halls

void THallMeetingListMX::AddHallNumberForInstructor(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Hall numbers are added only for persons of a main reservation; those of attendee
    // reservations are left alone.
    if (!TReservationReservationXtabFX::IsMainReservation(AReferenceNumber))
        return;
    const int customer = TReservationAddressFX::GetCustomerNumber(AReferenceNumber, AGuestNumber, atGuest);
    const int hall = TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(AState, customer);
    // A customer linked to no hall has nothing to add, so the participant's line is not looked up.
    if (hall <= 0)
        return;
    const int line = TReservationMeetingXTabFX::GetHallLineID(AState, AReferenceNumber, AGuestNumber);
    if (line > 0)
        THallLineFX::AddHallNumber(AState, line, hall);
}

// The customer's hall link must still exist when this runs: if it were deleted first, the method
// would return before reaching the line.
void THallMeetingListMX::RemoveInstructorHallNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    const int customer = TReservationAddressFX::GetCustomerNumber(AReferenceNumber, AGuestNumber, atGuest);
    if (TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(AState, customer) < 1)
        return;
    const int line = TReservationMeetingXTabFX::GetHallLineID(AState, AReferenceNumber, AGuestNumber);
    // The type check limits the removal to instructor lines, so a participant line of another kind
    // keeps its hall number.
    if (line > 0 && THallLineFX::GetHallLineResourceType(line) == htrtInstructor)
        THallLineFX::RemoveHallNumber(AState, line);
}

// ---------------------------------------------------------------- person counts and price

void THallMeetingListMX::UpdateHallLinePaxCount(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    const int line = TReservationMeetingXTabFX::GetHallLineID(AState, AReferenceNumber, AGuestNumber);
    if (line <= 0)
        return;
    const THallTypeResourceType kind = THallLineFX::GetHallLineResourceType(line);
    // The setting matters only for main reservation and instructor lines. Testing the kind first
    // spares the hotel and customer lookups for other lines.
    const bool internal = (kind == htrtMainReservation || kind == htrtInstructor) && InternalCourses(AReferenceNumber);
    // The count comes from a query opened without AState, while the result is stored on AState. It
    // replaces Adults rather than being added to it.
    THallMeetingListFX::SetLineAdults(AState, line, GetHallNameListPaxCount(AReferenceNumber, line, internal));
}

// Recomputes the total from the line's stored values and writes price and total back. It must
// follow a change of the person count, which it reads from the line and does not count again.
void THallMeetingListMX::UpdateHallTotalPrice(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    if (TReservationReservationXtabFX::IsMainReservation(AReferenceNumber))
        return;
    const int line = TReservationMeetingXTabFX::GetHallLineID(AState, AReferenceNumber, AGuestNumber);
    // The price is read before the line number is tested; the check below covers both a missing
    // participant line and a missing line row.
    const std::optional<THallMeetingListFX::TLinePrice> values = THallMeetingListFX::LinePrice(AState, line);
    if (line <= 0 || !values)
        return;
    // With nobody on the line the price becomes zero, and so does the total, even for a fixed
    // price. Both zeros are stored.
    const TCurrency price = values->Pax == 0 ? TCurrency() : values->Price;
    // A fixed price leaves out the persons. At 50 for 12 persons, 2 rooms and 3 days, a fixed
    // price gives 50 * 2 * 3 = 300, otherwise 50 * 12 * 2 * 3 = 3600.
    const TCurrency total = values->FixedPrice ? price * values->NumberOfRooms * values->Days
                                               : price * values->Pax * values->NumberOfRooms * values->Days;
    THallMeetingListFX::SetLinePrice(AState, line, price, total);
}

// The selection has to be set before TotalPax opens the query. A line without matching rows counts
// as 0.
int THallMeetingListMX::GetHallNameListPaxCount(int AReferenceNumber, int AHallLineID, bool AInternalCourseProduction)
{
    THallLineFX lines;
    lines.SelectForHallNameListPaxCount(AReferenceNumber, AHallLineID, AInternalCourseProduction);
    return TotalPax(lines);
}

int THallMeetingListMX::GetPaxCount(int AReferenceNumber)
{
    return THallLineFX::GetHallMeetingPaxCount(nullptr, AReferenceNumber);
}

// With AIsMainRefNo the number is used as given; otherwise the persons are counted for the main
// reservation it is linked under.
int THallMeetingListMX::GetTotalPaxCount(int AReferenceNumber, bool AIsMainRefNo)
{
    return GetPaxCount(AIsMainRefNo ? AReferenceNumber
                                    : TReservationReservationXtabFX::GetMainReservation(AReferenceNumber));
}

// ---------------------------------------------------------------- charging and log

int THallMeetingListMX::ChargeDateType(const QDate& ACurrentDate, const QDate& AArrivalDate,
                                       const QDate& ADepartureDate)
{
    // Arrival is tested first, so on a stay that starts and ends on the same day the result is 0
    // and not 2. A day outside the stay gives 1, like a day in the middle.
    if (ACurrentDate == AArrivalDate)
        return 0;
    return ACurrentDate == ADepartureDate ? 2 : 1;
}

// Checks the date, the login and the ware in that order, and returns at the first failure before a
// posting is tried. Only then are the arguments filled and the product posted on AState.
bool THallMeetingListMX::ChargeProduct(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AProdNo,
                                       int ASegmentNumber, int ASplitBillNumber, const QDateTime& ACurrentDate,
                                       const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                       const TCurrency& APrice, QString& AReason)
{
    // Cleared first, so a successful call does not leave the reason of an earlier one behind.
    AReason.clear();
    // Only the days are compared, so an earlier hour on the system date is accepted.
    if (ACurrentDate.date() < THotelSetupTX::SystemDateGet()) {
        AReason = Tr("The charge date lies before the system date.");
        return false;
    }
    TLoginSMX* login = GetLoginSMX();
    if (!login || !login->SignedIn()) {
        AReason = Tr("Nobody is signed in.");
        return false;
    }
    const int bookkeeping = THotelSetupTX::SettingInt(hsBookkeepingReport, 0);
    // The segment counts only when the bookkeeping setting is 0; with another value the lookup
    // gets segment 0.
    const int segment = bookkeeping == 0 ? ASegmentNumber : 0;
    // Both are filled by the lookup below. Starting ware at 0 lets the check after it recognise a
    // lookup that found none.
    int ware = 0;
    TCurrency vat;
    TPostProductFX::GetVatValueAndAccountnumbers(true, bookkeeping, segment, ware, vat);
    if (ware <= 0) {
        AReason = Tr("No ware carries the product's posting.");
        return false;
    }
    const QDate day = ACurrentDate.date();
    TTransactionFX::TPostProductArgs a;
    a.ABillText = THallMeetingListFX::ProductDescription(AProdNo);
    a.ATurnoverDepartment = login->PK_Department();
    TCountryFX& countries = TCountryFX::Shared();
    // The country comes from the current record of the shared list. If the list is closed or
    // empty, the argument keeps its default.
    if (countries.Active() && countries.RecordCount() > 0)
        a.ACountryNumber = countries.FieldByName(QStringLiteral("CountryNumber")).toInt();
    a.ADayProduct = true;
    a.APriceOverwritten = true;
    a.AProductNumber = AProdNo;
    a.AProductWareNumber = ware;
    a.APackageNumber = TPostProductFX::GetPacketNumberByType(AProdNo, day, kArrivalPacket);
    a.AReferenceNumber = AReferenceNumber;
    a.AGuestNumber = AGuestNumber;
    // The folio is looked up for guest 0 with the split bill number, while AGuestNumber above
    // still names the person. The charge thus lands on the head's bill but stays assigned to the
    // participant.
    a.AFolioNumber = TFolioFX::FindFolioNumberSP(AState, AReferenceNumber, 0, login->UserIDNumber(), ware,
                                                 ASplitBillNumber, true, 0, 0);
    a.ADateType = ChargeDateType(day, AArrivalDate.date(), ADepartureDate.date());
    a.APieces = 1;
    a.AAdult = 1;
    a.AUserIdNumber = login->UserIDNumber();
    a.AHotelCustomerNumber = login->HotelCustomerNumber();
    a.AProductPriceDate = ACurrentDate;
    a.APrice = APrice;
    a.APackageNumber2 = -1;
    a.APackageNumber3 = -1;
    a.ACashDesk = -1;
    // The folio is tested first, so nothing is posted without one. Both failures give the same
    // reason text.
    if (a.AFolioNumber <= 0 || !TTransactionFX::PostProduct(AState, a)) {
        AReason = Tr("The posting was refused.");
        return false;
    }
    return true;
}

// Fills one parameter set and uses it for both entries, so they differ only in the guest number.
// For guest 3 it writes guest 0 first and then guest 3.
void THallMeetingListMX::WriteToLog(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    TFollowupSubType2 AFollowupSubType2, const QString& ADescription,
                                    TFollowUpSubType AFollowUpSubType)
{
    TCreateResFollowupParams params;
    params.Clear();
    params.AState = AState;
    params.AReferenceNumber = AReferenceNumber;
    params.AReservationAction = raChange;
    params.ANote = ADescription;
    params.AFollowupType = futLogReservation;
    params.AFollowupSubType = AFollowUpSubType;
    params.AAddDetailedLog = true;
    params.AFollowupSubType2 = AFollowupSubType2;
    params.AGuestNumber = 0;
    TFollowUpMX::CreateReservationFollowUp(params);
    // The head's entry is written once, also when the head is the person.
    if (AGuestNumber != 0) {
        params.AGuestNumber = AGuestNumber;
        TFollowUpMX::CreateReservationFollowUp(params);
    }
}

// ---------------------------------------------------------------- name-list state

bool THallMeetingListMX::IsHallNameListAdded(TDbState* AState, int AReferenceNumber)
{
    Q_UNUSED(AState)
    if (THallLineFX::GetCount(AReferenceNumber) == 0)
        return true;
    // Reached only when the reservation has hall lines; without them there is no list to fill, so
    // it counts as added.
    return TReservationMeetingXTabFX::GetIsHallNamelistCreated(AReferenceNumber);
}

// Opens a count of persons without a customer number and asks whether it is 0. A failure counts as
// not complete, so the caller sees false instead of an exception.
bool THallMeetingListMX::IsHallNamelistCustomerNumbersAdded(TDbState* AState, int AReferenceNumber)
{
    try {
        TReservationAddressFX q(AState);
        q.SelectNoCustomerNumberCount(AReferenceNumber);
        q.Open();
        // An empty result is treated as not complete, since no count was delivered.
        return !q.Eof() && q.FieldValue(0).toInt() == 0;
    } catch (const Exception&) {
        return false;
    }
}

bool THallMeetingListMX::GetRoomNamelistAdded(int AReferenceNumber, int AGuestNumber)
{
    return TReservationMeetingXTabFX::GetRoomNamelistAdded(AReferenceNumber, AGuestNumber);
}

// Returns the number as found; callers have to treat 0 or less as no line, as the methods above
// do.
int THallMeetingListMX::GetHallLineIDForGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return TReservationMeetingXTabFX::GetHallLineID(AState, AReferenceNumber, AGuestNumber);
}

int THallMeetingListMX::GetGuestCount(TDbState* AState, int AReferenceNumber)
{
    return TReservationFX::GetGuestCount(AState, AReferenceNumber);
}

QDate THallMeetingListMX::GetGuestDepartureDate(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    return THallMeetingListFX::PersonDepartureDate(AState, AReferenceNumber, AGuestNumber);
}

// A missing person reads as rsNone here. Code that must tell a missing row from a stored status
// uses PersonStatus directly, as RebookHallnamelistReservation does.
TReservationStatus THallMeetingListMX::GetGuestReservationStatus(TDbState* AState, int AReferenceNumber,
                                                                 int AGuestNumber)
{
    return THallMeetingListFX::PersonStatus(AState, AReferenceNumber, AGuestNumber).value_or(rsNone);
}

} // namespace vendrix
