#pragma once
// The follow-up box without its widgets: one follow-up (or several at once in
// multi change) as the window shows and edits it, the styles that decide what is
// shown and what may be changed, the store step and Done.
//
// No unit of work stays open while the box is shown: "Save/Close" and "Done" each
// write in one short unit at the click (the caller's, when it gave one). While a
// box has a follow-up loaded it holds the follow-up's lease (kind "followup"); a
// follow-up held elsewhere loads read-only and cannot be saved.

#include "core/Currency.h"
#include "customers/followup/FollowUpBoxFX.h"
#include "types/FollowUpTypes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

class TDbState;
class TLease;

enum TFollowUpBoxStyles {
    fubsNone,
    fubsUpdateInternalOrPersonal,
    fubsNewFromPlan,
    fubsNewLocked,
    fubsUpdateReservation,
    fubsUpdatePersonel,
    fubsUpdateInternal,
    fubsUpdateCustomer,
    fubsUpdateLocked,
    fubsCompleteLocked,
    fubsCompleted,
    fubsNewDraggedReservation,
    fubsCompleteReservation
};

// The fixed display texts of the follow-up enumerations (not translated).
QString FollowUpTypeText(int AType);
QString FollowUpPriorityText(int APriority);
QString FollowUpStateText(int AState);

// A checkable item of one of the box's lists.
struct TFollowUpBoxCheck {
    int Id = 0;
    QString Text;
    bool Checked = false;
};
using TFollowUpBoxChecks = std::vector<TFollowUpBoxCheck>;

// What the window shows and lets the user change.
struct TFollowUpBoxView {
    QString Caption = QStringLiteral(" Task");
    QString WindowTitle = QStringLiteral("Task");
    bool NameChoice = true; // the shown-name label and "Guestname"
    bool OtherNames = true; // "Companyname", "Agencyname", "Agentname"
    bool NameEdits = true;  // the shown name and phone
    bool NamePanel = true;  // the name and deposit panel
    bool DepositFields = false;
    bool AmountReadOnly = false;
    bool CurrencyEnabled = true;
    bool OpenReservationVisible = false;
    bool OpenReservationEnabled = true;
    bool DoneVisible = true;
    bool DoneEnabled = true;
    bool SaveEnabled = true;
    bool TypeEnabled = true;
    bool UsersVisible = false;
    bool Locked = false; // everything disabled, the note read-only
    bool CategoryPanel = false;
    bool RoomsVisible = true;
    bool ReferencePanel = false;
    QString ReferenceText;
    int ReservationStatus = 8;
    QString StateText = QStringLiteral("TO-DO");
    bool StateGreen = false;
    bool MultiChange = false;
    // Another box (this program or another) holds the follow-up.
    bool HeldElsewhere = false;
    int AmountDecimals = 2;
};

class TFollowUpBoxXX {
public:
    // What the store step writes in multi change, each only when the user changed it.
    enum TMark {
        mkDate = 1 << 0,
        mkType = 1 << 1,
        mkPriority = 1 << 2,
        mkNote = 1 << 3,
        mkUsers = 1 << 4,
        mkCategories = 1 << 5,
        mkDeviation = 1 << 6,
        mkShownName = 1 << 7,
        mkRooms = 1 << 8,
        mkAmount = 1 << 9,
        mkState = 1 << 10
    };

    // The set-up of a new box: the lists, the date, the hotel (AState: the
    // caller's unit of work the box writes in; none: a unit of its own per click).
    explicit TFollowUpBoxXX(TDbState* AState = nullptr);
    ~TFollowUpBoxXX();
    TFollowUpBoxXX(const TFollowUpBoxXX&) = delete;
    TFollowUpBoxXX& operator=(const TFollowUpBoxXX&) = delete;

    static QString LeaseKind() { return QStringLiteral("followup"); }
    // The open box of this program that edits the follow-up; null when none.
    static TFollowUpBoxXX* FindFollowUpBox(int AFollowUpNumber);
    // Called when a second box asks for this one's follow-up.
    std::function<void()> OnBringToFront;
    // The window's refresh after a change of the model.
    std::function<void()> OnChanged;
    // The to-do list's refresh after a save or a done.
    std::function<void(bool)> UpdateFollowupScreen;
    // Each step of a multi-change save: 0-based index and count.
    std::function<void(int, int)> OnProgress;

    // Loads the follow-up. False when another box of this program edits it (that
    // box is brought forward, nothing is loaded: AllreadyOpen()).
    bool SetFollowUPNumber(int ANumber);
    int FollowUPNumber() const { return FNumber; }
    bool AllreadyOpen() const { return FAllreadyOpen; }
    void SetFollowUpBoxStyle(TFollowUpBoxStyles AStyle);
    TFollowUpBoxStyles FollowUpBoxStyle() const { return FStyle; }
    void SetMultiChange(const QList<int>& ANumbers);
    const QList<int>& MultiChangeNumbers() const { return FMulti; }

    // Binds the box to a reservation guest (0, 0: the follow-up's own link).
    void AddReservation(int AReferenceNumber, int AGuestNumber);
    int ReferenceNumber() const { return FReferenceNumber; }
    int GuestNumber() const { return FGuestNumber; }
    void SetHotelNumber(int AValue) { FHotelNumber = AValue; }
    int HotelNumber() const { return FHotelNumber; }
    void SetCustomerNumber(int AValue) { FCustomerNumber = AValue; }

    // The opener's settings (no change mark).
    void SetFollowUpType(TFollowUpType AType);
    void SetFollowUpPriority(int APriority);
    void SetFollowUpState(TFollowUpState AState);
    void SetFollowUpNote(const QString& ANote);
    void AddUser(int AUserIDNumber);

    // The user's edits.
    void EditDate(const QDate& ADate);
    void EditType(TFollowUpType AType);
    void EditPriority(int APriority);
    void EditNote(const QString& ANote);
    void EditShownName(int AShownName);
    void EditDeviation(bool AValue);
    // The amount field: entering warns without a reservation, leaving makes the
    // task a deposit.
    void AmountEnter();
    void EditAmount(const TCurrency& AShown);
    void AmountExit();
    void CheckUser(int AIndex, bool AChecked);
    void UsersAll();
    void UsersNone();
    void CheckDepartment(int AIndex, bool AChecked);
    void DepartmentsAll();
    void DepartmentsNone();
    void CheckStaffGroup(int AIndex, bool AChecked);
    void StaffGroupsAll();
    void StaffGroupsNone();
    void CheckCategoryGroup(int AIndex, bool AChecked);
    void CategoryGroupsAll();
    void CategoryGroupsNone();
    void CheckCategory(int AIndex, bool AChecked);
    void CategoriesAll();
    void CategoriesNone();
    // One room at a time.
    void CheckRoom(int AIndex, bool AChecked);
    // "T" and "N": the stamp appended to the note's line ALine.
    void AddTimeStamp(int ALine);
    void AddName(int ALine);

    // "Save/Close": true when the box closes (stored, or nothing to store, or No to
    // the empty-note question); false keeps it open.
    bool Save();
    // "Done": the follow-up written done at once.
    void Done();
    // The box goes: its lease is let go.
    void Close();

    const TFollowUpBoxView& View() const { return FView; }
    const std::vector<TFollowUpType>& TypeItems() const { return FTypes; }
    TFollowUpType Type() const { return FType; }
    int Priority() const { return FPriority; }
    TFollowUpState State() const { return FState; }
    QDate Date() const { return FDate; }
    const QString& Note() const { return FNote; }
    int ShownName() const { return FShownName; }
    bool Deviation() const { return FDeviation; }
    TCurrency ShownAmount() const { return FShownAmount; }
    bool Changed() const { return FChanged; }
    int Marks() const { return FMarks; }
    const TFollowUpBoxChecks& Users() const { return FUsers; }
    const TFollowUpBoxChecks& Departments() const { return FDepartments; }
    const TFollowUpBoxChecks& StaffGroups() const { return FStaffGroups; }
    const TFollowUpBoxChecks& CategoryGroups() const { return FCategoryGroups; }
    const TFollowUpBoxChecks& Categories() const { return FCategories; }
    const TFollowUpBoxChecks& Rooms() const { return FRooms; }
    int ImageId() const { return FImageId; }
    void SetImageId(int AValue) { FImageId = AValue; }

    static QString AlreadyOpenMessage();
    static QString NoTextQuestion();
    static QString NoUsersMessage();
    static QString NoReservationMessage();

private:
    void Changed(int AMark);
    void Notify();
    void StoreOne(TDbState* AState, int ANumber);
    void ApplyDepositRule();
    void ShowState(TFollowUpState AState);
    void CheckOnly(TFollowUpBoxChecks& AList, const QList<int>& AIds);
    void CheckUsersOfDepartments();
    void CheckUsersOfGroups();
    void CheckLoginUserOnly();
    void Unregister();
    template <typename F>
    void InUnit(const QString& AName, F AWork);

    TDbState* FXState = nullptr;
    TFollowUpBoxView FView;
    TFollowUpBoxStyles FStyle = fubsNone;
    int FNumber = 0;
    bool FAllreadyOpen = false;
    bool FNew = true;
    bool FUpdateOnly = false;
    bool FChanged = false;
    bool FDoneClicked = false;
    int FMarks = 0;
    QList<int> FMulti;
    int FReferenceNumber = 0;
    int FGuestNumber = 0;
    int FHotelNumber = 0;
    int FCustomerNumber = 0;
    std::vector<TFollowUpType> FTypes;
    TFollowUpType FType = futNone;
    TFollowUpType FLoadedType = futNone;
    int FPriority = fupNone;
    TFollowUpState FState = fusNew;
    QDate FDate;
    QString FNote;
    int FShownName = 1;
    bool FDeviation = false;
    std::optional<TCurrency> FLoadedAmount; // as stored, in the base currency
    TCurrency FShownAmount;
    TCurrency FLastShown;
    TCurrency FCurrencyProduct;
    bool FWantedDepositWare = false;
    TFollowUpBoxChecks FUsers;
    TFollowUpBoxChecks FDepartments;
    TFollowUpBoxChecks FStaffGroups;
    TFollowUpBoxChecks FCategoryGroups;
    TFollowUpBoxChecks FCategories;
    TFollowUpBoxChecks FRooms;
    int FImageId = 0;
    std::unique_ptr<TLease> FLease;
};

} // namespace vendrix
