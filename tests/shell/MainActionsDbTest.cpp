// The main window's folio actions on a real sales folio window: a window that shows
// 0 over stored lines that do not balance refuses the bill with the error box and a
// level-4 log line and posts nothing, and the refused run leaves no pending bill
// for the next idle pass (the box comes once, not at every pass).

#include "MainActionsFixture.h"
#include "folio/screens/FolioWindow.h"
#include "folio/store/FolioFX.h"
#include "settings/HotelSetupTX.h"
#include "support/RecordingLog.h"
#include "support/RecordingPrompter.h"

#include <QAction>

namespace vendrix {

using MainActionsDb = TMainActionsTest<TRecordingPrompter>;

TEST_F(MainActionsDb, AWindowShowingZeroOverAStoreOutOfBalanceRefusesTheBillOnceAndPostsNothing)
{
    TFolioCommonForm* window = OpenSale();
    ASSERT_NE(window, nullptr);
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    ASSERT_GT(folio, 0);
    ASSERT_EQ(window->Balance(), TCurrency());
    StoreLine(folio, 0, 25);
    ASSERT_FALSE(TFolioFX::InBalance(folio));
    const int lines = FolioLines(folio);

    TRecordingLog log;
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    // A bill that waits for its payment's state, as after a payment.
    manager.SetFolioAction(faBill);
    controller->SetPaymentState(std::make_unique<TFolioPaymentState>());
    form->FolioActionsUpdate();
    form->FolioActionsUpdate();
    form->FolioActionsUpdate();
    SetGlobalLog(previous);

    ASSERT_EQ(prompter.Messages.size(), 1) << "the refused run is not run again at every pass";
    EXPECT_TRUE(prompter.Messages[0].startsWith(
        QStringLiteral("Transaction accounts on folio %1 are not in balance.\r").arg(folio)))
        << prompter.Messages[0].toStdString();
    EXPECT_TRUE(prompter.Messages[0].contains(QStringLiteral("Contact your System Administrator")));
    // Where it was refused is for the log: the cashier reads no class or method.
    EXPECT_FALSE(prompter.Messages[0].contains(QStringLiteral(".CreatePaymentBeforeReceipt")))
        << prompter.Messages[0].toStdString();
    EXPECT_EQ(prompter.Types[0], mtError);
    EXPECT_EQ(manager.FolioAction(), faNone);
    bool logged = false;
    for (const auto& entry : log.Posted)
        if (const auto* lines4 = dynamic_cast<const TStringListLog*>(entry.get()))
            logged = logged
                     || (entry->EntryType == letError
                         && lines4->StringList.join(QLatin1Char(' ')).contains(QStringLiteral("GUI=0 # Behind=25")));
    EXPECT_TRUE(logged) << "a level-4 line with the window's 0 and the stored balance";
    EXPECT_EQ(FolioLines(folio), lines) << "nothing posted";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainActionsDb, ServiceChargeFollowsTheTransactionBarAndChargesOnlyAClassicFolioWindow)
{
    auto* service = form->findChild<QAction*>(QStringLiteral("aliFolioChargeService"));
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->isVisible()) << "the hotel has no service charge";
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableServiceCharge, true, 0));
    gui->HoldFire = true;
    gui->SetActionTransactionBarSet({TVendrix::atbServicecharge});
    gui->HoldFire = false;
    ShowForm();
    service = form->findChild<QAction*>(QStringLiteral("aliFolioChargeService"));
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isVisible());

    // The grid window of a sale has no service charge of its own.
    ASSERT_NE(OpenSale(), nullptr);
    service->trigger();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(';').toStdString();

    // The classic window of an invoice folio runs it: the pad, or without the
    // fee ware the message that says so.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES (4040, 6, '', "
            "'Acme')");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
            " ReservationAddressNumber) VALUES (4000, 1, 1, 0, 0, 4040)");
    auto* classic = qobject_cast<TMDIfolio*>(OpenFolio(ftInvoice, 4000));
    ASSERT_NE(classic, nullptr);
    int pads = 0;
    classic->RunServiceChargePad = [&pads](TfTransPcs&) { ++pads; };
    service->trigger();
    EXPECT_EQ(pads + prompter.Messages.size(), 1);
    if (!prompter.Messages.isEmpty()) {
        EXPECT_EQ(prompter.Messages[0], "'Service charge' ware missing. Please set it up in the Fee waregroup.");
    }
}

} // namespace vendrix
