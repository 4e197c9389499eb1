// The writing side of TCustomerFX: single-column updates, the guards before a
// customer is marked deleted, copying between customers, the clean-up procedure,
// the contact persons of the customer firm's system and the GDPR report.

#include "customers/CustomerFX.h"

#include "core/OrvantaException.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/hotels/PointOfSaleLookup.h"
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
bool AlterFlag(TDbState* AState, const QString& AMethod, const QString& AColumn, bool ASkipLocked, int ACustomerNumber,
               bool AValue)
{
    // A column name cannot be a bound parameter, so it goes into the text, while the number and
    // the value are bound.
    QString sql = QStringLiteral(
                      "/*TCustomerFX.%1*/UPDATE Customer SET %2 = :pValue WHERE CustomerNumber = :pCustomerNumber")
                      .arg(AMethod, AColumn);
    // RemoveIfFree comes before the update because a row in LockedCustomers, of whatever age,
    // blocks the change. The lock is tested within the UPDATE itself, so no separate query is
    // needed beforehand.
    if (ASkipLocked) {
        TLockedCustomersFX::RemoveIfFree(AState, ACustomerNumber);
        sql += QStringLiteral(" AND COALESCE(%1, 0) <> :pValue AND NOT EXISTS (SELECT 1 FROM LockedCustomers L"
                              " WHERE L.CustomerNumber = Customer.CustomerNumber)")
                   .arg(AColumn);
    }
    TBaseQuery q(AState);
    q.SetCommand(sql);
    q.CommandParams().Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("pValue"), AValue ? 1 : 0);
    // True means a row was written. With ASkipLocked, false can mean an unknown customer, a locked
    // one or a flag that already had the value, and the caller cannot tell these apart.
    return q.ExecSQL() > 0;
}

// Runs a counting statement and takes the first column of its first row; no row counts as 0. The
// parameters replace those of the new query as a whole, so AParams must hold a value for each
// placeholder in ASql.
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
    // The date comes from the hotel setup and not from the computer's clock. Year, month and day
    // in this order make text comparison agree with date order: 5 March 2024 becomes 20240305,
    // which sorts before 20240312.
    return THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// The customer number is set before Edit to name the row, and the flag after it as the change;
// GrindalUpdate keeps the same order. AValue is written as given, and the guards
// AllowChangeOfStatus and NotAllCheckedOut are not consulted here, so that is up to the caller.
void TCustomerFX::AlterStatus(TDbState* AState, int ACustomerNumber, int AValue)
{
    TCustomerFX q(AState);
    q.Properties().SetCustomerNumber(ACustomerNumber);
    q.Edit();
    q.Properties().SetMARKASDELETED(AValue);
    q.ExecSQL();
}

bool TCustomerFX::AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue)
{
    // The true skips locked customers, and the result is then also false when the flag already has
    // the wanted value.
    return AlterFlag(AState, QStringLiteral("AlterAddressHidden"), QStringLiteral("AddressHidden"), true,
                     ACustomerNumber, AValue);
}

bool TCustomerFX::AlterGDPRMailBlocked(TDbState* AState, int ACustomerNumber, bool AValue)
{
    return AlterFlag(AState, QStringLiteral("AlterGDPRMailBlocked"), QStringLiteral("GDPRMailBlocked"), true,
                     ACustomerNumber, AValue);
}

bool TCustomerFX::AlterNoMandatoryEmail(TDbState* AState, int ACustomerNumber, bool AValue)
{
    // Passes false, so this flag is written even for a locked customer, and the result does not
    // depend on the flag's earlier value.
    return AlterFlag(AState, QStringLiteral("AlterNoMandatoryEmail"), QStringLiteral("NoMandatoryEmail"), false,
                     ACustomerNumber, AValue);
}

bool TCustomerFX::BlockDeletion(int AHotelNumber)
{
    // Statuses up to 5: confirmed, provisional, guaranteed, waiting list,
    // tentative and in house.
    TSqlParams params;
    params.Set(QStringLiteral("pHotelNumber"), AHotelNumber);
    params.Set(QStringLiteral("pSystemDate"), SystemDateText());
    // A reservation without a hotel number counts as hotel -1, so it does not hold back a real
    // hotel. The number of rows is of no interest beyond being above zero.
    return Count(nullptr,
                 QStringLiteral(
                     "/*TCustomerFX.BlockDeletion*/SELECT COUNT(*) AS RESCOUNT FROM ReservationMain"
                     " JOIN Reservations ON Reservations.ReferenceNumber = ReservationMain.ReferenceNumber"
                     " AND Reservations.ArrivalDate >= :pSystemDate"
                     " WHERE Reservations.Status <= 5 AND COALESCE(ReservationMain.HotelNumber, -1) = :pHotelNumber"),
                 params)
           > 0;
}

// Customers that are not hotels may be changed freely, while a hotel has to pass three further
// tests. An unknown number is refused.
bool TCustomerFX::AllowChangeOfStatus(int ANumber, bool AIsMasterLogin)
{
    TCustomerFX q;
    q.Properties().SetCustomerNumber(ANumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    if (q.Properties().CustomerTypeNumber() != ctHotelKind)
        return true;
    // The tests run from left to right and stop at the first failure, so the reservations are
    // queried just for a master login and a hotel that is not local.
    return AIsMasterLogin && !q.Properties().LocalHotel() && !BlockDeletion(q.Properties().HotelNumber());
}

bool TCustomerFX::NotAllCheckedOut(TDbState* AState, int ACustomerNumber)
{
    // Statuses below 6 have not left the house.
    TSqlParams params;
    // An address without a link counts as 0 in the statement below, so a call with 0 would match
    // all unlinked addresses; a real customer number is expected.
    params.Set(QStringLiteral("pCustomerNumber"), ACustomerNumber);
    // Goes from the customer's linked addresses of type 1 to the guests who use them. Reservations
    // are joined on both the reference and the guest number, so another guest's status under the
    // same reference does not count.
    return Count(AState,
                 QStringLiteral("/*TCustomerFX.NotAllCheckedOut*/SELECT COUNT(*) FROM ReservationAddress RA"
                                " JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = RA.AddressNumber"
                                " AND RA.AddressType = 1 AND COALESCE(RA.Link, 0) = :pCustomerNumber"
                                " JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                                " AND R.GuestNumber = RAX.GuestNumber AND R.Status < 6"),
                 params)
           > 0;
}

void TCustomerFX::CopyAllotments(TDbState* AState, int ABaseCustomer, int ATargetCustomer, int AHotelNumber)
{
    TExtStoredProc proc(QStringLiteral("CopyAllotments"), AState);
    proc.ParamByName(QStringLiteral("BaseCustomer")).Value = ABaseCustomer;
    proc.ParamByName(QStringLiteral("TargetCustomer")).Value = ATargetCustomer;
    proc.ParamByName(QStringLiteral("HotelNumber")).Value = AHotelNumber;
    proc.ExecProc();
}

void TCustomerFX::CopyAttachments(TDbState* AState, int ABaseCustomer, int ATargetCustomer)
{
    TExtStoredProc proc(QStringLiteral("CopyCustomerAttachments"), AState);
    proc.ParamByName(QStringLiteral("FromCustomerNumber")).Value = ABaseCustomer;
    proc.ParamByName(QStringLiteral("ToCustomerNumber")).Value = ATargetCustomer;
    proc.ExecProc();
}

TCustomerDeleteInfo TCustomerFX::DeleteInvalidCustomers(TDbState* AState)
{
    const QString name = QStringLiteral("DeleteInvalidCustomers");
    // Without a state from the caller one is fetched here, and this method must then also give it
    // back. A caller's own state is never dropped.
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TCustomerFX.DeleteInvalidCustomers"));
    TCustomerDeleteInfo info;
    // Stays false when the database lacks the procedure. The result then keeps its default values,
    // and Drop learns that nothing was run.
    bool ran = false;
    try {
        if (TStoredProcCL::StoredProcExists(state, name)) {
            TExtStoredProc proc(name, state);
            proc.ExecProc();
            ran = true;
            // The output values are looked up by name, and one that the procedure does not have
            // leaves its field at the default instead of failing.
            TProcParams& params = proc.Params();
            if (TProcParam* p = params.FindParam(QStringLiteral("Deleted")))
                info.Deleted = p->AsInteger();
            if (TProcParam* p = params.FindParam(QStringLiteral("TotalRowsAffected")))
                info.TotalRowsAffected = p->AsInteger();
            if (TProcParam* p = params.FindParam(QStringLiteral("TimeSpent")))
                info.TimeSpent = p->Value.toDateTime();
        }
    } catch (...) {
        // A state obtained here is disposed of as failed before the error is passed on. With a
        // caller's state that decision stays with the caller, who gets the same exception.
        if (!AState)
            TXState::DropAfterFailure(state, QStringLiteral("TCustomerFX.DeleteInvalidCustomers"));
        throw;
    }
    // Stands outside the try block, so an error raised by Drop does not lead to a second release
    // through DropAfterFailure.
    if (!AState)
        TXState::Drop(state, ran);
    return info;
}

// The columns that insert and update have in common. It expects Insert or Edit to have been called
// already and leaves the writing to the caller's ExecSQL.
void TCustomerFX::SetContactPersonColumns(const QString& AFirstName, const QString& AMiddlename,
                                          const QString& ALastName, const QString& APhoneNumber, const QString& APOS,
                                          bool AUseDefaultPOS)
{
    Properties().SetFIRSTNAME(AFirstName);
    Properties().SetMiddleName(AMiddlename);
    Properties().SetLASTNAME(ALastName);
    // Anything beyond 30 characters is cut off without notice.
    Properties().SetPHONENUMBER(APhoneNumber.left(kPhoneNumberLength));
    // A negative number means the text named no point of sale. The default is used just if the
    // caller allows it, and if the number is still negative the column is not touched, so an
    // update keeps the stored one. 0 is a valid number and is written.
    int pos = TPointOfSaleLookup::GetNumberFromText(APOS);
    if (pos < 0 && AUseDefaultPOS)
        pos = THotelSetupTX::SettingInt(hsDefaultPOS, 0);
    if (pos >= 0)
        Properties().SetPointOfSaleNumber(pos);
}

void TCustomerFX::GrindalInsert(const QString& AExternalID, const QString& AFirstName, const QString& AMiddlename,
                                const QString& ALastName, const QString& APhoneNumber, const QString& APOS,
                                const QString& /*aDeleted*/, bool AUseDefaultPOS)
{
    Reset();
    Insert();
    // The new number is drawn after Insert has begun and before the other columns are filled.
    Properties().SetCustomerNumber(TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), nullptr));
    // Read once, so both dates are the same even if the system date moves on in between.
    const QString today = SystemDateText();
    Properties().SetESTABLISHDATE(today);
    Properties().SetArchiveDate(today);
    Properties().SetCustomerTypeNumber(ctContactPerson);
    Properties().SetExternalID(AExternalID);
    // The deleted text among the parameters is not used: a new person is not marked deleted,
    // whatever was passed.
    SetContactPersonColumns(AFirstName, AMiddlename, ALastName, APhoneNumber, APOS, AUseDefaultPOS);
    ExecSQL();
}

int TCustomerFX::GrindalUpdate(const QString& AExternalID, const QString& AFirstName, const QString& AMiddlename,
                               const QString& ALastName, const QString& APhoneNumber, const QString& APOS,
                               const QString& ADeleted, bool AUseDefaultPOS)
{
    // An empty id would name every customer without one.
    if (AExternalID.trimmed().isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("GrindalUpdate"),
                                QStringLiteral("A contact person is updated by its outside id, and none was given"));
    // Reset clears what the object held before, so the outside id, set before Edit, is the one
    // value that picks the row. The columns set after Edit are the changes.
    Reset();
    Properties().SetExternalID(AExternalID);
    Edit();
    SetContactPersonColumns(AFirstName, AMiddlename, ALastName, APhoneNumber, APOS, AUseDefaultPOS);
    if (ADeleted.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        Properties().SetMARKASDELETED(1);
    // The deleted flag can be set here but not taken back: "true" in any case sets it to 1, while
    // any other text leaves the stored flag alone. The result is that of the update, so a caller
    // can see whether the id was found.
    return ExecSQL();
}

void TCustomerFX::SelectForGDPRReport(const QDateTime& AFromDate, const QDateTime& AToDate, int AMaxNumberOfRecords,
                                      TReportSortMode AReportSortMode)
{
    ClearSQL(true);
    // Any other sort mode leaves the text empty, and the rows then come in no particular order.
    QString order;
    if (AReportSortMode == rsmCustomerNumber)
        order = QStringLiteral(" ORDER BY CustomerNumber");
    else if (AReportSortMode == rsmDateStamp)
        order = QStringLiteral(" ORDER BY AnonymizeDate");
    // The range includes its start and excludes its end. ORDER BY has to stand before LIMIT, so
    // the two optional parts keep this sequence, each with its own leading blank.
    SetSelect(QStringLiteral("SelectForGDPRReport"),
              QStringLiteral("SELECT AnonymizeDate, CustomerNumber FROM Customer"
                             " WHERE AnonymizeDate >= :pFromDay AND AnonymizeDate < :pAfterToDay%1%2")
                  .arg(order, AMaxNumberOfRecords > 0 ? QStringLiteral(" LIMIT :pMax") : QString()));
    // Bound as the column's own values are, so both engines compare them alike.
    const TAttribute& column = TableDef()->GetItem(QStringLiteral("AnonymizeDate"));
    Params().Set(QStringLiteral("pFromDay"), CreateParamSQL(column, AFromDate.date().startOfDay()));
    // The last day counts in full because the bound is the start of the day after. For 1 to 31
    // March the range runs from 1 March 0:00 to before 1 April 0:00, so 31 March 23:59 is
    // included. Times of day in the two arguments are ignored.
    Params().Set(QStringLiteral("pAfterToDay"), CreateParamSQL(column, AToDate.date().addDays(1).startOfDay()));
    // The same test decided above whether the text has :pMax. Zero or a negative number means no
    // limit.
    if (AMaxNumberOfRecords > 0)
        Params().Set(QStringLiteral("pMax"), AMaxNumberOfRecords);
}

} // namespace vendrix
