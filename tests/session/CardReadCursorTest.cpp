// The card-read wait cursor over the reader's notifications: a window's cursor
// told at each start and each end, and given back when its owner goes mid-read.
// The application's cursor stack is checked with the login dialog.

#include "session/CardReadCursor.h"

#include <gtest/gtest.h>

#include <QList>

namespace vendrix {

namespace {

struct TCursorCase {
    const char* Name;
    QList<TNotificationType> Notices;
    QList<bool> Calls;     // what the window's cursor was told, in order
    QList<bool> CardEnded; // Follow's answer per notice
    bool WaitingAtEnd;
};

} // namespace

TEST(CardReadCursor, FollowsTheReadersNotices)
{
    const TCursorCase cases[] = {
        {"a read with a card", {ntCardReadStart, ntCardReadDone}, {true, false}, {false, true}, false},
        {"a cancelled read", {ntCardReadStart, ntCardReadCancel}, {true, false}, {false, false}, false},
        {"a failed read", {ntCardReadStart, ntCardReadError}, {true, false}, {false, false}, false},
        {"a read still going", {ntCardReadStart}, {true}, {false}, true},
        {"a start told twice",
         {ntCardReadStart, ntCardReadStart, ntCardReadDone},
         {true, true, false},
         {false, false, true},
         false},
        {"an end without a start", {ntCardReadDone, ntCardReadError}, {false, false}, {true, false}, false},
        {"an end told twice",
         {ntCardReadStart, ntCardReadCancel, ntCardReadDone},
         {true, false, false},
         {false, false, true},
         false},
        {"other notices",
         {ntLogin, ntKeyCreated, ntCardReadStart, ntLogout},
         {true},
         {false, false, false, false},
         true},
    };
    for (const auto& c : cases) {
        QList<bool> calls;
        TCardReadCursor cursor([&calls](bool AWait) { calls << AWait; });
        QList<bool> ended;
        for (TNotificationType notice : c.Notices)
            ended << cursor.Follow(notice);
        EXPECT_EQ(calls, c.Calls) << c.Name;
        EXPECT_EQ(ended, c.CardEnded) << c.Name;
        EXPECT_EQ(cursor.Waiting(), c.WaitingAtEnd) << c.Name;
    }
}

TEST(CardReadCursor, GivesTheCursorBackWhenItsOwnerGoesMidRead)
{
    QList<bool> calls;
    {
        TCardReadCursor cursor([&calls](bool AWait) { calls << AWait; });
        cursor.Follow(ntCardReadStart);
    }
    EXPECT_EQ(calls, (QList<bool>{true, false}));
    calls.clear();
    {
        TCardReadCursor cursor([&calls](bool AWait) { calls << AWait; });
        cursor.Follow(ntCardReadStart);
        cursor.Follow(ntCardReadDone);
    }
    EXPECT_EQ(calls, (QList<bool>{true, false}));
}

} // namespace vendrix
