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
    static void EditCategory(TDbState* thisState, int AId, const QString& AText, const QString& ADescription);
    // The highest category number, 0 for none; a new category takes the next.
    int MaxIdentity();

    void SelectCategories();
    // Categories in a group of the kind AGroupNumber (a TCategoryGroupType).
    void SelectCategoryGroupMembers(int aGroupNumber);
    void SelectCategoryGroupMembers(int aGroupNumber, int aCustomerNumber);
    // aGroupNumberStr: a comma list of groups, all groups when empty.
    void SelectCategoryGroupMembers(const QString& aGroupNumberStr, int aCustomerNumber, bool aExtendedSelext);
    void SelectCategoryGroupMembers(const QString& aCollectionNumberStr, const QString& aGroupNumberStr,
                                    int aCustomerNumber);
    void SelectForHallSetup(int aGroupType);
    void SelectOnlyActive();
    // aIncludedTypes: a comma list of group kinds; a sales channel also sees the
    // property kinds.
    void SelectOnlyIncluded(const QString& aIncludedTypes, TChosenType aCustomerType);

    static TCategoryFX& Shared();
    // The categories of the discount groups, once per group they are in.
    static TCategoryFX& SharedDiscount();
};

} // namespace vendrix
