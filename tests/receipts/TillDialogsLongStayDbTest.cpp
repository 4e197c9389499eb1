// A long-stay guest's invoicing terms on both engines: the row store and the
// customer card's terms page without its widgets (what a save writes, and when
// it writes nothing).

#include "core/OrvantaException.h"
#include "data/PoolFixture.h"
#include "receipts/InvoiceAutoSettingFX.h"
#include "receipts/VeskLongstaySettingsXX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/InvoiceAutoSettingDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "settings/SettingsFixture.h"

namespace vendrix {

namespace {

class TillDialogsLongStay : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def :
             std::initializer_list<const TTableDef*>{&c.InvoiceAutoSetting(), &c.Customer(), &c.RecurringPattern()})
            db.CreateTable(*def);
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    int Rows() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM InvoiceAutoSetting")); }
    int Stored(const char* AColumn, int AId)
    {
        return Scalar(
            QStringLiteral("SELECT %1 FROM InvoiceAutoSetting WHERE Id = %2").arg(QLatin1String(AColumn)).arg(AId));
    }
    // Terms written by the store: type, arrival days, pattern.
    int Terms(int AType, int AArrivalDays, int APattern)
    {
        TInvoiceAutoSettingRow row;
        row.Id = -1;
        row.InvoiceType = AType;
        row.ArrivalCompDays = AArrivalDays;
        row.FK_RecurringPattern = APattern;
        row.FK_ReceiptLayout = 4;
        row.NotificationDays = 2;
        TXStateGuard work(QStringLiteral("TillDialogsLongStay.Terms"));
        TInvoiceAutoSettingFX::Save(work.State(), row);
        work.Commit();
        return row.Id;
    }
    // A save in a unit of work of its own.
    int Save(TVeskLongstaySettingsXX& ATerms, bool AIsNew)
    {
        TXStateGuard work(QStringLiteral("TillDialogsLongStay.Save"));
        const int id = ATerms.Save(work.State(), AIsNew);
        work.Commit();
        return id;
    }
};

} // namespace

TEST_F(TillDialogsLongStay, ANewCustomersTermsAreTheHotelsDefaultsAndAreInsertedOnce)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsVeskLongStayNotificationDays, QStringLiteral("5"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsVeskLongStayPreBill, QStringLiteral("1"), 0));
    THotelSetupTX::CacheClear(true);
    TVeskLongstaySettingsXX terms;
    EXPECT_EQ(terms.Save(nullptr, true), -1) << "never loaded";
    terms.Load(nullptr, 0, 0, true);
    EXPECT_EQ(terms.Loaded().Id, -1);
    EXPECT_EQ(terms.NotificationDays, 5);
    EXPECT_EQ(terms.Billing, 1) << "a new customer is billed in advance by the hotel's default";
    const int id = Save(terms, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored("NotificationDays", id), 5);
    EXPECT_EQ(Save(terms, true), id) << "the same card saved again";
    EXPECT_EQ(Save(terms, false), id);
    EXPECT_EQ(Rows(), 1) << "inserted once";

    TVeskLongstaySettingsXX other;
    other.Load(nullptr, 0, 0, false);
    EXPECT_EQ(other.Billing, 0) << "only a new customer takes the advance default";
    EXPECT_EQ(Save(other, false), -1) << "an existing customer's unchanged defaults write nothing";
    EXPECT_EQ(Rows(), 1);
}

TEST_F(TillDialogsLongStay, OnlyTheFieldOfTheChosenKindCountsAsAChange)
{
    struct Case {
        const char* Why;
        int Type;
        std::function<void(TVeskLongstaySettingsXX&)> Edit;
        bool Written;
    };
    const std::vector<Case> cases = {
        {"nothing changed", 1, [](TVeskLongstaySettingsXX&) {}, false},
        {"recurring: the arrival days do not count", 1, [](TVeskLongstaySettingsXX& t) { t.ArrivalDays = 9; }, false},
        {"recurring: the pattern does", 1, [](TVeskLongstaySettingsXX& t) { t.PatternId = 8; }, true},
        {"from arrival: the pattern does not count", 0, [](TVeskLongstaySettingsXX& t) { t.PatternId = 8; }, false},
        {"from arrival: the days do", 0, [](TVeskLongstaySettingsXX& t) { t.ArrivalDays = 9; }, true},
        {"no layout chosen is no change", 0, [](TVeskLongstaySettingsXX& t) { t.LayoutId = -1; }, false},
        {"the notice days", 1, [](TVeskLongstaySettingsXX& t) { t.NotificationDays = 6; }, true},
    };
    for (const Case& c : cases) {
        const int id = Terms(c.Type, 3, 7);
        TVeskLongstaySettingsXX terms;
        terms.Load(nullptr, id, 0, false);
        c.Edit(terms);
        EXPECT_EQ(Save(terms, false), id) << c.Why;
        const bool written = Stored("ArrivalCompDays", id) != 3 || Stored("FK_RecurringPattern", id) != 7
                             || Stored("NotificationDays", id) != 2;
        EXPECT_EQ(written, c.Written) << c.Why;
        EXPECT_EQ(Stored("FK_ReceiptLayoutId", id), 4) << c.Why << ": a layout of none keeps the stored one";
    }
    EXPECT_EQ(Rows(), int(cases.size())) << "no save inserted";
}

TEST_F(TillDialogsLongStay, TheStoreReadsWritesAndFindsTheUsersOfAPattern)
{
    const int id = Terms(2, 3, 7);
    TVeskLongstaySettingsXX terms;
    terms.Load(nullptr, id, 0, false);
    EXPECT_EQ(terms.InvoiceType, -1) << "a stored type 2 shows no kind";
    TInvoiceAutoSettingRow row;
    EXPECT_FALSE(TInvoiceAutoSettingFX::GetById(nullptr, id + 100, row));
    EXPECT_EQ(row.Id, 0);
    TVeskLongstaySettingsXX missing;
    EXPECT_THROW(missing.Load(nullptr, id + 100, 0, false), EOrvantaException);
    EXPECT_FALSE(missing.DataLoaded());
    EXPECT_EQ(TInvoiceAutoSettingFX::PatternInUseCustomer(7), "");
    db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, FK_InvoiceAutoSettingId)"
                           " VALUES (300, 1, 'Long', %1), (301, 1, 'Stay', %1)")
                .arg(id));
    EXPECT_EQ(TInvoiceAutoSettingFX::PatternInUseCustomer(7), "300,301");
    EXPECT_EQ(TInvoiceAutoSettingFX::PatternInUseCustomer(8), "");
}

} // namespace vendrix
