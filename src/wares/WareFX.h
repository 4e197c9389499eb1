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
#include "wares/WareTL.h"
#include "schema/fx/BaseWareFX.h"

#include <QHash>
#include <memory>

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
    QString GetWareCaption(int Id, const QString& ATemplateStr);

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
    static int BookkeepingItemCount(TWareGroupType WareGroupType);
    // One above the highest sort number of the group's active wares; 1 for a
    // group without any. The hotel list does not change the result.
    static int GetNextSortNumber(int AWareGroupNumber, const QString& AHotelNumberList = QString());

private:
    class TRowIndex;
    // The row of the current dataset whose column holds the key; -1 when none.
    int IndexedRow(TRowIndex& AIndex, const QString& AColumn, const QString& AKey);
    TDataSet& CurrentDataset();
    // Makes the indexed row the current row of the open dataset; false when none.
    bool MoveTo(TRowIndex& AIndex, const QString& AColumn, const QString& AKey);
    // Adds a parameter column named ANewName of the type of AExisting.
    void AddParamColumn(const QString& AExisting, const QString& ANewName);

    std::unique_ptr<TRowIndex> FNumberIndex;
    std::unique_ptr<TRowIndex> FBarcodeIndex;
    std::unique_ptr<TRowIndex> FHcnIndex;
};
