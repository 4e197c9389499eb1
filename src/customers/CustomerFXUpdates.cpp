// The writing side of TCustomerFX: single-column updates, the guards before a
// customer is marked deleted, copying between customers, the clean-up procedure,
// the contact persons of the customer firm's system and the GDPR report.

#include "customers/CustomerFX.h"

#include "core/OrvantaException.h"
#include "customers/PointOfSaleLookup.h"
#include "data/sets/DataSetHelpers.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TCustomerFX");
constexpr int kPhoneNumberLength = 30;

// A flag update; with ASkipLocked not of a locked customer, nor of one whose flag
// (NULL counting as 0) has the value already. AColumn is one of the callers' own.
bool AlterFlag(TDbState* aState, const QString& AMethod, const QString& AColumn, bool ASkipLocked,
               int aCustomerNumber, bool AValue)
{
    QString sql = QStringLiteral("/*TCustomerFX.%1*/UPDATE Customer SET %2 = :pValue WHERE CustomerNumber = :pCustomerNumber")
                      .arg(AMethod, AColumn);
    if (ASkipLocked)
        sql += QStringLiteral(" AND COALESCE(%1, 0) <> :pValue AND NOT EXISTS (SELECT 1 FROM LockedCustomers L"
                              " WHERE L.CustomerNumber = Customer.CustomerNumber)")
                   .arg(AColumn);
    TBaseQuery q(aState);
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), aCustomerNumber);
    q.CommandParams().Set(QStringLiteral("pValue"), AValue ? 1 : 0);
    return q.ExecSQL() > 0;
}

int Count(TDbState* AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

QString SystemDateText()
{
    return THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void TCustomerFX::AlterStatus(TDbState* aState, int aCustomerNumber, int AValue)
{
    TCustomerFX q(aState);
    q.Properties().SetCustomerNumber(aCustomerNumber);
    q.Edit();
    q.Properties().SetMARKASDELETED(AValue);
    q.ExecSQL();
}

bool TCustomerFX::AlterAddressHidden(TDbState* aState, int aCustomerNumber, bool AValue)
{
    return AlterFlag(aState, QStringLiteral("AlterAddressHidden"), QStringLiteral("AddressHidden"), true,
                     aCustomerNumber, AValue);
}

bool TCustomerFX::AlterGDPRMailBlocked(TDbState* aState, int aCustomerNumber, bool AValue)
{
    return AlterFlag(aState, QStringLiteral("AlterGDPRMailBlocked"), QStringLiteral("GDPRMailBlocked"), true,
                     aCustomerNumber, AValue);
}

bool TCustomerFX::AlterNoMandatoryEmail(TDbState* aState, int aCustomerNumber, bool AValue)
{
    return AlterFlag(aState, QStringLiteral("AlterNoMandatoryEmail"), QStringLiteral("NoMandatoryEmail"), false,
                     aCustomerNumber, AValue);
}

bool TCustomerFX::BlockDeletion(int aHotelNumber)
{
    // Statuses up to 5: confirmed, provisional, guaranteed, waiting list,
    // tentative and in house.
    TSqlParams params;
    params.Set(QStringLiteral("pHotelNumber"), aHotelNumber);
    params.Set(QStringLiteral("pSystemDate"), SystemDateText());
    return Count(nullptr,
                 QStringLiteral("/*TCustomerFX.BlockDeletion*/SELECT COUNT(*) AS RESCOUNT FROM ReservationMain"
                                " JOIN Reservations ON Reservations.ReferenceNumber = ReservationMain.ReferenceNumber"
                                " AND Reservations.ArrivalDate >= :pSystemDate"
                                " WHERE Reservations.Status <= 5 AND COALESCE(ReservationMain.HotelNumber, -1) = :pHotelNumber"),
                 params)
           > 0;
}

bool TCustomerFX::AllowChangeOfStatus(int aNumber, bool IsMasterLogin)
{
    TCustomerFX q;
    q.Properties().SetCustomerNumber(aNumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    if (q.Properties().CustomerTypeNumber() != ctHotelKind)
        return true;
    return IsMasterLogin && !q.Properties().LocalHotel() && !BlockDeletion(q.Properties().HotelNumber());
}

bool TCustomerFX::NotAllCheckedOut(TDbState* aState, int aCustomerNumber)
{
    // Statuses below 6 have not left the house.
    TSqlParams params;
    params.Set(QStringLiteral("pCustomerNumber"), aCustomerNumber);
    return Count(aState,
                 QStringLiteral("/*TCustomerFX.NotAllCheckedOut*/SELECT COUNT(*) FROM ReservationAddress RA"
                                " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                                " AND RA.AddressType = 1 AND COALESCE(RA.Link, 0) = :pCustomerNumber"
                                " JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                                " AND R.GuestNumber = RAX.GuestNumber AND R.Status < 6"),
                 params)
           > 0;
}

void TCustomerFX::CopyAllotments(TDbState* aState, int aBaseCustomer, int aTargetCustomer, int aHotelNumber)
{
    TExtStoredProc proc(QStringLiteral("CopyAllotments"), aState);
    proc.ParamByName(QStringLiteral("BaseCustomer")).Value = aBaseCustomer;
    proc.ParamByName(QStringLiteral("TargetCustomer")).Value = aTargetCustomer;
    proc.ParamByName(QStringLiteral("HotelNumber")).Value = aHotelNumber;
    proc.ExecProc();
}

void TCustomerFX::CopyAttachments(TDbState* aState, int aBaseCustomer, int aTargetCustomer)
{
    TExtStoredProc proc(QStringLiteral("CopyCustomerAttachments"), aState);
    proc.ParamByName(QStringLiteral("FromCustomerNumber")).Value = aBaseCustomer;
    proc.ParamByName(QStringLiteral("ToCustomerNumber")).Value = aTargetCustomer;
    proc.ExecProc();
}

TDeleteInfo TCustomerFX::DeleteInvalidCustomers(TDbState* aState)
{
    const QString name = QStringLiteral("DeleteInvalidCustomers");
    TDbState* state = aState ? aState : TXState::Get(QStringLiteral("TCustomerFX.DeleteInvalidCustomers"));
    TDeleteInfo info;
    bool ran = false;
    try {
        if (TStoredProcCL::StoredProcExists(state, name)) {
            TExtStoredProc proc(name, state);
            proc.ExecProc();
            ran = true;
            TProcParams& params = proc.Params();
            if (TProcParam* p = params.FindParam(QStringLiteral("Deleted")))
                info.Deleted = p->AsInteger();
            if (TProcParam* p = params.FindParam(QStringLiteral("TotalRowsAffected")))
                info.TotalRowsAffected = p->AsInteger();
            if (TProcParam* p = params.FindParam(QStringLiteral("TimeSpent")))
                info.TimeSpent = p->Value.toDateTime();
        }
    } catch (...) {
        if (!aState)
            TXState::DropAfterFailure(state, QStringLiteral("TCustomerFX.DeleteInvalidCustomers"));
        throw;
    }
    if (!aState)
        TXState::Drop(state, ran);
    return info;
}

void TCustomerFX::SetContactPersonColumns(const QString& aFirstName, const QString& aMiddlename,
                                          const QString& aLastName, const QString& aPhoneNumber, const QString& aPOS,
                                          bool aUseDefaultPOS)
{
    Properties().SetFIRSTNAME(aFirstName);
    Properties().SetMiddleName(aMiddlename);
    Properties().SetLASTNAME(aLastName);
    Properties().SetPHONENUMBER(aPhoneNumber.left(kPhoneNumberLength));
    int pos = TPointOfSaleLookup::GetNumberFromText(aPOS);
    if (pos < 0 && aUseDefaultPOS)
        pos = THotelSetupTX::SettingInt(hsDefaultPOS, 0);
    if (pos >= 0)
        Properties().SetPointOfSaleNumber(pos);
}

void TCustomerFX::GrindalInsert(const QString& aExternalID, const QString& aFirstName, const QString& aMiddlename,
                                const QString& aLastName, const QString& aPhoneNumber, const QString& aPOS,
                                const QString& /*aDeleted*/, bool aUseDefaultPOS)
{
    Reset();
    Insert();
    Properties().SetCustomerNumber(TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), nullptr));
    const QString today = SystemDateText();
    Properties().SetESTABLISHDATE(today);
    Properties().SetArchiveDate(today);
    Properties().SetCustomerTypeNumber(ctContactPerson);
    Properties().SetExternalID(aExternalID);
    SetContactPersonColumns(aFirstName, aMiddlename, aLastName, aPhoneNumber, aPOS, aUseDefaultPOS);
    ExecSQL();
}

int TCustomerFX::GrindalUpdate(const QString& aExternalID, const QString& aFirstName, const QString& aMiddlename,
                               const QString& aLastName, const QString& aPhoneNumber, const QString& aPOS,
                               const QString& aDeleted, bool aUseDefaultPOS)
{
    // An empty id would name every customer without one.
    if (aExternalID.trimmed().isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("GrindalUpdate"),
                                QStringLiteral("A contact person is updated by its outside id, and none was given"));
    Reset();
    Properties().SetExternalID(aExternalID);
    Edit();
    SetContactPersonColumns(aFirstName, aMiddlename, aLastName, aPhoneNumber, aPOS, aUseDefaultPOS);
    if (aDeleted.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        Properties().SetMARKASDELETED(1);
    return ExecSQL();
}

void TCustomerFX::SelectForGDPRReport(const QDateTime& AFromDate, const QDateTime& AToDate, int AMaxNumberOfRecords,
                                      TReportSortMode AReportSortMode)
{
    ClearSQL(true);
    QString order;
    if (AReportSortMode == rsmCustomerNumber)
        order = QStringLiteral(" ORDER BY CustomerNumber");
    else if (AReportSortMode == rsmDateStamp)
        order = QStringLiteral(" ORDER BY AnonymizeDate");
    SetSelect(QStringLiteral("SelectForGDPRReport"),
              QStringLiteral("SELECT AnonymizeDate, CustomerNumber FROM Customer"
                             " WHERE AnonymizeDate >= :pFromDay AND AnonymizeDate < :pAfterToDay%1%2")
                  .arg(order, AMaxNumberOfRecords > 0 ? QStringLiteral(" LIMIT :pMax") : QString()));
    // Bound as the column's own values are, so both engines compare them alike.
    const TAttribute& column = TableDef()->GetItem(QStringLiteral("AnonymizeDate"));
    Params().Set(QStringLiteral("pFromDay"), CreateParamSQL(column, AFromDate.date().startOfDay()));
    Params().Set(QStringLiteral("pAfterToDay"), CreateParamSQL(column, AToDate.date().addDays(1).startOfDay()));
    if (AMaxNumberOfRecords > 0)
        Params().Set(QStringLiteral("pMax"), AMaxNumberOfRecords);
}

} // namespace vendrix
