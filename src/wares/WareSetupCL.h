#pragma once
// The class operations the two ware set-up managers (TWareMX, TWareML) share: the
// savers that rewrite a ware's links from the text columns the set-up screen keeps
// beside each ware, and the checks made before a ware is changed or deleted.
//
// Each saver walks the rows of the ware query from its first and works inside
// that query's database state; the caller starts and commits the transaction and
// decides the order of the calls. A ware whose edited key text equals the loaded
// one keeps its links untouched; otherwise its links are deleted and one is
// written per number of the edited text (parts that are no number, negative
// numbers and repeats are skipped).

#include <QString>

namespace vendrix {

class TWareFX;

enum TLogicState { lsWare = 0, lsDiscount = 1, lsSideorder = 2 };

class TWareSetupCL {
public:
    // WareHallKeys / WareHallSaveKeys into WareHallXTab.
    static void UpdateHallNumbers(TWareFX& AWareDataSet);
    // OnlineTypeKeys / OnlineTypeSaveKeys into OnlineBookTypeWareXTab.
    static void UpdateOnlineBookingTypes(TWareFX& AWareDataSet);
    // WareRoomKeys / WareRoomSaveKeys into WareRoomXTab.
    static void UpdateRoomNumbers(TWareFX& AWareDataSet);
    // WareRoomTypeKeys / WareRoomTypeSaveKeys into WareRoomTypeXTab.
    static void UpdateRoomTypeNumbers(TWareFX& AWareDataSet);
    // TableDepartmentKeys / TableDepartmentSaveKeys into the table-booking links
    // (type 3) of WareDepartmentsXtab.
    static void UpdateTableDepartments(TWareFX& AWareDataSet);
    // WeekDays / SaveWeekDays, one digit per day (a character that is no digit
    // reads as 0; 7 and above are no day), into wareweekdayxtab.
    static void UpdateWeekDays(TWareFX& AWareDataSet);
    // Ware.FK_StockUnitId from StockUnitId; nothing when the query has no such column.
    static void UpdateStockUnit(TWareFX& AWareDataSet);
    // Ware.FK_GiftTokenTypeId from GiftTokenTypeId.
    static void UpdateGiftCertificate(TWareFX& AWareDataSet);

    // A recurrence pattern names the ware.
    static bool WareHasRecurringRule(int AWareNumber);
    // The ware's link group has a recurrence rule.
    static bool WareHasWareLinkRule(int AWareNumber);
    // The ware stands on an arrangement line of a reservation that is not yet
    // checked out: true with that reservation's reference and guest number.
    static bool WareIsUsedInFutureArrangement(int AWareNumber, int& AReferenceNumber, int& AGuestNumber);
    // The names of the active menu wares the ware belongs to, each followed by CR LF.
    static bool WareIsUsedInMenuWare(int AWareNumber, QString& AUsedInMenuWare);
    // The hotel numbers, in the hotel list's order, of the hotels with a till
    // department that sells the ware, joined by ",".
    static QString GetWareHotelList(int AWareNumber);
};

} // namespace vendrix
