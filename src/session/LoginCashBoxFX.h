#pragma once
// The login's reads of the cash box area's tables (CashBox and its links to
// terminals and users), which rank above the login: the login only reads them.

#include <QString>

namespace vendrix {

class TBaseQuery;

class TLoginCashBoxFX {
public:
    // Sets the query to the boxes linked to the terminal in the hotel, deleted ones
    // left out, with the link's columns.
    static void SelectForTerminal(TBaseQuery& AQuery, int ATerminalNumber, int AHotelCustomerNumber);
    // Sets the query to the boxes linked to the user in the department, deleted
    // ones left out, with the link's columns.
    static void SelectForUser(TBaseQuery& AQuery, int AUserIDNumber, int APK_Department);
    // The box's name; empty when there is no such box.
    static QString CashBoxName(int ACashBox);
};

} // namespace vendrix
