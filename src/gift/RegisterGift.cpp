#include "gift/RegisterGift.h"

#include "gift/GiftCertificateKL.h"
#include "gift/GiftTokenFX.h"
#include "gift/GiftTokenHelper.h"
#include "gift/GiftTokenTypeFX.h"
#include "gift/procedures/GiftFunctions.h"
#include "gift/procedures/GiftPostingRows.h"

#include "data/sets/BasicClient.h"
#include "folio/client/PaymentEntryServices.h"
#include "folio/manager/TransactionTX.h"
#include "numbers/UsedNumbersFX.h"

namespace vendrix {

namespace {

// The payment entry's gift-token types; the dialogs keep their stand-ins here.
class TGiftTokenTypes : public TNoGiftTokens {
public:
    int GiftTokenTypeOf(int AWareNumber) override { return TGiftTokenTypeFX::GetGiftTokenType(AWareNumber); }
    QList<int> GlobalGiftTokenHotels() override
    {
        QList<int> hotels;
        TGiftTokenTypeFX& types = TGiftTokenTypeFX::SharedGlobal();
        TBasicClient& rows = types.Client();
        for (rows.First(); !rows.Eof(); rows.Next())
            hotels << rows.FieldByName(QStringLiteral("FK_GlobalGiftTokenHotelId")).toInt();
        return hotels;
    }
};

} // namespace

void RegisterGift()
{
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
    TTransactionTX::OnGiftCertificate.Install([](TTransactionMX* ASender, TCharge& ACharge) {
        TGiftTokenHelper::GetGiftTokenHelper().DoGiftCertificate(ASender, ACharge);
    });
}

} // namespace vendrix
