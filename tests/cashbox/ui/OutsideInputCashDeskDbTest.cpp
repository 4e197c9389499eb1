// The cash desk dialog of the status bar opens the drawer only as the Open Tray
// action does: a user without the till function "open tray" opens no drawer from
// it, and nothing is counted.

#include "cashbox/FakeFiscalUnit.h"
#include "cashbox/ui/CashDeskLogin.h"
#include "cashbox/ui/FormUserCashDesk.h"
#include "core/Dialog.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "session/output/OutputRuleClientMX.h"
#include "support/RecordingPrintSpooler.h"
#include "support/SampleHotel.h"

#include <QApplication>
#include <QTimer>

namespace vendrix {

namespace {

// Says Yes to every question: the petty cash is registered, so the pad opens with
// the drawer.
class TYesPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString&, TMsgDlgType, TMsgDlgButtons, int) override { return mrYes; }
};

class OutsideInputCashDesk : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TFormsDbTest::TearDown();
    }

    TPrivateFolders folders;
    TYesPrompter prompter;
};

// Closes the cash desk dialog as soon as it shows; true once it did.
void CancelDialogWhenShown(bool& AShown)
{
    QTimer::singleShot(0, [&AShown] {
        if (auto* form = qobject_cast<TFormUserCashDesk*>(QApplication::activeModalWidget())) {
            AShown = true;
            form->SetModalResult(mrCancel);
        }
    });
}

} // namespace

TEST_F(OutsideInputCashDesk, TheDialogsDrawerOpensOnlyWithTheOpenTrayRight)
{
    QString refusal;
    const std::optional<TSampleHotel::TWritten> sample = TSampleHotel::Write(GetLoginSMX()->Terminal(), refusal);
    ASSERT_TRUE(sample) << refusal.toStdString();
    ASSERT_EQ(
        GetLoginSMX()->Login(afExecVendrix, sample->LoginCode, sample->Pin, sample->PK_Department, sample->HotelNumber),
        erNone);
    db.Exec(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, FK_Department, Amount, CashIdentityIndex,"
                           " OpenCount, MarkAsDeleted) VALUES ('Bar till', %1, %2, 0, -1, 0, NULL)")
                .arg(sample->HotelCustomerNumber)
                .arg(sample->PK_Department));
    const int box = Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, %2)")
                .arg(box)
                .arg(sample->UserIDNumber));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("1"), 0));
    const auto unit = InstallFakeFiscalUnit();
    // The main window starts the output rules of the login's terminal after a login.
    TOutputRuleClientMX::Init(GetLoginSMX()->Terminal());
    ASSERT_TRUE(GetOutputRuleClientMX() && GetOutputRuleClientMX()->CanNoSale());
    TRecordingPrintSpooler spooler{QStringList{QStringLiteral("cash-drawer")}};

    struct Case {
        const char* Name;
        bool Denied; // the denied case comes last: the right stays denied
        int Kicks;
    } const cases[] = {
        {"with till function 25", false, 1},
        {"without till function 25", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Denied) {
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (%1, %2, 25, %3)")
                        .arg(sample->UserIDNumber)
                        .arg(int(ppVendrix))
                        .arg(int(alNoAccess)));
            TPersonelAccessFX::Shared().Invalidate();
        }
        spooler.Jobs.clear();
        const int before = Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box));
        bool shown = false;
        CancelDialogWhenShown(shown);
        HandleCashDesk(nullptr, true);
        EXPECT_TRUE(shown);
        EXPECT_EQ(int(spooler.Jobs.size()), c.Kicks);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(box)) - before,
                  c.Kicks);
    }
}

} // namespace vendrix
