#pragma once
// The table types each department (sales outlet) works with (TableTypeDepXtab):
// they limit the types offered when a table is made, and the first of a table
// kind is the department's default table type.

#include "schema/fx/BaseTableTypeDepXtabFX.h"

namespace vendrix {

class THallTypeDepartmentXTabFX : public TBaseTableTypeDepXtabFX {
public:
    explicit THallTypeDepartmentXTabFX(TDbState* AState = nullptr);

    // Writes the row on the state unless it exists.
    static void Add(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber, int APK_DepartmentNumber);
    static bool Exists(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber,
                       int APK_DepartmentNumber);
    static void Remove(TDbState* AState, int AHallTypeNumber, const QString& ADepartmentNumber,
                       int APK_DepartmentNumber);
    // The department's first table type of a table kind (htrtTable,
    // htrtTableSchedule) on a row with its own number; 0 when none.
    static int GetDefaultTableTypeNumber(int APK_DepartmentNumber);

    // The departments that use the table type; the caller opens.
    void SelectDepartmentList(int AHallTypeNumber);
    // Every department not deleted with its hotel's name and an unchecked
    // Selected column, by SortNumber; the caller opens.
    void SelectForHotelSetup();
};

} // namespace vendrix
