#pragma once
// The category dialog and a group's members dialog as other areas' windows open
// them (the customer card's categories page). The customers' forms install both;
// until then nothing opens and nothing changes.

#include "core/ServicePoint.h"
#include "customers/categories/CategoryMaintenanceXX.h"

#include <QString>
#include <functional>

class QWidget;

namespace vendrix {

class TCategoryGroupItem;

struct TCategoryEntryCall {
    QWidget* Owner = nullptr;
    int Level = 0;
    TCategoryDialogMode Mode = cdmNewCategory;
    // In: the entry's values for a change; out after OK: what the user left.
    QString Text;
    QString Description;
    TCategoryGroupType Type = cgtSales;
};

struct TCategoryGroupLinksCall {
    QWidget* Owner = nullptr;
    TCategoryGroupItem* Group = nullptr; // not owned
    int CustomerNumber = 0;
    QString Caption;
};

struct TCategoryDialogs {
    // True after OK.
    static inline TServicePoint<std::function<bool(TCategoryEntryCall& ACall)>> Entry{"customers: category dialog",
                                                                                      "customers"};
    // True after OK (the dialog has written the group's members).
    static inline TServicePoint<std::function<bool(TCategoryGroupLinksCall& ACall)>> GroupLinks{
        "customers: category group members", "customers"};
};

} // namespace vendrix
