/*
 * Keeps one GDPRMail row for each mail address by trying an update first and inserting only when
 * the update touched no row. Both statements pass through one helper that binds the same
 * parameters, so the two SQL texts must keep the same parameter names. The work runs in the
 * caller's state or in a unit of work opened and committed here. The look-up asks only whether a
 * row exists, not how old it is or whom it names.
 */
#include "messaging/GDPRMailFX.h"

#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

constexpr int kGDPRMailTypeOwn = 3;

// The address stands only in the WHERE clause, so a repeated mail overwrites the GUID, date and
// receiver of the one before it.
const QString kUpdate = QStringLiteral(
    "/*TGDPRMailFX.GDPRMailSent*/UPDATE GDPRMail SET GDPRID = :GDPRID, GDPRMailDate = :GDPRMailDate,"
    " GDPRMailType = :GDPRMailType, CustomerNumber = :CustomerNumber, ReferenceNumber = :ReferenceNumber,"
    " GuestNumber = :GuestNumber WHERE GDPRMailAddress = :GDPRMailAddress");
const QString kInsert = QStringLiteral(
    "/*TGDPRMailFX.GDPRMailAdd*/INSERT INTO GDPRMail (GDPRID, GDPRMailDate, GDPRMailType, CustomerNumber,"
    " ReferenceNumber, GuestNumber, GDPRMailAddress) VALUES (:GDPRID, :GDPRMailDate, :GDPRMailType, :CustomerNumber,"
    " :ReferenceNumber, :GuestNumber, :GDPRMailAddress)");
const QString kExists = QStringLiteral(
    "/*TGDPRMailFX.GDPRMailHasBeenSent*/SELECT 1 FROM GDPRMail WHERE GDPRMailAddress = :GDPRMailAddress");

QVariant NumberOrNull(int ANumber)
{
    // The null carries the Int type, so the parameter stays an integer one: 0 or -1 gives NULL, 12
    // gives 12.
    return ANumber < 1 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(ANumber);
}

void Write(TDbState* AState, const QString& ACommand, const QString& AMailAddress, int ACustomerNumber,
           int AReferenceNumber, int AGuestNumber, const QUuid& AGUID, int& AAffected)
{
    // AState is dereferenced for its dialect below, so it must not be null; GDPRMailSent passes
    // either the caller's state or that of its own guard.
    TBaseQuery q(AState);
    q.SetCommand(ACommand);
    TSqlParams& p = q.CommandParams();
    // QUuid writes lower-case hex digits, so the text is stored in upper case, with braces.
    p.Set(QStringLiteral("GDPRID"), AGUID.toString(QUuid::WithBraces).toUpper());
    p.Set(QStringLiteral("GDPRMailDate"), AState->Dialect().DateTimeParam(THotelSetupTX::SystemDateTimeGet()));
    p.Set(QStringLiteral("GDPRMailType"), kGDPRMailTypeOwn);
    p.Set(QStringLiteral("CustomerNumber"), NumberOrNull(ACustomerNumber));
    p.Set(QStringLiteral("ReferenceNumber"), NumberOrNull(AReferenceNumber));
    p.Set(QStringLiteral("GuestNumber"), qMax(AGuestNumber, 0));
    p.Set(QStringLiteral("GDPRMailAddress"), AMailAddress);
    AAffected = q.ExecSQL();
}

} // namespace

void TGDPRMailFX::GDPRMailSent(TDbState* AState, const QString& AMailAddress, int ACustomerNumber, int AReferenceNumber,
                               int AGuestNumber, const QUuid& AGUID)
{
    auto record = [&](TDbState* AInState) {
        int affected = 0;
        Write(AInState, kUpdate, AMailAddress, ACustomerNumber, AReferenceNumber, AGuestNumber, AGUID, affected);
        // Zero affected rows means that the address has no row yet.
        if (affected < 1)
            Write(AInState, kInsert, AMailAddress, ACustomerNumber, AReferenceNumber, AGuestNumber, AGUID, affected);
    };
    if (AState) {
        record(AState);
        return;
    }
    TXStateGuard work(QStringLiteral("TGDPRMailFX.GDPRMailSent"));
    record(work.State());
    // Reached only when the statements raised nothing; an exception leaves before the commit.
    work.Commit();
}

bool TGDPRMailFX::GDPRMailHasBeenSent(TDbState* AState, const QString& AMailAddress)
{
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kExists);
    q.CommandParams().Set(QStringLiteral("GDPRMailAddress"), AMailAddress);
    q.Open();
    return !q.Eof();
}

} // namespace vendrix
