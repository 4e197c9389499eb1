// A card reader's burst of keys and the texts a terminal hands back: a swipe ends
// as a card, a failure or a drop that types nothing back but a lone start
// character; the masked form of any text keeps its length, passes no card number
// on and stays as it is when masked again.
#include "cashbox/cards/SwipeRead.h"
#include "core/CardNumberMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize < 1 || ASize > 4096)
        return 0;
    TSwipeRead swipe;
    swipe.IncludeStartChar = AData[0] & 1;
    swipe.IncludeEndChar = AData[0] & 2;
    swipe.ErrorChecking = AData[0] & 4;
    QString text;
    int keys = 0;
    for (size_t i = 1; i < ASize; ++i) {
        const QChar c(char16_t(AData[i] == 0xFF ? 27 : AData[i] == 0xFE ? 13 : AData[i]));
        text += c;
        if (AData[i] == 0xFD) {
            swipe.Cancel();
            if (swipe.KeysToTypeBack() > 1 || (swipe.KeysToTypeBack() == 1 && keys != 1))
                std::abort();
            keys = 0;
            continue;
        }
        const TSwipeRead::TStep step = swipe.Add(c);
        if (step != TSwipeRead::srOutside)
            ++keys;
        if (step == TSwipeRead::srCancelled && swipe.KeysToTypeBack() != 0 && keys != 2)
            std::abort();
        if (step == TSwipeRead::srDone || step == TSwipeRead::srCancelled)
            keys = 0;
        if (swipe.Reading() != (step == TSwipeRead::srStarted || step == TSwipeRead::srCollected))
            std::abort();
    }
    const QString masked = MaskCardNumbers(text);
    if (masked.size() != text.size() || HoldsCardNumber(masked) || MaskCardNumbers(masked) != masked)
        std::abort();
    return 0;
}
