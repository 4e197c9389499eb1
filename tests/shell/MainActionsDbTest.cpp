// The main window's folio actions on a real sales folio window: a window that shows
// 0 over stored lines that do not balance refuses the bill with the error box and a
// level-4 log line and posts nothing, and the refused run leaves no pending bill
// for the next idle pass (the box comes once, not at every pass).

#include "MainActionsFixture.h"
#include "folio/store/FolioFX.h"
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
    EXPECT_TRUE(prompter.Messages[0].endsWith(window->ClassName() + QStringLiteral(".CreatePaymentBeforeReceipt")));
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

} // namespace vendrix
