#pragma once
// Where the number series of the hotels of a chain lie, and the folding of
// per-hotel series back into one chain-wide series: the rules the series set-up
// applies when a chain switches between numbering per hotel and chain-wide.
//
// Width rule. A bill or invoice number reaches the payer on the payment
// identification line, which carries six digits. A hotel that counts its bills
// and invoices itself does so in a block of 1,000,000 numbers starting at hotel
// number x 1,000,000 + 1; the chain-wide series is the block 1 to 999,999. Within
// a block the last six digits tell the numbers apart (they are what the payment
// line carries), and no block runs into the next hotel's. A bill or invoice
// counter therefore stays inside its block: from the greater of its block start
// and the highest number used + 1, up to its block end.

#include "numbers/IdentityType.h"

#include <QString>

namespace vendrix {

class TDbState;

namespace TSeriesLayout {
constexpr int PaymentLineDigits = 6;
constexpr int HotelBlockWidth = 1'000'000;

// The first and last number of a hotel's block; a hotel number below 1 (the
// chain-wide series) gives the block 1 to 999,999.
int BlockStart(int AHotelNumber);
int BlockEnd(int AHotelNumber);
// The six digits of a number that the payment identification line carries.
int PaymentLineNumber(int ANumber);
// Whether the width rule binds the series (bills and invoices).
bool HasWidthRule(TIdentityType AIdentityType);

// The highest number already used + 1, for the key of a series row (the hotel's
// customer number for bills, invoices and gift certificates, the hotel number for
// reservations and cancellations; -1 for all hotels); -1 for series that keep no
// record of used numbers.
int GetLowestPossible(TIdentityType AIdentityType, int AKey, TDbState* AState = nullptr);
// The lowest value the counter of a series row may take, which is also where a
// new per-hotel row starts: GetLowestPossible, and for bills and invoices of a
// hotel at least its block start.
int LowestCounter(TIdentityType AIdentityType, int AKey, int AHotelNumber, TDbState* AState = nullptr);
// Checks a counter typed in for a series row of that hotel number (below 1:
// chain-wide) against the lowest it may take: the message to show, or an empty
// text when the value is accepted.
QString CheckCounter(TIdentityType AIdentityType, int AHotelNumber, int ALowest, int AValue);

// Folds the series into its chain-wide row, inside AState's transaction (the
// save's; refused outside one, so nothing is committed before the save): every
// row of a hotel goes, and the chain's own row (created when missing) continues
// at the greater of every counter the series had and the highest number used + 1
// over all hotels, so no number handed out before can come again. Draws under
// way on the series' rows are waited for. A series without rows and without used
// numbers stays without rows.
void FoldToChainWide(TDbState* AState, TIdentityType AIdentityType);
} // namespace TSeriesLayout

} // namespace vendrix
