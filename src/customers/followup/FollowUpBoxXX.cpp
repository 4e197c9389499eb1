/*
 * Holds the state and rules of one task box: what it shows, which parts are enabled, and what is
 * written when it is saved. A box starts from defaults in the constructor, may load a stored row
 * through SetFollowUPNumber, and is then shaped by SetFollowUpBoxStyle, which reads the loaded
 * type, state and reservation and so belongs after the load. The Edit and Check methods change
 * fields in memory and collect marks through Changed; Save passes each number to StoreOne, which
 * turns the fields and marks into a TFollowUpBoxWrite plus link rows. Done writes completion at
 * once, separately from Save. All boxes share one list of open boxes, and a loaded box holds a
 * lease on its number until Close.
 */
#include "customers/followup/FollowUpBoxXX.h"

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "customers/followup/FollowUpFX.h"
#include "customers/followup/FollowUpLinksFX.h"
#include "customers/followup/FollowUpMX.h"
#include "customers/followup/FollowUpPicturesFX.h"
#include "data/XState.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationMainFX.h"
#include "session/LeaseService.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace vendrix {

namespace {

// Looked up by position, so the order has to follow the numbers of TFollowUpType: 15 gives
// "Deposit", 20 the last text. A new type needs its text at the matching place.
const char* const kTypeTexts[] = {"None",
                                  "Reservation General",
                                  "Customer",
                                  "Shared",
                                  "Private",
                                  "Log",
                                  "ErrorLog",
                                  "LogCustomer",
                                  "Out Of Order",
                                  "Provisional",
                                  "Groups",
                                  "Tentative",
                                  "Reservation X Cancelled",
                                  "Order",
                                  "Namelist",
                                  "Deposit",
                                  "X Deposit",
                                  "Fax",
                                  "Schedule",
                                  "Cleaning",
                                  "Room owner change"};
// Also looked up by position: priority 0 is "High", 16 "Low" and 17 "None".
const char* const kPriorityTexts[] = {"High", "1",  "2",  "3", "A",  "A1", "A2", "A3",  "B",
                                      "B1",   "B2", "B3", "C", "C1", "C2", "C3", "Low", "None"};
const char* const kStateTexts[] = {"TO-DO", "New", "Changed", "Done", "X-Deposits", "XCanclled"};

// How a style changes the box; -1 leaves a part as it is.
struct TStyleRow {
    TFollowUpBoxStyles Style;
    // This and the next four fields have three values: -1 keeps the current setting, 0 turns the
    // part off and 1 turns it on; Apply carries that out.
    int NameChoice;
    int OtherNames;
    int NameEdits;
    int OpenReservation;
    int Done;
    // The three flags work one way: true triggers the action, false leaves things as they are. A
    // later style with false therefore does not undo an earlier true.
    bool DepositRule;
    bool Users;
    bool UpdateOnly;
    // The types the list keeps (none: all) or loses.
    std::vector<TFollowUpType> Keep;
    // Removed after Keep has been applied. The removal works on the box's current list, so a type
    // lost to one style stays lost unless a later Keep list brings it back.
    std::vector<TFollowUpType> Lose;
};

// This list and the next are copied into kStyles while the statics are initialised. That runs in
// order of definition within the file, so both have to stay above the table.
const std::vector<TFollowUpType> kPersonelLoses = {futReservation, futCustomer, futProvisional, futGroups,
                                                   futTentative,   futCallSlip, futNameList,    futDeposit};
const std::vector<TFollowUpType> kCustomerLoses = {futReservation, futPersonal, futProvisional, futGroups,
                                                   futTentative,   futCallSlip, futNameList,    futDeposit};

// SetFollowUpBoxStyle picks a row with kStyles[AStyle], by position and not by comparing Style.
// The rows must stay in the enum's order without gaps, and a new style needs its row at the same
// position.
const TStyleRow kStyles[] = {
    {fubsNone, -1, -1, -1, -1, -1, false, false, false, {}, {}},
    {fubsUpdateInternalOrPersonal, -1, -1, -1, -1, -1, false, false, false, {}, {}},
    {fubsNewFromPlan, 0, 0, 0, 0, 0, false, true, false, {futInternal, futPersonal, futCleaning}, {}},
    {fubsNewLocked, 1, 1, 0, 0, 0, true, true, false, {}, {}},
    {fubsUpdateReservation, 1, 1, 1, 1, 1, true, true, false, {}, {}},
    {fubsUpdatePersonel, 0, 0, 0, 0, -1, false, true, true, {}, kPersonelLoses},
    {fubsUpdateInternal, 0, 0, 0, 0, 1, false, true, true, {}, kPersonelLoses},
    {fubsUpdateCustomer, 0, 0, 0, 0, -1, false, true, true, {}, kCustomerLoses},
    {fubsUpdateLocked, -1, -1, -1, -1, -1, false, false, false, {}, {}},
    {fubsCompleteLocked, -1, -1, -1, -1, 0, false, false, false, {}, {}},
    {fubsCompleted, -1, -1, -1, -1, -1, false, false, false, {}, {}},
    {fubsNewDraggedReservation, 1, 1, 0, 1, 0, true, true, false, {}, {}},
    {fubsCompleteReservation, 1, 1, 1, 1, 0, true, true, false, {}, {}},
};

// The types a box starts with. Order matters: StoreOne falls back to the first entry of the box's
// list when the current type is not in it.
const std::vector<TFollowUpType> kBoxTypes = {futReservation, futCustomer, futInternal,  futPersonal,
                                              futProvisional, futGroups,   futTentative, futCallSlip,
                                              futNameList,    futDeposit,  futCleaning};

// The context string and the English text together form the lookup key. Changing either, even the
// spelling of a text, detaches it from its translation, and Qt then returns the English text.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFollowUpBoxDBX", AText);
}

// 1 sets the part, 0 clears it, and a negative value leaves it untouched.
void Apply(int AValue, bool& APart)
{
    if (AValue >= 0)
        APart = AValue == 1;
}

// One list for the whole process, holding plain pointers it does not own. The constructor adds a
// box and Unregister takes it out, which must happen before the box is gone.
QList<TFollowUpBoxXX*>& OpenBoxes()
{
    static QList<TFollowUpBoxXX*> boxes;
    return boxes;
}

int LoginUser()
{
    return THotelSetupMX::CurrentUser().UserIdNumber;
}

// 0 stands for nobody signed in; the constructor tests for it before choosing users by department.
int LoginDepartment()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->PK_Department() : 0;
}

QString LoginUserName()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login->UserName() : QString();
}

// Keeps the order of the items and starts them unchecked. The position in the result is the index
// that the Check methods take later.
TFollowUpBoxChecks Checks(const QList<TFollowUpBoxItem>& AItems)
{
    TFollowUpBoxChecks out;
    for (const TFollowUpBoxItem& item : AItems)
        out.push_back({item.Id, item.Text, false});
    return out;
}

QList<int> CheckedIds(const TFollowUpBoxChecks& AList)
{
    QList<int> out;
    for (const TFollowUpBoxCheck& item : AList)
        if (item.Checked)
            out << item.Id;
    return out;
}

void SetAll(TFollowUpBoxChecks& AList, bool AChecked)
{
    for (TFollowUpBoxCheck& item : AList)
        item.Checked = AChecked;
}

// An index outside the list, such as -1, changes nothing.
void SetAt(TFollowUpBoxChecks& AList, int AIndex, bool AChecked)
{
    if (AIndex >= 0 && AIndex < int(AList.size()))
        AList[std::size_t(AIndex)].Checked = AChecked;
}

// A stamp "[ text ] " after the note's line ALine.
QString Stamped(const QString& ANote, int ALine, const QString& AText)
{
    QStringList lines = ANote.split(QLatin1Char('\n'));
    const int line = std::clamp(ALine, 0, int(lines.size()) - 1);
    lines[line] += QStringLiteral("[ ") + AText + QStringLiteral(" ] ");
    return lines.join(QLatin1Char('\n'));
}

QString Now()
{
    // The date is the hotel's system date while the time comes from the computer's clock, so the
    // pair need not equal the computer's own date and time.
    const QDateTime now(THotelSetupMX::SystemDate(), QTime::currentTime());
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(now.time(), QLocale::LongFormat);
}

// Decides in StoreOne where the hotel number comes from: for these types the reservation's hotel,
// provided a reservation number is known, otherwise the box's own.
bool IsReservationType(TFollowUpType AType)
{
    switch (AType) {
    case futReservation:
    case futProvisional:
    case futGroups:
    case futTentative:
    case futNameList:
    case futDeposit:
        return true;
    default:
        return false;
    }
}

} // namespace

// A number outside the table, such as -1 or 21, gives an empty string instead of reading past the
// array.
QString FollowUpTypeText(int AType)
{
    return AType >= 0 && AType < int(std::size(kTypeTexts)) ? QString::fromLatin1(kTypeTexts[AType]) : QString();
}

QString FollowUpPriorityText(int APriority)
{
    return APriority >= 0 && APriority < int(std::size(kPriorityTexts)) ? QString::fromLatin1(kPriorityTexts[APriority])
                                                                        : QString();
}

QString FollowUpStateText(int AState)
{
    return AState >= 0 && AState < int(std::size(kStateTexts)) ? QString::fromLatin1(kStateTexts[AState]) : QString();
}

QString TFollowUpBoxXX::AlreadyOpenMessage()
{
    return Tr("Task already open by another user");
}

// Two texts translated separately and joined by a carriage return. In Save, "Yes" goes back to
// editing, and "No" ends the save without storing anything.
QString TFollowUpBoxXX::NoTextQuestion()
{
    return Tr("You have not entered any text, countinue with editing?") + QLatin1Char('\r')
           + Tr("If you press \"No\" the task will not be created");
}

QString TFollowUpBoxXX::NoUsersMessage()
{
    return Tr("Task not assigned to any users");
}

QString TFollowUpBoxXX::NoReservationMessage()
{
    return Tr("Can not create deposit without reservation!");
}

// AState, when given, is the caller's unit of work, and later writes join it through InUnit. The
// order of the steps matters: the login's hotel is needed for the room list, and both departments
// and users must be loaded before users can be checked by department.
TFollowUpBoxXX::TFollowUpBoxXX(TDbState* AState) : FXState(AState)
{
    FView.Caption = Tr(" Task");
    FView.WindowTitle = Tr("Task");
    FView.StateText = Tr("TO-DO");
    // The box is listed before it has a number. FindFollowUpBox skips numbers below 1, so a new
    // box is not found until it loads or stores a row.
    OpenBoxes() << this;
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn())
        FHotelNumber = login->HotelNumber();
    // The proposed date lies the configured number of days ahead: a setting of 3 gives the system
    // date plus three days, and the default 0 the system date itself.
    FDate = THotelSetupMX::SystemDate().addDays(THotelSetupMX::GetSettingInt(hsMiscFollowupDays, 0));
    FDepartments = Checks(TFollowUpBoxFX::Departments());
    CheckOnly(FDepartments, {LoginDepartment()});
    FStaffGroups = Checks(TFollowUpBoxFX::CategoryGroups(3 /* cgtStaff */, false));
    FUsers = Checks(TFollowUpBoxFX::Users());
    // Everybody is checked as the fallback; if the login has a department, the call below replaces
    // this with that department's users.
    SetAll(FUsers, true);
    if (LoginDepartment() > 0)
        CheckUsersOfDepartments();
    FTypes = kBoxTypes;
    FView.AmountDecimals = std::max(0, THotelSetupMX::GetSettingInt(hsNumberOfDecimalsInPrices, 0));
    // Without this setting the two category lists stay empty, and StoreOne leaves the stored
    // category links alone.
    FView.CategoryPanel = THotelSetupMX::GetSettingBool(hsEnableCategoryOnFollowupInVendrix, 0);
    if (FView.CategoryPanel) {
        FCategoryGroups = Checks(TFollowUpBoxFX::CategoryGroups(0, true));
        FCategories = Checks(TFollowUpBoxFX::Categories());
    }
    FRooms = Checks(TFollowUpBoxFX::RoomsOfHotel(FHotelNumber));
    FWantedDepositWare = TFollowUpBoxFX::WantedDepositWareExists();
}

TFollowUpBoxXX::~TFollowUpBoxXX()
{
    // Closing has usually unregistered the box already; removeAll finds nothing the second time.
    // Without this call a box destroyed without Close would leave a dangling pointer for
    // FindFollowUpBox.
    Unregister();
}

void TFollowUpBoxXX::Unregister()
{
    OpenBoxes().removeAll(this);
}

TFollowUpBoxXX* TFollowUpBoxXX::FindFollowUpBox(int AFollowUpNumber)
{
    // The test for a positive number matters because new boxes may share the number 0 and would
    // otherwise be taken for one another.
    for (TFollowUpBoxXX* box : OpenBoxes())
        if (AFollowUpNumber > 0 && box->FNumber == AFollowUpNumber)
            return box;
    return nullptr;
}

void TFollowUpBoxXX::Notify()
{
    if (OnChanged)
        OnChanged();
}

// FChanged lets Save go on to store, while the marks tell a multi change which fields to write.
// They add up: a date edit followed by a note edit leaves both mkDate and mkNote set. A mark of 0
// reports a change without naming a field.
void TFollowUpBoxXX::Changed(int AMark)
{
    FChanged = true;
    FMarks |= AMark;
    Notify();
}

// Runs the work in the caller's state if the box was given one, and then leaves the commit to the
// caller. Otherwise it opens its own unit and commits after the work returns; an exception leaves
// before Commit is reached.
template <typename F>
void TFollowUpBoxXX::InUnit(const QString& AName, F AWork)
{
    if (FXState) {
        AWork(FXState);
        return;
    }
    TXStateGuard unit(AName);
    AWork(unit.State());
    unit.Commit();
}

// Replaces the whole selection: items not among the ids are unchecked, ids not in the list are
// ignored, and an empty id list unchecks everything.
void TFollowUpBoxXX::CheckOnly(TFollowUpBoxChecks& AList, const QList<int>& AIds)
{
    for (TFollowUpBoxCheck& item : AList)
        item.Checked = AIds.contains(item.Id);
}

// Passes the checked departments as comma-separated text, for example "3,7". With none checked the
// query is skipped and all users end up unchecked. Users picked by hand before are lost.
void TFollowUpBoxXX::CheckUsersOfDepartments()
{
    QStringList departments;
    for (int id : CheckedIds(FDepartments))
        departments << QString::number(id);
    QList<int> users;
    if (!departments.isEmpty())
        for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectPersonelByDepartment(departments.join(',')))
            users << user.UserIDNumber;
    CheckOnly(FUsers, users);
}

void TFollowUpBoxXX::CheckUsersOfGroups()
{
    CheckOnly(FUsers, TFollowUpBoxFX::UsersOfGroups(CheckedIds(FStaffGroups)));
}

// If the login user is not in the list, nobody remains checked, and Save then refuses with
// NoUsersMessage.
void TFollowUpBoxXX::CheckLoginUserOnly()
{
    CheckOnly(FUsers, {LoginUser()});
}

// Loads a stored row into the box. False means it is open in another box or does not exist. True
// only says that it was loaded: when the lease is held elsewhere the box still shows the row, with
// saving and completing turned off.
bool TFollowUpBoxXX::SetFollowUPNumber(int ANumber)
{
    // Checked first, so a second attempt within this process brings the existing box to the front
    // instead of competing with it for the lease.
    if (TFollowUpBoxXX* other = FindFollowUpBox(ANumber); other && other != this) {
        FAllreadyOpen = true;
        if (other->OnBringToFront)
            other->OnBringToFront();
        return false;
    }
    // Read before the box's fields are touched, so a missing row leaves the previous content in
    // place.
    const std::optional<TFollowUpBoxRow> row = TFollowUpBoxFX::Read(ANumber);
    if (!row)
        return false;
    FChanged = false;
    FNew = false;
    FUpdateOnly = true;
    FMarks = 0;
    FNumber = ANumber;
    // Kept as a member because the lease has to last as long as the row is being edited; Close
    // releases it.
    FLease = std::make_unique<TLease>(LeaseKind(), QString::number(ANumber));
    FView.HeldElsewhere = !FLease->Take();
    if (FView.HeldElsewhere) {
        FView.SaveEnabled = false;
        FView.DoneEnabled = false;
        FView.OpenReservationEnabled = false;
        TDialog::MessageDLGCenter(nullptr, AlreadyOpenMessage(), mtInformation, {mbOK});
    }
    if (FStyle != fubsNewFromPlan)
        FView.Caption = Tr(" Task, Hotel : ") + TCustomerFX::GetHotelNameFromHotelNumber(row->HotelNumber);
    // Values outside 1 to 4 are shown as 1. This includes the 6 that StoreOne writes when the name
    // panel is hidden.
    FShownName = row->Shownname >= 1 && row->Shownname <= 4 ? row->Shownname : 1;
    FNote = row->Note;
    // Kept beside FType so that StoreOne can tell whether the type was changed and needs writing.
    FLoadedType = row->Type;
    FType = row->Type;
    FPriority = row->Priority;
    FState = row->State;
    FDeviation = row->Deviation;
    FDate = row->Date.date();
    FLoadedAmount = row->DepositAmount;
    if (const auto guest = TFollowUpBoxFX::GuestOf(ANumber)) {
        FReferenceNumber = guest->first;
        FGuestNumber = guest->second;
    }
    FView.DepositFields = false;
    FCurrencyProduct = {};
    static const std::vector<TFollowUpType> kOfReservation = {
        futReservation, futPersonal,          futLogReservation,         futProvisional,
        futGroups,      futTentative,         futReservationXChancelled, futNameList,
        futDeposit,     futDepositXChancelled};
    // AddReservation also checks the users of the default departments. That is temporary here,
    // since the row's own linked users replace them further down.
    if (FReferenceNumber > 0 && std::find(kOfReservation.begin(), kOfReservation.end(), FType) != kOfReservation.end())
        AddReservation(FReferenceNumber, FGuestNumber);
    if (FType == futReservation || FType == futDeposit || FType == futDepositXChancelled) {
        FView.ReferencePanel = true;
        FView.ReferenceText = QStringLiteral("%1/%2").arg(FReferenceNumber).arg(FGuestNumber);
    }
    if (FType == futDeposit || FType == futDepositXChancelled) {
        FView.DepositFields = true;
        FView.DoneEnabled = false;
        if (const auto guest = TFollowUpBoxFX::GuestStatusAndCurrency(FReferenceNumber, FGuestNumber))
            FCurrencyProduct = TFollowUpBoxFX::CurrencyProduct(guest->second);
        // A finished or cancelled deposit can be looked at but no longer changed: amount, currency
        // and saving are all turned off.
        if (FState == fusDone || FState == fusCanceledDeposits) {
            FView.AmountReadOnly = true;
            FView.CurrencyEnabled = false;
            FView.SaveEnabled = false;
        }
    } else if (FType == futReservationXChancelled) {
        FView.DoneEnabled = false;
        FView.SaveEnabled = false;
    }
    const TCurrency stored = FLoadedAmount.value_or(TCurrency());
    // The stored amount is converted for display as stored * 100 / product. With a product of 745,
    // a stored 1490 is shown as 200. A zero product means no conversion, which also avoids
    // dividing by zero.
    FShownAmount = FCurrencyProduct != TCurrency()
                       ? stored.Mul(TDecimal(100)).Div(TDecimal::FromParts(FCurrencyProduct.Units(), 4))
                       : stored;
    // StoreOne writes the amount only if it differs from this value, so saving an untouched amount
    // does not send it through the conversion and its rounding again.
    FLastShown = FShownAmount;
    // Has to follow AddReservation, which may have put the default departments' users in the list.
    CheckOnly(FUsers, TFollowUpBoxFX::LinkedUsers(ANumber));
    if (FView.CategoryPanel) {
        CheckOnly(FCategoryGroups, TFollowUpBoxFX::LinkedCategoryGroups(ANumber));
        CheckOnly(FCategories, TFollowUpBoxFX::LinkedCategories(ANumber));
    }
    CheckOnly(FRooms, TFollowUpBoxFX::LinkedRooms(ANumber));
    ShowState(FState);
    if (FState != fusDone && FState != fusCanceledDeposits && FState != fusCanclled)
        FView.Caption += QStringLiteral(" - ") + FollowUpStateText(FState);
    FView.WindowTitle = Tr("Task - ") + FollowUpTypeText(FType);
    FView.TypeEnabled = FType == futInternal || FType == futPersonal || FType == futSchedule;
    TImageXTabFX::Exists(ANumber, FImageId);
    if (FType == futPersonal)
        FView.NamePanel = false;
    Notify();
    return true;
}

// A cancelled state reads "DONE" like the finished ones but does not turn green.
void TFollowUpBoxXX::ShowState(TFollowUpState AState)
{
    FView.StateGreen = AState == fusDone || AState == fusCanceledDeposits;
    FView.StateText = AState == fusDone || AState == fusCanceledDeposits || AState == fusCanclled ? Tr("DONE")
                                                                                                  : Tr("TO-DO");
}

void TFollowUpBoxXX::ApplyDepositRule()
{
    // Uses the status that AddReservation stored, so the reservation has to be added before a
    // style with the deposit rule is set.
    FView.DepositFields = FView.ReservationStatus <= 4;
}

void TFollowUpBoxXX::SetFollowUpBoxStyle(TFollowUpBoxStyles AStyle)
{
    // A stored task that is finished gets the locked style whatever the caller asks for. New boxes
    // are exempt.
    if (!FNew && (FState == fusDone || FState == fusCanceledDeposits))
        AStyle = fubsCompleteLocked;
    FStyle = AStyle;
    const TStyleRow& row = kStyles[AStyle];
    Apply(row.NameChoice, FView.NameChoice);
    Apply(row.OtherNames, FView.OtherNames);
    Apply(row.NameEdits, FView.NameEdits);
    Apply(row.OpenReservation, FView.OpenReservationVisible);
    Apply(row.Done, FView.DoneVisible);
    if (row.DepositRule)
        ApplyDepositRule();
    if (row.Users)
        FView.UsersVisible = true;
    if (row.UpdateOnly)
        FUpdateOnly = true;
    if (!row.Keep.empty())
        FTypes = row.Keep;
    for (TFollowUpType lost : row.Lose)
        FTypes.erase(std::remove(FTypes.begin(), FTypes.end(), lost), FTypes.end());
    switch (AStyle) {
    case fubsNewFromPlan:
        FView.Caption = Tr(" New task");
        if (const QString hotel = TCustomerFX::GetHotelNameFromHotelNumber(FHotelNumber); !hotel.isEmpty())
            FView.Caption += Tr(", Hotel : ") + hotel;
        FType = futPersonal;
        break;
    case fubsUpdateReservation:
        FView.TypeEnabled = false;
        // Set from the type alone, without regard to the lease; Done makes its own check of
        // HeldElsewhere.
        FView.DoneEnabled = FType != futReservationXChancelled && FType != futDeposit && FType != futDepositXChancelled;
        break;
    case fubsUpdateCustomer:
        FView.NamePanel = false;
        FView.DepositFields = false;
        // StoreOne keeps fusNone for this style, whereas a new task of another style would be
        // stored as fusNew.
        FState = fusNone;
        break;
    case fubsCompleteLocked:
        FView.Locked = true;
        // Overrides the table, which leaves this part alone for the style: the button appears when
        // there is a reservation to open.
        FView.OpenReservationVisible = FReferenceNumber > 0;
        FView.SaveEnabled = false;
        break;
    case fubsNewDraggedReservation:
        FType = futReservation;
        FView.TypeEnabled = false;
        break;
    default:
        break;
    }
    // Stands last so that it has the final say: without a wanted-deposit ware the deposit fields
    // stay hidden, whatever the rule or the style decided.
    if (FView.DepositFields && !FWantedDepositWare)
        FView.DepositFields = false;
    Notify();
}

// Turns the box into an editor for several stored tasks. The marks are cleared here, so edits made
// afterwards decide which fields Save writes to the listed rows; the others keep their own values.
void TFollowUpBoxXX::SetMultiChange(const QList<int>& ANumbers)
{
    FMulti = ANumbers;
    FView.MultiChange = true;
    FView.Caption = Tr("Multi change Todo's");
    FView.NameEdits = false;
    FView.ReferencePanel = false;
    FView.OpenReservationVisible = false;
    FUpdateOnly = true;
    FNew = false;
    FMarks = 0;
    Notify();
}

void TFollowUpBoxXX::AddReservation(int AReferenceNumber, int AGuestNumber)
{
    FReferenceNumber = AReferenceNumber;
    FGuestNumber = AGuestNumber;
    // With 0/0 on a stored task, the linked guest is looked up instead; without a link both
    // numbers stay 0.
    if (FReferenceNumber == 0 && FGuestNumber == 0 && FNumber > 0)
        if (const auto guest = TFollowUpBoxFX::GuestOf(FNumber)) {
            FReferenceNumber = guest->first;
            FGuestNumber = guest->second;
        }
    const QString departments = THotelSetupMX::GetSetting(hsFollowUpDefaultDepartmentsReservation, 0).trimmed();
    QList<int> users;
    // An empty setting and "0" both mean no default departments. If the departments yield no
    // users, the current selection is kept rather than cleared.
    if (!departments.isEmpty() && departments != QLatin1String("0"))
        for (const TPersonnelFX::TUserListRow& user : TPersonnelFX::SelectPersonelByDepartment(departments))
            users << user.UserIDNumber;
    if (!users.isEmpty())
        CheckOnly(FUsers, users);
    FView.ReferencePanel = true;
    FView.ReferenceText = QStringLiteral("%1/%2").arg(FReferenceNumber).arg(FGuestNumber);
    // When the guest has no row, the status and currency product keep their earlier values.
    if (const auto guest = TFollowUpBoxFX::GuestStatusAndCurrency(FReferenceNumber, FGuestNumber)) {
        FView.ReservationStatus = guest->first;
        FCurrencyProduct = TFollowUpBoxFX::CurrencyProduct(guest->second);
    }
    Notify();
}

// Unlike EditType, this sets neither FChanged nor a mark, so it gives Save nothing to store by
// itself.
void TFollowUpBoxXX::SetFollowUpType(TFollowUpType AType)
{
    FType = AType;
    if (AType == futPersonal) {
        FView.NamePanel = false;
        FView.DepositFields = false;
    }
    Notify();
}

void TFollowUpBoxXX::SetFollowUpPriority(int APriority)
{
    FPriority = APriority;
    Notify();
}

void TFollowUpBoxXX::SetFollowUpState(TFollowUpState AState)
{
    FState = AState;
    // Clearing FUpdateOnly makes StoreOne insert a row, even if the box already has a number.
    if (AState == fusNew)
        FUpdateOnly = false;
    // A deposit set to done keeps the state text and colour it had.
    if (!(AState == fusDone && FType == futDeposit))
        ShowState(AState);
    Notify();
}

void TFollowUpBoxXX::SetFollowUpNote(const QString& ANote)
{
    FNote = ANote;
    // Counts as a change but sets no mark, so a multi change does not write a note given this way;
    // EditNote does mark it.
    FChanged = true;
    Notify();
}

void TFollowUpBoxXX::AddUser(int AUserIDNumber)
{
    // The given user becomes the sole selection; users checked before are unchecked.
    CheckOnly(FUsers, {AUserIDNumber});
    Notify();
}

void TFollowUpBoxXX::EditDate(const QDate& ADate)
{
    FDate = ADate;
    Changed(mkDate);
}

void TFollowUpBoxXX::EditType(TFollowUpType AType)
{
    FType = AType;
    Changed(mkType);
}

void TFollowUpBoxXX::EditPriority(int APriority)
{
    FPriority = APriority;
    Changed(mkPriority);
}

void TFollowUpBoxXX::EditNote(const QString& ANote)
{
    FNote = ANote;
    Changed(mkNote);
}

void TFollowUpBoxXX::EditShownName(int AShownName)
{
    FShownName = AShownName;
    Changed(mkShownName);
}

void TFollowUpBoxXX::EditDeviation(bool AValue)
{
    FDeviation = AValue;
    Changed(mkDeviation);
}

void TFollowUpBoxXX::AmountEnter()
{
    // Informs only: the amount can still be typed afterwards.
    if (FType != futReservation && FType != futDeposit)
        TDialog::MessageDLGCenter(nullptr, NoReservationMessage(), mtInformation, {mbOK});
}

void TFollowUpBoxXX::EditAmount(const TCurrency& AShown)
{
    FShownAmount = AShown;
    Changed(mkAmount);
}

// Turns the task into a deposit once an amount was changed or is above zero. Typing 500 where 0
// was shown sets futDeposit, and so does clearing a 500. The type must also be in FTypes, or
// StoreOne would replace it with the first entry of the list.
void TFollowUpBoxXX::AmountExit()
{
    if ((FShownAmount != FLastShown || FShownAmount > TCurrency()) && FType != futDeposit) {
        // The task is told it becomes a deposit: the type list offers it from then on.
        if (std::find(FTypes.begin(), FTypes.end(), futDeposit) == FTypes.end())
            FTypes.push_back(futDeposit);
        FType = futDeposit;
        Changed(mkType);
    }
}

void TFollowUpBoxXX::CheckUser(int AIndex, bool AChecked)
{
    SetAt(FUsers, AIndex, AChecked);
    Changed(mkUsers);
}

void TFollowUpBoxXX::UsersAll()
{
    SetAll(FUsers, true);
    Changed(mkUsers);
}

void TFollowUpBoxXX::UsersNone()
{
    // The login user stays checked, because Save refuses a task without users.
    CheckLoginUserOnly();
    Changed(mkUsers);
}

void TFollowUpBoxXX::CheckDepartment(int AIndex, bool AChecked)
{
    SetAt(FDepartments, AIndex, AChecked);
    // The users are worked out anew from all checked departments, which drops any hand-made
    // selection.
    CheckUsersOfDepartments();
    Changed(mkUsers);
}

void TFollowUpBoxXX::DepartmentsAll()
{
    SetAll(FDepartments, true);
    // Checks the whole user list directly, so users who belong to no department are included.
    SetAll(FUsers, true);
    Changed(mkUsers);
}

void TFollowUpBoxXX::DepartmentsNone()
{
    SetAll(FDepartments, false);
    CheckLoginUserOnly();
    Changed(mkUsers);
}

// Staff groups choose users without marking the users list.
void TFollowUpBoxXX::CheckStaffGroup(int AIndex, bool AChecked)
{
    SetAt(FStaffGroups, AIndex, AChecked);
    CheckUsersOfGroups();
    // With no mark, a multi change leaves the stored user links as they are; saving a single task
    // writes them regardless of marks.
    Changed(0);
}

void TFollowUpBoxXX::StaffGroupsAll()
{
    SetAll(FStaffGroups, true);
    SetAll(FUsers, true);
    Changed(0);
}

void TFollowUpBoxXX::StaffGroupsNone()
{
    SetAll(FStaffGroups, false);
    CheckLoginUserOnly();
    Changed(0);
}

void TFollowUpBoxXX::CheckCategoryGroup(int AIndex, bool AChecked)
{
    SetAt(FCategoryGroups, AIndex, AChecked);
    // Categories follow the checked groups, replacing those picked one by one. CheckCategory does
    // not work back on the groups.
    CheckOnly(FCategories, TFollowUpBoxFX::CategoriesOfGroups(CheckedIds(FCategoryGroups)));
    Changed(mkCategories);
}

void TFollowUpBoxXX::CategoryGroupsAll()
{
    SetAll(FCategoryGroups, true);
    // Goes through group membership, so a category that belongs to no group ends up unchecked;
    // CategoriesAll checks those too.
    CheckOnly(FCategories, TFollowUpBoxFX::CategoriesOfGroups(CheckedIds(FCategoryGroups)));
    Changed(mkCategories);
}

void TFollowUpBoxXX::CategoryGroupsNone()
{
    SetAll(FCategoryGroups, false);
    SetAll(FCategories, false);
    Changed(mkCategories);
}

void TFollowUpBoxXX::CheckCategory(int AIndex, bool AChecked)
{
    SetAt(FCategories, AIndex, AChecked);
    Changed(mkCategories);
}

void TFollowUpBoxXX::CategoriesAll()
{
    SetAll(FCategories, true);
    Changed(mkCategories);
}

void TFollowUpBoxXX::CategoriesNone()
{
    SetAll(FCategories, false);
    Changed(mkCategories);
}

void TFollowUpBoxXX::CheckRoom(int AIndex, bool AChecked)
{
    // Clearing the list first allows at most one checked room.
    SetAll(FRooms, false);
    SetAt(FRooms, AIndex, AChecked);
    Changed(mkRooms);
}

void TFollowUpBoxXX::AddTimeStamp(int ALine)
{
    EditNote(Stamped(FNote, ALine, Now()));
}

void TFollowUpBoxXX::AddName(int ALine)
{
    EditNote(Stamped(FNote, ALine, LoginUserName() + QLatin1Char(' ') + Now()));
}

// True means the box has nothing more to ask, not that something was written: it is also returned
// for an unchanged box and when the user gives up an empty deposit. False means the save was
// refused or the user wants to go on editing.
bool TFollowUpBoxXX::Save()
{
    if (FView.HeldElsewhere || !FView.SaveEnabled) {
        TDialog::MessageDLGCenter(nullptr, AlreadyOpenMessage(), mtInformation, {mbOK});
        return false;
    }
    // Runs before the FChanged test because it may itself change the type and set FChanged.
    if (FView.DepositFields)
        AmountExit();
    if (!FChanged)
        return true;
    // The questions come before the unit of work.
    if (FNote.trimmed().isEmpty() && FView.DepositFields && FShownAmount == TCurrency()) {
        // Reached when the note is blank, the deposit fields are shown and the amount is zero.
        if (TDialog::MessageDLGCenter(nullptr, NoTextQuestion(), mtConfirmation, {mbYes, mbNo}) == mrYes)
            return false;
        return true;
    }
    if (CheckedIds(FUsers).isEmpty()) {
        TDialog::MessageDLGCenter(nullptr, NoUsersMessage(), mtInformation, {mbOK});
        return false;
    }
    const QList<int> numbers = FView.MultiChange ? FMulti : QList<int>{FNumber};
    // All numbers are stored in a single unit. If the third of five throws, the box's own unit is
    // not committed, so the first two are not kept either. Progress is reported before each row,
    // counting from 0.
    InUnit(QStringLiteral("TFollowUpBoxDBX.SaveClick"), [&](TDbState* AState) {
        for (int i = 0; i < numbers.size(); ++i) {
            if (FView.MultiChange && OnProgress)
                OnProgress(i, int(numbers.size()));
            StoreOne(AState, numbers[i]);
        }
    });
    // Reset after the unit has succeeded; a failed save keeps its marks and can be repeated.
    FChanged = false;
    FMarks = 0;
    if (UpdateFollowupScreen)
        UpdateFollowupScreen(true);
    Notify();
    return true;
}

void TFollowUpBoxXX::StoreOne(TDbState* AState, int ANumber)
{
    const bool multi = FView.MultiChange;
    // For a single task this is true for any mark, so its fields are written whether edited or
    // not. For a multi change the field must have been edited.
    const auto marked = [&](int AMark) { return !multi || (FMarks & AMark) != 0; };
    const bool isNew = ANumber == 0 || !FUpdateOnly;
    TFollowUpBoxWrite w;
    // A type the box does not offer is replaced by the first one offered: with Internal, Personal
    // and Cleaning in the list, futReservation becomes futInternal. An empty list leaves the type
    // alone.
    if (FTypes.empty() || std::find(FTypes.begin(), FTypes.end(), FType) == FTypes.end())
        FType = FTypes.empty() ? FType : FTypes.front();
    if (isNew || (!multi && FType != FLoadedType) || (multi && (FMarks & mkType)))
        w.Type = FType;
    // A multi change leaves the hotel out, so each row keeps its own.
    if (!multi) {
        if (IsReservationType(FType) && FReferenceNumber > 0)
            w.HotelNumber = TReservationMainFX::GetHotelNumberFromReferenceNumber(FReferenceNumber);
        else
            w.HotelNumber = FHotelNumber;
    }
    if (marked(mkDate))
        w.Date = QDateTime(FDate, QTime(0, 0));
    if (marked(mkPriority))
        w.Priority = FPriority;
    if (marked(mkNote))
        w.Note = FNote;
    // Both are needed: after a click on Done, a state set to something else no longer counts as
    // completed.
    const bool done = FDoneClicked && FState == fusDone;
    if (done)
        w.State = fusDone;
    else if (isNew)
        w.State = FState == fusNone && FStyle != fubsUpdateCustomer ? fusNew : FState;
    else if (!multi || (FMarks & mkState))
        w.State = !isNew && FState == fusNew ? fusChanged : FState;
    if (FView.NamePanel) {
        if (marked(mkShownName))
            w.Shownname = FShownName;
    } else if (!multi) {
        w.Shownname = 6; // atCustomer
    }
    if (done) {
        w.CompletedDate = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        w.CompletedBy = LoginUser();
    }
    // The reverse of the conversion on loading, shown * product / 100: with a product of 745, an
    // entered 200 is stored as 1490. An amount that equals the one last shown is left out of the
    // write.
    if (FShownAmount != FLastShown && (!multi || (FMarks & mkAmount))) {
        const TCurrency stored = FCurrencyProduct != TCurrency()
                                     ? FShownAmount.Mul(TDecimal::FromParts(FCurrencyProduct.Units(), 4))
                                           .Div(TDecimal(100))
                                     : FShownAmount;
        w.DepositAmount = std::optional<TCurrency>(stored);
    }
    if (marked(mkDeviation))
        w.Deviation = FDeviation;
    int number = ANumber;
    // The row comes before the links because an insert supplies the number they need.
    if (isNew) {
        number = TFollowUpBoxFX::Insert(AState, w, LoginUser(),
                                        QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()));
        if (!multi)
            FNumber = number;
    } else {
        TFollowUpBoxFX::Update(AState, number, w);
    }
    if (marked(mkUsers)) {
        // Works on the same state as the insert above, so the check takes part in the unit that
        // holds the new row.
        TPersonelFollowUpXTabFX links(AState);
        // Brings the links in line with the list: unchecked users are unlinked, and checked ones
        // are linked if UserAllowedThisFollowUp agrees.
        for (const TFollowUpBoxCheck& user : FUsers) {
            if (!user.Checked)
                TFollowUpBoxFX::UnlinkUser(AState, number, user.Id);
            else if (links.UserAllowedThisFollowUp(user.Id, number))
                TFollowUPFX::LinkUser(AState, number, user.Id);
        }
    }
    // The guest link is made on insert only; updating a task does not touch it.
    if (isNew && FReferenceNumber > 0)
        TFollowUPFX::LinkGuest(AState, number, FReferenceNumber, FGuestNumber);
    if (FView.CategoryPanel && marked(mkCategories)) {
        // The old links go before the checked ones are written, so groups and categories unchecked
        // in the box do not survive.
        TFollowUpMX::DeleteCategoryXTab(AState, number);
        for (int group : CheckedIds(FCategoryGroups))
            TFollowUpBoxFX::LinkCategoryGroup(AState, number, group);
        for (int category : CheckedIds(FCategories))
            TFollowUpBoxFX::LinkCategory(AState, number, category);
    }
    const QList<int> rooms = CheckedIds(FRooms);
    if (!rooms.isEmpty() && marked(mkRooms)) {
        TFollowupRoomsXtabFX::DeleteExisting(AState, number);
        for (int room : rooms)
            TFollowUpBoxFX::LinkRoom(AState, number, room);
    }
}

void TFollowUpBoxXX::Done()
{
    // A task without a stored row has nothing to complete.
    if (FView.HeldElsewhere || FNumber < 1)
        return;
    FDoneClicked = true;
    // Written and committed at the click: a box closed without "Save/Close"
    // afterwards leaves the follow-up done and nothing half-written.
    InUnit(QStringLiteral("TFollowUpBoxDBX.DoneClick"), [&](TDbState* AState) {
        // Carries just the state and the completion fields, so other edits in the box are not
        // written here and wait for Save.
        TFollowUpBoxWrite w;
        w.State = fusDone;
        w.CompletedBy = LoginUser();
        w.CompletedDate = QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
        TFollowUpBoxFX::Update(AState, FNumber, w);
    });
    // Set after the unit, so a write that throws leaves the box showing its earlier state.
    FState = fusDone;
    ShowState(fusDone);
    // Lets a later Save get past its unchanged test and store the box's remaining fields.
    FChanged = true;
    if (UpdateFollowupScreen)
        UpdateFollowupScreen(true);
    Notify();
}

void TFollowUpBoxXX::Close()
{
    // A new box has no lease. Leaving the list as well allows the same task to be opened in
    // another box while this object still exists.
    if (FLease)
        FLease->Release();
    FLease.reset();
    Unregister();
}

} // namespace vendrix
