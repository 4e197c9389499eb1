/*
 * Connects the gift certificates to the parts of the program that call them through hooks and
 * registries. It has to run before a posting, a sale or the order book relies on one of these
 * hooks.
 */
#include "gift/RegisterGift.h"

#include "gift/GiftCertificateKL.h"
#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenHelper.h"
#include "gift/GiftTokenTypes.h"
#include "gift/OrderBookBonusPoints.h"
#include "gift/procedures/GiftFunctions.h"
#include "gift/procedures/GiftPostingRows.h"

#include "folio/manager/FolioHooks.h"
#include "folio/manager/TransactionTX.h"
#include "numbers/UsedNumbersFX.h"

namespace vendrix {

void RegisterGift()
{
    // The handler list is added to, not replaced, so the static's one-time initialisation keeps a
    // second call from adding another handler.
    static const bool handlersAdded = [] {
        TRessourceHandlerList::Shared().Add(std::make_unique<TGiftCertificateRAH>());
        return true;
    }();
    Q_UNUSED(handlersAdded);
    RegisterGiftTokenProcedures();
    TSqlFunctionRegistry::Register(GiftTokenStatusFunction());
    TPostingServices::GiftCertificateRows.Install(&WriteGiftPostingRows);
    TUsedNumbersFX::GiftCertificateHighestUsedPoint.Install(&TGiftTokenFX::GetHighestUsed);
    TGiftTokens::Install(std::make_shared<TGiftTokenTypes>());
    TFolioHooks::GiftCertificateSale().Install(&TGiftCertificateMX::SaleRefusal);
    TOrderBookBonusPoints::Install(std::make_shared<TGiftOrderBookBonusPoints>());
    // The helper is fetched at each posting, not bound at registration.
    TTransactionTX::OnGiftCertificate.Install([](TTransactionMX* ASender, TCharge& ACharge) {
        TGiftTokenHelper::GetGiftTokenHelper().DoGiftCertificate(ASender, ACharge);
    });
}

} // namespace vendrix
