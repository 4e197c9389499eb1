#pragma once
// The links of users to departments (table PersonelDepartmentsXtab). The writes
// run on the caller's state and so inside its unit of work.

#include "schema/fx/BasePersonelDepartmentsXtabFX.h"

#include <QString>

namespace vendrix {

class TPersonelDepartmentsXtabFX : public TBasePersonelDepartmentsXtabFX {
public:
    explicit TPersonelDepartmentsXtabFX(TDbState* AState = nullptr);

    static bool Exists(TDbState* AState, int AUserIDNumber, int APK_Department);
    // Adds the link unless it exists.
    static void Add(TDbState* AState, int AUserIDNumber, int APK_Department);
    // Removes the link; no error when there was none.
    static void Remove(TDbState* AState, int AUserIDNumber, int APK_Department);
    static bool DepartmentBelongsToUser(int APK_DepartmentNumber, int APK_UserIDNumber);
    // The characters of the user's active departments; false when there is none.
    static bool GetDepartmentNumbers(int AUserIDNumber, QString& ADepartmentNumbers);
    // The distinct hotels (hotel customers) of the departments the user is linked
    // to, comma-separated; with AIsMaster those of every user's departments.
    static QString GetHotelNumbersFromUserIDNumber(int AUserIDNumber, bool AIsMaster);
};

} // namespace vendrix
