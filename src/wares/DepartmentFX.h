#pragma once
// The till's departments (table Departments): the sales outlets of each hotel. The
// statements the login needs: the login department, the hotel's first department,
// the default auto-charge department and the switches of one department.

#include "session/LoginDepartments.h"

#include <optional>

class TDepartmentFX {
public:
    // The hotel of a department that is not marked deleted.
    static std::optional<int> SelectLoginDepartments(int APK_Department);
    // The lowest key of the hotel's departments that are not marked deleted; -1 for none.
    static int SelectForHotel(int AHotelNumber);
    // The hotel's auto-charge department; with hotel -1 that of any hotel, lowest
    // department number first.
    static std::optional<ILoginDepartments::TDepartmentHotel> GetDefaultAutoChargeDepartment(int AHotelNumber);
    // The switches of the department; all off when it is unknown.
    static TLoginDepartmentFlags Switches(int APK_Department);
};
