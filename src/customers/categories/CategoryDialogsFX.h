#pragma once
// The statements of the category dialogs, on the caller's state: new and changed
// items, the deleted mark, the common positions of the set-up's lists, and the
// members of a group (level 1: its categories) or collection (level 2: its
// groups) for one customer. ALevel: 0 category, 1 group, 2 collection.

#include "customers/categories/CategoryGroupTL.h"

#include <QList>
#include <QPair>
#include <QString>

namespace vendrix {

class TDbState;

class TCategoryDialogsFX {
public:
    // (member, position) as stored.
    static QList<QPair<int, int>> MemberPositions(TDbState* AState, int ALevel, int AOwner, int ACustomer);
    static void AddMember(TDbState* AState, int ALevel, int AOwner, int ACustomer, int AMember, int ASortNumber);
    static void RemoveMember(TDbState* AState, int ALevel, int AOwner, int ACustomer, int AMember);
    static void ClearMembers(TDbState* AState, int ALevel, int AOwner, int ACustomer);

    // A new active item at position 0; the kind is stored for groups and collections.
    static void NewItem(TDbState* AState, int ALevel, int ANumber, const QString& AText, const QString& ADescription,
                        TCategoryGroupType AType);
    // A group's or collection's name, description and kind.
    static void ModifyOwner(TDbState* AState, int ALevel, int ANumber, const QString& AText,
                            const QString& ADescription, TCategoryGroupType AType);
    static void SetDeleted(TDbState* AState, int ALevel, int ANumber, bool ADeleted);
    // The common (customer -1) position rows of the level's items.
    static void ClearCommonPositions(TDbState* AState, int ALevel);
    static void AddCommonPosition(TDbState* AState, int ALevel, int ANumber, int ASortNumber);
    // A customer's own categories (level 0) or groups (level 1): (number, position).
    static QList<QPair<int, int>> CustomerPositions(TDbState* AState, int ALevel, int ACustomer);
    static void RemoveCustomerPosition(TDbState* AState, int ALevel, int ANumber, int ACustomer);
    static void AddCustomerPosition(TDbState* AState, int ALevel, int ANumber, int ACustomer, int ASortNumber);
};

} // namespace vendrix
