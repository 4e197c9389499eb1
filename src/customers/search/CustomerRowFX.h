#pragma once
// The query behind the customer card's row (TCustomer): its select from the
// criteria the row keeps while closed, and the look-ups between the rooms a
// customer owns and their keys.

#include "data/framework/OrvantaDatasetPITE.h"
#include "customers/search/CustomerSearchFX.h"
#include "types/ChosenType.h"

namespace vendrix {

// What the select of the customer row takes. Name, phone, card, IATA, company
// and cell phone criteria select by their first two characters.
struct TCustomerRowCriteria {
    QString TableName = QStringLiteral("Customer");
    int CustomerNumber = 0; // -1: no row (a new customer), 0: none given
    QString CustomerNumbersCSV;
    TCustomerSearchType SearchType = csCustomer;
    int SearchCustomerLinkNumber = 0;
    TChosenType CustomerType = ctNotDefined;
    QString FirstName;
    QString LastName;
    QString PhoneNumber;
    QString MemberCardNumber;
    QString IATANumber;
    QString CompanyNumber;
    QString CellPhoneNumber;
    bool SelectOnlyHotels = false;
    int HotelNumber = 0;
    bool LocalHotel = false;
    bool IncludeDeleted = false;
};

class TCustomerRowFX : public TPublicExtQuery {
public:
    explicit TCustomerRowFX(TDbState* AState = nullptr);

    // Replaces the select; every value bound, the number list through
    // CheckedNumberList, the table name an identifier.
    void BuildSelect(const TCustomerRowCriteria& ACriteria);

    // "12,14" for the keys "000007,001234": the visible numbers of the rooms, in
    // the keys' order; rooms not found are left out.
    static QString RoomNumbers(TDbState* AState, const QString& ARoomKeys);
    // The other way: the rooms' keys as six digits with leading zeros.
    static QString RoomKeys(TDbState* AState, const QString& ARoomNumbers);
};

} // namespace vendrix
