/*
 * Keeps the leases of the folios in use and prepares the invoice search over Folios. Each folio
 * number has at most one lease object in FLeases; taking, renewing and releasing go through that
 * entry, and Lock adds the reading of the row. For the search, InitInvoiceResult must first add
 * the criteria columns. The caller then fills them, SelectInvoiceResult reads them through
 * InvoiceCriteria and sets statement and parameters, and the caller opens the query.
 */
#include "folio/store/FolioFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TFolioFX::TFolioFX(TDbState* AState, const QString& AClassName) : TBaseFoliosFX(AState, AClassName) {}

TFolioFX::~TFolioFX() = default;

bool TFolioFX::TakeLease(int AFolioNumber, const TLeaseOwner& AOwner)
{
    // Indexing creates an empty entry for a number not seen before; for a known number the
    // existing lease is taken again rather than a second one made.
    std::unique_ptr<TLease>& lease = FLeases[AFolioNumber];
    if (!lease)
        lease = std::make_unique<TLease>(LockKind(), QString::number(AFolioNumber));
    if (!lease->Take(AOwner)) {
        // The holder is copied out before the erase, which destroys the lease and leaves the
        // reference dangling.
        FLockHolder = lease->Holder();
        FLeases.erase(AFolioNumber);
        return false;
    }
    // A success clears the holder left by an earlier refusal, so LockHolder never names someone
    // for a folio now held here.
    FLockHolder = {};
    return true;
}

bool TFolioFX::TakeLeaseIn(int AFolioNumber, TDbState* AState, const TLeaseOwner& AOwner)
{
    std::unique_ptr<TLease>& lease = FLeases[AFolioNumber];
    if (!lease)
        lease = std::make_unique<TLease>(LockKind(), QString::number(AFolioNumber));
    if (lease->TakeIn(AState, AOwner))
        return true;
    // A refusal does not prove that the lease is lost: one held from before stays in the map, and
    // only an entry that holds nothing is removed. LockHolder is not updated on this path.
    if (!lease->Held())
        FLeases.erase(AFolioNumber);
    return false;
}

bool TFolioFX::Lock(int AFolioNumber, const TLeaseOwner& AOwner)
{
    // Asked again while still held (each save of the folio window asks): the
    // lease is renewed in the background and the row was read when it was taken.
    const bool readBefore = Locked(AFolioNumber) && Active() && !IsEmpty()
                            && ActiveDataset().FieldByName(QStringLiteral("FolioNumber")).toInt() == AFolioNumber;
    // The test above has to come before this call, which makes Locked true. A lease that was lost
    // and is now taken again therefore counts as not read, and its row is loaded afresh.
    if (!TakeLease(AFolioNumber, AOwner))
        return false;
    if (readBefore)
        return true;
    // The row is read only after the lease is held, so it cannot be a copy from before another
    // holder's last change. Close comes first because the query may still be open on another
    // folio.
    Close();
    Properties().SetFolioNumber(AFolioNumber);
    Open();
    return true;
}

void TFolioFX::Unlock(int AFolioNumber)
{
    // Destroying the lease object is what lets go of it; a number without an entry is ignored.
    FLeases.erase(AFolioNumber);
}

bool TFolioFX::UnlockIn(int AFolioNumber, TDbState* AState)
{
    const auto lease = FLeases.find(AFolioNumber);
    // When the release fails the entry stays, so the folio remains locked here and UnlockIn or
    // Unlock can be tried again.
    if (lease == FLeases.end() || !lease->second->ReleaseIn(AState))
        return false;
    FLeases.erase(lease);
    return true;
}

bool TFolioFX::Locked(int AFolioNumber) const
{
    const auto lease = FLeases.find(AFolioNumber);
    // An entry alone is not enough, because a lease can be lost while its object is still in the
    // map.
    return lease != FLeases.end() && lease->second->Held();
}

void TFolioFX::InitInvoiceResult()
{
    TSelectModeSet mode = SelectMode();
    // Taking smParam out keeps the query from turning the columns added below into conditions of
    // its own; they carry input for the search only.
    SetSelectMode(mode.Exclude(smParam));
    TTableDef& def = *TableDef();
    // These names must match those in CriterionName, since a criterion whose column is not found
    // is read as not given. The folio, reference and guest numbers are not added here because
    // Folios has them itself.
    for (const char* name :
         {"HotelNumber", "LASTNAME", "FIRSTNAME", "CITY", "CprNo", "Zipcode", "EanNo", "DebtorAccount", "AltResId"})
        def.Add(QLatin1String(name), ftString, 50, false, false, false, 0, 0);
    for (const char* name : {"PkInvoice", "BillNumber", "InvoiceNumber", "AddressTypeNumber", "LINK", "OwnerHouseNo",
                             "WareNumber", "DebtorNo"})
        def.Add(QLatin1String(name), ftInteger, 0, false, false, false, 0, 0);
    for (const char* name : {"BeginDate", "EndDate"})
        def.Add(QLatin1String(name), ftDateTime, 0, false, false, false, 0, 0);
    for (const char* name : {"AmountMin", "AmountMax"})
        def.Add(QLatin1String(name), true, 4, ftBCD, 0, false, false, false, 0, 0);
}

namespace {

// The criteria columns in the order InvoiceCriteria reads them.
enum TCriterion {
    crFolio,
    crReference,
    crGuest,
    crBill,
    crInvoice,
    crAddressType,
    crLink,
    crOwnerHouse,
    crDebtorNo,
    crLastName,
    crFirstName,
    crCity,
    crZipcode,
    crCprNo,
    crEanNo,
    crDebtorAccount,
    crAltResId,
    crBegin,
    crEnd,
    crAmountMin,
    crAmountMax,
    crHotels,
    crWares,
    // Stays last: it sizes both the name table and the remembered positions.
    crCount
};

// Made once: a name looked up as a QString costs no conversion.
const QString& CriterionName(TCriterion ACriterion)
{
    // Indexed by TCriterion, so a new criterion needs its name at the same position here as in the
    // enum.
    static const char* const names[crCount] = {
        "FolioNumber", "ReferenceNumber", "GuestNumber", "BillNumber",    "InvoiceNumber", "AddressTypeNumber",
        "LINK",        "OwnerHouseNo",    "DebtorNo",    "LASTNAME",      "FIRSTNAME",     "CITY",
        "Zipcode",     "CprNo",           "EanNo",       "DebtorAccount", "AltResId",      "BeginDate",
        "EndDate",     "AmountMin",       "AmountMax",   "HotelNumber",   "WareNumber"};
    static const std::vector<QString> made = [] {
        std::vector<QString> list;
        for (const char* name : names)
            list.push_back(QLatin1String(name));
        return list;
    }();
    return made[ACriterion];
}

// The criterion's column, or null when the query has none.
class TCriterionColumns {
public:
    // Only new elements get -1; positions remembered from earlier searches survive the resize.
    TCriterionColumns(const TTableDef& ADef, std::vector<int>& AAt) : FDef(ADef), FAt(AAt) { FAt.resize(crCount, -1); }

    const TAttribute* operator()(TCriterion ACriterion) const
    {
        int& at = FAt[ACriterion];
        // The last known position goes in as a hint and the answer is stored back. A column not
        // found leaves -1, so it is searched for again next time.
        at = FDef.Exist(CriterionName(ACriterion), at);
        return at < 0 ? nullptr : &FDef.Items(at);
    }

    int Number(TCriterion ACriterion, int ANotGiven = 0) const
    {
        const TAttribute* a = (*this)(ACriterion);
        // A missing column and a column without a value look the same to the caller.
        return a && a->HasValue() ? a->FieldValue.toInt() : ANotGiven;
    }
    QString Text(TCriterion ACriterion) const
    {
        const TAttribute* a = (*this)(ACriterion);
        return a && a->HasValue() ? a->FieldValue.toString().trimmed() : QString();
    }
    QDateTime When(TCriterion ACriterion) const
    {
        const TAttribute* a = (*this)(ACriterion);
        return a && a->HasValue() ? a->FieldValue.toDateTime() : QDateTime();
    }
    QVariant Value(TCriterion ACriterion) const
    {
        const TAttribute* a = (*this)(ACriterion);
        return a ? a->FieldValue : QVariant();
    }
    // A list criterion, or a single value; only whole numbers go into the statement.
    std::vector<int> Numbers(TCriterion ACriterion) const
    {
        std::vector<int> numbers;
        const TAttribute* a = (*this)(ACriterion);
        if (!a)
            return numbers;
        // A value list wins over a single value.
        if (a->HasValueList()) {
            for (const TValueItem& item : *a->FieldValues)
                numbers.push_back(static_cast<int>(item.Value));
        } else if (a->HasValue()) {
            // A text that is not a whole number, such as "12a", is left out instead of becoming 0,
            // which would search for number 0.
            bool ok = false;
            const int value = a->FieldValue.toInt(&ok);
            if (ok)
                numbers.push_back(value);
        }
        return numbers;
    }

private:
    const TTableDef& FDef;
    std::vector<int>& FAt;
};

} // namespace

TInvoiceSearchCriteria TFolioFX::InvoiceCriteria() const
{
    // FCriterionAt is mutable, so this const method still writes to the object; two threads must
    // not run it on the same query at once.
    const TCriterionColumns columns(*TableDef(), FCriterionAt);
    TInvoiceSearchCriteria c;
    c.FolioNumber = columns.Number(crFolio);
    c.ReferenceNumber = columns.Number(crReference);
    // Guest number 0 is a value one can search for, so "not given" has to be -1 here, unlike for
    // the other numbers.
    c.GuestNumber = columns.Number(crGuest, -1);
    c.BillNumber = columns.Number(crBill);
    c.InvoiceNumber = columns.Number(crInvoice);
    c.AddressTypeNumber = columns.Number(crAddressType);
    c.Link = columns.Number(crLink);
    c.OwnerHouseNo = columns.Number(crOwnerHouse);
    c.DebtorNo = columns.Number(crDebtorNo);
    c.LastName = columns.Text(crLastName);
    c.FirstName = columns.Text(crFirstName);
    c.City = columns.Text(crCity);
    c.Zipcode = columns.Text(crZipcode);
    c.CprNo = columns.Text(crCprNo);
    c.EanNo = columns.Text(crEanNo);
    c.DebtorAccount = columns.Text(crDebtorAccount);
    c.AltResId = columns.Text(crAltResId);
    c.BeginDate = columns.When(crBegin);
    c.EndDate = columns.When(crEnd);
    // A missing or empty amount becomes 0.
    c.AmountMin = TCurrency::VarToCurrencyDef(columns.Value(crAmountMin), {});
    c.AmountMax = TCurrency::VarToCurrencyDef(columns.Value(crAmountMax), {});
    c.HotelNumbers = columns.Numbers(crHotels);
    c.WareNumbers = columns.Numbers(crWares);
    return c;
}

void TFolioFX::SelectInvoiceResult(int ALoginDepartment, int ASepEcoDepartment, TSearchAmountTypeSet AAmountTypeSet,
                                   TSearchDateTypeSet ADateTypeSet, const QString& AVisibleFields)
{
    // The columns give only part of the criteria; departments, amount and date types, visible
    // fields and the row limit are filled in here before the statement is built.
    TInvoiceSearchCriteria criteria = InvoiceCriteria();
    criteria.LoginDepartment = ALoginDepartment;
    criteria.SepEcoDepartment = ASepEcoDepartment;
    criteria.AmountTypes = AAmountTypeSet;
    criteria.DateTypes = ADateTypeSet;
    criteria.VisibleFields = AVisibleFields;
    criteria.RowLimit = THotelSetupTX::SettingInt(hsSearchResultTopRowLimit, 0);
    const TInvoiceSearchSQL statement = TInvoiceSearch::Statement(
        criteria, State()->Dialect(), QStringLiteral("/*%1.SelectInvoiceResult*/").arg(ClassName()));
    // The statement of the same shape stays as it is: whoever prepared it goes
    // on with it, only the values change.
    if (SelectSQL().Lines() != QStringList{statement.Text} || !WhereSQL().IsEmpty()) {
        // Reached when the text differs or conditions were added to WhereSQL. Custom mode makes
        // the composed text stand as the whole statement.
        ClearSQL(false);
        SetSelectMode({smCustom});
        SelectSQL().SetLines({statement.Text});
    }
    // Parameters are replaced on every call, also when the text stays, so no value of an earlier
    // search is left behind.
    Params().Clear();
    for (const auto& [name, value] : statement.Params)
        Params().Set(name, value);
}
QList<int> TFolioFX::SelectedFolioNumbers(int AReferenceNumber, int AGuestNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    // Closed folios and numbers of 0 or below are left out, and the sorting in the statement gives
    // the order of the list.
    q.SetCommand(QStringLiteral("/*TFolioFX.SelectedFolioNumbers*/SELECT FolioNumber FROM Folios"
                                " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest AND OpenFolio = 1"
                                " AND FolioNumber > 0 ORDER BY FolioNumber"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Open();
    QList<int> numbers;
    // A guest without open folios gives an empty list, not an error.
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

} // namespace vendrix
