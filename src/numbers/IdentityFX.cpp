#include "numbers/IdentityFX.h"

#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityInvoiceFX.h"
#include "numbers/SeriesRowsFX.h"
#include "numbers/procedures/GetNextNumber.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/IdentityInvoiceDef.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"

#include <QStringList>
#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vendrix {

namespace {

const QString className = QStringLiteral("TIdentityFX");
const QString callerObject = QStringLiteral("TIdentityFX_GetNext");
const QString reservedObject = QStringLiteral("TIdentityFX_GetNext_Reserved");
constexpr int defaultReservedLockTimeOut = 5000;
std::atomic<int> reservedLockTimeOut{defaultReservedLockTimeOut};

// The number objects of one name. Connections belong to their threads, so each
// thread draws through an object of its own.
class TNumberObjects : public TComponent {
public:
    using TComponent::TComponent;

    TIdentityFX& ForThread(TDbState* AState)
    {
        std::lock_guard lock(FLock);
        std::unique_ptr<TIdentityFX>& object = FByThread[CurrentThreadNo()];
        if (!object) {
            object = std::make_unique<TIdentityFX>(AState);
            // A broken connection makes the draw fail; it is never drawn again
            // behind the caller's back.
            object->ReconnectEnabled = false;
        } else if (object->State() != AState) {
            object->SetState(AState);
        }
        return *object;
    }

private:
    std::mutex FLock;
    std::unordered_map<int, std::unique_ptr<TIdentityFX>> FByThread;
};

TIdentityFX& NumberObject(const QString& AName, TDbState* AState)
{
    return GetNexus()
        .FindOrCreate<TNumberObjects>(AName, [&] { return std::make_unique<TNumberObjects>(AName); })
        .ForThread(AState);
}

// The calling thread's writable state inside a unit of work, if any.
TDbState* WriterOfThisThread()
{
    TStateCollection* pool = GetStateCollection();
    return pool ? pool->ThreadWriterInTransaction() : nullptr;
}

// A state for work that must be committed at once, and its return: a state of
// its own, or the thread's unit of work that has sent nothing yet (the work goes
// ahead of it), or on SQLite the thread's writer, whose unit holds the write lock.
class TReservedState {
public:
    TReservedState(const QString& AName, TDbState* AGiven)
    {
        if (AGiven) {
            FState = AGiven;
        } else if (TDbState* writer = WriterOfThisThread();
                   writer && writer->Dialect().Provider() == TDbProvider::SQLite) {
            FState = writer;
        } else if (writer && writer->BeginOwed()) {
            FState = writer;
            FAhead.emplace(*writer);
        } else {
            FState = TXState::Get(AName, nullptr, false, true);
            FOwn = true;
        }
    }
    ~TReservedState()
    {
        if (!FOwn)
            return;
        try {
            TXState::Drop(FState, false);
        } catch (const std::exception&) {
            // Nothing of the work is open on it; the pool reopens a broken state.
        }
    }
    TReservedState(const TReservedState&) = delete;
    TReservedState& operator=(const TReservedState&) = delete;
    TDbState* State() const { return FState; }
    bool Own() const { return FOwn; }
    // The work commits at once.
    bool Reserved() const { return FOwn || FAhead.has_value(); }
    // The unit of work the work runs ahead of, if any.
    TAheadOfUnit* Ahead() { return FAhead ? &*FAhead : nullptr; }

private:
    TDbState* FState = nullptr;
    bool FOwn = false;
    std::optional<TAheadOfUnit> FAhead;
};

QString DateText(const QDateTime& ADate)
{
    // Day 1 of the original calendar is 31 December 1899; earlier dates and no
    // date at all are sent as the first day of 1900.
    if (!ADate.isValid() || ADate.date() < QDate(1899, 12, 31))
        return QStringLiteral("19000101");
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

class TSeriesList : public TComponent {
public:
    explicit TSeriesList(QString AList) : TComponent(QStringLiteral("TIdentityFX_SeriesCSV")), List(std::move(AList)) {}
    const QString List;
};

} // namespace

TIdentityFX::TIdentityFX(TDbState* AState)
    : TExtQuery(AState, className, &OrvantaDef().IdentityFields()),
      FNextSP(std::make_unique<TExtStoredProc>(QStringLiteral("GetNextNumber"), State(), false))
{
    // The numbers area registers it at start (RegisterNumbers).
    if (!GetNextNumberRegistered())
        throw EOrvantaException(className, QStringLiteral("Create"),
                                QStringLiteral("The database procedure GetNextNumber is missing"));
}

void TIdentityFX::SetState(TDbState* AValue)
{
    TExtQuery::SetState(AValue);
    if (FNextSP)
        FNextSP->SetState(AValue);
}

int TIdentityFX::DrawByProcedure(const QString& ASeries, int AIncrease, int AHotelCustomerNumber, int ADepartment,
                                 const QString& ADate)
{
    TExtStoredProc& sp = NextSP();
    // PostgreSQL queues a draw for the row lock by itself.
    sp.SetWriterTurn(State()->Dialect().Provider() == TDbProvider::SQLite);
    sp.ParamByName(QStringLiteral("TableName")).Value = ASeries;
    sp.ParamByName(QStringLiteral("Increase")).Value = AIncrease;
    sp.ParamByName(QStringLiteral("HotelCustomerNumber")).Value = AHotelCustomerNumber;
    sp.ParamByName(QStringLiteral("PkDepartment")).Value = ADepartment;
    sp.ParamByName(QStringLiteral("AChangeDate")).Value = ADate;
    sp.ExecProc();
    return sp.ParamByName(QStringLiteral("Identity")).AsInteger();
}

int TIdentityFX::DrawByQuery(const QString& ASeries, int AIncrease, int AHotelCustomerNumber, int ADepartment,
                             const QString& ADate)
{
    int value = 0;
    const QString statement = TSeriesRowsFX(*State(), ASeries).DrawSQL(AHotelCustomerNumber, ADepartment);
    try {
        value = DrawByProcedure(ASeries, AIncrease, AHotelCustomerNumber, ADepartment, ADate);
    } catch (const Exception& e) {
        const QString text = QStringLiteral("%1.GetNextNumber: Open failed!\r\rTableName = %2\r\rIncrease = %3"
                                            "\r\rHotelCustomerNumber = %4\r\rResult = %5\r\r%6\r\r%7")
                                 .arg(ClassName(), ASeries)
                                 .arg(AIncrease)
                                 .arg(AHotelCustomerNumber)
                                 .arg(value)
                                 .arg(e.Message(), statement);
        if (const auto* db = dynamic_cast<const EDbError*>(&e))
            throw EDbError(text, db->NativeCode(), db->SQLErrorCode());
        throw Exception(text);
    }
    if (value < 1)
        throw Exception(QStringLiteral("%1.GetNextNumber: Result is less than 1 (%2)!\r\r%3")
                            .arg(ClassName())
                            .arg(value)
                            .arg(statement));
    return value;
}

int TIdentityFX::ReservedLockTimeOut()
{
    return reservedLockTimeOut.load();
}

void TIdentityFX::SetReservedLockTimeOut(int AMilliseconds)
{
    reservedLockTimeOut = AMilliseconds > 0 ? AMilliseconds : defaultReservedLockTimeOut;
}

int TIdentityFX::GetNext(TIdentityType AIdentityType, int AIncrease, int AHotelCustomerNumber, int ALoginPkDepartment,
                         const QDateTime& AChangeDate, TDbState* AState, TAheadOfUnit::TEnd AAheadEnd)
{
    const QString series = TIdentityTypes::SeriesName(AIdentityType);
    TReservedState chosen(reservedObject, AState);
    TDbState* state = chosen.State();
    const int lockTimeOut = reservedLockTimeOut.load();
    // A draw ahead of a unit waits as long within its own transaction only: the
    // unit's connection keeps its session as it was.
    if (chosen.Own() && state->LockTimeOut() != lockTimeOut)
        state->SetLockTimeOut(lockTimeOut);
    TIdentityFX& number = NumberObject(chosen.Own() ? reservedObject : callerObject, state);
    const QString date = DateText(AChangeDate);
    const auto draw = [&] {
        if (TIdentityTypes::DrawnByProcedure(AIdentityType))
            return number.DrawByProcedure(series, AIncrease, AHotelCustomerNumber, ALoginPkDepartment, date);
        return number.DrawByQuery(series, AIncrease, AHotelCustomerNumber, ALoginPkDepartment, date);
    };
    try {
        // A draw ahead of a unit of work (the posting's number) commits without
        // waiting for the disk: the unit's own commit, later on the same server,
        // flushes the log up to and past the draw's commit. A crash before that
        // loses only a number nothing holds yet, and the next posting draws
        // again. Any other draw may hand out a number that nothing written later
        // holds, so its commit waits for the disk.
        if (TAheadOfUnit* ahead = chosen.Ahead()) {
            int value = 0;
            ahead->RunWithUnflushedCommit([&] { value = draw(); }, AAheadEnd, lockTimeOut);
            return value;
        }
        return draw();
    } catch (const Exception& e) {
        const QString text = QStringLiteral("%1.GetNext (Table=%2;Hcn=%3;PkDep=%4)\r%5")
                                 .arg(className, series)
                                 .arg(AHotelCustomerNumber)
                                 .arg(ALoginPkDepartment)
                                 .arg(e.Message());
        if (const auto* db = dynamic_cast<const EDbError*>(&e))
            throw EDbError(text, db->NativeCode(), db->SQLErrorCode());
        throw Exception(text);
    }
}

int TIdentityFX::GetNextAutoCreate(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState)
{
    if (!IdentityExists(AIdentityType, AHotelCustomerNumber))
        CreateIdentity(AIdentityType, AHotelCustomerNumber, 1, nullptr);
    return GetNext(AIdentityType, 1, AHotelCustomerNumber, -1, QDateTime::currentDateTime(), AState);
}

bool TIdentityFX::IdentityExists(TIdentityType AIdentityType, int AHotelCustomerNumber)
{
    TSeriesRowsFX rows(*TXState::GetDefaultState(), TIdentityTypes::SeriesName(AIdentityType));
    return rows.CountHotel(AHotelCustomerNumber) > 0;
}

bool TIdentityFX::SeriesServes(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState)
{
    TSeriesRowsFX rows(AState ? *AState : *TXState::GetDefaultState(), TIdentityTypes::SeriesName(AIdentityType));
    return rows.Serves(AHotelCustomerNumber, -1);
}

void TIdentityFX::CreateIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, int AStartFrom,
                                 TDbState* AState)
{
    TReservedState chosen(className + QStringLiteral(".CreateIdentity Stateless"), AState);
    TSeriesRowsFX rows(*chosen.State(), TIdentityTypes::SeriesName(AIdentityType));
    // Two callers that both found the series missing create it once.
    InTransaction(*chosen.State(), [&] {
        rows.LockSeries();
        if (rows.CountHotel(AHotelCustomerNumber) == 0)
            rows.Insert(AHotelCustomerNumber, -1, AStartFrom);
    });
}

void TIdentityFX::CreateOrUpdateIdentity(TIdentityType AIdentityType, int AStartFrom, int AHotelCustomerNumber,
                                         TDbState* AState)
{
    TReservedState chosen(QStringLiteral("TIdentityFX.CreateOrUpdateIdentity"), AState);
    TSeriesRowsFX rows(*chosen.State(), TIdentityTypes::SeriesName(AIdentityType));
    InTransaction(*chosen.State(), [&] {
        rows.LockSeries();
        if (rows.RaiseHotel(AHotelCustomerNumber, AStartFrom) == 0)
            rows.Insert(AHotelCustomerNumber, -1, AStartFrom);
    });
}

int TIdentityFX::GetIdentity(TIdentityType AIdentityType, int AHotelCustomerNumber, TDbState* AState)
{
    TSeriesRowsFX rows(AState ? *AState : *TXState::GetDefaultState(), TIdentityTypes::SeriesName(AIdentityType));
    return rows.HotelCounter(AHotelCustomerNumber).value_or(0);
}

int TIdentityFX::NightAuditGetNextNumber(TDbState* AState, TIdentityType ATheTable, int AIncrease,
                                         int AHotelCustomerNumber)
{
    TExtStoredProc sp(QStringLiteral("GetNextNumber"), AState, false);
    sp.ParamByName(QStringLiteral("TableName")).Value = TIdentityTypes::SeriesName(ATheTable).trimmed();
    sp.ParamByName(QStringLiteral("Increase")).Value = AIncrease;
    sp.ParamByName(QStringLiteral("HotelCustomerNumber")).Value = AHotelCustomerNumber;
    sp.ParamByName(QStringLiteral("AChangeDate")).Value = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    sp.ExecProc();
    return sp.ParamByName(QStringLiteral("Identity")).AsInteger();
}

QString TIdentityFX::SeriesCSV(TIdentityType)
{
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS
        || !THotelSetupTX::SettingBool(hsSeparateEconomyByStaffDep, 0))
        return QString();
    // The bill series live in IdentityInvoice, where the draws find them.
    const TSeriesList& list = GetNexus().FindOrCreate<TSeriesList>(QStringLiteral("TIdentityFX_SeriesCSV"), [] {
        TIdentityInvoiceFX rows(TXState::GetDefaultState());
        rows.Open();
        QStringList departments;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.GetAsString(TIdentityInvoiceDef::DbTableName()) == QLatin1String("BILLIDENTITY")
                && rows.GetAsInteger(TIdentityInvoiceDef::FkDepartment()) > 0)
                departments << rows.GetAsString(TIdentityInvoiceDef::FkDepartment());
        return std::make_unique<TSeriesList>(departments.join(QLatin1Char(',')));
    });
    return list.List;
}

namespace {

QString IdentitySelectionSQL()
{
    auto part = [](const QString& table, const QString& join, const QString& where) {
        return QStringLiteral("/*TIdentityFX.SelectIdentity*/SELECT %1.DBTableName, %1.IdentityField, "
                              "CASE WHEN %1.HotelCustomerNumber = -1 THEN NULL ELSE Customer.LastName END AS LastName, "
                              "Customer.HotelNumber, %1.HotelCustomerNumber FROM %1 "
                              "LEFT JOIN Customer ON Customer.%2 = %1.HotelCustomerNumber "
                              "AND %4 AND Customer.MarkAsDeleted = 0 "
                              "WHERE %3 AND %1.FkDepartment = -1")
            .arg(table, join, where, HotelKindCondition());
    };
    return part(QStringLiteral("IdentityInvoice"), QStringLiteral("CustomerNumber"),
                QStringLiteral("IdentityInvoice.DBTableName IN ('BILLIDENTITY', 'INVOICEIDENTITY')"))
           + QStringLiteral(" UNION ")
           + part(QStringLiteral("IdentityFields"), QStringLiteral("HotelNumber"),
                  QStringLiteral("IdentityFields.DBTableName IN ('CANCELLATIONIDENTITY', 'RESERVATIONIDENTITY')"))
           + QStringLiteral(" UNION ")
           + part(QStringLiteral("IdentityFields"), QStringLiteral("CustomerNumber"),
                  QStringLiteral("IdentityFields.DBTableName = 'GIFTCERTIFICATEIDENTITY'"))
           + QStringLiteral(" ORDER BY 1, 5");
}

} // namespace

void TIdentityFX::SelectIdentity(TExtQuery& AQuery)
{
    AQuery.SelectSQL().Add(QStringLiteral("TIdentityFX"), QStringLiteral("SelectIdentity"),
                           QLatin1Char(' ') + IdentitySelectionSQL());
}

} // namespace vendrix
