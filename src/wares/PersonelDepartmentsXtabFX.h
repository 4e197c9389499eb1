#pragma once
// The links of users to departments (table PersonelDepartmentsXtab).

#include <QList>

class TPersonelDepartmentsXtabFX {
public:
    // The distinct hotel numbers of the departments, not marked deleted, that the
    // user is linked to.
    static QList<int> GetHotelNumbersFromUserIDNumber(int AUserIDNumber);
};
