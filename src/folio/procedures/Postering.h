#pragma once
// The posting procedures of the transaction store: Postering writes one posting
// (a sale, payment, transfer, deposit, discount, correction or move of a line),
// PostMoveDeleteTransaction moves or deletes whole postings of a folio, or parts of
// lines (pieces, an amount, a share of a split). Both run through TExtStoredProc
// on the caller's state, inside its transaction: a posting is written whole or
// not at all, and every failure raises. The posting model is
// described at the top of Postering.cpp.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "data/sets/StoredProc.h"

#include <QDateTime>
#include <functional>

namespace vendrix {

// A gift-certificate line (payment 15 redeem, 16 cancel, 17 issue) of a plain
// posting, before its lines are written.
struct TGiftPostingLine {
    int Payment = 0;
    int WareNumber = 0;
    // The posting's number: the line's GlobalTransactionNumber and
    // OriginalGlobalTransactionNumber.
    int GTN = 0;
    int Hotel = 0;
    QDateTime When;
    // Pieces x price, without its sign.
    TCurrency Amount;
    // The certificate number the line was given (empty for an issue that is to
    // draw one).
    QString Note;
    bool DoNotGetNewGiftTokenId = false;
};

// Writes the certificate rows of the line on the posting's state, inside its unit
// of work, and gives the line's note: its certificate number. Raises to refuse
// the posting.
using TGiftPostingRowsEvent = std::function<QString(TDbState& AState, const TGiftPostingLine& ALine)>;

struct TPostingServices {
    static inline TServicePoint<TGiftPostingRowsEvent> GiftCertificateRows{"folio: gift-certificate rows of a posting",
                                                                           "gift"};
};

void RegisterPostingProcedures();

int Postering(TDbState& AState, TProcParams& AParams);
int PostMoveDeleteTransaction(TDbState& AState, TProcParams& AParams);

} // namespace vendrix
