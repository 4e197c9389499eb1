#include "folio/store/FolioFX.h"

#include "data/sets/BaseQuery.h"
#include "data/DbState.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TFolioFX::TFolioFX(TDbState* AState, const QString& AClassName) : TBaseFoliosFX(AState, AClassName) {}

TFolioFX::~TFolioFX() = default;

bool TFolioFX::Lock(int AFolioNumber, const TLeaseOwner& AOwner)
{
    std::unique_ptr<TLease>& lease = FLeases[AFolioNumber];
    if (!lease)
        lease = std::make_unique<TLease>(LockKind(), QString::number(AFolioNumber));
    // Asked again while still held (each save of the folio window asks): the
    // lease is renewed in the background and the row was read when it was taken.
    const bool readBefore = lease->Held() && Active() && !IsEmpty()
                            && ActiveDataset().FieldByName(QStringLiteral("FolioNumber")).toInt() == AFolioNumber;
    if (!lease->Take(AOwner)) {
        FLockHolder = lease->Holder();
        FLeases.erase(AFolioNumber);
        return false;
    }
    FLockHolder = {};
    if (readBefore)
        return true;
    Close();
    Properties().SetFolioNumber(AFolioNumber);
    Open();
    return true;
}

void TFolioFX::Unlock(int AFolioNumber)
{
    FLeases.erase(AFolioNumber);
}

bool TFolioFX::Locked(int AFolioNumber) const
{
    const auto lease = FLeases.find(AFolioNumber);
    return lease != FLeases.end() && lease->second->Held();
}

void TFolioFX::InitInvoiceResult()
{
    TSelectModeSet mode = SelectMode();
    SetSelectMode(mode.Exclude(smParam));
    TTableDef& def = *TableDef();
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

int Number(const TTableDef& ADef, const char* AName, int ANotGiven = 0)
{
    const int at = ADef.Exist(QLatin1String(AName));
    if (at < 0 || !ADef.Items(at).HasValue())
        return ANotGiven;
    return ADef.Items(at).FieldValue.toInt();
}

QString Text(const TTableDef& ADef, const char* AName)
{
    const int at = ADef.Exist(QLatin1String(AName));
    return at < 0 || !ADef.Items(at).HasValue() ? QString() : ADef.Items(at).FieldValue.toString().trimmed();
}

QDateTime When(const TTableDef& ADef, const char* AName)
{
    const int at = ADef.Exist(QLatin1String(AName));
    return at < 0 || !ADef.Items(at).HasValue() ? QDateTime() : ADef.Items(at).FieldValue.toDateTime();
}

// A list criterion, or a single value; only whole numbers go into the statement.
std::vector<int> Numbers(const TTableDef& ADef, const char* AName)
{
    std::vector<int> numbers;
    const int at = ADef.Exist(QLatin1String(AName));
    if (at < 0)
        return numbers;
    const TAttribute& a = ADef.Items(at);
    if (a.HasValueList()) {
        for (const TValueItem& item : *a.FieldValues)
            numbers.push_back(static_cast<int>(item.Value));
    } else if (a.HasValue()) {
        bool ok = false;
        const int value = a.FieldValue.toInt(&ok);
        if (ok)
            numbers.push_back(value);
    }
    return numbers;
}

} // namespace

TInvoiceSearchCriteria TFolioFX::InvoiceCriteria() const
{
    const TTableDef& def = *TableDef();
    TInvoiceSearchCriteria c;
    c.FolioNumber = Number(def, "FolioNumber");
    c.ReferenceNumber = Number(def, "ReferenceNumber");
    c.GuestNumber = Number(def, "GuestNumber", -1);
    c.BillNumber = Number(def, "BillNumber");
    c.InvoiceNumber = Number(def, "InvoiceNumber");
    c.AddressTypeNumber = Number(def, "AddressTypeNumber");
    c.Link = Number(def, "LINK");
    c.OwnerHouseNo = Number(def, "OwnerHouseNo");
    c.DebtorNo = Number(def, "DebtorNo");
    c.LastName = Text(def, "LASTNAME");
    c.FirstName = Text(def, "FIRSTNAME");
    c.City = Text(def, "CITY");
    c.Zipcode = Text(def, "Zipcode");
    c.CprNo = Text(def, "CprNo");
    c.EanNo = Text(def, "EanNo");
    c.DebtorAccount = Text(def, "DebtorAccount");
    c.AltResId = Text(def, "AltResId");
    c.BeginDate = When(def, "BeginDate");
    c.EndDate = When(def, "EndDate");
    c.AmountMin = TCurrency::VarToCurrencyDef(def.GetValues(QStringLiteral("AmountMin")), {});
    c.AmountMax = TCurrency::VarToCurrencyDef(def.GetValues(QStringLiteral("AmountMax")), {});
    c.HotelNumbers = Numbers(def, "HotelNumber");
    c.WareNumbers = Numbers(def, "WareNumber");
    return c;
}

void TFolioFX::SelectInvoiceResult(int ALoginDepartment, int ASepEcoDepartment, TSearchAmountTypeSet AAmountTypeSet,
                                   TSearchDateTypeSet ADateTypeSet, const QString& AVisibleFields)
{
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
        ClearSQL(false);
        SetSelectMode({smCustom});
        SelectSQL().SetLines({statement.Text});
    }
    Params().Clear();
    for (const auto& [name, value] : statement.Params)
        Params().Set(name, value);
}
QList<int> TFolioFX::SelectedFolioNumbers(int AReferenceNumber, int AGuestNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TFolioFX.SelectedFolioNumbers*/SELECT FolioNumber FROM Folios"
                                " WHERE ReferenceNumber = :pReference AND GuestNumber = :pGuest AND OpenFolio = 1"
                                " AND FolioNumber > 0 ORDER BY FolioNumber"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Open();
    QList<int> numbers;
    for (q.First(); !q.Eof(); q.Next())
        numbers << q.FieldValue(0).toInt();
    return numbers;
}

} // namespace vendrix
