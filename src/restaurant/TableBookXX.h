#pragma once
// The table booking form without its widgets: one reservation guest with its head
// data (type, status, segment, point of sale, guest type, purpose, payment,
// hotel), the guest's address, three note pages and one row per booked table
// (TTableRows).
//
// Nothing is written while the form is open. An existing booking is held by the
// reservation lock of function "change reservation", taken when it is opened and
// let go when it closes; when somebody else holds it, the booking is shown read
// only and nothing can be saved. Rows stay in memory and their tables are checked
// read-only when the user leaves a row. Saving writes head, guest, addresses, the
// note pages, every table line, the deleted lines, the log entries and the
// recently used choices in one short unit of work that checks every table again;
// line and address numbers are drawn before it. Messages are shown once that unit
// has ended.

#include "reservations/LockedReservationFX.h"
#include "reservations/ReservationTL.h"
#include "restaurant/TableRows.h"
#include "types/AddressType.h"
#include "types/ReservationStatus.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace vendrix {

// The items of one box and the selected one (-1: none).
struct TTableBookBox {
    struct TItem {
        QString Text;
        int Number = 0;
    };
    QList<TItem> Items;
    int Index = -1;
    bool Selected() const { return Index >= 0 && Index < Items.size(); }
    // The selected item's number; ADefault without selection.
    int Number(int ADefault = 0) const { return Selected() ? Items[Index].Number : ADefault; }
    // Selects the first item with that number; false (selection kept) when none has it.
    bool SelectNumber(int ANumber);
    void Add(const QString& AText, int ANumber) { Items.append({AText, ANumber}); }
    // Sorts the items by text, keeping the selected one.
    void Sort();
};

// A read-only list of the form's tabs: every field of its statement, the rows.
struct TTableBookList {
    QStringList Fields;
    QList<QVariantList> Rows;
    // The field's column, its name compared without case; -1 without it.
    int Field(const QString& AName) const
    {
        for (int i = 0; i < Fields.size(); ++i)
            if (Fields[i].compare(AName, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

class TArrangementUtilsMX;

class TTableBookXX {
public:
    // The control a failed check puts the focus on.
    enum TFocus { fcNone, fcLastName, fcPhone, fcSegment, fcPointOfSale, fcGuestType, fcPurposeCode, fcGrid };

    TTableBookXX();
    ~TTableBookXX();

    // ---- What the caller sets before Open
    int Referencenumber = 0;
    int GuestNumber = 0;
    int HotelNumber = -1;
    int HotelCustomerNumber = 0;
    int TableNumber = 0;
    int ScrTableNumber = 0;
    int TableTypeNumber = 0;
    TReservationState FormState = rInsert;
    QDate StartDate;
    bool AddNewTableLineToExistingRes = false;
    QString TableNumbers;
    QDateTime DefaultStartTime;
    QDateTime DefaultEndTime;
    // The start and end of a seating chosen in the overview ("HH:mm"; empty: none).
    QString SeatingStart;
    QString SeatingEnd;

    TReservationStatus ReservationStatus() const { return FReservationStatus; }
    // Keeps the status and rebuilds the status box (0 to 4, 5 while in house).
    void SetReservationStatus(TReservationStatus AStatus);

    // ---- The edits and the boxes
    QString FirstName, LastName, Phone, MobilePhone, Address, Address2, Address3, Email;
    QString Notes[3];
    TTableBookBox GuestTypes, PurposeCodes, Segments, PointOfSales, Payments, ReservationTypes, Statuses, Hotels;
    // The project code box ("No project" first), shown with
    // hsProjectSystemAdvancedEnabled and open to a change until a line of the
    // booking's folios is on a bill.
    TTableBookBox ProjectCodes;
    bool ProjectCodeVisible = false;
    bool ProjectCodeEnabled = false;
    bool PaymentEnabled = true;
    bool StatusEnabled = true;
    bool CheckinEnabled = false;
    bool HotelBoxVisible() const { return Hotels.Items.size() > 1; }
    TTableRows Rows;

    // ---- Captions
    QString Caption() const { return FCaption; }
    QString PanelTitle() const { return FPanelTitle; }
    QString TypeLabel() const { return FTypeLabel; }
    TReservationType ReservationType() const { return FReservationType; }
    // The type box's choice: the form's type and the type label.
    void ChooseReservationType(int AIndex);
    // The status box's choice: the status, and every row with a status gets it.
    void ChooseStatus(int AIndex);

    // ---- The customer
    int CustomerNumber = 0;
    TAddressType AddressType = atNone;
    QString CountryCode, ZipCode, City;
    // Copies the customer into the form (names, phones, address, the boxes, notes).
    bool CopyCustomer(int ACustomerNumber);
    // The access level of the signed-in user to the customer's card; with no
    // access at all the user is told and false comes back.
    bool CustomerCardAccess(int ACustomerNumber, int& AAccessLevel) const;
    // The customer numbers of the addresses that carry a link, by address type.
    QList<QPair<int, int>> LinkedCustomers() const;

    // ---- Opening, checking, saving
    // Fills and preselects the boxes and the type (the form's creation).
    void Create();
    // Locks an existing booking and loads it, or makes the rows of a new one.
    void Open();
    // The lock was refused: nothing can be saved.
    bool ReadOnly() const { return FReadOnly; }
    // Why it was refused.
    const QString& LockMessage() const { return FLockMessage; }
    // Lets the lock go.
    void Close();

    // The first failing check with its message and focus; true when all pass.
    bool ValidateInput(TFocus& AFocus);
    // The row's table is free for the row's period (read-only); AShowMessage tells
    // the user when not.
    bool CheckTableAvailable(int ARow, bool AShowMessage);
    // "OK": checks, then writes everything in one unit. True when written.
    bool Save();
    // "Check in": nothing unless the status is at most tentative and the day is
    // today; then saves and checks in.
    bool CheckIn();
    // Where the last failed check put the focus.
    TFocus LastFocus() const { return FLastFocus; }
    // A refused check-in after the booking was saved; "" when none.
    const QString& CheckInRefusal() const { return FCheckInRefusal; }

    // The system date; the hotel setup's unless set.
    std::function<QDate()> Today;
    // The window messages are centred over.
    QObject* MessageOwner = nullptr;
    // The table picker (opened by the form); see TTableRows::PickTable.
    std::function<void(int ARow)> OnPickTable;

    // Resolves the type (column 1) or table number (column 2) of a row.
    bool LookupCell(int ARow, int ACol);

    // ---- The "Arr.", "Contacts" and "Notes" tabs (TableBookXXTabs.cpp)
    // The page's caption: its headline, "  Page n:" without one.
    static QString NoteCaption(int APage);
    // "Arr.": the booking's lines of StartDate that the user's department sells
    // (every department without a login department), read once; true when read
    // now. The tab counts as loaded once it holds a line.
    bool LoadArrangement();
    bool ArrangementLoaded() const { return FArrangementLoaded; }
    void SetArrangementLoaded() { FArrangementLoaded = true; }
    const TTableBookList& Arrangement() const { return FArrangement; }
    // "Contacts": the guest's reservation log, read the first time only; true
    // when read now.
    bool LoadContacts();
    const TTableBookList& Contacts() const { return FContacts; }
    // A chosen customer's note pages are added to the booking's pages.
    void AppendCustomerNotes(int ACustomerNumber);

    // ---- Editing the "Arr." lines (hsEditArrInVendrixEnabled, default off)
    // On, LoadArrangement hands the lines of StartDate to an arrangement manager
    // whose rows the user edits; they are written with the booking in the save's
    // unit (nothing before, nothing after "&Cancel").
    static bool ArrangementEditable();
    TArrangementUtilsMX* ArrangementUtils() const { return FArrangementUtils.get(); }
    // The department whose table-booking wares a line may take (the user's with
    // hsUseTableDepartmentsInTableBooking); -1: no such limit.
    int TableWareDepartment = -1;
    // The picker a typed number asks for.
    enum TArrangementPicker { apNone, apWareGroup, apWare, apPlu };
    // The user typed AValue into AField of the current line, which reacts: a
    // group sort number takes the arrangement group of that number (blank: the
    // line's ware is emptied; unknown: the ware-group picker is asked for), a
    // ware sort number the group's ware of that number with its name, price,
    // departments and the hotel's auto-charge department (without a group it
    // is emptied; unknown: the ware picker is asked for); a ware text with stars
    // loses them and asks for the PLU picker, searching the names for the rest.
    TArrangementPicker ArrangementFieldChanged(const QString& AField, const QVariant& AValue);
    // The text the PLU picker searches for, set when it was asked for.
    const QString& ArrangementPluSearchText() const { return FArrangementPluSearch; }
    // The PLU picker's choice: the ware with its group, price and service
    // departments; the line is delivered by the hotel's auto-charge department.
    struct TArrangementPluWare {
        int WareNumber = 0;
        int WareSortNumber = 0;
        QString WareName;
        QVariant Price;
        QString Departments;
        int GroupSortNumber = 0;
        int WareGroupNumber = 0;
        QString WareGroupName;
    };
    void ArrangementPluChosen(const TArrangementPluWare& AWare);
    // The ware-group picker's choice; the ware picker of that group follows.
    void ArrangementGroupChosen(int AWareGroupNumber, const QString& AName, int ASortNumber);
    // The ware picker's choice.
    void ArrangementWareChosen(int AWareNumber, const QString& AName, const QVariant& APrice, int ASortNumber,
                               const QString& ADepartments);
    // A picker was cancelled: the line's ware goes, with AGroupToo its group as well.
    void ArrangementPickCancelled(bool AGroupToo);
    // The user's active departments a line may be delivered by ("Ex"), read once:
    // key, department character and name.
    struct TArrangementDepartment {
        int Key = 0;
        QString Number;
        QString Name;
    };
    const QList<TArrangementDepartment>& ArrangementDepartments();
    void NewArrangementLine();
    // The current line goes; a line of a packet item stays.
    void DeleteArrangementLine();

private:
    QDate TodayDate() const;
    void Inform(const QString& AText) const;
    void FillBoxes();
    void Preselect();
    void UpdateTypeLabel();
    void LoadBooking();
    void MakeRows();
    bool Lock();
    bool SaveReservation();
    int TableOfRow(int ARow, int& AType) const;

    TReservationStatus FReservationStatus = rsConfirmed;
    TReservationType FReservationType = rtNone;
    QString FCaption, FPanelTitle, FTypeLabel;
    bool FReadOnly = false;
    QString FLockMessage;
    bool FCheckInFlag = false;
    TFocus FLastFocus = fcNone;
    QString FCheckInRefusal;
    int FStoredStatus = 0;
    TReservationLocks FLocks;
    TTableBookList FArrangement;
    std::unique_ptr<TArrangementUtilsMX> FArrangementUtils;
    std::optional<QList<TArrangementDepartment>> FArrangementDepartments;
    QString FArrangementPluSearch;
    TTableBookList FContacts;
    bool FArrangementRead = false;
    bool FArrangementLoaded = false;
    bool FContactsRead = false;
    struct TStoredAddress {
        int Type = 0;
        int Number = 0;
        int Link = 0;
    };
    QList<TStoredAddress> FAddresses;
};

} // namespace vendrix
