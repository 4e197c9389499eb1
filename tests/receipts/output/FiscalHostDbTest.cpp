// A bill whose registration meets a unit maker's library that crashes, hangs or
// answers garbage in the till's helper process: the till refuses the bill with
// the library's failure named, leaves it as every refused registration leaves it,
// keeps its send for the unit may hold the receipt, and goes on.

#include "ReceiptOutputFixture.h"

#include "cashbox/MisbehavingFcuLibraries.h"

#include "cashbox/fiscal/FcuHostLibrary.h"

#include <QElapsedTimer>

namespace vendrix {

namespace {

class FiscalHost : public TReceiptOutputTest {};

} // namespace

TEST_F(FiscalHost, ABillTheLibraryFailsOnIsRefusedAsAnyRefusedRegistrationAndTheTillGoesOn)
{
    constexpr int kTimeOut = 1000;
    for (const TMisbehavingFcuLibrary& c : kMisbehavingFcuLibraries) {
        SCOPED_TRACE(c.Name);
        auto wrapper = std::make_shared<TFcuDLL>(
            [&c] { return std::make_unique<TFcuHostLibrary>(QLatin1String(c.Library), QStringLiteral(FCU_HOST)); });
        wrapper->SetTimeOut(kTimeOut);
        TFiscalDLL::Install(wrapper);
        const int folio = SoldAndPaidInCash();
        TReceiptCX controller;
        Prepare(controller);
        QStringList shown;
        TCashBoxMX::Shared().OnRecoverOption = [&](TCashBoxMX& AManager) {
            shown << AManager.ResponseFCU().ErrorText.Text();
            AManager.SetResponseSuccessFCU(false);
        };
        TOutput output(folio);
        ASSERT_TRUE(output.Made);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(controller.DoReceiptWrite(output.Manager));
        EXPECT_LT(clock.elapsed(), kTimeOut + 1500);
        EXPECT_EQ(output.Manager.ResultCode, rcfFcuRequired);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.first().contains(QLatin1String(c.Message))) << shown.first().toStdString();
        EXPECT_EQ(Stored(folio), QStringLiteral("cancelled")) << "the bill stays unregistered";
        EXPECT_TRUE(spooler.Jobs.empty()) << "nothing is printed";
        EXPECT_EQ(Balance(folio), balanceBeforePayment) << "the payment is reversed";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReceiptFiscalPending WHERE FolioNumber = %1").arg(folio)),
                  1)
            << "the send is kept: the unit may hold the receipt";
        TCashBoxMX::Shared().OnRecoverOption = nullptr;
    }
}

} // namespace vendrix
