#pragma once
// Categories: short labels grouped into category groups of a kind (discount,
// sales, cleaning, properties, ...) and groups into collections, per customer.

#include "schema/fx/BaseCategoryFX.h"
#include "types/ChosenType.h"

namespace vendrix {

enum TCategoryGroupType {
    cgtUnknown = 0, cgtSales, cgtCleaning, cgtStaff, cgtInstructor, cgtStudent, cgtNewStudent, cgtHall, cgtWare,
    cgtSecondInstructor, cgtThirdInstructor, cqtFirstInstructExternal, cgtSecondInstructorExternal,
    cgtThirdInstructorExternal, cgtApproved, cgtHotelProperties, cgtProductTypeProperties, cgtRoomTypeProperties,
    cgtDiscount, cgtMaintenance
};

class TCategoryFX : public TBaseCategoryFX {
public:
    explicit TCategoryFX(TDbState* AState = nullptr);

    // Sets text and description (trimmed) of an existing category; a missing one
    // is left alone.
    static void EditCategory(TDbState* AThisState, int AId, const QString& AText, const QString& ADescription);
    // The highest category number, 0 for none; a new category takes the next.
    int MaxIdentity();

    void SelectCategories();
    // Categories in a group of the kind AGroupNumber (a TCategoryGroupType).
    void SelectCategoryGroupMembers(int AGroupNumber);
    void SelectCategoryGroupMembers(int AGroupNumber, int ACustomerNumber);
    // aGroupNumberStr: a comma list of groups, all groups when empty.
    void SelectCategoryGroupMembers(const QString& AGroupNumberStr, int ACustomerNumber, bool AExtendedSelext);
    void SelectCategoryGroupMembers(const QString& ACollectionNumberStr, const QString& AGroupNumberStr,
                                    int ACustomerNumber);
    void SelectForHallSetup(int AGroupType);
    void SelectOnlyActive();
    // aIncludedTypes: a comma list of group kinds; a sales channel also sees the
    // property kinds.
    void SelectOnlyIncluded(const QString& AIncludedTypes, TChosenType ACustomerType);

    static TCategoryFX& Shared();
    // The categories of the discount groups, once per group they are in.
    static TCategoryFX& SharedDiscount();
};

} // namespace vendrix
