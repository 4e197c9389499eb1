/*
 * Looks up the gateway payment ids of a reservation guest through one query that is kept in the
 * nexus and shared by both readers. OpenFor creates it on first use and opens it again only when
 * the reference or guest number changes. Both readers therefore move the same cursor, and a
 * reference to the query must not be kept across calls.
 */
#include "channel/online/ReservationOnlinePaymentXtabFX.h"

#include "data/Component.h"
#include "data/Nexus.h"
#include "data/sets/BaseQuery.h"

#include <atomic>

namespace vendrix {

namespace {

const QString kSelect = QStringLiteral(
    "/*TReservationOnlinePaymentXtabFX.SelectOnlinePaymentID*/SELECT OP.OnlinePaymentId"
    " FROM ReservationOnlinePaymentXtab ROX"
    " JOIN OnlinePayment OP ON ROX.FK_OnlinePaymentId = OP.Id"
    " WHERE ROX.FK_ReferenceNumber = :FK_ReferenceNumber AND ROX.FK_GuestNumber = :FK_GuestNumber");

std::atomic<int> opened{0};

struct TShared {
    TBaseQuery Query;
    // The guest the query was last opened for. The zeros mean nothing until the query is active,
    // which OpenFor tests first.
    int Reference = 0;
    int Guest = 0;
};

// The query of the guest, moved to its first row.
TBaseQuery& OpenFor(int AReferenceNumber, int AGuestNumber)
{
    using TComponentOf = TObjectComponent<TShared>;
    const QString name = QStringLiteral("TReservationOnlinePaymentXtabFX_GetOnlinePaymentID");
    TShared& shared = *GetNexus()
                           .FindOrCreate<TComponentOf>(name,
                                                       [&] {
                                                           auto item = std::make_unique<TShared>();
                                                           item->Query.SetCommand(kSelect);
                                                           return std::make_unique<TComponentOf>(name, std::move(item));
                                                       })
                           .Item;
    TBaseQuery& query = shared.Query;
    if (query.Active() && shared.Reference == AReferenceNumber && shared.Guest == AGuestNumber) {
        // The last reader may have left the cursor at the end, as GetOnlinePaymentIDList does, so
        // a reused query must go back to its first row. Its rows are those of the last opening.
        query.First();
        return query;
    }
    query.Close();
    query.CommandParams().Set(QStringLiteral("FK_ReferenceNumber"), AReferenceNumber);
    query.CommandParams().Set(QStringLiteral("FK_GuestNumber"), AGuestNumber);
    query.Open();
    ++opened;
    // Noted only after Open succeeded, so a failed opening is not recorded as this guest's answer.
    shared.Reference = AReferenceNumber;
    shared.Guest = AGuestNumber;
    return query;
}

} // namespace

QString TReservationOnlinePaymentXtabFX::GetOnlinePaymentID(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery& query = OpenFor(AReferenceNumber, AGuestNumber);
    return query.Eof() ? QString() : query.FieldValue(0).toString();
}

bool TReservationOnlinePaymentXtabFX::GetOnlinePaymentIDList(int AReferenceNumber, int AGuestNumber,
                                                             QStringList& AIdList)
{
    TBaseQuery& query = OpenFor(AReferenceNumber, AGuestNumber);
    // Tested before the loop so that AIdList stays untouched when there is nothing to append.
    if (query.Eof())
        return false;
    for (; !query.Eof(); query.Next())
        AIdList << query.FieldValue(0).toString();
    return true;
}

int TReservationOnlinePaymentXtabFX::Opened()
{
    return opened;
}

} // namespace vendrix
