#pragma once
// The card identifiers linked to a posting's global transaction number
// (TransactionCard). The key-card area owns the table; the posting call links a
// sold card through this class until that area provides its own.

#include "schema/fx/BaseTransactionCardFX.h"

namespace vendrix {

class TTransactionCardFX : public TBaseTransactionCardFX {
public:
    explicit TTransactionCardFX(TDbState* AState = nullptr,
                                const QString& AClassName = QStringLiteral("TTransactionCardFX"));
    // Links the card to the posting on the state.
    static void InsertCard(TDbState* AState, const QString& ACardId, int AGlobalTransactionNumber);
};

} // namespace vendrix
