// The choice of the login's cash box after a login in a hotel with a fiscal
// control unit, where no dialog is needed: a single box of the user is taken
// directly, no box leaves the "System" box, each login looks its boxes up anew, and
// the unit is asked whether it is ready for the box taken.

#include "cashbox/CashBoxFX.h"
#include "cashbox/FakeFiscalUnit.h"
#include "cashbox/ui/CashDeskLogin.h"
#include "core/Dialog.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class TCountingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Questions << AMsg;
        return mrNo;
    }
    QStringList Questions;
};

class CashDeskLogin : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'KAJ', 'Kari', 'Aas', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        {
            TXStateGuard work(QStringLiteral("CashDeskLogin.System"));
            TCashBoxFX::CreateSystemCashBox(work.State());
            work.Commit();
        }
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("1"), 0));
        unit = InstallFakeFiscalUnit();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    void SignIn()
    {
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        GetLoginSMX()->UpdateCashDeskId(-1);
    }

    std::shared_ptr<TFakeFiscalUnitState> unit;
    TCountingPrompter prompter;
};

} // namespace

TEST_F(CashDeskLogin, TheUsersOnlyBoxIsTakenWithoutADialogWhereNoCashIsTaken)
{
    db.Exec("INSERT INTO CashBox (Name, FK_CustomerHotel, FK_Department, Amount, CashRegisterMarking,"
            " CashIdentityIndex, OpenCount) VALUES ('Bar till', 1, 21, 250, '9988776655000101', -1, 0)");
    const int bar = Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, 301)").arg(bar));
    SignIn();
    HandleCashDesk(nullptr, false);
    EXPECT_EQ(GetLoginSMX()->CashBox(), bar);
    EXPECT_TRUE(prompter.Questions.isEmpty()) << "the department takes no cash: no petty cash question";
    EXPECT_EQ(unit->ReadyCalls, 1);
    EXPECT_EQ(GetLoginSMX()->CashBoxCDHotel(), 1);

    // The next login reads its own boxes, not those looked up before.
    db.Exec("DELETE FROM CashBoxPersonelXTab");
    GetLoginSMX()->Logout(false, false);
    SignIn();
    HandleCashDesk(nullptr, false);
    EXPECT_EQ(GetLoginSMX()->CashBox(), TCashBoxFX::GetSystemId());
}

TEST_F(CashDeskLogin, WithoutABoxTheLoginWorksOnTheSystemBox)
{
    const int systemBox = TCashBoxFX::GetSystemId();
    ASSERT_GT(systemBox, 0);
    SignIn();
    HandleCashDesk(nullptr, false);
    EXPECT_EQ(GetLoginSMX()->CashBox(), systemBox);
    EXPECT_TRUE(prompter.Questions.isEmpty());
}

TEST_F(CashDeskLogin, NothingIsChosenWithoutAUnitSystem)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("0"), 0));
    THotelSetupTX::CacheClear(true);
    SignIn();
    HandleCashDesk(nullptr, true);
    EXPECT_EQ(GetLoginSMX()->CashBox(), -1);
    EXPECT_EQ(unit->ReadyCalls, 0);
}

} // namespace vendrix
