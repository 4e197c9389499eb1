/*
 * Add feeds a two-state machine, outside a swipe or reading one. A start character opens the
 * swipe, later characters gather in the buffer, and Enter passes them to Finish, which checks the
 * text before it becomes the card string. Escape leads to Cancel, which a caller's time-out can
 * also use.
 */
#include "cashbox/cards/SwipeRead.h"

namespace vendrix {

namespace {

constexpr char16_t kEscape = 27;
constexpr char16_t kEnter = 13;

} // namespace

bool TSwipeRead::IsStartChar(QChar AC)
{
    return AC == QLatin1Char('%') || AC == QLatin1Char('+') || AC == QLatin1Char(';') || AC == QLatin1Char('?');
}

TSwipeRead::TStep TSwipeRead::Add(QChar AC)
{
    if (!FReading) {
        if (!IsStartChar(AC))
            return srOutside;
        FReading = true;
        FStartChar = AC;
        FCount = 1;
        FCard.clear();
        FFailed = false;
        FTypeBack = 0;
        FBuffer = IncludeStartChar ? QString(AC == QLatin1Char('?') ? QLatin1Char('%') : AC) : QString();
        return srStarted;
    }
    if (AC.unicode() == kEscape) {
        Cancel();
        return srCancelled;
    }
    if (AC.unicode() == kEnter) {
        Finish();
        return srDone;
    }
    FBuffer += AC;
    ++FCount;
    return srCollected;
}

void TSwipeRead::Cancel()
{
    // Must come before the resets below: "%" then Escape has FCount 1, so one key may go back,
    // while "%1" has 2 and gives none.
    FTypeBack = FReading && FCount == 1 ? 1 : 0;
    FReading = false;
    FBuffer.clear();
    FCount = 0;
}

void TSwipeRead::Finish()
{
    FReading = false;
    QString buffer = FBuffer;
    FBuffer.clear();
    FCount = 0;
    FTypeBack = 0;
    if (IncludeEndChar)
        buffer += QChar(kEnter);
    else if (buffer.endsWith(QLatin1Char('/')))
        buffer[buffer.size() - 1] = QLatin1Char('?'); // a Shift lost on the end sentinel
    FFailed = false;
    if (ErrorChecking) {
        QString body = buffer;
        if (body.endsWith(QChar(kEnter)))
            body.chop(1);
        const qsizetype at = body.indexOf(QLatin1String("E?"));
        // The mark counts right after the first character or at the very end: "%E?;12?" fails by
        // the first test, ";12E?" by the second (at 3, size 5).
        FFailed = body.mid(1, 2) == QLatin1String("E?") || (at >= 0 && at == body.size() - 2);
    }
    FCard = buffer;
}

} // namespace vendrix
