#pragma once
// The ware groups (table Waregroups): every ware belongs to one group, and the
// group's kind (its Payment column, TWareGroupType) says whether its wares are
// sold articles, payment types, room or hall revenue, fees, provisions or text
// messages. The statement builders shape the query's select, conditions and
// order; the caller opens it. Comma lists of hotels, products or kinds reach the
// statement bound or checked to be whole numbers.

#include "data/sets/ClonedCursor.h"
#include "schema/fx/BaseWaregroupsFX.h"
#include "types/BooleanFunction.h"
#include "wares/WareTL.h"

#include <memory>

namespace vendrix {

class TWareGroupFX : public TBaseWaregroupsFX {
public:
    explicit TWareGroupFX(TDbState* AState = nullptr);
    ~TWareGroupFX() override;

    // A second cursor over the client's rows with its own position and filter,
    // created on first use.
    TClonedCursor& Clone();

    // Conditions.
    void SelectOnlyActive();
    // The groups of those kinds; the empty set adds nothing.
    void SearchByWareGroupType(TWareGroupTypeSet AValue);
    // The same, for a set the caller knows is not empty: an empty set selects nothing.
    void SelectByType(TWareGroupTypeSet AWareGroupTypeSet);
    // Every group but those of the kinds; an empty set excludes nothing.
    void ExcludeWareGroupType(TWareGroupTypeSet AWareGroupTypeSet);
    // Groups with at least one ware usable on arrangement lines.
    void SelectOnlyWithArrangement();
    // For a select that joins the department links: only linked groups.
    void SelectWithActiveDepartment();
    // Groups sold (link type 1) at a department the user may work in.
    void SelectWithUserDepartments(int AUserIdNumber);
    // Groups that hold an active ware, of one of the ware kinds when the list is given.
    void SelectWithWareType(const QString& AWareTypeCSV);
    // The active group of wares, manual rooms or manual halls with the sort
    // number that holds an active arrangement ware; in the hotel when it is 0 or more.
    void SelectArrangementGroupBySort(int ASortNumber, int AHotelNumber);
    // Groups in the hotels by the operator; an empty list or "-1" adds nothing.
    void IsWareGroupInHotelList(const QString& AHotelNumberList, TBooleanFunction AOperator);

    // Selections.
    void SelectWithHotels(const QString& AHotelNumberList, TBooleanFunction AOperator);
    // Orders the selection by the groups' names, or by their sort numbers.
    void OrderByName(bool AByName);
    // Groups with an active ware that belongs to one of the rate products.
    void SelectOnlyForProducts(const QString& AProductNumbersList);
    // Groups linked to a till department; with ASelectDepartmentNumber the link's
    // department is a column of the result (one row per group and department).
    void SelectJoinWithWareGroupsDepartmentsXtab(bool ASelectDepartmentNumber);
    // The ware-group buttons of one department: parameters PK_Department and
    // HotelNumber; columns OrderNumber, WareGroupNumber, Text, Color, SortNumber.
    void SelectWithHotelAndDepartment();
    // The set-up grid, with the departments of each group's links.
    void SelectForWareGroupSetup(const QString& AHotelNumberCSV, TBooleanFunction AOperator, bool AShowDeleted);
    void SetupForTranslation(bool AOnlyOnline);
    // Every active group that is not a payment group.
    void SelectWareGroupsForMIS();
    // Gives each group the highest ware-group colour key of the colour table whose
    // colour equals the group's; runs at once on the query's state.
    void UpdateColorFk();

    // Process-wide lists, opened on first call and never refreshed.
    // Active groups by SortNumber, then Text.
    static TWareGroupFX& Shared();
    // Every payment group (deleted ones too), by SortNumber.
    static TWareGroupFX& SharedPayment();
    static TWareGroupFX& SharedProvision();
    // The ware-group buttons of a department of a hotel: active, sellable groups
    // linked to the department, in the department's order, else the group's.
    // One list, re-bound and reopened for every call.
    static TWareGroupFX& GetWaregroupByDep(int APK_Department, int AHotelNumber);
    // The first group of Shared of that kind.
    static bool GetWaregroupByPaymentType(int& AWareGroupNumber, TWareGroupType APaymentType);
    // The kind of a group; wgtware when it does not exist.
    static TWareGroupType GetWaregroupType(int AWareGroupNumber);
    // The SortNumber (WareGroupNumber) values of the payment groups joined by ", ";
    // read once per process.
    static QString GetWaregroupPaymentCSV();
    static QString GetWaregroupPaymentIdCSV();

    // Orders the selected groups by their sort number.
    void OrderBySortNumber();

private:
    std::unique_ptr<TClonedCursor> FClone;
};

} // namespace vendrix
