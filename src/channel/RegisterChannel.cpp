/*
 * Connects the channel code to the rest of the program at start-up. Other areas call services and
 * hooks such as the folio's refund, the card's profile changes and the purchase post; here each
 * gets its channel implementation, as a shared object or a lambda. The OTA messages and the
 * database functions and procedures are registered in the same pass, and the outbox sender is
 * handed over as a start function that returns its own stop function.
 */
#include "channel/RegisterChannel.h"

#include "channel/accounts/ChannelAccountService.h"
#include "channel/link/OTALoyaltyCardUpdate.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTAProfileLookup.h"
#include "channel/link/OTAProfileUpdate.h"
#include "channel/link/OTAPurchaseItemUpdate.h"
#include "channel/link/SendReservationToChannel.h"
#include "channel/link/xml/OTAHotelProductXML.h"
#include "channel/online/OnlinePaymentModule.h"
#include "channel/online/OnlineTypesFX.h"
#include "channel/procedures/OnlineBookTypeLinks.h"
#include "customers/card/CustomerCardXX.h"
#include "folio/client/FolioCX.h"
#include "channel/procedures/InventoryProcedures.h"
#include "channel/procedures/RestrictionProcedures.h"
#include "channel/restrictions/RateLevelRestrictionMX.h"
#include "channel/restrictions/RestrictionServices.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/controller/FolioXX.h"
#include "session/StartedSenders.h"

#include <QCoreApplication>

namespace vendrix {

void RegisterChannel()
{
    // One gateway object serves both the payment service and the refund hook; the lambda's copy of
    // the pointer keeps it alive as long as the hook is installed.
    auto gateway = std::make_shared<TGatewayPayments>();
    TOnlinePaymentService::Install(gateway);
    // The folio's refund before a deletion: posted only when the gateway refunded
    // the whole amount.
    TFolioXX::InstallOnlineRefund([gateway](const QString& APaymentId, const TCurrency& AAmount, QString& ARefusal) {
        const TOnlinePaymentInfo info = gateway->Refund(APaymentId, AAmount);
        if (info.ResultCode == 0 && info.RefundedAmount == AAmount)
            return true;
        // Two refusals are told apart. A result code other than 0 passes on the gateway's own
        // text; code 0 with a different amount, say 300 refunded of 500, gives a message naming
        // both amounts.
        ARefusal = info.ResultCode != 0 ? info.ResultText
                                        : QCoreApplication::translate("vendrix::TOnlinePaymentModule",
                                                                      "The payment gateway refunded %1 of %2")
                                              .arg(TOnlinePaymentModule::FormatAmount(info.RefundedAmount),
                                                   TOnlinePaymentModule::FormatAmount(AAmount));
        return false;
    });
    TChannelAccountService::Install(std::make_shared<TChannelAccounts>());
    RegisterOTAMessages();
    TSqlFunctionRegistry::Register(OnlineBookTypeLinksFunction());
    RegisterRestrictionProcedures();
    RegisterInventoryProcedures();
    TSalesChannelService::Install(std::make_shared<TChannelSalesChannels>());
    TOnlineRoomTypeService::Install(std::make_shared<TChannelOnlineRoomTypes>());
    TRateLevelAllocation::Install(std::make_shared<TChannelRateLevelAllocation>());
    // The outbox's sender runs beside the program's windows.
    TStartedSenders::Install([] {
        TOTAOutboxSender::Wake();
        // The stop half, in this order: the sender is shut down first, then the restriction update
        // logs still being written are waited for.
        return std::function<void()>([] {
            TOTAOutboxSender::Shutdown();
            TRateLevelRoomTypeRestrictionXTabMX::WaitForUpdateLogs();
        });
    });
    TReservationChannel::Install(std::make_shared<TChannelReservations>());
    TCardChannelProfiles::Install(std::make_shared<TOTAProfileLookup>());
    TCustomerCardXX::ProfileChanges().Install([](TDbState* AState, const QList<TCardProfileChange>& AChanges) {
        // Each change gets a fresh message object, so no address carries over from the customer
        // before, and is posted on the caller's database state. An empty list posts nothing.
        for (const TCardProfileChange& change : AChanges) {
            TOTAProfileUpdate update;
            update.CustomerNumber = change.CustomerNumber;
            update.OldMailAddress = change.OldMailAddress;
            update.PostOTASchemaModify(AState);
        }
    });
    TOTALoyaltyCardUpdate::Install(std::make_shared<TChannelLoyaltyCards>());
    TFolioCX::InstallPurchasePost([](TFolioType AFolioType, int AFolioNumber, int APkInvoice, int AAddressNumber) {
        TOTAPurchaseItemUpdate().PostOTASchema(AFolioType, AFolioNumber, APkInvoice, AAddressNumber);
    });
}

} // namespace vendrix
