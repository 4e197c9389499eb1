// The main window keeps the one folio client controller over its own MDI area, and
// the keys that reach the window (no child took them) fill the folio window's
// barcode buffer while a user is signed in.

#include "diagnostics/ScriptedPrompter.h"
#include "folio/client/FolioCX.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PrivateFolders.h"
#include "shell/mainwindow/MainForm.h"
#include "folio/screens/VendrixGuiModule.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

namespace vendrix {

namespace {

// Runs a real TMainForm, with its night-audit and program-end hooks emptied, on the fixture's
// database. SetUp installs a host maker, through which the form's folio controller gets a
// TOneFolioHost. The fixture keeps a shared pointer to that host, so the test can compare the
// window it was made for and the folio object it offers. Keys clicked into the form come back
// through OnBarCodeRead together with that folio object.
class TFolioClientMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
};

// The main window's MDI area seen with one folio window in it.
class TOneFolioHost : public IFolioClientHost {
public:
    explicit TOneFolioHost(QObject* AMainWindow) : Main(AMainWindow) {}
    QObject* MainWindow() override { return Main; }
    QList<QObject*> MdiChildren() override { return {&Folio}; }
    TChildKind KindOf(QObject* AChild) override { return AChild == &Folio ? ckFolio : ckOther; }
    QObject* Main;
    QObject Folio;
};

class FolioCXMainFormDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
        // Must be installed before the main window is built: the test expects the maker to have
        // filled host by the time the form is shown.
        TFolioCX::InstallHostMaker([this](QObject* main) -> std::shared_ptr<IFolioClientHost> {
            host = std::make_shared<TOneFolioHost>(main);
            return host;
        });
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBarcodeReader, true, 0));
        // Drops cached settings, so the barcode setting just written is the one read afterwards.
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        gui.reset();
        TFormsDbTest::TearDown();
    }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    std::shared_ptr<TOneFolioHost> host;
    int department = -1;
};

} // namespace

TEST_F(FolioCXMainFormDb, TheWindowsKeysFillTheFolioWindowsBarcodeBufferWhileSignedIn)
{
    ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, 1),
              erNone);
    TFolioClientMainForm form;
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Main, &form) << "the controller works on this window";
    // Compares addresses: a second controller would lose the handler set on the first one below.
    EXPECT_EQ(&form.FolioCX(), &form.FolioCX());

    QList<QPair<QObject*, QString>> read;
    form.FolioCX().OnBarCodeRead = [&](QObject* window, const QString& code) { read << qMakePair(window, code); };
    // The digits only collect; Return completes them, so five keys give one call with 5701.
    QTest::keyClicks(&form, QStringLiteral("5701"));
    QTest::keyClick(&form, Qt::Key_Return);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].first, &host->Folio);
    EXPECT_EQ(read[0].second, QStringLiteral("5701"));

    GetLoginSMX()->Logout(false, false);
    // Had these keys been buffered, Return would have raised the count to 2.
    QTest::keyClicks(&form, QStringLiteral("12"));
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(read.size(), 1) << "nobody signed in: the keys go nowhere";
}

} // namespace vendrix
