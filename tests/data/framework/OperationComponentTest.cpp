// Operation components: the command's questions and errors reach the user through
// dialogs (answered here by a scripted prompter), with answers "to all" and shown
// error codes carried over a selection.

#include "data/framework/BaseGUIComponent.h"

#include "core/Dialog.h"
#include "support/QtPrinters.h"
#include "support/RecordingLog.h"

#include <deque>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A command that asks and reports what its test tells it to.
class TScriptedCommand : public TBaseNativeComponent {
public:
    // One scripted action. Number depends on Kind: the question or error code for Ask and Error,
    // the message type for Sms, the hotel for Pincode; Log and EventView use Text alone.
    struct Step {
        enum { Ask, Error, Log, EventView, Sms, Pincode } Kind;
        int Number = 0;
        QString Text;
    };
    std::vector<Step> Steps;
    // Answers in the order they came, from Ask as mr codes and from Sms as 0 or 1. It is not
    // cleared between runs, so two runs of two questions leave four entries.
    QList<int> Results;
    // Copied on entry to Execute, so a test can prove that the selection's buttons had reached the
    // command before its first question.
    TMsgDlgButtons ButtonsAtExecute;

    bool Execute() override
    {
        ButtonsAtExecute = Buttons;
        for (const Step& s : Steps) {
            switch (s.Kind) {
            case Step::Ask:
                Results << Ask(s.Number, 0, s.Text);
                break;
            case Step::Error:
                // An error does not end the run; the loop goes on, which lets one script report
                // several errors.
                Error(s.Number, s.Text);
                break;
            case Step::Log:
                WriteLog(letInfo, QStringLiteral("TScriptedCommand.Execute"), s.Text);
                break;
            case Step::EventView:
                if (OnWriteToEventView)
                    OnWriteToEventView(this, QStringLiteral("TScriptedCommand"), QStringLiteral("Execute"), s.Text);
                break;
            case Step::Sms:
                // Without a handler the && yields false, so a Sms step adds one result in either
                // case. Reference 10 and guest 1 are fixed and reappear in the test of the
                // messaging service.
                Results << (OnSendSMS && OnSendSMS(this, 10, 1, s.Number, false));
                break;
            case Step::Pincode: {
                TMakeTimeloxKeyParams params;
                params.HotelCustomerNumber = s.Number;
                if (OnMakeTesaKey)
                    OnMakeTesaKey(this, Connection, params);
                // The handler takes the parameters by reference and fills them in, so the copy is
                // made after the call; made earlier, it would hold nothing but the hotel number.
                LastKeyParams = params;
                break;
            }
            }
        }
        return true;
    }
    // The question its run will need, asked before any unit of work.
    void CollectAnswers() override { Collected << Ask(5, -1, QStringLiteral("Remove the keys?")); }
    TMakeTimeloxKeyParams LastKeyParams;
    QList<int> Collected;
};

class TTestOperation : public TBaseGUIComponent {
public:
    // The cast holds because CreateNative below makes nothing but a TScriptedCommand.
    TScriptedCommand& Command() { return static_cast<TScriptedCommand&>(*FNative); }
    // The base class goes first and can stop the run: if it returns false, the command is not
    // executed.
    bool Execute() override { return TBaseGUIComponent::Execute() && FNative->Execute(); }
    // Connects the command's key and text message events to the component's own RequestPincode and
    // SendSMS. Tests that leave this out see the command without those handlers.
    void BindKeyEvents()
    {
        FNative->OnMakeTesaKey = [this](TBaseNativeComponent* s, TDbState* state, TMakeTimeloxKeyParams& p) {
            RequestPincode(s, state, p);
        };
        FNative->OnSendSMS = [this](TBaseNativeComponent* s, int ref, int guest, TSMSType type, bool force) {
            return SendSMS(s, ref, guest, type, force);
        };
    }

protected:
    std::unique_ptr<TBaseNativeComponent> CreateNative() override { return std::make_unique<TScriptedCommand>(); }
};

class TScriptedPrompter : public TDialogPrompter {
public:
    // Records the whole request before answering, so the lists stay in step: entry n of Messages,
    // Types, Buttons and Over belongs to the same box.
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int) override
    {
        Messages << AMsg;
        Types << AType;
        Buttons << AButtons;
        Over << ACenterOver;
        // With no scripted answer left the box is closed with mrOk, so tests that only show errors
        // need not queue anything.
        if (Answers.empty())
            return mrOk;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    QStringList Messages;
    QList<TMsgDlgType> Types;
    QList<TMsgDlgButtons> Buttons;
    QList<QObject*> Over;
    std::deque<int> Answers;
};

class OperationComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDialog::SetPrompter(&FPrompter);
        FOperation = CreateOperationComponent<TTestOperation>();
        FOperation->CallingForm = &FForm;
    }
    TScriptedCommand& Command() { return FOperation->Command(); }
    void Script(std::vector<TScriptedCommand::Step> ASteps) { Command().Steps = std::move(ASteps); }

    // Declared ahead of FOperation, as is FForm: members are destroyed in reverse order, so the
    // component goes first, while the prompter and form it points to still exist.
    TScriptedPrompter FPrompter;
    QObject FForm;
    std::unique_ptr<TTestOperation> FOperation;
};

using Step = TScriptedCommand::Step;

} // namespace

TEST_F(OperationComponentTest, StartsWithItsDefaults)
{
    EXPECT_EQ(FOperation->ModuleName, QStringLiteral("<Unknown>"));
    EXPECT_TRUE(FOperation->RootPath.isEmpty());
    EXPECT_TRUE(FOperation->ErrorHandling());
    EXPECT_FALSE(FOperation->CollectErrorMessages);
    EXPECT_FALSE(FOperation->MultiSelect());
    EXPECT_EQ(FOperation->Buttons(), (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_TRUE(FOperation->GetAnswer(3)) << "a question not asked counts as yes";
}

TEST_F(OperationComponentTest, ButtonsFollowTheSizeOfTheSelectionAndReachTheCommand)
{
    FOperation->SetButtons(true);
    EXPECT_EQ(FOperation->Buttons(), (TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}));
    // No answer is queued, so the question gets mrOk; this test looks at the buttons and the form,
    // not at the result.
    Script({{Step::Ask, 1, QStringLiteral("Check out room 12?")}});
    EXPECT_TRUE(FOperation->Execute());
    EXPECT_EQ(Command().ButtonsAtExecute, (TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}));
    EXPECT_EQ(FPrompter.Buttons.value(0), (TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}));
    EXPECT_EQ(FPrompter.Types.value(0), mtConfirmation);
    EXPECT_EQ(FPrompter.Over.value(0), &FForm);
    FOperation->SetButtons(false);
    EXPECT_EQ(FOperation->Buttons(), (TMsgDlgButtons{mbYes, mbNo}));
}

TEST_F(OperationComponentTest, TheCommandAsksWhatItsRunNeedsBeforeTheRunWithTheSelectionsButtons)
{
    // Starting a selection of several also switches the buttons to the set with "to all";
    // SetButtons is not called in this test.
    FOperation->ClearAnswers(true);
    FPrompter.Answers = {mrYesToAll};
    FOperation->CollectAnswers();
    EXPECT_EQ(FPrompter.Messages, QStringList{QStringLiteral("Remove the keys?")});
    EXPECT_EQ(FPrompter.Buttons.value(0), (TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}));
    // The second call is answered from the remembered mrYesToAll without a box. The command is
    // given plain mrYes both times and never sees the "to all" form.
    FOperation->CollectAnswers();
    EXPECT_EQ(FPrompter.Messages.size(), 1) << "the answer to all holds for the next reservation";
    EXPECT_EQ(Command().Collected, (QList<int>{mrYes, mrYes}));
}

TEST_F(OperationComponentTest, AnAnswerToAllCarriesOverTheSelectionUntilClearAnswers)
{
    FOperation->ClearAnswers(true);
    Script({{Step::Ask, 1, QStringLiteral("Balance open. Check out anyway?")},
            {Step::Ask, 2, QStringLiteral("Print the invoice?")}});
    // In the first run question 1 takes mrYesToAll and question 2 takes mrNo. In the second run
    // question 1 is answered from memory, so the single queued mrYes goes to question 2. That
    // makes three boxes but four results: yes, no, yes, yes.
    FPrompter.Answers = {mrYesToAll, mrNo};
    FOperation->Execute(); // first reservation: both asked
    FPrompter.Answers = {mrYes};
    FOperation->Execute(); // second: only the second question
    EXPECT_EQ(FPrompter.Messages,
              (QStringList{QStringLiteral("Balance open. Check out anyway?"), QStringLiteral("Print the invoice?"),
                           QStringLiteral("Print the invoice?")}));
    EXPECT_EQ(Command().Results, (QList<int>{mrYes, mrNo, mrYes, mrYes}));
    EXPECT_TRUE(FOperation->GetAnswer(1));

    FOperation->ClearAnswers(true);
    // The count goes from 3 to 5 in the first run, which asks both questions again, and to 6 in
    // the second, which asks only question 2. By then the queue is empty and that box gets mrOk.
    FPrompter.Answers = {mrNoToAll, mrNo};
    FOperation->Execute();
    FOperation->Execute();
    EXPECT_EQ(FPrompter.Messages.size(), 6) << "asked again after ClearAnswers; 'no to all' then holds";
    EXPECT_FALSE(FOperation->GetAnswer(1));
}

TEST_F(OperationComponentTest, ErrorsAreShownOncePerSelectionWhenSeveralAreSelected)
{
    Script({{Step::Error, 5, QStringLiteral("Room 12 is locked.")}});
    // One reservation: every error is shown, also a repeated code.
    FOperation->ClearAnswers(false);
    FOperation->Execute();
    FOperation->Execute();
    EXPECT_EQ(FPrompter.Messages.size(), 2);
    EXPECT_EQ(FPrompter.Types.value(0), mtInformation);
    EXPECT_EQ(FPrompter.Buttons.value(0), TMsgDlgButtons{mbOK});

    FPrompter.Messages.clear();
    // With several selected, a code already shown is remembered: error 5 opens a box in the first
    // run and none in the second.
    FOperation->ClearAnswers(true);
    FOperation->Execute();
    FOperation->Execute();
    EXPECT_EQ(FPrompter.Messages, QStringList{QStringLiteral("Room 12 is locked.")});
    // The messages are not cleared here, so the expected 2 is the one box of the previous
    // selection plus one for this selection.
    FOperation->ClearAnswers(true);
    FOperation->Execute();
    EXPECT_EQ(FPrompter.Messages.size(), 2) << "a new selection shows it again";
    EXPECT_EQ(FOperation->ErrorMessage(), QStringLiteral("Room 12 is locked."));
}

TEST_F(OperationComponentTest, AnErrorWithoutTextShowsItsCode)
{
    // An empty text would give the user a blank box, so the component builds a message from the
    // code instead.
    Script({{Step::Error, 17, QString()}});
    FOperation->Execute();
    EXPECT_EQ(FPrompter.Messages, QStringList{QStringLiteral("No error message.\r\nError code: 17")});
}

TEST_F(OperationComponentTest, CollectedErrorsKeepTheirTextsAndDropEmptyOnes)
{
    // While collecting, no box opens. Of the three errors the list keeps two: code 17 has no text
    // and is left out, not replaced by the "No error message" wording used in a box.
    FOperation->CollectErrorMessages = true;
    Script({{Step::Error, 5, QStringLiteral("Room 12 is locked.")},
            {Step::Error, 17, QString()},
            {Step::Error, 6, QStringLiteral("Guest has left.")}});
    FOperation->Execute();
    EXPECT_TRUE(FPrompter.Messages.isEmpty());
    EXPECT_EQ(FOperation->ErrorMessageList(),
              (QStringList{QStringLiteral("Room 12 is locked."), QStringLiteral("Guest has left.")}));
    FOperation->ClearAnswers(false);
    EXPECT_EQ(FOperation->ErrorMessageList().size(), 2) << "ClearAnswers keeps the collected texts";
    // Reset is the call that empties the collected texts. ClearAnswers leaves them, so they can
    // build up over several selections.
    FOperation->Reset();
    EXPECT_TRUE(FOperation->ErrorMessageList().isEmpty());
}

TEST_F(OperationComponentTest, SwitchingErrorHandlingOffSilencesTheCommandForGood)
{
    Script({{Step::Error, 5, QStringLiteral("Room 12 is locked.")}});
    FOperation->SetErrorHandling(false);
    // Switching back on does not undo the earlier switch-off, so the error below must open no box.
    FOperation->SetErrorHandling(true);
    FOperation->Execute();
    EXPECT_TRUE(FPrompter.Messages.isEmpty());
    EXPECT_EQ(FOperation->ErrorMessage(), QStringLiteral("Room 12 is locked.")) << "the text stays readable";
}

TEST_F(OperationComponentTest, LogLinesAndEventViewReportsNeedNoUser)
{
    TRecordingLog log;
    QStringList reports;
    // Takes the place of the program's silent error reporting. The text and the extra information
    // are joined with a bar; the extra is empty here, which is why the expected reports end in
    // one.
    SetOperationServices({.InvokeSilently = [&](const EOrvantaException& e, const QString& extra) {
        reports << e.Message() + u'|' + extra;
    }});
    Script({{Step::Log, 0, QStringLiteral("checked out")}, {Step::EventView, 0, QStringLiteral("lost key")}});
    FOperation->Execute(); // before the program's log exists: the line is dropped
    // From here on log lines have a target. Of the two runs only the second posts its line, while
    // the event view report does not depend on the log and arrives both times.
    SetGlobalLog(&log);
    FOperation->Execute();
    ASSERT_EQ(log.Posted.size(), 1u);
    EXPECT_EQ(log.Posted[0]->MethodName, QStringLiteral("TScriptedCommand.Execute"));
    EXPECT_EQ(reports, (QStringList(2, QStringLiteral("TScriptedCommand.Execute: lost key|"))));
    EXPECT_TRUE(FPrompter.Messages.isEmpty());
}

TEST_F(OperationComponentTest, KeyRequestsCarryTheRootPathAndTheHotelsGuiSetting)
{
    FOperation->BindKeyEvents();
    FOperation->RootPath = QStringLiteral("/srv/keys/");
    // Answers true for this one setting at hotel 3 only. NoGUI is the opposite of the setting, so
    // hotel 3 gives false and hotel 4, further down, gives true.
    SetOperationServices({.HotelSettingBool = [](const QString& setting, int hotel) {
        return setting == QLatin1String("hsShowGUIAtKeyCreation") && hotel == 3;
    }});
    Script({{Step::Pincode, 3, {}}});
    FOperation->Execute();
    EXPECT_EQ(Command().LastKeyParams.UserIDPath, QStringLiteral("/srv/keys/"));
    EXPECT_FALSE(Command().LastKeyParams.NoGUI);
    EXPECT_FALSE(Command().LastKeyParams.Success) << "no key-card library here";
    // The library is looked for under the root path, so the failure names the directory set above,
    // and the request comes back with Success false and a text.
    EXPECT_EQ(Command().LastKeyParams.ErrorMessage, QStringLiteral("Could not load /srv/keys/DLLKeyCard.dll"));
    Script({{Step::Pincode, 4, {}}});
    FOperation->Execute();
    EXPECT_TRUE(Command().LastKeyParams.NoGUI);
}

TEST_F(OperationComponentTest, TextMessagesGoThroughTheMessagingService)
{
    FOperation->BindKeyEvents();
    Script({{Step::Sms, 2, {}}});
    // No messaging service is installed for this run, so the command gets false: the first of the
    // two results checked below.
    FOperation->Execute();
    QList<int> sent;
    SetTextMessageServices({.SendTextMessage = [&](TSMSType type, int ref, int guest, bool force) {
        sent << type << ref << guest << force;
        return true;
    }});
    FOperation->Execute();
    EXPECT_EQ(Command().Results, (QList<int>{false, true}));
    // The step's Number arrives as the type, then reference 10, guest 1 and force false as 0, in
    // the order the service takes them.
    EXPECT_EQ(sent, (QList<int>{2, 10, 1, 0}));
}

} // namespace vendrix
