/*
 * Resets, copies and tests the criteria of an invoice search. The three methods must agree on what
 * "not given" means: a value that Reset writes has to count as absent in Exist, and a new
 * criterion needs a decision in each of them.
 */
#include "receipts/CriteriaInvoice.h"

namespace vendrix {

namespace {

// Whether a typed criterion holds more than separators: "," alone would split the
// name into two empty patterns and list the whole register.
bool Given(const QString& AText)
{
    // One other character is enough: " , ;" and an empty text give false, ",a" gives true.
    for (const QChar c : AText)
        if (!c.isSpace() && c != u',' && c != u';')
            return true;
    return false;
}

} // namespace

TCriteriaInvoice::TCriteriaInvoice()
{
    Reset();
}

void TCriteriaInvoice::Reset()
{
    NameArr.clear();
    FirstName.clear();
    CustomerType = atNone;
    CustomerNumber = 0;
    // Not 0, because Exist counts guest number 0 as a given criterion.
    GuestNumber = -1;
    ReferenceNumber = 0;
    FolioNumber = 0;
    BillNumber = 0;
    InvoiceNumber = 0;
    PkInvoice = 0;
    AltResId.clear();
    BeginDate = {};
    EndDate = {};
    DateTypeSet = {};
    AmountMin = {};
    AmountMax = {};
    AmountTypeSet = {};
    City.clear();
    Zipcode.clear();
    CprNo.clear();
    OwnerHouseNo = 0;
    WareCSV.clear();
    DebtorNo = 0;
    EanNo.clear();
    DebtorAccount.clear();
    ReloadSearch = true;
}

void TCriteriaInvoice::Assign(const TCriteriaInvoice& ACriteria)
{
    NameArr = ACriteria.NameArr;
    FirstName = ACriteria.FirstName;
    CustomerType = ACriteria.CustomerType;
    CustomerNumber = ACriteria.CustomerNumber;
    GuestNumber = ACriteria.GuestNumber;
    ReferenceNumber = ACriteria.ReferenceNumber;
    FolioNumber = ACriteria.FolioNumber;
    FolioType = ACriteria.FolioType;
    BillNumber = ACriteria.BillNumber;
    InvoiceNumber = ACriteria.InvoiceNumber;
    AltResId = ACriteria.AltResId;
    // The kinds of date are copied although BeginDate and EndDate are not, so the target applies
    // them to its own period.
    DateTypeSet = ACriteria.DateTypeSet;
    AmountMin = ACriteria.AmountMin;
    AmountMax = ACriteria.AmountMax;
    AmountTypeSet = ACriteria.AmountTypeSet;
    City = ACriteria.City;
    Zipcode = ACriteria.Zipcode;
    CprNo = ACriteria.CprNo;
    OwnerHouseNo = ACriteria.OwnerHouseNo;
    WareCSV = ACriteria.WareCSV;
    DebtorNo = ACriteria.DebtorNo;
    EanNo = ACriteria.EanNo;
    DebtorAccount = ACriteria.DebtorAccount;
    // Only the pointer is copied; both criteria then refer to the same folio manager.
    TransferSource = ACriteria.TransferSource;
}

bool TCriteriaInvoice::Exist() const
{
    const TCurrency zero;
    // Amounts count only with an amount type chosen and a limit other than zero: 0 to 50 is a
    // criterion, 0 to 0 is not. Folio, invoice and owner house numbers also count when negative.
    return BillNumber > 0 || Given(NameArr) || CustomerNumber > 0 || GuestNumber >= 0 || FolioNumber != 0
           || ReferenceNumber > 0 || Given(AltResId) || InvoiceNumber != 0 || BeginDate.isValid() || EndDate.isValid()
           || Given(City) || Given(Zipcode) || Given(CprNo) || Given(FirstName) || OwnerHouseNo != 0 || Given(EanNo)
           || Given(DebtorAccount) || DebtorNo > 0 || Given(WareCSV)
           || (!AmountTypeSet.IsEmpty() && (AmountMin != zero || AmountMax != zero));
}

} // namespace vendrix
