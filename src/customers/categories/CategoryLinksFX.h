#pragma once
// The links of the category tree: categories, groups and collections chosen for a
// customer with their positions (customer -1 holds the common order), categories
// in groups and groups in collections (customer -1: the common membership), and
// the users of staff groups.

#include "customers/categories/CategoryGroupTL.h"
#include "schema/fx/BaseCategoryCollectionCustomerXTabFX.h"
#include "schema/fx/BaseCategoryCollectionXTabCustomerFX.h"
#include "schema/fx/BaseCategoryGroupPersonnelXTabFX.h"
#include "schema/fx/BaseCategoryGroupXTabCustomerFX.h"
#include "schema/fx/BaseCategoryXTabCategoryGroupFX.h"
#include "schema/fx/BaseCategoryXTabCustomerFX.h"

namespace vendrix {

// The customer number of the common definitions in the link tables.
constexpr int kCommonCategoryCustomer = -1;

class TCategoryXTabCustomerFX : public TBaseCategoryXTabCustomerFX {
public:
    explicit TCategoryXTabCustomerFX(TDbState* AState = nullptr);

    // Links the category to the customer unless the link exists; on the caller's state.
    static void Add(TDbState* AState, int ACategoryNumber, int ACustomerNumber);
    // Read on AState when given (so inside its unit of work), else the default state.
    static bool Exists(int ACategoryNumber, int ACustomerNumber, TDbState* AState = nullptr);
    static void Remove(TDbState* AState, int ACategoryNumber, int ACustomerNumber);
    // The link's position, 0 without a link; opens this object with its criteria
    // when it is closed, so one object answers a whole list.
    int GetPlacement(int ACategoryNumber, int ACustomerNumber);
};

class TCategoryGroupXTabCustomerFX : public TBaseCategoryGroupXTabCustomerFX {
public:
    explicit TCategoryGroupXTabCustomerFX(TDbState* AState = nullptr);
    int GetPlacement(int AGroupNumber, int ACustomerNumber);
};

class TCategoryCollectionXTabCustomerFX : public TBaseCategoryCollectionXTabCustomerFX {
public:
    explicit TCategoryCollectionXTabCustomerFX(TDbState* AState = nullptr);
    int GetPlacement(int ACollectionNumber, int ACustomerNumber);
};

class TCategoryXTabCategoryGroupFX : public TBaseCategoryXTabCategoryGroupFX {
public:
    explicit TCategoryXTabCategoryGroupFX(TDbState* AState = nullptr);

    // Every active group of a kind in the set with its active common categories
    // (columns Selected, GroupType, GroupNumber, GText, GDescription, Type,
    // CategoryNumber, Text, Description), by kind; a group without active
    // categories comes once with empty category columns. The empty set gives none.
    void SelectWithGroupAndCategoryFields(TCategoryGroupTypeSet ACategoryTypeSet);
    // The common memberships (customer -1) by position, then category.
    void SelectCommonMembers();
};

// Groups in collections (table CategoryCollectionCustomerXTab).
class TCategoryGroupXTabCategoryCollectionFX : public TBaseCategoryCollectionCustomerXTabFX {
public:
    explicit TCategoryGroupXTabCategoryCollectionFX(TDbState* AState = nullptr);
    // The common memberships (customer -1) by position, then group.
    void SelectCommonMembers();
};

class TCategoryGroupPersonnelXTabFX : public TBaseCategoryGroupPersonnelXTabFX {
public:
    explicit TCategoryGroupPersonnelXTabFX(TDbState* AState = nullptr);

    // Nothing when either number is negative.
    static void Add(TDbState* AState, int AUserIdNumber, int AGroupNumber);
    // Every user of the group; nothing for a negative group number.
    static void Delete(TDbState* AState, int AGroupNumber);
    // The group's user numbers ascending, joined by ","; empty for none.
    static QString GetSelectedUserCSV(int AGroupNumber);
};

} // namespace vendrix
