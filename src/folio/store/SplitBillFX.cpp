/*
 * Reads split bills and the payer kind each gives a ware group, along two paths. Shared() opens a
 * list once, and GetSplitFormatted and GetGuestType only move its cursor, so a lookup changes the
 * current row for other users of that list. The remaining questions run a statement of their own,
 * through ScalarOf or a local query object, and read the database at each call. The Select methods
 * only queue text, conditions and parameters; the caller opens the query afterwards.
 */
#include "folio/store/SplitBillFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "schema/defs/SplitBillWaregroupXTabDef.h"
#include "schema/defs/SplitbillDef.h"

#include <QStringList>

namespace vendrix {

namespace {

// The single value of a statement on the read state; AEmpty when no row.
QVariant ScalarOf(const QString& ASql, const TSqlParams& AParams, const QVariant& AEmpty = 0)
{
    TBaseQuery q(nullptr);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    // A NULL in the first column counts like a missing row, so callers can turn the result
    // straight into a number and get 0.
    return q.IsEmpty() || q.FieldValue(0).isNull() ? AEmpty : q.FieldValue(0);
}

TSqlParams Reservation(int AReference, int AGuest)
{
    // The two names are the placeholders in GetSplitBillNumber's statement; SelectByReservation
    // sets the same ones itself.
    TSqlParams params;
    params.Set(QStringLiteral("ReferenceNumber"), AReference);
    params.Set(QStringLiteral("GuestNumber"), AGuest);
    return params;
}

// The inner join is the existence test: a reservation whose SPLITBILL is NULL or names no row of
// SplitBill yields nothing.
const QString kByReservation = QStringLiteral(
    " FROM SplitBill INNER JOIN Reservations ON Reservations.SPLITBILL = SplitBill.SplitBillNumber"
    " AND Reservations.ReferenceNumber = :ReferenceNumber AND Reservations.GuestNumber = :GuestNumber");

} // namespace

TSplitBillFX::TSplitBillFX(TDbState* AState, const QString& AClassName) : TBaseSplitbillFX(AState, AClassName) {}

TSplitBillFX& TSplitBillFX::Shared()
{
    // The filter is added before the client opens, so the shared rows hold no deleted split bill
    // and GetSplitFormatted finds none.
    return SharedOpenQuery<TSplitBillFX>(QStringLiteral("TSplitBillFX_Shared"), [](TSplitBillFX& AQuery) {
        AQuery.SelectActive();
        AQuery.Client().Open();
    });
}

void TSplitBillFX::SelectActive()
{
    WhereSQL().Add(QStringLiteral("AND MarkAsDeleted = 0"));
}

bool TSplitBillFX::Find(int ASplitBillNumber)
{
    // An open client copy is the one searched and positioned, otherwise the dataset itself; with
    // neither open the answer is false.
    if (HasClient() && Client().Active())
        return Client().Locate(TSplitbillDef::SplitBillNumber(), {ASplitBillNumber});
    return Active() && Locate(TSplitbillDef::SplitBillNumber(), {ASplitBillNumber});
}

void TSplitBillFX::SelectByReservation(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByReservation"),
                    QStringLiteral("SELECT SplitBill.*, Reservations.ReferenceNumber, Reservations.GuestNumber,"
                                   " Reservations.SPLITBILL")
                        + kByReservation);
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

bool TSplitBillFX::GetInfo(int& ASplitBillNumber, int AReference, int AGuest)
{
    // A query of its own leaves the shared list and its current row untouched.
    TSplitBillFX query;
    query.SelectByReservation(AReference, AGuest);
    query.Open();
    // The number is written in every case, so a caller's old value does not survive a miss.
    ASplitBillNumber = query.IsEmpty() ? 0 : query.Properties().SplitBillNumber();
    return ASplitBillNumber > 0;
}

int TSplitBillFX::GetSplitBillNumber(int AReferenceNumber, int AGuestNumber)
{
    // The join of kByReservation is written out here a second time, so a change to one has to be
    // made in the other.
    return ScalarOf(QStringLiteral("/*TSplitBillFX.GetSplitBillNumber*/SELECT Reservations.SPLITBILL FROM SplitBill"
                                   " INNER JOIN Reservations ON Reservations.SPLITBILL = SplitBill.SplitBillNumber"
                                   " AND Reservations.ReferenceNumber = :ReferenceNumber"
                                   " AND Reservations.GuestNumber = :GuestNumber"),
                    Reservation(AReferenceNumber, AGuestNumber))
        .toInt();
}

bool TSplitBillFX::GetSplitFormatted(QString& ASplitStr, int ASplitBillNumber)
{
    ASplitStr.clear();
    TSplitBillFX& shared = Shared();
    if (!shared.Find(ASplitBillNumber))
        return false;
    // Find has just put the shared client on this split bill; the row has to be read before
    // another lookup moves it.
    const TBasicClient& row = shared.Client();
    ASplitStr = row.FieldByName(TSplitbillDef::Name()).toString();
    const QString text = row.FieldByName(TSplitbillDef::Text()).toString();
    // The name "Half" with the text "Guest pays" gives "Half (Guest pays)".
    if (!text.isEmpty())
        ASplitStr += QStringLiteral(" (") + text + QLatin1Char(')');
    return true;
}

bool TSplitBillFX::UsedByReservation(int ASplitBillNumber)
{
    TSqlParams params;
    params.Set(QStringLiteral("SplitBillNumber"), ASplitBillNumber);
    // These four columns are separate from Reservations.SPLITBILL, which this count does not look
    // at.
    return ScalarOf(QStringLiteral("/*TSplitBillFX.UsedByReservation*/ SELECT COUNT (*) RESULT FROM Reservations"
                                   " WHERE SplitBillNumber1 = :SplitBillNumber OR SplitBillNumber2 = :SplitBillNumber"
                                   " OR SplitBillNumber3 = :SplitBillNumber OR SplitBillNumber4 = :SplitBillNumber"),
                    params)
               .toInt()
           > 0;
}

bool TSplitBillFX::BlankNames()
{
    // TRIM makes a name of blanks count as empty.
    return ScalarOf(QStringLiteral("/*TSplitBillFX.BlankNames*/ SELECT COUNT (*) RESULT FROM SplitBill"
                                   " WHERE MarkAsDeleted = 0 AND (Name IS NULL OR TRIM(Name) = '' OR Name = '<INSERT>')"),
                    {})
               .toInt()
           > 0;
}

bool TSplitBillFX::DuplicateNames()
{
    // The names A, A and B give 3 rows less 2 distinct names, so 1, and the answer is true.
    return ScalarOf(QStringLiteral("/*TSplitBillFX.DuplicateNames*/ SELECT COUNT (*) - COUNT (DISTINCT NAME) RESULT"
                                   " FROM SplitBill WHERE MARKASDELETED = 0"),
                    {})
               .toInt()
           > 0;
}

TSplitBillWaregroupXTabFX::TSplitBillWaregroupXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseSplitBillWaregroupXTabFX(AState, AClassName)
{
}

TSplitBillWaregroupXTabFX& TSplitBillWaregroupXTabFX::Shared()
{
    return SharedOpenQuery<TSplitBillWaregroupXTabFX>(QStringLiteral("TSplitBillWaregroupXTabFX_Shared"),
                                                      [](TSplitBillWaregroupXTabFX& AQuery) { AQuery.Client().Open(); });
}

bool TSplitBillWaregroupXTabFX::GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill)
{
    using Def = TSplitBillWaregroupXTabDef;
    TBasicClient& rows = Shared().Client();
    // Fields and values go in the same order, split bill first, while the method's own arguments
    // name the ware group first.
    if (!rows.Locate(Def::SplitBillNumber() + QLatin1Char(';') + Def::WaregroupNumber(), {ASplitBill, AWaregroup}))
        return false;
    const int kind = rows.FieldByName(Def::GuestType()).toInt();
    // A stored number outside the enumeration is read as sbgNotDefined; the method still returns
    // true because the row exists.
    AGuestType = kind >= sbgNotDefined && kind <= SplitBillGuestTypeLast ? TSplitBillGuestType(kind) : sbgNotDefined;
    return true;
}

bool TSplitBillWaregroupXTabFX::GuestTypeOfWare(TDbState* AState, TSplitBillGuestType& AGuestType, int AWareNumber,
                                                int ASplitBill)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TSplitBillWaregroupXTabFX.GuestTypeOfWare*/SELECT S.GuestType"
                                " FROM SplitBillWaregroupXTab S INNER JOIN Ware W ON W.WareGroupNumber = S.WaregroupNumber"
                                " WHERE W.WareNumber = :pWare AND S.SplitBillNumber = :pSplitBill"));
    q.CommandParams().Set(QStringLiteral("pWare"), AWareNumber);
    q.CommandParams().Set(QStringLiteral("pSplitBill"), ASplitBill);
    q.Open();
    if (q.IsEmpty())
        return false;
    const int kind = q.FieldValue(0).toInt();
    AGuestType = kind >= sbgNotDefined && kind <= SplitBillGuestTypeLast ? TSplitBillGuestType(kind) : sbgNotDefined;
    return true;
}

void TSplitBillWaregroupXTabFX::SelectByGuestType(int ASplitBillNumber, const QString& AGuestTypeCSV)
{
    using Def = TSplitBillWaregroupXTabDef;
    // The kinds go into the statement as the numbers of the set's members only.
    QStringList kinds;
    const TSplitBillGuestTypeSet set = TSplitbillCL::ConvertCSVToSplitBillGuestType(AGuestTypeCSV);
    for (int kind = sbgNotDefined; kind <= SplitBillGuestTypeLast; ++kind)
        if (set.Contains(TSplitBillGuestType(kind)))
            kinds << QString::number(kind);
    WhereSQL().Add(QStringLiteral("AND %1 = :SplitBillNumberOfKinds").arg(Def::SplitBillNumber()));
    Params().Set(QStringLiteral("SplitBillNumberOfKinds"), ASplitBillNumber);
    // An empty IN list is not valid SQL, and leaving the condition out would return every kind, so
    // a list without known kinds gets a condition that is never true.
    WhereSQL().Add(kinds.isEmpty() ? QStringLiteral("AND 1 = 0")
                                   : QStringLiteral("AND %1 IN (%2)").arg(Def::GuestType(), kinds.join(QLatin1Char(','))));
}

bool TSplitBillWaregroupXTabFX::HasSplitBillGuestType(int ASplitBillNumber, const QString& AGuestTypeCSV)
{
    if (AGuestTypeCSV.trimmed().isEmpty())
        return false;
    TSplitBillWaregroupXTabFX query;
    query.SelectByGuestType(ASplitBillNumber, AGuestTypeCSV);
    query.Open();
    return !query.IsEmpty();
}

void TSplitBillWaregroupXTabFX::SelectWareGroupsNotIncludedInSplitBill()
{
    // The rows come from WareGroups and not from the class's own table. The outer join leaves s
    // NULL for a group without a rule, and the condition below keeps just those groups.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWareGroupsNotIncludedInSplitBill"),
                    QStringLiteral("SELECT w.* FROM WareGroups w"
                                   " LEFT OUTER JOIN SplitBillWaregroupXTab s on s.WaregroupNumber = w.WareGroupNumber"));
    WhereSQL().Add(QStringLiteral("AND w.Payment <> 1 AND s.WaregroupNumber IS NULL"));
}

bool TSplitBillWaregroupXTabFX::WaregroupsNotIncludedInSplitbill()
{
    TSplitBillWaregroupXTabFX query;
    query.SelectWareGroupsNotIncludedInSplitBill();
    query.Open();
    return !query.IsEmpty();
}

} // namespace vendrix
