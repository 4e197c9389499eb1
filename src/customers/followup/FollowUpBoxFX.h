#pragma once
// What the follow-up box reads and writes: the row, its links, and the lists it
// offers (users, departments, staff groups, categories, rooms). Every statement
// is one fixed text with its values bound.

#include "core/Currency.h"
#include "types/FollowUpTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vendrix {

class TDbState;

// One follow-up row as the box shows it.
struct TFollowUpBoxRow {
    int Number = 0;
    TFollowUpType Type = futNone;
    TFollowUpState State = fusNew;
    int Priority = fupNone;
    QString Note;
    QDateTime Date;
    std::optional<TCurrency> DepositAmount;
    int HotelNumber = 0;
    int Shownname = 1;
    bool Deviation = false;
    int CreatedBy = 0;
    QDateTime CreatedDate;
    QDateTime CompletedDate;
    int CompletedBy = 0;
    bool UserCreated = false;
};

// An item of one of the box's lists: its number and its text.
struct TFollowUpBoxItem {
    int Id = 0;
    QString Text;
};

// The fields of a row the store step writes; the others keep their stored value.
struct TFollowUpBoxWrite {
    std::optional<TFollowUpType> Type;
    std::optional<int> HotelNumber;
    std::optional<QDateTime> Date;
    std::optional<int> Priority;
    std::optional<QString> Note;
    std::optional<TFollowUpState> State;
    std::optional<int> Shownname;
    std::optional<QDateTime> CompletedDate;
    std::optional<int> CompletedBy;
    std::optional<std::optional<TCurrency>> DepositAmount;
    std::optional<bool> Deviation;
};

struct TFollowUpBoxFX {
    static std::optional<TFollowUpBoxRow> Read(int ANumber, TDbState* AState = nullptr);
    // The reservation guest the follow-up is linked to; none without a link.
    static std::optional<std::pair<int, int>> GuestOf(int ANumber, TDbState* AState = nullptr);
    static QList<int> LinkedUsers(int ANumber, TDbState* AState = nullptr);
    static QList<int> LinkedCategoryGroups(int ANumber, TDbState* AState = nullptr);
    static QList<int> LinkedCategories(int ANumber, TDbState* AState = nullptr);
    static QList<int> LinkedRooms(int ANumber, TDbState* AState = nullptr);

    // Active, not deleted ordinary users by code.
    static QList<TFollowUpBoxItem> Users();
    // Every department by department number, the name as text.
    static QList<TFollowUpBoxItem> Departments();
    // The category groups of a kind (staff groups: kind 2... as the caller gives),
    // by group text.
    static QList<TFollowUpBoxItem> CategoryGroups(int AGroupType, bool AAllTypes);
    static QList<TFollowUpBoxItem> Categories();
    // The categories that are members of the groups (common definition).
    static QList<int> CategoriesOfGroups(const QList<int>& AGroups);
    // The users of the staff groups.
    static QList<int> UsersOfGroups(const QList<int>& AGroups);
    // The rooms of a hotel (-1 or 0: every room), by number; the text is the
    // room's number.
    static QList<TFollowUpBoxItem> RoomsOfHotel(int AHotelNumber);
    // Whether any ware is a wanted-deposit payment ware.
    static bool WantedDepositWareExists();
    // The guest's reservation status and currency number; none without a row.
    static std::optional<std::pair<int, int>> GuestStatusAndCurrency(int AReferenceNumber, int AGuestNumber);
    // The currency's product (units per 100 of the base currency); 0 without one.
    static TCurrency CurrencyProduct(int ACountryNumber);

    // The row written: a new one (ANumber 0, its number answered) or the fields
    // given of an existing one.
    static int Insert(TDbState* AState, const TFollowUpBoxWrite& AWrite, int ACreatedBy, const QDateTime& ACreated);
    static void Update(TDbState* AState, int ANumber, const TFollowUpBoxWrite& AWrite);
    static void UnlinkUser(TDbState* AState, int ANumber, int AUser);
    static void LinkCategoryGroup(TDbState* AState, int ANumber, int AGroup);
    static void LinkCategory(TDbState* AState, int ANumber, int ACategory);
    static void LinkRoom(TDbState* AState, int ANumber, int ARoom);
};

} // namespace vendrix
