#pragma once
// The links of wares to departments (table WareDepartmentsXtab), one per ware,
// department and link type.

#include "schema/fx/BaseWareDepartmentsXtabFX.h"

#include <QString>

namespace vendrix {

// The link types (column Type).
enum TDepartmentType { dtUndefined, dtVendrix, dtService, dtTableBooking, dtAutoCharge, dtTransferType };

class TWareDepartmentsXtabFX : public TBaseWareDepartmentsXtabFX {
public:
    explicit TWareDepartmentsXtabFX(TDbState* AState = nullptr);

    static bool Exists(int AWareNumber, TDepartmentType AType, int AFK_Department);
    // Whether the ware is sold at the till in one of the user's departments.
    static bool DepartmentBelongsToUser(int AWareNumber, int APK_UserIDNumber);
    // The department characters (no separators) and keys (comma-separated) of the
    // ware's links of the type, in department-character order, restricted to the
    // hotels of the list when it is not empty.
    static void GetDepartments(TDepartmentType AType, int AWareNumber, const QString& AHotelNumberList,
                               QString& ADepartmentString, QString& ACSVKeyString);

    // Removes every link of the type to the department, on the caller's state.
    static void DeleteLinksOfDepartment(TDbState* AState, TDepartmentType AType, int APK_Department);

    void SelectWithDepartmentSortNumber(TDepartmentType AType, int AWareNumber, const QString& AHotelCSV);
    void SelectWithHotels(int AWareNumber, TDepartmentType AType, const QString& AHotelCSV);
    void SelectWithDepartment(int APK_Department, int AWareGroup);
    void SelectWithTransferTypes();
    void SelectWithUserDepartments(int AUserIdNumber);

    // Every link, read on first use.
    static TWareDepartmentsXtabFX& SharedFiltered();

private:
    void AddHotelCondition(const QString& AHotelCSV);
};

} // namespace vendrix
