#pragma once
// The main window with the real folio windows over a signed-in clerk, on the engine
// under test: a new sales folio in its window (its lock probe answered) and a line
// stored behind the window's back.

#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/RegisterScreens.h"
#include "folio/screens/VendrixGuiModule.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"

#include <QApplication>
#include <QThread>

namespace vendrix {

class TActionsMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

// The folio is read only until its lock probe answers; AWindow once it has.
inline TFolioCommonForm* WaitForLockProbe(TFolioCommonForm* AWindow)
{
    for (int i = 0;
         AWindow && i < 1000
         && (AWindow->FolioXX()->FolioMX().FolioLocked() || AWindow->FolioXX()->FolioMX().PendingLockProbes() > 0);
         ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return AWindow;
}

// APrompter answers the message boxes; the test owns it.
template <class TPrompter>
class TMainActionsTest : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
        TPersonelAccessFX::Shared().Invalidate();
        TFolioMX::ForgetSettings();
        RegisterScreens();
        TDialog::SetPrompter(&prompter);
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, 1),
            erNone);
        ShowForm();
    }
    // A new main window in place of the one shown.
    void ShowForm()
    {
        form.reset();
        form = std::make_unique<TActionsMainForm>();
        form->resize(1366, 768);
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        TDialog::SetPrompter(nullptr);
        gui.reset();
        TFormsDbTest::TearDown();
    }

    // A new sales folio in its window, the active one.
    TFolioCommonForm* OpenSale() { return OpenFolio(ftSales, 0); }
    // The folio in its window, the active one; 0 makes a new one.
    TFolioCommonForm* OpenFolio(TFolioType AType, int AFolio)
    {
        form->FolioCX().OpenFolioParam(QStringLiteral("test"), AType, 0, -1, AFolio, 0, 0, false, false);
        QApplication::processEvents();
        return LockProbed(form->ActiveFolioForm());
    }
    static TFolioCommonForm* LockProbed(TFolioCommonForm* AWindow) { return WaitForLockProbe(AWindow); }
    // A line stored behind the window's back.
    void StoreLine(int AFolio, int APayment, int APrice)
    {
        // The balance counts the lines on the debtor account.
        if (Scalar("SELECT COUNT(*) FROM Accounts WHERE AccountNumber = 1500") < 1)
            db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (1500, 5, 'Debtors')");
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                               " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                               " VALUES (1500, 1, '2026-05-17 10:00:00', %1, %2, %3, 1, 0, 1, %4, 1, %5,"
                               " '2026-05-17 10:00:00', 1, 'Line', 100, 2)")
                    .arg(1)
                    .arg(department)
                    .arg(AFolio)
                    .arg(APayment)
                    .arg(APrice));
    }
    int FolioLines(int AFolio)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(AFolio));
    }

    TPrivateFolders folders;
    TPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::unique_ptr<TActionsMainForm> form;
    int department = -1;
};

} // namespace vendrix
