// Document windows bound to a controller on a database of the engine under test:
// the button bar by the kind of window, the question before closing (a failing
// save keeps the edits), the locked-data message, and the hotel drop-down.

#include "FormsDbFixture.h"
#include "FormsTestSupport.h"
#include "core/OrvantaException.h"
#include "core/Passwords.h"
#include "data/framework/BaseXX.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "diagnostics/ScriptedPrompter.h"
#include "forms/FormChild.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs document windows on a test database with a fake controller in place of real data. TFakeXX
// lets a test choose whether a save succeeds, is refused or throws, and it counts saves and
// discards. The fixture's Open binds one to a window in the document area, while the scripted
// prompter answers questions and records messages. The tests close windows, press buttons or swap
// controllers and then read the counters and messages back. Users are added and signed in only
// where the outcome depends on who is logged in.
class TFakeXX : public TBaseXX {
public:
    TFakeXX() : TBaseXX(false, QStringLiteral("TFakeXX")) {}
    bool GetModified() override { return Modified; }
    // The attempt is counted before anything can fail, so a throwing save still shows as one save.
    // Modified is cleared only on success; a refused or throwing save leaves the edits pending.
    bool SaveData(bool) override
    {
        ++Saves;
        if (Raise)
            throw Exception(QStringLiteral("The disk is full"));
        if (SaveResult)
            Modified = false;
        return SaveResult;
    }
    bool SaveAndKeepData(bool, bool) override { return SaveData(false); }
    void DiscardData() override
    {
        ++Discards;
        Modified = false;
    }
    void SetLocked(bool AValue) { FLocked = AValue; }

    bool Modified = false;
    bool SaveResult = true;
    bool Raise = false;
    int Saves = 0;
    int Discards = 0;
};

class FormBaseDb : public TFormsDbTest {
protected:
    void TearDown() override
    {
        // Open windows return their controllers' states before the pool goes.
        main.window.reset();
        TFormsDbTest::TearDown();
    }

    // A document window of the main window with a fresh controller.
    TFormChild* Open(TFakeXX*& AXX, TChildType AType = ctSaveClose)
    {
        auto* form = new TFormChild;
        form->SetChildType(AType);
        AXX = new TFakeXX;
        form->SetXX(AXX);
        main.area->addSubWindow(form)->show();
        return form;
    }

    int FirstHotel() { return Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1"); }
    // Works for users made by AddUser: it uses the password AddUser stores and picks the same
    // department, the one with the lowest key.
    TLoginError SignIn(const char* ACode)
    {
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department,
                                    FirstHotel());
    }

    TTestMainWindow main;
    TScriptedPrompter prompter;
};

} // namespace

TEST_F(FormBaseDb, ClosingAModifiedWindowAsksAndAFailingSaveKeepsTheEdits)
{
    struct Case {
        int answer;
        bool raise;
        bool saveResult;
        bool closes;
        int saves, discards;
        const char* rule;
    };
    // In the third row the answer is Yes and SaveData throws: Saves becomes 1, Modified stays
    // true, the window stays open and the error is the second message. Its saveResult has no
    // effect, because the throw comes first.
    const Case cases[] = {
        {mrYes, false, true, true, 1, 0, "Yes saves and closes"},
        {mrYes, false, false, false, 1, 0, "a refused save keeps the window open"},
        {mrYes, true, true, false, 1, 0, "a failing save keeps the window and its edits and shows the error"},
        {mrNo, false, true, true, 0, 1, "No discards without asking again"},
        {mrCancel, false, true, false, 0, 0, "Cancel keeps it open"},
    };
    for (const Case& c : cases) {
        TFakeXX* xx = nullptr;
        // The pointer turns null when the form is deleted, which is how the test tells a closed
        // window from an open one.
        QPointer<TFormChild> form = Open(xx);
        xx->Modified = true;
        xx->Raise = c.raise;
        xx->SaveResult = c.saveResult;
        prompter.Messages.clear();
        prompter.Answers = {c.answer};
        QPointer<QMdiSubWindow> sub = TTForm::MdiSubWindow(form);
        sub->close();
        // A deferred delete waits for the event loop, which the test does not run here, so the
        // pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form.isNull(), c.closes) << c.rule;
        // Stops the test when no question was asked, since the next line indexes the first
        // message.
        ASSERT_GE(prompter.Messages.size(), 1) << c.rule;
        EXPECT_EQ(prompter.Messages[0], QStringLiteral("Do you wish to save data before closing?"));
        // The counters are compared only for windows that stay open; xx is not touched once its
        // window has closed.
        if (!c.closes) {
            EXPECT_EQ(xx->Saves, c.saves) << c.rule;
            EXPECT_EQ(xx->Discards, c.discards) << c.rule;
            EXPECT_EQ(xx->Modified, true) << c.rule;
            if (c.raise) {
                // value(1) gives an empty string when there is no second message, so a missing
                // error fails the comparison instead of running past the list.
                EXPECT_EQ(prompter.Messages.value(1), QStringLiteral("The disk is full"));
            }
            // The one scripted answer is used up by now. Without pending edits the window can
            // close, so nothing is left open for the next case.
            xx->Modified = false;
            sub->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(form.isNull());
        }
    }
}

TEST_F(FormBaseDb, ASearchResultShowsOkAndClosesOnlyWhenTheSettingSaysSo)
{
    TFakeXX* xx = nullptr;
    QPointer<TFormChild> form = Open(xx, ctSearchResult);
    EXPECT_EQ(form->bbSaveClose->text(), QStringLiteral("OK"));
    EXPECT_TRUE(form->bbSave->isHidden());
    EXPECT_TRUE(form->bbEdit->isHidden());
    EXPECT_FALSE(form->bbInsert->isHidden()) << "New and Delete are left as they were";
    EXPECT_FALSE(form->bbDelete->isHidden());
    int afterSave = 0;
    form->OnAfterSave = [&afterSave](TFormChildBase*) { ++afterSave; };
    form->bbSaveCloseClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form.isNull()) << "hsCloseSearchResultOnDoubleClick is off";
    EXPECT_EQ(xx->Saves, 0) << "a search result saves nothing";

    // The setting is stored under the hotel of the login, so a user has to be signed in before
    // HotelCustomerNumber is asked.
    AddUser(300, "BOSS", ugSupervisor);
    ASSERT_EQ(SignIn("BOSS"), erNone);
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCloseSearchResultOnDoubleClick, true,
                                              GetLoginSMX()->HotelCustomerNumber()));
    // The first click may have left the old value in the cache; clearing it makes the second click
    // read the stored one.
    THotelSetupTX::CacheClear(true);
    form->bbSaveCloseClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormBaseDb, AFailingSaveStillRunsAfterSaveAndALockedControllerIsReportedOnce)
{
    TFakeXX* xx = nullptr;
    TFormChild* form = Open(xx);
    xx->Raise = true;
    xx->Modified = true;
    int after = 0;
    form->OnAfterSave = [&after](TFormChildBase*) { ++after; };
    // The exception reaches the caller, yet the callback has run once by then, so a handler of
    // OnAfterSave cannot take the call as proof of a successful save.
    EXPECT_THROW(form->bbSaveClick(), Exception);
    EXPECT_EQ(after, 1);

    auto* locked = new TFakeXX;
    locked->SetEditable(false);
    locked->SetLocked(true);
    prompter.Messages.clear();
    form->SetXX(locked);
    // The whole list is compared, so a repeated notice, or a question about the first controller's
    // unsaved edits, would fail here.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("You have limited access to this data.")});
    EXPECT_TRUE(form->LockHandled());
    EXPECT_FALSE(form->bbSave->isEnabled());
    EXPECT_FALSE(form->bbSaveClose->isEnabled());
}

TEST_F(FormBaseDb, TheHotelBoxShowsForSupervisorsOnlyWithTwoHotels)
{
    AddUser(300, "BOSS", ugSupervisor);
    AddUser(301, "CLERK", ugUser);
    struct Case {
        const char* user;
        bool secondHotel;
        bool visible;
    };
    // The cases with a second hotel come last because the inserted row stays in the database for
    // the rest of the test.
    for (const Case& c : {Case{"BOSS", false, false}, Case{"CLERK", false, false}, Case{"BOSS", true, true},
                          Case{"CLERK", true, false}}) {
        if (c.secondHotel && Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 1002") == 0)
            db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName, LocalHotel, "
                    "MarkAsDeleted) VALUES (1002, 7, 2, 'Harbour Hotel', 0, 0)");
        THotelList::Reset(); // whoever adds a hotel resets the hotel list
        GetLoginSMX()->Logout(false, false);
        ASSERT_EQ(SignIn(c.user), erNone) << c.user;
        TFormChild form;
        form.UpdateHotelBox({}, true);
        // The form is never shown, so isVisible would be false in every case; isVisibleTo tells
        // whether the box would appear together with the form.
        EXPECT_EQ(form.HotelBox->isVisibleTo(&form), c.visible) << c.user << " " << c.secondHotel;
        // The box is filled the same way for both users: CLERK gets two entries as well, only
        // hidden.
        EXPECT_EQ(form.HotelBox->count(), c.secondHotel ? 2 : 1);
        EXPECT_EQ(form.HotelNumber(), FirstHotel()) << "the login hotel is selected";
        EXPECT_EQ(form.HotelCustomerNumber(), 1);
    }
    // CLERK from the last case is still signed in and both hotels exist, yet this call leaves a
    // single entry.
    TFormChild form;
    form.UpdateHotelBox({eqastAll}, false);
    EXPECT_EQ(form.HotelBox->count(), 1) << "<All> only when the user may work in every hotel";
    form.SetHotelNumber(2);
    // Asking for hotel 2 leaves the single entry selected; the index does not drop to -1.
    EXPECT_EQ(form.HotelBox->currentIndex(), 0);
}

} // namespace vendrix
