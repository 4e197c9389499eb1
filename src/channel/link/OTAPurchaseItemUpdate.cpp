/*
 * Writes one purchase posting per collecting account and then waits for their delivery. The hotel
 * codes are read once at construction, so an account added later is seen only by a new object.
 * Each call starts a fresh posting list, writes all postings in one unit of work, commits it and
 * only then waits.
 */
#include "channel/link/OTAPurchaseItemUpdate.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "channel/link/OTAPostLog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

TOTAPurchaseItemUpdate::TOTAPurchaseItemUpdate()
{
    TBaseQuery accounts(TXState::GetDefaultState());
    TCustomerOTAFX::SelectByOTARootGroup(accounts, orgPurchaseItem, false);
    accounts.Open();
    for (; !accounts.Eof(); accounts.Next())
        FHotelCodes << accounts.FieldByName(QStringLiteral("HotelCode")).toString().trimmed();
}

bool TOTAPurchaseItemUpdate::PostOTASchema(TFolioType AFolioType, int AFolioNumber, int APkInvoice, int AAddressNumber)
{
    FPostings.clear();
    if (FHotelCodes.isEmpty())
        return true;
    {
        // The block ends the guard's life before the wait below, so no unit of work stays open
        // meanwhile.
        TXStateGuard work(QStringLiteral("TOTAPurchaseItemUpdate.PostOTASchema"));
        for (const QString& hotelCode : FHotelCodes) {
            const QString echoToken = TOTAPostLog::NextEchoToken(work.State());
            TOTAPostLog post(work.State(), hotelCode, echoToken, nullptr);
            post.LogPurchaseItem(AFolioType, AFolioNumber, APkInvoice, AAddressNumber, true);
            FPostings << post.MainIdentity();
            Log().Add(
                letDebug, QStringLiteral("TOTAPurchaseItemUpdate.PostOTASchema"),
                QStringLiteral("PurchaseItem for HotelCode=%1 put in the outbox as %2").arg(hotelCode, echoToken));
        }
        // The sender delivers only committed postings, so waiting before this would wait for
        // messages it cannot see yet.
        work.Commit();
    }
    return TOTADeltaProducer::WaitForPostings(FPostings);
}

} // namespace vendrix
