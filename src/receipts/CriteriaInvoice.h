#pragma once
// What the user asked the invoice search for: guest, customer, numbers, dates,
// amounts, wares and address data, over the hotels ticked in the picker. The
// search manager (TInvoiceMX) turns it into the values of one result query.

#include "core/Currency.h"
#include "folio/store/InvoiceSearchFX.h"
#include "session/HotelSelect.h"
#include "types/AddressType.h"
#include "types/FolioType.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TFolioMX;

class TCriteriaInvoice {
public:
    TCriteriaInvoice();

    // Every criterion back to "not given"; FolioType and TransferSource stay.
    void Reset();
    // Takes every criterion of ACriteria except the dates, the one receipt, the
    // rebuild flag and the hotel selection: a search started from another one
    // keeps its own period and hotels.
    void Assign(const TCriteriaInvoice& ACriteria);
    // Whether the search has anything to go on; the folio type, the address type
    // and the hotels alone are not enough, nor a text of blanks, commas and
    // semicolons only.
    bool Exist() const;

    QString NameArr;
    QString FirstName;
    TAddressType CustomerType = atNone;
    int CustomerNumber = 0;
    int GuestNumber = -1;
    int ReferenceNumber = 0;
    int FolioNumber = 0;
    TFolioType FolioType = ftNotDefined;
    int BillNumber = 0;
    int InvoiceNumber = 0;
    int PkInvoice = 0;
    QString AltResId;
    QDateTime BeginDate;
    QDateTime EndDate;
    TSearchDateTypeSet DateTypeSet;
    TCurrency AmountMin;
    TCurrency AmountMax;
    TSearchAmountTypeSet AmountTypeSet;
    QString City;
    QString Zipcode;
    QString CprNo;
    int OwnerHouseNo = 0;
    QString WareCSV;
    int DebtorNo = 0;
    QString EanNo;
    QString DebtorAccount;
    // A folio manager handed in by the caller whose lines or balance go to the
    // chosen invoice; not owned.
    TFolioMX* TransferSource = nullptr;
    // The next search builds its statement anew.
    bool ReloadSearch = true;

    THotelSelect SelectedHotels{QStringLiteral("TCriteriaInvoice")};
};

} // namespace vendrix
