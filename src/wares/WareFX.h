#pragma once
// The one business query over the table Ware. A reader creates a TWareFX (or asks
// for one of the shared, opened lists), shapes the statement with the select and
// condition operations, opens it and reads the rows through Properties().
//
// Positioning on an opened list (Find, FindByBarcode, FindByHcn, LookupWare) goes
// through an index of the list's rows kept by ware number, case-folded bar code
// and customer number, built on the first search after the rows change: a find
// costs the same in a list of a thousand wares as in one of a hundred thousand.

#include "types/BooleanFunction.h"
#include "wares/WareRecord.h"
#include "wares/WareTL.h"
#include "schema/fx/BaseWareFX.h"

#include <QDateTime>
#include <QHash>
#include <memory>

namespace vendrix {

class TWareFX : public TBaseWareFX {
public:
    explicit TWareFX(TDbState* AState = nullptr);
    ~TWareFX() override;

    // The hotel list of the last payment selection.
    QString LastHotelCSV;
    // The value of the parameter column PK_Department (0 when there is none).
    int LastDepartmentId() const;

    // Conditions; each adds condition lines only.
    void SelectOnlyActive();
    void SearchByPaymentTypes(TSetOfPaymentTypes ASetOfPaymentTypes);
    void SearchNotByPaymentTypes(TSetOfPaymentTypes ASetOfPaymentTypes);
    void SearchByType(TWareTypeWareSet AWareTypeWareSet);
    void SelectWithWareGroupNumber(const QString& AWareGroupNumberCSV);
    void SelectOnlyForProducts(const QString& AProductList);
    // Wares in the hotels by the operator; an empty list or "-1" adds nothing.
    void SelectWithHotels(const QString& AHotelNumberList, TBooleanFunction AOperator);
    // The ware numbers of the wares in the hotels of the parameter columns
    // HotelNumberCSV (text) and Operator (a TBooleanFunction ordinal): Pre sets the
    // select and the parameters, the caller adds conditions, Post the hotel test.
    void SelectWithHotelPre();
    void SelectWithHotelPost();
    // Wares that the department books at tables (link type 3); nothing below 0.
    void SelectWithTableDepartment(int ADepartmentNumber);
    // Wares sold (link type 1) at a department of the user.
    void SelectWithUserDepartments(int AUserIdNumber);

    // Selections.
    void SelectByWare(int AWareNumber);
    void SelectKeyName();
    // Every ware sold at a department, once per department (column FK_Department).
    void SelectByDepartment();
    // The wares of one payment type.
    void SelectByWareType(int AWareType);
    void SelectByWareAndHotel(TPaymentType AWareType, const QString& AHotelCSV);
    // The active wares of groups of those kinds; the empty set changes nothing.
    void SelectByWareGroupType(TWareGroupTypeSet AWareGroupTypeSet);
    // The active wares with their group's name, sort number and kind; with a
    // department of 0 or more only those linked to it.
    void SelectWithWaregroupInfo(int APK_Department);
    // Every active ware with its group's text, sort number and kind, in group
    // order, then ware order, then name.
    void SelectSharedActive();
    // The wares posted on a folio (parameter column FolioNumber).
    void SelectOnFolio();
    // The till's department ware list: the active wares sold at the department of
    // the parameter FkDepartment, in the department's order where the link gives
    // one, else the ware's; one ware group, or all with WareGroupNumber 0.
    void SelectByVendrixDepartment();
    // True when the list is bound to that group (0 when never set) and department:
    // the caller keeps the list open instead of re-binding it. To re-bind, the
    // caller closes the client and the query, sets WareGroupNumber and
    // FkDepartment, and opens the client again.
    bool ParamEqualValues(int AWaregroupId, int ADepartmentId) const;

    // Shared lists, opened on first call and kept until the end.
    static TWareFX& SharedActive();
    static TWareFX& SharedProduct();
    // Not opened: the caller sets FolioNumber and opens it.
    static TWareFX& GetOnFolio();

    // Positioning on the opened list; each leaves it open.
    // Opens the client when closed; the current row becomes the ware.
    bool Find(int AWareNumber);
    // Without regard to case; false when the list is not open (it is not opened)
    // or the bar code is empty.
    bool FindByBarcode(const QString& ABarcode);
    bool FindByHcn(int AHcn);
    // True when the list holds the ware; the current row does not move.
    bool LookupWare(int AWareNumber);
    // The template filled with the ware's sort number, name, group sort number and
    // group text (%d %s %d %s); empty when the ware is not in the list.
    QString GetWareCaption(int AId, const QString& ATemplateStr);

    // Payment wares (a Payment above 0, transfer wares and discount-button wares).
    // The wares offered as payments: at the department (0 or more; the parameter
    // column PK_Department, prepared once and re-bound by the caller), below 0 at
    // every department; without the excluded payment types (none excluded: every
    // payment ware); with a hotel list only payment and transfer wares sold in one
    // of those hotels; with AActive only active wares.
    void SelectPayment(int ADepartment, TSetOfPaymentTypes AExclPaymentTypeSet, bool AActive, const QString& AHotelCSV);
    // Every active payment or transfer ware once per department that sells it
    // (column FK_Department).
    void SelectPaymentForDepartments();
    // The active payment or transfer wares sold at a department, not of an excluded
    // type (the set must not be empty) or transfer wares, whose currency is not the
    // euro, with their hotel's number and name.
    void SelectAllPaymentWareGroups(TSetOfPaymentTypes AExclPaymentTypeSet);
    // The active payment wares whose currency is not the euro, with its currency
    // code; with a department of 0 or more only those sold there.
    void SelectForNameHotelSetup(int ADepartment, TSetOfPaymentTypes AExclPaymentTypeSet);
    // Each payment or transfer ware once per hotel with a department linked to it
    // (column CustomerNumber: the hotel's customer number).
    void SelectWithHcn();
    // Transfer wares sold at a department, and wares of the payment type transfer;
    // the department does not restrict the rows.
    void SelectWareWithTransferTypes(int ADepartmentNumber);
    // One row per card type, payment ware and department selling it, with the
    // hotel's customer number (see LocateCreditCardExt).
    void SelectCreditCard();

    // Fills the record from the ware's row of this opened payment list, the list's
    // filter set aside; false, with only the record's WareNumber (0) changed, when
    // the list does not hold the ware. A currency ware's price is 100, and its
    // country the ware's when above 0 (else -1).
    bool GetPaymentInfo(int AWareNumber, TWareRecord& AWareRecord, QString& ANote);
    // On the credit-card list: positions on the payment ware for a card type
    // reported by the card terminal, preferring the card type's own ware at the
    // department, then at the hotel, then (without bookkeeping per hotel) anywhere;
    // then the generic card type 99; then the entry's payment ware itself.
    bool LocateCreditCardExt(int ACardTypeNumber, int APaymentWareNumber, int ADepartmentId, int AHotelId);
    // The payment type of a ware, also of a deleted one; ptNotDefined when unknown.
    static TPaymentType GetPaymentType(int AWareNumber);

    // Payment lists. Every active payment ware.
    static TWareFX& SharedPayment();
    // Every payment ware, deleted ones too; opened again when closed.
    static TWareFX& SharedPaymentInclDeleted();
    // The same for one hotel list; selected again when the hotel list changes.
    static TWareFX& PaymentInclDeleted(const QString& AHotelCSV);
    // The payments of one department, without sale, deposit and no-credit wares.
    // Not opened: the caller sets PK_Department and opens it.
    static TWareFX& DepartmentPaymentList();
    // The active account-receivable payment wares.
    static TWareFX& SharedAccountReceivable();
    static TWareFX& SharedCreditCard();

    // Fee, provision, gift-certificate, tax-group and bonus wares. An empty fee or
    // provision selection leaves the query closed reading a null ware: WareNumber
    // -1, Price 0, WareGroupNumber -1 (provisions also an empty WareName, SortNumber
    // -1 and WaregroupsSortNumber -1).
    // The active wares of groups of the kind; with a sort number above 0 only that one.
    void SelectByWaregroupTypeAndSort(TWareGroupType AWareGroupType, int ASortNumber);
    // The active fee ware of that sort number (1 cancellation, 3 invoice, 4
    // environment, 6 credit-card fee, 7 service charge), opened; else the null ware.
    void OpenFee(int ASortNumber);
    static TWareFX& SharedFee();
    void SelectCancellationFee();
    static TWareFX& SharedCancellationFee();
    // One row per active ware of the group kind (of those ware types; every type
    // for the empty set) and department selling it, with the hotel's customer
    // number and name.
    void SelectByWaregroupTypeForHotels(TWareGroupType AWareGroupType, TWareTypeWareSet AWareTypeWareSet);
    void OpenProvision(TWareTypeWareSet AWareTypeWareSet);
    // The discount wares per hotel (FindByHcn positions on a hotel).
    static TWareFX& SharedProvision();
    // Every provision ware per hotel.
    static TWareFX& SharedProvisionAll();
    // Disabled while discounts are not posted as net prices; illegal when there is
    // no discount ware; else enabled.
    static TWareDiscountStatus WareDiscountStatus();
    void SelectOnlyGiftCertificateWare();
    // Every ware with a gift-token type, deleted ones too; opened again when closed.
    static TWareFX& SharedGiftCertificate();
    // Every ware with the VAT group of its result account.
    void SelectTaxGroup();
    static TWareFX& SharedTaxGroup();
    // The ware number of the bonus payment ware.
    static int GetBonusSystemPaymentId();
    // On a list positioned on a ware: the ware's own bonus points when above 0,
    // else its price, times the pieces (and the ratio for the price).
    TCurrency GetBonusPointsPlusTotal(int APieces, TCurrency ABonusPointRatio) const;
    // The ware's minus points times the pieces; 0 when it has none above 0.
    TCurrency GetBonusPointsMinusTotal(int APieces) const;
    // Whether the ware has been posted on a folio that has a card (the list of its
    // group is read again only when the group changes).
    static bool GetUsedInBonusSystem(int AWareGroupNumber, int AWareNumber);
    // Per ware of the group criterion WareGroupNumber: the count of its lines on
    // folios with a card.
    void SelectUsedInBonusSystem();

    // Single-ware lookups, each on a query of its own (on AState where given, else
    // on the read-only state).
    static bool ExistsWareNumber(TDbState* AState, int AWareNumber);
    static QString GetWarename(TDbState* AState, int AWareNumber);
    // The ware of that group and sort number; 0 when there is none.
    static int GetWareNumber(TDbState* AState, int AWareGroupNumber, int AWareSortNumber);
    // wtWare when the ware does not exist.
    static TWareTypeWare GetWareType(int AWareNumber);
    static QString GetNoteText(int AWareNumber);
    static bool IsPlaceTextNeeded(int AWareNumber);
    static QString GetPlaceTextDescription(int AWareNumber);
    static QString GetCarResCategoryCode(int AWareNumber);
    // Writes the note when the ware exists and its note differs (exactly).
    static void SaveNote(TDbState* AXState, int AWareNumber, const QString& ANote);

    // Counts.
    // Active wares in groups of the kind.
    static int GetWaretypeCount(TWareGroupType AWareType);
    // Wares with an empty deletion mark in hall groups.
    static int GetWareAccountCount();
    // -1 while hall (room) disabling is on for halls (rooms), without asking the
    // database; else the wares with an empty deletion mark in active groups of the kind.
    static int BookkeepingItemCount(TWareGroupType AWareGroupType);
    // One above the highest sort number of the group's active wares; 1 for a
    // group without any. The hotel list does not change the result.
    static int GetNextSortNumber(int AWareGroupNumber, const QString& AHotelNumberList = QString());

    // Menu wares (WareFXMenus.cpp). W below is the ware being edited, the value
    // Properties().WareNumber() holds when the operation runs.
    // Every active menu ware with its group's and its own sort number.
    void SetupForSelectAllMenues();
    // The active content wares of one menu.
    void SetupForMenu(int AMenuWareNumber);
    // The active content wares of one menu with their add-on, discount and
    // percentage, for the menu grid.
    void SetupForSelectAllWareAssignedToMenu(int AMenuWareNumber);
    // The wares that have content.
    void SetupForOnlyMenuWare();
    // The list for assigning W to menus: with aValue and JoinWithXTab each active
    // menu once, AssignToMenu 1 with W's add-on and discount when W is in it, else
    // 0, 0 and 0.
    void SetupForSelectByMenuWare(bool AValue, bool AJoinWithXTab);
    // Drops from the definition the columns a menu grid does not show.
    void RemoveNonMenuColumns();
    static TWareFX& SharedMenuWare();
    // Kitchen wares: every ware with a kitchen printer (deleted ones too).
    void SelectKitchen();
    static TWareFX& SharedKitchen();
    // The statement that detaches every ware from its kitchen note; the caller
    // runs it (ExecSQL) on a writable state.
    void RemoveAllKitchenNotes();
    // Per kitchen note of type 1, the number of wares that carry it (Count,
    // FkKitchenNote).
    void SelectCountGroupByKithenNote();
    // On that list: the count of the kitchen note; 0 when no ware carries it.
    int GetKitchenNoteIdCount(int AId);

    // Arrangement, recurrence, link, packet and consumption wares
    // (WareFXArrangements.cpp).
    static QDateTime GetWareDefArrTime(TDbState* AState, int AWareNumber);
    // 0 when the ware does not exist.
    static int GetWareDefaultMinutes(int AWareNumber);
    static int GetWareDuration(TDbState* AState, int AWareNumber);
    static int GetWareLinkNumber(TDbState* AState, int AWareNumber);
    static bool GetWareOnAllDays(TDbState* AState, int AWareNumber);
    // Through the recurrence procedure RecurringPatternGetWare: false without a
    // call for a ware number of 0 or less and when it returns no row; else true
    // with the first row's Available (the pieces still free).
    static bool GetWareAvailability(TDbState* AState, int AWareNumber, const QDateTime& AStartDatetime,
                                    const QDateTime& AEndDatetime, int AArrangementLineNumber, int& AAvailable);
    // Through the recurrence procedure RecurringPatternWareAvailable: the pieces
    // still free in the span, the line's own left out.
    static void RecurringPatternWareAvailable(TDbState* AState, int AWareNumber, const QDateTime& AStartDatetime,
                                              const QDateTime& AEndDatetime, int AArrangementLineNumber,
                                              int& AAvailable);
    static void RecurringPatternGetWareUpdate(TDbState* AState, const QDateTime& AStartDate, const QDateTime& AEndDate);
    // The price the ware's recurrence rule gives for the moment (the database
    // function RecurringPatternGetWareRuleValue); the ware's own price when the
    // rule gives none or no rule function is installed; 0 for an unknown ware.
    static TCurrency GetPriceFromPattern(int AWareNumber, const QDateTime& ADateTime);
    // A row when the ware's link group has a recurrence rule.
    void SelectForWareLinkRuleCheck(int AWareNumber);
    // The recurrence rule of the ware's link group.
    void SelectRecurringWareLink(int AWareNumber);
    // Every active ware that has a link group.
    void SelectWithWareLink();
    // The active wares of the link groups (comma-separated numbers).
    void OpenLinkWares(const QString& ASearchStr);
    // Detaches every ware from the link group inside the state.
    static bool DeleteWareLinkGroup(TDbState* AState, int AWareLinkGroup);
    // One line per active ware of the link group: "<group sort>. <ware sort>. <name>"
    // and a carriage return, in group and ware order.
    static QString GetLinkedWaresAsString(int ALinkNumber);
    // Prepared once: the caller sets WareNumber and opens; a row (ReferenceNumber,
    // GuestNumber) when the ware is on an arrangement line of a reservation whose
    // status is at most in house.
    void SelectWareIsUsedInFutureArrangement();
    // The active ware of the group with the sort number, in the hotel when it is 0
    // or more, sold as a table-booking ware by the department when it is 0 or more.
    void SelectTableBookingWare(int AWareGroupNumber, int ASortNumber, int AHotelNumber, int APK_Department);
    // The active wares linked to the hall (every hall of the hotel for 0 or less).
    void SelectWaresLinkedToHalls(int AHallNumber, int AHotelNumber);
    // The names of the live packets that use the ware, joined by ","; true when
    // there is at least one.
    static bool WareUsedInPacket(int AWareNumber, QString& AListOfPackets);
    // Active wares of the kind: every one for a room type below 1, else those
    // linked to the room type.
    static int GetNumberOfConsumptionWare(int ARoomTypeNumber, TWareTypeWare AAwtw);
    // Its statement, for the wares of one room type (AOfRoomType) or all.
    static QString ConsumptionWareCountSQL(bool AOfRoomType);
    // The consumption wares of the kind; with more than one active ware of the kind
    // only those linked to the room type (above 0).
    void SelectConsumptionWare(int ARoomTypeNumber, TWareTypeWare AAwtw);
    // The price of the first active consumption ware of the hotel; 0 when none.
    static TCurrency GetConsumptionPrice(int ARoomTypeNumber, int AHotelNumber, TWareTypeWare AAwtw);

    // Searches, set-up grids, online and channel queries (WareFXSearches.cpp).
    // Search texts are bound parameter values, taken literally.
    // Arrangement sale wares whose PLU number begins with the text, by PLU number.
    void OpenWaresByPLUSearchStr(const QString& ASearchStr);
    // Arrangement sale wares whose name begins with the text, by name.
    void OpenWaresByWareNameSearchStr(const QString& ASearchStr);
    // With a PLU number: the ware with the next PLU number, in any department;
    // without: the wares sold at the department whose name begins with the name
    // ("%" or empty: every one).
    void SelectForWareXPUnit(int AFK_Department, const QString& ASearchPluNumber, const QString& ASearchName);
    // The banquet form's wares: by name when searched (groups ignored), else of the
    // groups (for wtWare), always of the kind.
    void SetupForBanketForm(const QString& AWareGroupNumbers, TWareTypeWare AWareType, const QString& AWareSearchStr);
    // Every active ware, Selected when a rate product lists it.
    void SelectOnlyActiveWithWareGroup();
    // The set-up grid of a group's wares with their links as text and key lists
    // (…Keys edited, …SaveKeys as loaded); stock-unit columns only where the
    // database has the StockUnit table.
    void SetupForAdvancedFields(int AWareGroupNumber, bool AInclBonusSetup, bool AIncludePostForfait);
    // The online set-up grid of a group's online wares with their delivery settings
    // and online booking types.
    void SetupForOnlineFields(int AWareGroupNumber);
    // As above, and the client shows the names of the delivery kind and charge kind
    // (ALookUpDataSet1) and of the pieces kind (ALookUpDataSet2), each looked up by
    // "Number" showing "Name".
    void SetupForOnlineFields(int AWareGroupNumber, TDataSet* ALookUpDataSet1, TDataSet* ALookUpDataSet2);
    // Only the wares that are items of a packet of a rate product offered online.
    void SelectWaresUsedInOnlineProducts();
    // The extras the channel mapping offers: live arrangement sale wares sold at a
    // department of the hotel (every hotel below 0).
    void SelectExtras(int AHotelNumber);
    // Wares of a ware category with an online type, with their VAT rate; the caller
    // binds OTACode.
    void SelectByOtaWareCategory();
    void SelectForSummerHousePortalOTA(int ARequestorId);
    void SelectNameForSummerHousePortalOTA(int AWareNumber);
    void SelectRoomForSummerHousePortalOTA(int ARoomNumber);

    // Report queries (WareFXReports.cpp). Lists are comma-separated numbers.
    void SelectForWareReport(const QString& AIncludeCDRecords, const QString& AExcludeWareRecords,
                             bool AIncludeAlltypes, bool AIncludePayment, bool AIncludeArrangement,
                             const QString& AOrderBySQL, const QString& AHotelNumberStr);
    void SelectForWareDetailReport(const QString& AIncludeSDRecords, const QString& AIncludeCDRecords,
                                   const QString& AExcludeWareRecords, bool AIncludeAlltypes, bool AIncludePayment,
                                   bool AIncludeArrangement, const QString& AOrderBySQL,
                                   const QString& AHotelNumberStr);
    void SelectForTransReport(const QString& AWareGroupCSV, bool ASettlement, bool ATurnover, bool ATransferAsWare,
                              bool AInclDeleted);
    // Active wares named "<group sort right-aligned in 4> <name>"; without groups
    // every group that is not a payment group.
    void SelectWaresForMIS(const QString& AWareGroupCSV);
    static QString GetWareNameForMIS(int AWareNumber);
    // Its statement.
    static QString WareNameForMISSQL();
    // One row per transaction of a ware of the group.
    void SelectForTransactions(int AWareGroupNumber);
    void SelectForArrangementReportsListBox(const QString& AWareTypeCSV, const QString& AWareGroupCSV);

    // Orders the selected wares by their sort number.
    void OrderBySortNumber();

private:
    class TRowIndex;
    // The row of the current dataset whose column holds the key; -1 when none.
    int IndexedRow(TRowIndex& AIndex, const QString& AColumn, const QString& AKey);
    TDataSet& CurrentDataset();
    // Makes the indexed row the current row of the open dataset; false when none.
    bool MoveTo(TRowIndex& AIndex, const QString& AColumn, const QString& AKey);
    // Adds a parameter column named ANewName of the type of AExisting.
    void AddParamColumn(const QString& AExisting, const QString& ANewName);
    // A process-wide list selected once by ASelect and opened on every call when it
    // is closed.
    static TWareFX& ReopenedList(const QString& AName, void (*ASelect)(TWareFX&));
    // Closes the query and sets the criteria Properties reads back as the null ware.
    void SetNullWare(bool AProvision);

    std::unique_ptr<TRowIndex> FNumberIndex;
    std::unique_ptr<TRowIndex> FBarcodeIndex;
    std::unique_ptr<TRowIndex> FHcnIndex;
};

// Opens a query of its own on the ware (on AState, else the read-only state) and
// reads it with ARead; ADefault when there is no such ware.
template <typename T, typename F>
T ReadWare(TDbState* AState, int AWareNumber, T ADefault, F ARead)
{
    TWareFX q(AState);
    q.Properties().SetWareNumber(AWareNumber);
    q.Open();
    return q.Eof() ? ADefault : ARead(q);
}

// Whether bonus points are earned on discounted lines: the bonus system, the bonus
// card system and bonus with discount all switched on. Read once per process.
bool IsBonusWithDiscount();

} // namespace vendrix
