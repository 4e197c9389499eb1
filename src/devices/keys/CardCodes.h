#pragma once
// The codes of guests' cards (key PIN codes and the codes of payment cards): a
// stored code is "%" followed by hexadecimal digits, and its digit form is the
// decimal value of those digits ("%03E8" is 1000).
//
// Random codes come from the system's strong random source. A code for a card
// type is unique among the active cards of that type: a clash draws again, a
// bounded number of times, and then fails with its reason.

#include "types/CardType.h"

#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

class TCardCodes {
public:
    // The draws of a code before a clash fails.
    static constexpr int MaxDraws = 20;

    // "%" + a number of ACiferCount decimal digits in upper-case hexadecimal,
    // zero-padded to at least ACiferCount digits; empty for 0 digits or more than 9.
    static QString RandomCode(int ACiferCount);
    // The decimal text of the hexadecimal digits after the first character; empty
    // for an empty code. Raises when they are not hexadecimal.
    static QString CodeToDigits(const QString& ACode);
    // "%" + the hexadecimal form of a decimal code, padded to the code's length;
    // empty when the code is not a decimal number.
    static QString CodeToHex(const QString& ACode);

    // A random code no active card of the type carries (read on AState); ADraw
    // stands for the random source (a test forces a clash with it). Raises
    // "TCardMX.RandomCode: ..." when every draw clashed.
    static QString UniqueRandomCode(TCardType ACardType, int ACiferCount, TDbState* AState = nullptr,
                                    const std::function<QString(int ACiferCount)>& ADraw = {});

    // The digit form of the reservation guest's active card of the type; empty when
    // the guest has none.
    static QString GetCardCode(TCardType ACardType, int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
