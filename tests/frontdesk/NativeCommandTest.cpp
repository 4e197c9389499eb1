// The questions of a command without a database: remembered answers over a
// selection, the default without a handler, and the answer list's order.

#include "data/framework/BaseNativeComponent.h"
#include "frontdesk/commands/CheckInOutTypes.h"

#include <utility>

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class TAskingCommand : public TBaseNativeComponent {
public:
    QList<int> Results;
    bool Execute() override
    {
        BeginExecute();
        Results << Ask(nqMakeKeys, -1, QStringLiteral("Make keys?")) << Ask(nqSendCapture, -1, QStringLiteral("Send?"));
        return true;
    }
};

} // namespace

TEST(NativeCommand, AnswersToAllHoldUntilReset)
{
    struct Case {
        const char* Name;
        int First; // the handler's answer to the first question
        int Remembered;
        bool Answer; // GetAnswer afterwards
    };
    const Case cases[] = {
        {"yes to all", mrYesToAll, mrYes, true},
        {"no to all", mrNoToAll, mrNo, false},
        {"a plain no is not remembered", mrNo, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto command = TBaseNativeComponent::Create<TAskingCommand>();
        QStringList asked;
        int answer = c.First;
        command->OnQuestion = [&](TBaseNativeComponent*, int, const QString& AMsg, TMsgDlgButtons) {
            asked << AMsg;
            return std::exchange(answer, int(mrYes));
        };
        command->Execute();
        command->Execute();
        EXPECT_EQ(command->GetAnswer(nqMakeKeys), c.Answer);
        const QStringList expected = c.Remembered < 0 ? QStringList{"Make keys?", "Send?", "Make keys?", "Send?"}
                                                      : QStringList{"Make keys?", "Send?", "Send?"};
        EXPECT_EQ(asked, expected);
        if (c.Remembered >= 0) {
            EXPECT_EQ(command->Results.value(2), c.Remembered) << "the second run takes the remembered answer";
        }
        command->Reset();
        asked.clear();
        command->Execute();
        EXPECT_EQ(asked.size(), 2) << "asked again after Reset";
        EXPECT_TRUE(command->GetAnswer(nqMakeKeys));
    }
}

TEST(NativeCommand, WithoutAHandlerEveryQuestionTakesItsDefault)
{
    auto command = TBaseNativeComponent::Create<TAskingCommand>();
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(command->Results, (QList<int>{mrNone, mrNone}));
    EXPECT_TRUE(command->GetAnswer(nqRoomInhouse)) << "never answered counts as yes";
}

TEST(NativeCommand, TheAnswerListKeepsOneAnswerPerQuestionInOrder)
{
    TNativeAnswerList list;
    list.Add(nqSendCapture, false);
    list.Add(nqCleanStatus, true);
    list.Add(nqRoomInhouse, true);
    EXPECT_TRUE(list.Exists(nqCleanStatus));
    EXPECT_TRUE(list.Exists(nqRoomInhouse));
    EXPECT_FALSE(list.Exists(nqMakeKeys));
    EXPECT_FALSE(list.Answer(nqSendCapture));
    EXPECT_TRUE(list.Answer(nqRoomInhouse));
    EXPECT_FALSE(list.Answer(nqMakeKeys)) << "none remembered reads as false";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(NativeCommand, ErrorCodesKeepTheirOrdinalsTextsAndTheMinorSet)
{
    struct Case {
        int Ordinal;
        TCheckInOutErrorCode Code;
        const char* Text;
        bool Minor;
    };
    const Case cases[] = {
        {0, cioecUnknown, "Unknown", false},
        {1, cioecSucces, "Succes", false},
        {18, cioecReservationNotInhouse, "Reservation is not inhouse", false},
        {19, cioecOtherReservationLocked, "Other reservation is locked", true},
        {20, cioecArrivaltimeNotAvailable, "Arrival time is not available", true},
        {21, cioecDeparturetimeNotAvailable, "Departure time is not available", true},
        {22, cioecEarlyCheckoutCancelled, "Early check out was cancelled", true},
        {23, cioecReservationLocked, "Reservation is locked", false},
        {26, cioecReservationNotArrivingToday, "Reservation not arrivaing today", false},
        {27, cioecWrongStatusForUndo, "Can't undo check in due to wrong status", false},
        {32, cioecStatusChangeFailed, "Status change failed", false},
        {36, cioecNoPaymentID, "Payment id not found", false},
        {39, cioecChangeStatusProvisional, "Provinsional not possible", false},
        {49, cioecOccupiedFailed, "Occupied failed", false},
        {51, cioecResTypeNotAllowCheckin, "Res type not allow checkin", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.Code), c.Ordinal) << c.Text;
        EXPECT_EQ(CheckInOutErrorText(c.Ordinal), QString::fromLatin1(c.Text));
        EXPECT_EQ(IsMinorCheckOutError(c.Code), c.Minor) << c.Text;
    }
    EXPECT_EQ(CheckInOutErrorCodeCount, 52);
    EXPECT_EQ(MinorCheckOutErrors().size(), 4);
    EXPECT_TRUE(CheckInOutErrorText(52).isEmpty());
    EXPECT_TRUE(CheckInOutErrorText(-1).isEmpty());
    EXPECT_EQ(NoErrorMessageText(23), QStringLiteral("No error message. Error code: 23"));
}

} // namespace vendrix
