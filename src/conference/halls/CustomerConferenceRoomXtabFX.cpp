/*
 * Reads and writes the links between customers and halls, each call building its own short-lived
 * query. The reads share one helper that answers the first column of the first row, or an invalid
 * QVariant when there is none, which the callers turn into 0, an empty string or false. The writes
 * run on the state they are given. Adding a link first removes the customer's old one, so both
 * steps belong in one unit of work.
 */
#include "conference/halls/CustomerConferenceRoomXtabFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The ORDER BY makes LIMIT 1 repeatable: of halls 9 and 4 the answer is 4.
const QString kHallOfCustomer = QStringLiteral(
    "/*TCustomerConferenceRoomXtabFX.GetConferenceRoomNumber*/SELECT FK_ConferenceRoomNumber"
    " FROM CustomerConferenceRoomXtab WHERE FK_CustomerNumber = :Customer ORDER BY FK_ConferenceRoomNumber LIMIT 1");
const QString kCustomerOfHall = QStringLiteral(
    "/*TCustomerConferenceRoomXtabFX.GetCustomerNumber*/SELECT FK_CustomerNumber FROM CustomerConferenceRoomXtab"
    " WHERE FK_ConferenceRoomNumber = :Hall ORDER BY FK_CustomerNumber LIMIT 1");
// COALESCE keeps one null name from making the whole text null; a missing first name leaves a
// leading space. The inner join passes over links without a Customer row.
const QString kFullName = QStringLiteral(
    "/*TCustomerConferenceRoomXtabFX.GetCustomerFullName*/SELECT COALESCE(C.FIRSTNAME, '') || ' '"
    " || COALESCE(C.LASTNAME, '') FROM CustomerConferenceRoomXtab X"
    " INNER JOIN Customer C ON C.CustomerNumber = X.FK_CustomerNumber WHERE X.FK_ConferenceRoomNumber = :Hall"
    " ORDER BY X.FK_CustomerNumber LIMIT 1");
const QString kUsed = QStringLiteral("/*TCustomerConferenceRoomXtabFX.IsUsed*/SELECT COUNT(*) FROM"
                                     " CustomerConferenceRoomXtab");

// An empty AName binds nothing, and AValue is then ignored.
QVariant FirstValueOf(TDbState* AState, const QString& ASql, const QString& AName, int AValue)
{
    TBaseQuery q(AState);
    q.SetCommand(ASql);
    if (!AName.isEmpty())
        q.CommandParams().Set(AName, AValue);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

} // namespace

TCustomerConferenceRoomXtabFX::TCustomerConferenceRoomXtabFX(TDbState* AState)
    : TBaseCustomerConferenceRoomXtabFX(AState, QStringLiteral("TCustomerConferenceRoomXtabFX"))
{
}

void TCustomerConferenceRoomXtabFX::Add(TDbState* AState, int ACustomerNumber, int AConferenceRoomNumber)
{
    // Must come before the insert: afterwards it would take the new row too.
    Remove(AState, ACustomerNumber);
    TCustomerConferenceRoomXtabFX q(AState);
    q.Insert();
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetFK_ConferenceRoomNumber(AConferenceRoomNumber);
    q.ExecSQL();
}

void TCustomerConferenceRoomXtabFX::Remove(TDbState* AState, int ACustomerNumber)
{
    TCustomerConferenceRoomXtabFX q(AState);
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Delete();
    q.ExecSQL();
}

int TCustomerConferenceRoomXtabFX::GetConferenceRoomNumber(TDbState* AState, int ACustomerNumber)
{
    return FirstValueOf(AState, kHallOfCustomer, QStringLiteral("Customer"), ACustomerNumber).toInt();
}

int TCustomerConferenceRoomXtabFX::GetCustomerNumber(TDbState* AState, int AConferenceRoomNumber)
{
    return FirstValueOf(AState, kCustomerOfHall, QStringLiteral("Hall"), AConferenceRoomNumber).toInt();
}

QString TCustomerConferenceRoomXtabFX::GetCustomerFullName(int AConferenceRoomNumber)
{
    return FirstValueOf(nullptr, kFullName, QStringLiteral("Hall"), AConferenceRoomNumber).toString();
}

bool TCustomerConferenceRoomXtabFX::IsUsed()
{
    // COUNT(*) yields a row even for an empty table, so the value decides, not Eof.
    return FirstValueOf(nullptr, kUsed, QString(), 0).toInt() > 0;
}

} // namespace vendrix
