/*
 * Holds the state and the rules of the table booking form: boxes with the selectable codes, the
 * guest's texts, and the grid in Rows. Create fills the boxes and defaults, Open then either locks
 * and loads a stored booking or builds the first rows, Save validates and writes, and Close lets
 * the locks go. Rows calls back through hooks set in the constructor for lookups and availability.
 * FormState separates a new booking from a stored one and turns to rEdit after a successful save.
 * A save draws its numbers first, writes in one unit of work, and shows its messages after that
 * unit has ended.
 */
#include "restaurant/TableBookXX.h"

#include "conference/arrangements/ArrangementUtilsMX.h"
#include "conference/halls/HallFX.h"
#include "conference/halls/HallTypeFX.h"
#include "core/Dialog.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "customers/CustomerFX.h"
#include "customers/notes/ReservationNoteFX.h"
#include "customers/followup/FollowUpMX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "numbers/IdentityFX.h"
#include "products/PointOfSalesFX.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "reservations/codes/SegmentFX.h"
#include "restaurant/RestaurantDay.h"
#include "restaurant/TableBookFX.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/TableBookingMX.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelFX.h"
#include "session/SystemConstants.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "wares/ProjectCodesFX.h"
#include "wares/WareFX.h"
#include "folio/store/TransactionFX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

// The context must be the same as the one in the QT_TRANSLATE_NOOP marks, since Qt finds a
// translation by context and text together; with another context the English source text would
// show.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTableBookXX", AText);
}

// Gives nullptr both when there is no login object and when nobody is signed in, so callers need a
// single test.
TLoginSMX* SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

// The status names as the reservation lists show them.
QString StatusName(int AStatus)
{
    // The position in the array is the status value, so 2 gives "Guaranteed". The range check
    // below keeps other values, such as 7, from reading past the array; they give an empty text.
    static const char* const kNames[] = {"Confirmed",   "Provisional", "Guaranteed",
                                         "Waitinglist", "Tentative",   "Inhouse"};
    return AStatus >= 0 && AStatus <= 5 ? QCoreApplication::translate("TReservationKL", kNames[AStatus]) : QString();
}

// Appends to the box without clearing it, so an entry added before, such as "None", stays first.
// It walks the caller's data set itself and leaves it at its end. The field check comes first
// because a set may have no MarkAsDeleted column.
void FillFrom(TTableBookBox& ABox, TDataSet& ASet, const char* ANumber, const char* AText, bool ASkipDeleted)
{
    for (ASet.First(); !ASet.Eof(); ASet.Next()) {
        if (ASkipDeleted && ASet.FieldExists(QStringLiteral("MarkAsDeleted"))
            && ASet.FieldByName(QStringLiteral("MarkAsDeleted")).toBool())
            continue;
        ABox.Add(ASet.FieldByName(QLatin1String(AText)).toString().trimmed(),
                 ASet.FieldByName(QLatin1String(ANumber)).toInt());
    }
}

// Gives the setting as a time, or the fallback when the setting is blank or QualifyTime makes
// nothing of it. A blank arrival setting with the fallback "18:00" gives "18:00".
QString Qualified(TSetting ASetting, const QString& AFallback)
{
    const QString time = TString::QualifyTime(THotelSetupTX::Setting(ASetting, 0).trimmed());
    return time.isEmpty() ? AFallback : time;
}

// Writes one reservation log entry on the caller's state, so that the entry shares the fate of the
// change it describes. It is logged for guest 0.
void LogEntry(TDbState* AState, int AReference, TReservationAction AAction, TFollowUpSubType ASubType,
              TFollowupSubType2 ASubType2, const QString& ANote)
{
    TCreateResFollowupParams log;
    log.Clear();
    log.AState = AState;
    log.AReferenceNumber = AReference;
    log.AGuestNumber = 0;
    log.AReservationAction = AAction;
    log.AFollowupType = futLogReservation;
    log.AFollowupSubType = ASubType;
    log.AFollowupSubType2 = ASubType2;
    log.ANote = ANote;
    TFollowUpMX::CreateReservationFollowUp(log);
}

} // namespace

// Leaves Index as it was when the number is not in the box. Callers use this: they set Index to 0
// or -1 first, and that stays as the default if the search fails. With duplicates the first entry
// is taken.
bool TTableBookBox::SelectNumber(int ANumber)
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].Number == ANumber) {
            Index = i;
            return true;
        }
    return false;
}

// Keeps the selected entry selected, not the selected position. With the items B (1) and A (2) and
// B selected at index 0, the sorted list is A, B and the index becomes 1. Entries with equal text
// keep their order.
void TTableBookBox::Sort()
{
    // Number and selection are read before the sort, because afterwards Index points at whatever
    // entry has moved to that position.
    const int number = Number(-1);
    const bool selected = Selected();
    std::stable_sort(Items.begin(), Items.end(),
                     [](const TItem& A, const TItem& B) { return A.Text.localeAwareCompare(B.Text) < 0; });
    Index = -1;
    if (selected)
        SelectNumber(number);
}

// The hooks capture this, so they would point at the old object if the form object were copied or
// moved; it has to stay where it was built.
TTableBookXX::TTableBookXX()
{
    Rows.CheckTableAvailable = [this](int ARow, bool AShow) { return CheckTableAvailable(ARow, AShow); };
    Rows.LookupCell = [this](int ARow, int ACol) { return LookupCell(ARow, ACol); };
    // OnPickTable is tested on each call and not here, so it may be assigned after construction or
    // left empty.
    Rows.PickTable = [this](int ARow) {
        if (OnPickTable)
            OnPickTable(ARow);
    };
    // When a cell is emptied, the number remembered from its last lookup has to go too; otherwise
    // a blank type or table cell would leave the old key in use.
    Rows.CellCleared = [this](int ACol) {
        if (ACol == TTableRows::colType)
            TableTypeNumber = 0;
        else
            TableNumber = 0;
    };
    Rows.LineStatus = [](int ALine) { return TTableBookFX::LineStatus(ALine); };
    Rows.Inform = [this](const QString& AText) { Inform(AText); };
}

// Releases the locks even if nobody closed the form before. Close swallows and logs standard
// exceptions, which matters here because an exception that leaves a destructor ends the program.
TTableBookXX::~TTableBookXX()
{
    Close();
}

// The hook, when set, replaces the hotel's system date. The computer's clock is not used, so the
// checks for "today" follow the date of the hotel.
QDate TTableBookXX::TodayDate() const
{
    return Today ? Today() : THotelSetupMX::SystemDate();
}

void TTableBookXX::Inform(const QString& AText) const
{
    TDialog::MessageDLGCenter(MessageOwner, AText, mtInformation, TMsgDlgButtons{mbOK});
}

// Rebuilds the status box for the given status. Statuses 0 to 4 can be chosen freely; 5 is offered
// only to a booking that is already in house. A status that is not in the box leaves it without a
// selection.
void TTableBookXX::SetReservationStatus(TReservationStatus AStatus)
{
    FReservationStatus = AStatus;
    Statuses.Items.clear();
    for (int status = 0; status <= 4; ++status)
        Statuses.Add(StatusName(status), status);
    if (AStatus == rsInhouse)
        Statuses.Add(StatusName(5), 5);
    // The old index belongs to the list just cleared, so it is reset before the search, which
    // would otherwise leave it standing for a status not found.
    Statuses.Index = -1;
    Statuses.SelectNumber(int(AStatus));
    Statuses.Sort();
    Rows.Status = int(AStatus);
}

void TTableBookXX::ChooseStatus(int AIndex)
{
    Statuses.Index = AIndex;
    if (!Statuses.Selected())
        return;
    // The number is read before SetReservationStatus rebuilds and sorts the box, since AIndex no
    // longer means the same entry afterwards.
    const int status = Statuses.Number();
    SetReservationStatus(TReservationStatus(status));
    // Carries the new status to the rows that have one and marks them modified. Row 0 is skipped,
    // and rows with a blank status cell stay blank.
    for (int row = 1; row < Rows.RowCount(); ++row)
        if (!Rows.Cell(TTableRows::colStatus, row).trimmed().isEmpty()) {
            Rows.SetCell(TTableRows::colStatus, row, QString::number(status));
            Rows.SetCell(TTableRows::colModified, row, QStringLiteral("1"));
        }
}

void TTableBookXX::FillBoxes()
{
    // "None" with number 0 is added first to the guest types, purpose codes and payments, so the
    // user can take a choice back. Segments and points of sale get no such entry.
    GuestTypes = {};
    GuestTypes.Add(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "None")), 0);
    FillFrom(GuestTypes, TGuestTypeFX::Shared(), "TypeNumber", "Text", false);
    PurposeCodes = {};
    PurposeCodes.Add(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "None")), 0);
    FillFrom(PurposeCodes, TPurposeCodeFX::Shared(), "PurposeCodeNumber", "Text", true);
    Segments = {};
    FillFrom(Segments, TSegmentFX::Shared(), "Number", "Text", true);
    PointOfSales = {};
    for (const auto& [number, text] : TPointOfSalesFX::LivePoints())
        PointOfSales.Add(text, number);
    Payments = {};
    Payments.Add(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "None")), 0);
    FillFrom(Payments, TWareFX::SharedPayment().Client(), "WareNumber", "WareName", false);
    ReservationTypes = {};
    const QList<QPair<TReservationType, QString>> types{
        {rtSingle, QStringLiteral("Single")},   {rtGroup, QStringLiteral("Group")},
        {rtWalkIn, QStringLiteral("Walkin")},   {rtConference, QStringLiteral("Conference")},
        {rtDayRoom, QStringLiteral("Dayroom")}, {rtOther1, QStringLiteral("Other1")},
        {rtOther2, QStringLiteral("Other2")}};
    for (const auto& [type, text] : types)
        ReservationTypes.Add(text, int(type));
    // The sort decides which type stands first: Conference, Dayroom, Group, Other1, Other2,
    // Single, Walkin. Create and LoadBooking fall back on index 0 of this order.
    ReservationTypes.Sort();
    ProjectCodes = {};
    // The setting decides whether the box shows at all. LoadBooking may still disable it for a
    // booking that has billed lines, and a save writes the code only when the box is both visible
    // and enabled.
    ProjectCodeVisible = THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0);
    ProjectCodeEnabled = ProjectCodeVisible;
    if (ProjectCodeVisible) {
        ProjectCodes.Add(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "No project")), 0);
        for (const TProjectObject& project : TProjectCodesFX::ActiveProjects())
            ProjectCodes.Add(project.ProjectName, project.ProjectNumberPK);
        ProjectCodes.Index = 0;
    }
    Hotels = {};
    for (const THotelRow& hotel : THotelList::Hotels())
        Hotels.Add(hotel.Name.trimmed(), hotel.HotelNumber);
    Hotels.Sort();
}

// Chooses the starting values from one of two sources: the hotel's fixed defaults when that
// setting is on, otherwise what this user chose last. The two are never mixed.
void TTableBookXX::Preselect()
{
    // The order of this array is shared with the settings array and the types array below; all
    // three are walked with the same index. Moving a box here means moving its partners too.
    TTableBookBox* boxes[] = {&Segments, &PointOfSales, &GuestTypes, &PurposeCodes, &Payments};
    if (THotelSetupTX::SettingBool(hsUseDefaultCustomerTypesInTables, 0)) {
        const TSetting settings[] = {hsDefaultSegmentInTables, hsDefaultPOSInTables, hsDefaultGuestTypeInTables,
                                     hsDefaultPurposeCodeInTables, hsDefaultPaymentTypeInTables};
        for (int i = 0; i < 5; ++i) {
            const int value = THotelSetupTX::SettingInt(settings[i], 0);
            // Clears the box first, so a default of 0, or one that is no longer in the list,
            // leaves nothing selected.
            boxes[i]->Index = -1;
            if (value >= 1)
                boxes[i]->SelectNumber(value);
        }
        return;
    }
    TLoginSMX* login = SignedIn();
    if (!login)
        return;
    // Recently used types 6 to 9 and 11, in that box order.
    const int types[] = {6, 7, 8, 9, 11};
    // Later pairs overwrite earlier ones. With (6, 3) followed by (6, 8) segment 8 ends up
    // selected, or 3 if the box no longer holds 8, because a failed search keeps the index. Type
    // 10 also comes from the query but belongs to no box here.
    for (const auto& [type, number] : TTableBookFX::RecentChoices(login->UserIDNumber()))
        for (int i = 0; i < 5; ++i)
            if (types[i] == type && number > 0)
                boxes[i]->SelectNumber(number);
}

// Takes the label from the hotel's setting for the reservation type. Only a single reservation has
// a built-in text for a blank setting; the other listed types then get an empty label.
void TTableBookXX::UpdateTypeLabel()
{
    TSetting setting;
    QString fallback;
    switch (FReservationType) {
    case rtSingle:
        setting = hsHeaderRatesOnSingleRes;
        fallback = QStringLiteral("Single reservation");
        break;
    case rtGroup:
        setting = hsHeaderRatesOnGroupRes;
        break;
    case rtWalkIn:
        setting = hsHeaderRatesOnWalkInRes;
        break;
    case rtConference:
        setting = hsHeaderRatesOnConferenceRes;
        break;
    case rtMeeting:
        setting = hsHeaderRatesOnDayMeetingRes;
        break;
    case rtDayRoom:
        setting = hsHeaderRatesOnDayRoomRes;
        break;
    case rtOther1:
        setting = hsChoseNameOfOtherProduct1;
        break;
    case rtOther2:
        setting = hsChoseNameOfOtherProduct2;
        break;
    // A type without a setting keeps the label shown so far. Leaving here also means that setting
    // is never read without a value.
    default:
        return;
    }
    const QString text = THotelSetupTX::Setting(setting, 0).trimmed();
    FTypeLabel = text.isEmpty() ? fallback : text;
}

// An index without an entry gives rtNone, for which the label stays as it was.
void TTableBookXX::ChooseReservationType(int AIndex)
{
    ReservationTypes.Index = AIndex;
    FReservationType = ReservationTypes.Selected() ? TReservationType(ReservationTypes.Number()) : rtNone;
    UpdateTypeLabel();
}

// The grid's day start, system date and default times are set before the sign-in check, so they
// are present without a user too; the boxes then stay empty.
void TTableBookXX::Create()
{
    Rows.SystemDate = TodayDate();
    Rows.DayStart = RestaurantDayStart();
    Rows.UseChild2 = THotelSetupTX::SettingBool(hsUseChild2InHalls, 0);
    Rows.ArrivalTimeSetting = THotelSetupTX::Setting(hsTimeOfArrivalForTables, 0);
    Rows.DepartureTimeSetting = THotelSetupTX::Setting(hsTimeOfDepartureForTables, 0);
    if (!SignedIn())
        return;
    // The boxes must be filled before Preselect, because selecting searches only the entries
    // already there.
    FillBoxes();
    Preselect();
    // Index 0 is the fallback if the default type of the setting is not in the list. With the
    // sorted box that is "Conference".
    ReservationTypes.Index = ReservationTypes.Items.isEmpty() ? -1 : 0;
    ReservationTypes.SelectNumber(THotelSetupTX::SettingInt(hsDefaultResTypeTables, 0));
    ChooseReservationType(ReservationTypes.Index);
}

// Returns true only when the lock was obtained. In the other cases FLockMessage says who holds the
// booking, as far as that is known, and Open then shows it read-only.
bool TTableBookXX::Lock()
{
    TLoginSMX* login = SignedIn();
    const QString number = TString::FormatCompleteNumber(Referencenumber, GuestNumber, false);
    if (!login) {
        FLockMessage = FormatText(
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Reservation %0:s is locked by another user!")), {number});
        return false;
    }
    // These starting values also serve when the call below throws: ecErrorInserting leads to the
    // general branch, and holder 0 to the message that names no user.
    int holder = 0;
    TLockedByFunction function = lbfChangeRes;
    TLockStatus status = ecErrorInserting;
    try {
        status = TLockedReservationFX::ReservationInsert(Referencenumber, GuestNumber, lbfChangeRes, &FLocks, holder,
                                                         function, login->UserIDNumber(), true);
    } catch (const std::exception& AError) {
        // Not knowing whether the booking is free, it is shown without change.
        Log().Add(letError, QStringLiteral("TTableBookXX.Lock"), QString::fromUtf8(AError.what()));
    }
    const QString functionText = TSystemConstants::LockedByFunctionText(function);
    switch (status) {
    case ecUnlocked:
        return true;
    case ecLockedByYourself:
        FLockMessage = FormatText(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX",
                                                       "You already have Reservation %0:s open elsewhere and you are "
                                                       "%1:s!")),
                                  {number, functionText});
        break;
    // Covers a lock held by somebody else as well as an attempt that failed. The user and what he
    // is doing are named only if the holder's id gives a code.
    default: {
        const QString code = holder > 0 ? TPersonnelFX::UserIDCodeById(holder).trimmed() : QString();
        FLockMessage = code.isEmpty()
                           ? FormatText(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX",
                                                             "Reservation %0:s is locked by another user!")),
                                        {number})
                           : FormatText(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX",
                                                             "Reservation %0:s is locked by user: %1:s who is %2:s!")),
                                        {number, code, functionText});
        break;
    }
    }
    return false;
}

// Expects Create to have run, since it selects in the boxes filled there. A stored booking is
// loaded even when its lock is refused, but then FReadOnly makes Save and CheckIn return false.
void TTableBookXX::Open()
{
    FReadOnly = false;
    FLockMessage.clear();
    // LoadBooking appends to this list, so without the clearing a second Open would mix in the
    // addresses of the earlier booking.
    FAddresses.clear();
    const bool signedIn = SignedIn() != nullptr;
    if (FormState == rEdit) {
        // The lock is taken before the data is read, so that what the form shows is what was
        // stored once the booking was held.
        FReadOnly = !Lock();
        LoadBooking();
        // Adds a further row below the stored ones. As FormState is rEdit, MakeRows takes its
        // single-row path here and ignores TableNumbers.
        if (AddNewTableLineToExistingRes && !FReadOnly)
            MakeRows();
    } else if (signedIn) {
        if (ReservationTypes.Selected())
            FCaption = FormatText(
                           Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Create %s reservation [%s] - Created by ")),
                           {ReservationTypes.Items[ReservationTypes.Index].Text,
                            TString::FormatCompleteNumber(Referencenumber, GuestNumber, false)})
                       + SignedIn()->UserName();
        FPanelTitle = Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Reservation ["))
                      + TString::FormatCompleteNumber(Referencenumber, 0, false).trimmed() + QLatin1Char(']');
        // The guest's last name starts empty: a table number in its place would
        // pass the check for a name and be stored as the guest's.
        MakeRows();
    }
    // Done after LoadBooking, which may have set HotelNumber from the booking. With the hotel box
    // hidden the first hotel is taken, so that a save still has a number; a known HotelNumber then
    // takes precedence over it.
    Hotels.Index = -1;
    if (!HotelBoxVisible() && !Hotels.Items.isEmpty())
        Hotels.Index = 0;
    if (HotelNumber >= 0)
        Hotels.SelectNumber(HotelNumber);
    // Check-in is offered only for a booking that starts today, has a table number in its first
    // row, a status that may still change, and is not read-only.
    CheckinEnabled = StartDate == TodayDate() && !Rows.Cell(TTableRows::colNumber, 1).trimmed().isEmpty()
                     && StatusEnabled && !FReadOnly;
    Rows.SetCurrent(TTableRows::colArrTime, 1);
}

void TTableBookXX::Close()
{
    try {
        FLocks.ReleaseAll();
    } catch (const std::exception& AError) {
        // A lock not let go here is freed with this program's leases.
        Log().Add(letError, QStringLiteral("TTableBookXX.Close"), QString::fromUtf8(AError.what()));
    }
}

// Builds the first rows in one of two ways: one row for each table handed over in TableNumbers for
// a new booking, otherwise a single row from the chosen type, table and seating.
void TTableBookXX::MakeRows()
{
    if (!TableNumbers.trimmed().isEmpty() && FormState == rInsert) {
        QList<TTableRowSeed> seeds;
        const QList<TTableChair> tables = TTableBookingFX::TablesOfDate(StartDate, -1);
        // The list holds table keys, not visible numbers. Blank or non-numeric tokens, numbers
        // below 1 and tables that are not among the tables of StartDate are skipped: "12, x, 0,
        // 15" gives rows for 12 and 15 if the day has both.
        for (const QString& token : TableNumbers.split(QLatin1Char(','))) {
            bool ok = false;
            const int id = token.trimmed().toInt(&ok);
            if (!ok || id < 1)
                continue;
            const auto found = std::find_if(tables.begin(), tables.end(),
                                            [id](const TTableChair& A) { return A.ConferenceRoomNumber == id; });
            if (found == tables.end())
                continue;
            seeds.append({THallTypeFX::GetHalltypeText(found->TableType), found->Number, 0});
        }
        Rows.AddTableRowsFromList(seeds, StartDate, DefaultStartTime.time().toString(QStringLiteral("HH:mm")),
                                  DefaultEndTime.time().toString(QStringLiteral("HH:mm")));
        return;
    }
    // A default of less than 1 becomes 2 adults. For the times, the seating comes first, then the
    // hotel's setting, then 18:00 and 19:00.
    const int adults = THotelSetupTX::SettingInt(hsTableBookingDefaultAdultsNumber, 0);
    const QString start = SeatingStart.isEmpty() ? Qualified(hsTimeOfArrivalForTables, QStringLiteral("18:00"))
                                                 : SeatingStart;
    const QString end = SeatingEnd.isEmpty() ? Qualified(hsTimeOfDepartureForTables, QStringLiteral("19:00"))
                                             : SeatingEnd;
    Rows.AddTableRow({THallTypeFX::GetHalltypeText(TableTypeNumber), ScrTableNumber, adults >= 1 ? adults : 2},
                     StartDate, start, end);
}

// Copies the stored booking into the form's fields. If the guest row is missing it stops at once
// and leaves the fields as they were.
void TTableBookXX::LoadBooking()
{
    const std::optional<TTableBookGuest> guest = TTableBookFX::Guest(Referencenumber, GuestNumber);
    if (!guest)
        return;
    ReservationTypes.Index = ReservationTypes.Items.isEmpty() ? -1 : 0;
    ReservationTypes.SelectNumber(guest->ReservationType);
    FReservationType = TReservationType(guest->ReservationType);
    // The stored hotel is taken over only if the caller has not set one, so a hotel given from
    // outside wins.
    if (guest->HotelNumber >= 0 && HotelNumber < 0)
        HotelNumber = guest->HotelNumber;
    UpdateTypeLabel();
    FCaption = FormatText(
                   Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Change %s reservation [%s] - Created by ")),
                   {ReservationTypes.Selected() ? ReservationTypes.Items[ReservationTypes.Index].Text : QString(),
                    TString::FormatCompleteNumber(Referencenumber, 0, false).trimmed()})
               + guest->UserId;
    FPanelTitle = Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Reservation ["))
                  + TString::FormatCompleteNumber(Referencenumber, GuestNumber, false) + QLatin1Char(']');
    // A stored number that the box no longer lists falls back to the first entry; a stored 0
    // leaves the box as it is.
    const auto select = [](TTableBookBox& ABox, int ANumber) {
        if (ANumber > 0 && !ABox.Items.isEmpty()) {
            ABox.Index = 0;
            ABox.SelectNumber(ANumber);
        }
    };
    select(Segments, guest->Segment);
    select(PointOfSales, guest->PointOfSale);
    select(GuestTypes, guest->GuestType);
    select(PurposeCodes, guest->PurposeCode);
    select(Payments, guest->Payment);
    if (ProjectCodeVisible) {
        ProjectCodes.Index = 0;
        ProjectCodes.SelectNumber(TTableBookFX::ProjectCode(Referencenumber));
        // Billed lines carry the project they were billed under: the code stays.
        TTransactionFX lines;
        ProjectCodeEnabled = lines.CountOnRes(ynYes, Referencenumber, GuestNumber, true) == 0;
    }
    // The stored status is remembered apart from the box, because SaveReservation writes it back
    // unchanged once it is 5 or more.
    FStoredStatus = guest->Status;
    // Statuses 5 to 8 may not be changed by hand: 4 leaves the box enabled, 5 and 8 disable it, 9
    // enables it again.
    StatusEnabled = guest->Status < 5 || guest->Status > 8;
    SetReservationStatus(TReservationStatus(guest->Status));
    // guestAddress points into this list, so the list must stay alive and unchanged until the
    // fields are copied.
    const QList<TTableBookAddress> addresses = TTableBookFX::Addresses(Referencenumber, GuestNumber);
    const TTableBookAddress* guestAddress = nullptr;
    for (const TTableBookAddress& a : addresses) {
        // Type, number and link of all the addresses are kept, not only of the guest's: a save
        // reuses the numbers instead of drawing new ones, and LinkedCustomers reads the links.
        FAddresses.append({a.AddressType, a.AddressNumber, a.Link});
        if (a.AddressType == int(atGuest) && !guestAddress)
            guestAddress = &a;
    }
    if (!guestAddress) {
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Error: GuestAddress not found in dataset")));
    } else {
        LastName = guestAddress->LastName;
        FirstName = guestAddress->FirstName;
        Address = guestAddress->Address1;
        Address2 = guestAddress->Address2;
        Address3 = guestAddress->Address3;
        Phone = guestAddress->Phone;
        Email = guestAddress->Email;
        MobilePhone = guestAddress->Cell;
    }
    // If the guest has no phone number, the first one found is shown, looking at the company
    // first, then the agency, then the agent. The test on Phone inside the loop makes the first
    // hit final.
    for (int type : {int(atCompany), int(atAgency), int(atAgent)})
        for (const TTableBookAddress& a : addresses)
            if (Phone.isEmpty() && a.AddressType == type && !a.Phone.isEmpty())
                Phone = a.Phone;
    const int hotelCustomer = HotelCustomerNumber;
    for (int page = 1; page <= 3; ++page)
        Notes[page - 1] = TReservationNoteFX::ReadText(nullptr, Referencenumber, GuestNumber, page, hotelCustomer)
                              .value_or(QString());
    // Makes a save pass false for the payment, so UpdateGuest keeps the stored method of payment
    // of an existing booking.
    PaymentEnabled = false;
    // The line number goes into the row with the rest; it is how a save later tells a stored line
    // from a new one.
    for (const TTableBookLine& line : TTableBookFX::Lines(Referencenumber, GuestNumber))
        Rows.AddStoredRow(line.Status, line.Type, line.ScrTableNumber, line.ArrivalDate, line.ArrivalTime,
                          line.DepartureDate, line.DepartureTime, line.Adults, line.Children1, line.Children2,
                          line.Smoker, line.LineNumber);
}

// Access depends on the kind of customer, so the customer is read first. Without a signed-in user
// or without the customer the level stays at no access, and the user gets the same message as for
// missing rights.
bool TTableBookXX::CustomerCardAccess(int ACustomerNumber, int& AAccessLevel) const
{
    AAccessLevel = alNoAccess;
    TLoginSMX* login = SignedIn();
    const std::optional<TTableBookCustomer> customer = TTableBookFX::Customer(ACustomerNumber);
    if (login && customer) {
        TPersonelAccessFX& rights = TPersonelAccessFX::Shared();
        rights.LoadAccessForUser(login->UserIDNumber());
        AAccessLevel = rights.CheckAccessCustomerForm(TChosenType(customer->CustomerType));
    }
    if (AAccessLevel != alNoAccess)
        return true;
    Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX",
                                "Current user have restricted access rights to perform chosen function")));
    return false;
}

// Gives pairs of address type and customer number, taken from the addresses as they were loaded.
// Addresses that have no customer behind them are left out.
QList<QPair<int, int>> TTableBookXX::LinkedCustomers() const
{
    QList<QPair<int, int>> linked;
    for (const TStoredAddress& a : FAddresses)
        if (a.Link > 0)
            linked << qMakePair(a.Type, a.Link);
    return linked;
}

// Fills the form from a customer; nothing is stored until the save. The name, address and phone
// fields are replaced even by blanks, while Email is not touched because the customer read does
// not deliver one. An unknown customer gives false and changes nothing.
bool TTableBookXX::CopyCustomer(int ACustomerNumber)
{
    const std::optional<TTableBookCustomer> customer = TTableBookFX::Customer(ACustomerNumber);
    if (!customer)
        return false;
    CustomerNumber = ACustomerNumber;
    // Translates the customer's type into the type of address the save will write for it: 1 guest,
    // 2 company, 3 agency, 6 agent. Other types give atNone.
    switch (customer->CustomerType) {
    case 1:
        AddressType = atGuest;
        break;
    case 2:
        AddressType = atCompany;
        break;
    case 3:
        AddressType = atAgency;
        break;
    case 6:
        AddressType = atAgent;
        break;
    default:
        AddressType = atNone;
        break;
    }
    LastName = customer->LastName;
    FirstName = customer->FirstName;
    Address = customer->Address1;
    Address2 = customer->Address2;
    Address3 = customer->Address3;
    Phone = customer->Phone;
    MobilePhone = customer->Cell;
    CountryCode = customer->CountryCode;
    ZipCode = customer->ZipCode;
    City = customer->City;
    // A code box changes only if the customer has a code of its own, so the earlier choice
    // survives a customer without one.
    if (customer->Segment > 0)
        Segments.SelectNumber(customer->Segment);
    if (customer->PointOfSale > 0)
        PointOfSales.SelectNumber(customer->PointOfSale);
    if (customer->PurposeCode > 0)
        PurposeCodes.SelectNumber(customer->PurposeCode);
    if (customer->GuestType > 0)
        GuestTypes.SelectNumber(customer->GuestType);
    AppendCustomerNotes(ACustomerNumber);
    return true;
}

// Turns the visible table number of a row into the table's key, and its type into AType; both are
// 0 when nothing fits. The tables are those of the row's own arrival day, or of StartDate while
// that cell holds no valid date.
int TTableBookXX::TableOfRow(int ARow, int& AType) const
{
    AType = 0;
    const QString number = Rows.Cell(TTableRows::colNumber, ARow).trimmed();
    if (number.isEmpty())
        return 0;
    const QDate day = Rows.DateOf(TTableRows::colArrDate, ARow);
    // Numbers are compared as text, so "07" does not find table 7. Only entries with chair number
    // 0 count, which leaves the single chairs out. A negative HotelNumber accepts any hotel, and a
    // table with hotel 0 fits them all.
    for (const TTableChair& table : TTableBookingFX::TablesOfDate(day.isValid() ? day : StartDate, -1))
        if (table.ChairNumber == 0 && QString::number(table.Number) == number
            && (HotelNumber < 0 || table.HotelNumber == HotelNumber || table.HotelNumber == 0)) {
            AType = table.TableType;
            return table.ConferenceRoomNumber;
        }
    return 0;
}

// Called by the grid after an entry. A type cell sets TableTypeNumber, any other column is looked
// up as a table and sets TableNumber. On false the number found earlier remains.
bool TTableBookXX::LookupCell(int ARow, int ACol)
{
    if (ACol == TTableRows::colType) {
        THallTypeFX types;
        if (!types.Find(Rows.Cell(TTableRows::colType, ARow).trimmed(), false, HotelNumber))
            return false;
        TableTypeNumber = types.Properties().ConferenceRoomTypeNumber();
        return true;
    }
    int type = 0;
    const int table = TableOfRow(ARow, type);
    if (table < 1)
        return false;
    TableNumber = table;
    return true;
}

// Returns true also when there is nothing to test: a row without a table number, one with a status
// of 6 or more, or a number that belongs to no table of the day.
bool TTableBookXX::CheckTableAvailable(int ARow, bool AShowMessage)
{
    const int status = Rows.Cell(TTableRows::colStatus, ARow).toInt();
    if (Rows.Cell(TTableRows::colNumber, ARow).trimmed().isEmpty() || status >= 6)
        return true;
    int type = 0;
    const int table = TableOfRow(ARow, type);
    if (table < 1)
        return true;
    THallCheck check;
    check.HallNumber = table;
    // The number of the row's own line, or 0 for a row not stored yet, since a blank cell converts
    // to 0.
    check.HallLineID = Rows.Cell(TTableRows::colLineId, ARow).toInt();
    check.SystemDate = TodayDate();
    check.Start = Rows.Moment(ARow, false, true);
    check.End = Rows.Moment(ARow, true, true);
    check.HotelNumber = HotelNumber;
    check.InternalCourseProduction = THotelSetupTX::SettingBool(hsInternalCourseProduction, HotelCustomerNumber);
    check.ExtraMinutes = 0;
    check.DoCheckMainResStatus = FormState == rEdit;
    check.DoUseBooktimes = true;
    // A period wholly before today is history: it never counts as busy.
    if (check.End.isValid() && check.End.date() < check.SystemDate)
        return true;
    // The period must be valid and end after it starts before the hall check is asked at all. A
    // row from 18:00 to 18:00 is therefore refused even if the table is free.
    if (check.Start.isValid() && check.End.isValid() && check.End > check.Start && THallFX::IsHallAvailable(check))
        return true;
    // The save checks a second time with the message off, because a dialog there would wait for
    // the user while the unit of work holds the tables.
    if (AShowMessage)
        Inform(FormatText(
            Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Table (%0:s) is not available on destination day!")),
            {Rows.Cell(TTableRows::colNumber, ARow).trimmed()}));
    return false;
}

// Stops at the first failure, tells the user, and puts the field to go to in AFocus; fcNone means
// that all checks passed.
bool TTableBookXX::ValidateInput(TFocus& AFocus)
{
    const auto fail = [&](TFocus AAt, const char* AText) {
        AFocus = AAt;
        Inform(Tr(AText));
        return false;
    };
    AFocus = fcNone;
    if (LastName.trimmed().isEmpty())
        return fail(fcLastName, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Please enter a lastname"));
    if (THotelSetupTX::SettingBool(hsForcePhoneInTableBooking, 0) && Phone.trimmed().isEmpty())
        return fail(fcPhone, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Please enter a phone number"));
    if (THotelSetupTX::SettingBool(hsForceOnSegment, 0) && !Segments.Selected())
        return fail(fcSegment, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "A Segment has not been selected!"));
    if (THotelSetupTX::SettingBool(hsForceOnPos, 0) && !PointOfSales.Selected())
        return fail(fcPointOfSale, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "A Pointofsale has not been selected!"));
    if (THotelSetupTX::SettingBool(hsGuestType, 0) && !GuestTypes.Selected())
        return fail(fcGuestType, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "A GuestType has not been selected!"));
    if (THotelSetupTX::SettingBool(hsPurposeCode, 0) && !PurposeCodes.Selected())
        return fail(fcPurposeCode, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "A Purposecode has not been selected!"));
    // Only the first row's times and dates are examined here, because the guest row of a new
    // booking takes its times from it.
    if (TString::QualifyTime(Rows.Cell(TTableRows::colArrTime, 1)).isEmpty()
        || TString::QualifyTime(Rows.Cell(TTableRows::colDepTime, 1)).isEmpty()
        || !Rows.DateOf(TTableRows::colArrDate, 1).isValid() || !Rows.DateOf(TTableRows::colDepDate, 1).isValid())
        return fail(fcGrid, QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Please enter valid arrival/departure time"));
    // Ends at the first row with a blank type cell, so rows below a gap are not checked here.
    // SaveReservation checks its filled rows again by itself.
    for (int row = 1; row < Rows.RowCount() && !Rows.Cell(TTableRows::colType, row).trimmed().isEmpty(); ++row)
        if (!CheckTableAvailable(row, true)) {
            AFocus = fcGrid;
            return false;
        }
    return true;
}

// A read-only booking is refused without a message, since the reason is already in FLockMessage.
// FLastFocus receives the field that failed validation.
bool TTableBookXX::Save()
{
    if (FReadOnly)
        return false;
    if (!ValidateInput(FLastFocus)) {
        FCheckInFlag = false;
        return false;
    }
    return SaveReservation();
}

// Checking in is a save with a flag set: SaveReservation does the check-in in the same unit of
// work as the booking. The result tells whether the booking was saved; if the check-in itself was
// refused, the reason is in FCheckInRefusal.
bool TTableBookXX::CheckIn()
{
    if (FReadOnly || int(FReservationStatus) > int(rsTentative) || StartDate != TodayDate())
        return false;
    FCheckInFlag = true;
    const bool saved = Save();
    // Reset so that a later plain save does not check the table in.
    FCheckInFlag = false;
    return saved;
}

bool TTableBookXX::SaveReservation()
{
    TLoginSMX* login = SignedIn();
    FCheckInRefusal.clear();
    // Numbers come from their series before the unit of work.
    const QList<int> rows = Rows.FilledRows();
    // Remembers the numbers drawn in this save. Once the cell is filled, new and stored rows look
    // alike, and WriteLine has to be told which ones to insert.
    QList<int> newLines;
    for (int row : rows)
        if (Rows.Cell(TTableRows::colLineId, row).toInt() < 1 && Rows.HasBookingCells(row)) {
            const int line = TIdentityFX::GetNext(idtRoomline, 1, -1, -1, QDateTime(), nullptr);
            Rows.SetCell(TTableRows::colLineId, row, QString::number(line));
            newLines << line;
        }
    // Gives the number of the loaded address of that type, or 0, which below leads to a new number
    // from the series.
    const auto storedAddress = [this](int AType) {
        for (const TStoredAddress& a : FAddresses)
            if (a.Type == AType)
                return a.Number;
        return 0;
    };
    QList<TTableBookAddress> addresses;
    // The guest's address is always written. A type above 1 adds a second address with the same
    // texts, so a copied company gets its own row beside the guest's.
    QList<int> types{int(atGuest)};
    if (int(AddressType) > 1)
        types << int(AddressType);
    for (int type : types) {
        TTableBookAddress a;
        a.AddressType = type;
        a.AddressNumber = storedAddress(type);
        if (a.AddressNumber < 1)
            a.AddressNumber = TIdentityFX::GetNext(idtAddress, 1, -1, -1, QDateTime(), nullptr);
        a.LastName = LastName.trimmed();
        a.FirstName = FirstName.trimmed();
        a.Phone = Phone.trimmed();
        a.Address1 = Address.trimmed();
        a.Address2 = Address2.trimmed();
        a.Address3 = Address3.trimmed();
        a.Email = Email.trimmed();
        a.Cell = MobilePhone.trimmed();
        a.Link = CustomerNumber;
        a.CountryCode = CountryCode;
        a.ZipCode = ZipCode;
        a.City = City;
        addresses << a;
    }

    bool busy = false;
    bool blocked = false;
    const bool checkMaxPax = THotelSetupTX::SettingBool(hsCheckMaxPaxOnTableType, 0);
    QList<QPair<int, int>> excesses; // total and maximum of the rows above their type's maximum
    bool dateChanged = false;        // a stored line moved to another day
    bool arrangements = false;       // ... and the booking has arrangement lines, which stay
    QStringList wareLimits;          // the edited lines over their ware's stock or maximum
    int lastLine = 0;
    bool checkedIn = false;
    QString refusal;
    {
        TXStateGuard unit(QStringLiteral("NewTableBook.SaveReservation"));
        TDbState* state = unit.State();
        // The tables again, now that nobody else can book them meanwhile.
        for (int row : rows) {
            int type = 0;
            const int table = TableOfRow(row, type);
            if (table > 0)
                TTableBookingFX::LockTable(state, table);
        }
        // The check follows only after all the tables are locked; checking first would leave a gap
        // in which somebody else could book one. Busy rows are marked, so that the right one can
        // be named after the rollback.
        for (int row : rows)
            if (Rows.HasBookingCells(row) && !CheckTableAvailable(row, false)) {
                Rows.SetCell(TTableRows::colNotAvail, row, QStringLiteral("1"));
                busy = true;
            }
        if (busy) {
            unit.Rollback();
        } else {
            const int hotel = Hotels.Number(0);
            if (!TTableBookFX::HeadExists(state, Referencenumber))
                TTableBookFX::InsertHead(state, Referencenumber, login ? login->UserIDNumber() : 0,
                                         ReservationTypes.Number(0), hotel, HotelCustomerNumber);
            else
                TTableBookFX::UpdateHead(state, Referencenumber, ReservationTypes.Number(0), hotel);
            if (ProjectCodeVisible && ProjectCodeEnabled)
                TTableBookFX::SetProjectCode(state, Referencenumber, ProjectCodes.Number(0));
            std::optional<TTableBookGuest> stored;
            // UpdateGuest below only edits, so a new booking needs its guest row first. The times
            // come from the first grid row, with the hotel's defaults behind them.
            if (!TTableBookFX::GuestExists(state, Referencenumber, GuestNumber)) {
                const QString arrival = TString::QualifyTime(Rows.Cell(TTableRows::colArrTime, 1));
                const QString departure = TString::QualifyTime(Rows.Cell(TTableRows::colDepTime, 1));
                TTableBookFX::InsertGuest(
                    state, Referencenumber, GuestNumber, StartDate.toString(QStringLiteral("yyyyMMdd")),
                    arrival.isEmpty() ? Qualified(hsTimeOfArrivalForTables, QStringLiteral("18:00")) : arrival,
                    departure.isEmpty() ? Qualified(hsTimeOfDepartureForTables, QStringLiteral("19:00")) : departure,
                    int(FReservationStatus));
                FStoredStatus = int(FReservationStatus);
            }
            TTableBookGuest guest;
            guest.Segment = Segments.Number(0);
            guest.PointOfSale = PointOfSales.Number(0);
            guest.GuestType = GuestTypes.Number(0);
            guest.PurposeCode = PurposeCodes.Number(0);
            // The box decides only while the stored status is below 5. Stored 2 and chosen 0 gives
            // 0, but a stored 5 stays 5 whatever the box shows. Without a selection the stored
            // status is written again.
            guest.Status = Statuses.Selected() && FStoredStatus < 5 ? Statuses.Number() : FStoredStatus;
            guest.Payment = Payments.Number(0);
            TTableBookFX::UpdateGuest(state, Referencenumber, GuestNumber, guest, PaymentEnabled);
            for (int page = 1; page <= 3; ++page) {
                const std::optional<QString> read = TReservationNoteFX::ReadText(state, Referencenumber, GuestNumber,
                                                                                 page, HotelCustomerNumber);
                // An existing page goes through WriteTextIfUnchanged with the text just read, also
                // when the user has emptied it. A page that does not exist is inserted only if
                // there is something to store, so blank pages create no rows.
                if (read) {
                    TReservationNoteFX::WriteTextIfUnchanged(state, Referencenumber, GuestNumber, page,
                                                             HotelCustomerNumber, *read, Notes[page - 1]);
                } else if (!Notes[page - 1].isEmpty()) {
                    TReservationNoteFX note(state);
                    note.Insert();
                    note.Properties().SetReferenceNumber(Referencenumber);
                    note.Properties().SetGuestNumber(GuestNumber);
                    note.Properties().SetFK_HotelCustomerNumber(HotelCustomerNumber);
                    note.Properties().SetNotePage(page);
                    note.Properties().SetText(Notes[page - 1]);
                    note.ExecSQL();
                }
            }
            // Only the address whose type matches AddressType also takes the customer link,
            // country, zip code and city.
            for (const TTableBookAddress& a : addresses)
                TTableBookFX::WriteAddress(state, Referencenumber, GuestNumber, a, a.AddressType == int(AddressType));
            for (int line : Rows.DeletedLines())
                TTableBookFX::DeleteLine(state, line);
            for (int row : rows) {
                if (!Rows.HasBookingCells(row))
                    continue;
                TTableBookLineWrite line;
                line.LineNumber = Rows.Cell(TTableRows::colLineId, row).toInt();
                line.ReferenceNumber = Referencenumber;
                line.GuestNumber = GuestNumber;
                // The grid row becomes the order on the screen, but WriteLine stores it only for
                // new lines.
                line.ScreenLine = row;
                line.Table = TableOfRow(row, line.TableType);
                // Without a table the line still keeps its type, found by the text in the type
                // cell. With a table, TableOfRow has already filled TableType.
                if (line.Table < 1) {
                    THallTypeFX types;
                    if (types.Find(Rows.Cell(TTableRows::colType, row).trimmed(), false, HotelNumber))
                        line.TableType = types.Properties().ConferenceRoomTypeNumber();
                }
                // The stored days and times come from the moments Rows works out, not directly
                // from the cells.
                const QDateTime start = Rows.Moment(row, false, true);
                const QDateTime end = Rows.Moment(row, true, true);
                line.ArrivalDate = start.date().toString(QStringLiteral("yyyyMMdd"));
                line.ArrivalTime = start.time().toString(QStringLiteral("HH:mm"));
                line.DepartureDate = end.date().toString(QStringLiteral("yyyyMMdd"));
                line.DepartureTime = end.time().toString(QStringLiteral("HH:mm"));
                line.Adults = Rows.Cell(TTableRows::colAdults, row).toInt();
                line.Children1 = Rows.Cell(TTableRows::colChildren1, row).toInt();
                line.Children2 = Rows.Cell(TTableRows::colChildren2, row).toInt();
                line.Status = Rows.Cell(TTableRows::colStatus, row).toInt();
                line.Smoker = Rows.Cell(TTableRows::colSmoker, row) == TTableRows::YesText();
                const bool insert = newLines.contains(line.LineNumber);
                // Must come before WriteLine, which would make the stored day equal to the new
                // one. New lines are left out because they have no earlier day.
                if (FormState == rEdit && !insert
                    && TTableBookFX::LineArrivalDate(state, line.LineNumber) != line.ArrivalDate)
                    dateChanged = true;
                TTableBookFX::WriteLine(state, line, insert);
                // Written all the same; the user hears of it once the unit has ended.
                if (checkMaxPax) {
                    int total = 0;
                    int maximum = 0;
                    // The party is the sum of adults and both groups of children, so 2, 1 and 0
                    // count as 3. Exceeding the maximum does not stop the save; it is collected
                    // for a message.
                    if (THallFX::TableExceedsMaxPax(
                            TableTypeNumber, line.LineNumber, line.Adults + line.Children1 + line.Children2,
                            Rows.Moment(row, false, false), Rows.Moment(row, true, false), total, maximum, state))
                        excesses.append({total, maximum});
                }
                // Once a blocking hall has been found, the short circuit skips the query for the
                // remaining rows.
                blocked = blocked
                          || THallFX::HallBlocksAllTables(state, Rows.Moment(row, false, false),
                                                          Rows.Moment(row, true, false), 0);
                Rows.SetCell(TTableRows::colModified, row, QString());
                Rows.SetCell(TTableRows::colNotAvail, row, QString());
                // After the loop this is the line of the last row written, and it is the one that
                // is checked in below.
                lastLine = line.LineNumber;
            }
            if (FormState == rInsert)
                LogEntry(state, Referencenumber, raCreate, fustCreated, fst2Unknown,
                         QStringLiteral("Created (Table ") + Rows.Cell(TTableRows::colNumber, 1).trimmed()
                             + QLatin1Char(')'));
            // Follows the writing of the lines, because the line to check in must be stored first.
            // CheckInTable gets a copy of the reference number, so the form's own stays as it is.
            // A refusal does not undo the booking.
            if (FCheckInFlag) {
                int reference = Referencenumber;
                checkedIn = TTableBookingMX::CheckInTable(state, reference, lastLine, refusal);
                if (checkedIn)
                    LogEntry(state, Referencenumber, raChange, fustChanged, fst2CheckinTable,
                             QStringLiteral("Checkin (Table ") + Rows.Cell(TTableRows::colNumber, 1).trimmed()
                                 + QLatin1Char(')'));
            }
            if (login) {
                // The type numbers must agree with those Preselect reads back: 6 to 9 here and 11
                // for the payment.
                const QList<QPair<int, int>> recent{{6, Segments.Number(0)},
                                                    {7, PointOfSales.Number(0)},
                                                    {8, GuestTypes.Number(0)},
                                                    {9, PurposeCodes.Number(0)}};
                for (const auto& [type, number] : recent)
                    TTableBookFX::WriteRecentChoice(state, login->UserIDNumber(), type, number);
                if (PaymentEnabled)
                    TTableBookFX::WriteRecentChoice(state, login->UserIDNumber(), 11, Payments.Number(0));
            }
            // The lines the user edited on "Arr.", for the booking as now numbered.
            if (FArrangementUtils) {
                FArrangementUtils->SetReferencenumber(Referencenumber);
                FArrangementUtils->SetGuestNumber(GuestNumber);
                FArrangementUtils->ApplyData(state);
                wareLimits = FArrangementUtils->WareLimitWarnings();
            }
            // The query runs only if a stored line has moved to another day, as only then is the
            // warning about arrangements needed.
            arrangements = dateChanged && TTableBookFX::HasArrangementLines(state, Referencenumber);
            unit.Commit();
        }
    }
    // The check is repeated with the message on, now that the unit has ended. Only the first busy
    // row is reported, to spare the user one dialog for each table.
    if (busy) {
        for (int row : rows)
            if (Rows.Cell(TTableRows::colNotAvail, row) == QStringLiteral("1")) {
                CheckTableAvailable(row, true);
                break;
            }
        return false;
    }
    // Set only after the commit. The next save then counts as a change, so it logs no second
    // "Created" entry and does compare the days of its stored lines.
    FormState = rEdit;
    for (const auto& [total, maximum] : excesses)
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "Pax number of %1 exceeds max. of %2"))
                   .arg(total)
                   .arg(maximum));
    for (const QString& warning : std::as_const(wareLimits))
        Inform(warning);
    if (blocked)
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "A Hall which blocks all tables is booked")));
    if (arrangements)
        TDialog::MessageDLGCenter(MessageOwner,
                                  Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX",
                                                       "There is Arrangements on this reservation, these will NOT be "
                                                       "moved !!\r\nArrangement must be moved manually")),
                                  mtWarning, TMsgDlgButtons{mbOK});
    // The booking is stored at this point although the check-in failed, so the method still
    // returns true and the user is told why the table was not checked in.
    if (FCheckInFlag && !checkedIn) {
        FCheckInRefusal = refusal;
        Inform(Tr(QT_TRANSLATE_NOOP("vendrix::TTableBookXX", "The booking was saved but not checked in:"))
               + QLatin1Char(' ') + refusal);
    }
    return true;
}

} // namespace vendrix
