// The fiscal control unit's wrapper over the unit simulator: each call of the unit
// is announced to the main window's hooks, and a unit that is not active
// registers no receipt and says so, never reporting the receipt as registered.

#include "CashBoxFixture.h"
#include "cashbox/fiscal/FcuSimulator.h"
#include "core/LibraryCall.h"

namespace vendrix {

namespace {

class TCountingFcu : public TFcuSimulator {
public:
    explicit TCountingFcu(std::shared_ptr<int> ASends) : FSends(std::move(ASends)) {}
    bool RegisterBillWithFCU(TFCUResponse& AResponse, const QString& ACS, const TFCUBillData& AData) override
    {
        ++*FSends;
        return TFcuSimulator::RegisterBillWithFCU(AResponse, ACS, AData);
    }

private:
    std::shared_ptr<int> FSends;
};

class FiscalUnitWrapper : public TCashBoxTest {
protected:
    void TearDown() override
    {
        LibraryCall::SetHooks({}, {});
        TCashBoxTest::TearDown();
    }
};

} // namespace

TEST_F(FiscalUnitWrapper, AnInactiveUnitRegistersNothingAndEveryCallIsAnnounced)
{
    Setting(hsFiscalPrinterSweden, QStringLiteral("1"));
    auto sends = std::make_shared<int>(0);
    TFcuDLL unit([sends] { return std::make_unique<TCountingFcu>(sends); });
    QStringList announced;
    int after = 0;
    LibraryCall::SetHooks([&announced] { announced << LibraryCall::Current(); }, [&after] { ++after; });
    TFCUResponse response;
    ASSERT_TRUE(unit.IsReady(response, QStringLiteral("cs"), QStringLiteral("5566778899"), QStringLiteral("KR-1")));
    TFCUBillData bill;
    bill.Till_ID.Assign(QStringLiteral("KR-1"));
    bill.BillNo.Assign(QStringLiteral("1001"));
    ASSERT_TRUE(unit.SendReceipt(response, QStringLiteral("cs"), bill));
    EXPECT_EQ(*sends, 1);

    unit.Deactivate();
    bill.BillNo.Assign(QStringLiteral("1002"));
    EXPECT_FALSE(unit.SendReceipt(response, QStringLiteral("cs"), bill));
    EXPECT_FALSE(response.Success);
    EXPECT_TRUE(response.ControlCode.Text().isEmpty());
    EXPECT_EQ(response.ErrorText.Text(),
              QStringLiteral("The receipt is not registered: the fiscal control unit is not active."));
    EXPECT_EQ(*sends, 1) << "the inactive unit was sent the receipt";

    EXPECT_EQ(announced, (QStringList{QStringLiteral("Skatteverket.dll.IsFiscalControlUnitReady"),
                                      QStringLiteral("Skatteverket.dll.RegisterBillWithFCU")}));
    EXPECT_EQ(after, 2);
}

} // namespace vendrix
