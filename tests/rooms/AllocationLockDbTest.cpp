// Moving a booking line whose room allocation is locked: what the lock setting
// lets through, and what the box over the calling form asks.

#include "rooms/RoomCL.h"
#include "rooms/RoomKL.h"

#include "core/Dialog.h"
#include "settings/SettingsFixture.h"

#include <QObject>
#include <gtest/gtest.h>
#include <optional>

namespace vendrix {

namespace {

// Holds what one MessageDLG call was given. It is filled by position in MessageDLG, so a field
// moved here must be moved there too.
struct TAsked {
    QObject* CenterOver = nullptr;
    QString Msg;
    TMsgDlgType Type = mtCustom;
    TMsgDlgButtons Buttons;
};

// Answers with Answer and keeps what it was asked.
class TRecordingPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons, int) override
    {
        Asked = TAsked{ACenterOver, AMsg, AType, AButtons};
        return Answer;
    }
    // Empty means that no box came up; the test resets it before each case and relies on that.
    std::optional<TAsked> Asked;
    int Answer = mrNone;
};

class AllocationLock : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture, so it is taken back before the fixture goes;
        // otherwise a box asked in a later test would reach a destroyed object.
        TDialog::SetPrompter(nullptr);
        TSettingsTest::TearDown();
    }

    TRecordingPrompter prompter;
    QObject form;
};

TEST_F(AllocationLock, TheSettingDecidesWhetherTheLineMoves)
{
    const QString question = QStringLiteral("Allocation is locked on this reservation.\rDo you wish to continue?");
    const QString notice = QStringLiteral("Allocation is locked on this reservation.");
    const TMsgDlgButtons yesNo{mbYes, mbNo};
    const TMsgDlgButtons all{mbYes, mbNo, mbNoToAll, mbYesToAll};
    struct Case {
        const char* Name;
        const char* Setting; // nullptr: not stored (default 1)
        bool MultiSelect;
        int Pressed;
        bool Moves;
        int Answer;
        bool Asks;
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        QString Msg;
    };
    // Pressed is filled in rows without a box too: with setting 0 the line moves although mrNo is
    // waiting, so the prompter had no say. With setting 2 the mrOk of the notice comes back as
    // mrNoToAll, and with setting 1 a closed box (mrNone) lets the line move.
    const Case cases[] = {
        {"0 moves without asking", "0", true, mrNo, true, mrYesToAll, false, mtCustom, {}, {}},
        {"1 asks, yes", "1", false, mrYes, true, mrYes, true, mtConfirmation, yesNo, question},
        {"1 asks, no", "1", false, mrNo, false, mrNo, true, mtConfirmation, yesNo, question},
        {"1 asks, box closed", "1", false, mrNone, true, mrNone, true, mtConfirmation, yesNo, question},
        {"the default asks", nullptr, false, mrNo, false, mrNo, true, mtConfirmation, yesNo, question},
        {"1 with several lines, yes to all", "1", true, mrYesToAll, true, mrYesToAll, true, mtConfirmation, all,
         question},
        {"1 with several lines, no to all", "1", true, mrNoToAll, false, mrNoToAll, true, mtConfirmation, all,
         question},
        {"2 refuses with a notice", "2", false, mrOk, false, mrNoToAll, true, mtInformation, TMsgDlgButtons{mbOK},
         notice},
        {"3 moves without asking", "3", true, mrNo, true, mrNone, false, mtCustom, {}, {}},
    };
    for (const Case& c : cases) {
        // The row for the default needs an empty table, or it would read the "1" stored by the row
        // before it.
        db.Exec("DELETE FROM HotelSetup");
        if (c.Setting)
            StoreGlobal(hsAllocationLockHandling, QString::fromLatin1(c.Setting));
        // Without this a case could be answered from the setting cached in the one before.
        THotelSetupTX::CacheClear(true);
        prompter.Asked.reset();
        prompter.Answer = c.Pressed;
        // Setting 3 expects mrNone with no box shown; starting at -1 proves that the call writes
        // the answer itself.
        int answer = -1;
        EXPECT_EQ(TRoomCL::DoMoveRoomWhenLocked(&form, c.MultiSelect, answer), c.Moves) << c.Name;
        EXPECT_EQ(answer, c.Answer) << c.Name;
        // An ASSERT, because the checks below read through the optional.
        ASSERT_EQ(prompter.Asked.has_value(), c.Asks) << c.Name;
        if (!c.Asks)
            continue;
        EXPECT_EQ(prompter.Asked->CenterOver, &form) << c.Name;
        EXPECT_EQ(prompter.Asked->Msg, c.Msg) << c.Name;
        EXPECT_EQ(prompter.Asked->Type, c.Type) << c.Name;
        EXPECT_TRUE(prompter.Asked->Buttons == c.Buttons) << c.Name;
    }
}

} // namespace

} // namespace vendrix
