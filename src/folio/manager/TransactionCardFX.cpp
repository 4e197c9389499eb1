/*
 * Links a card to a posting with one insert, run on the caller's state. Insert comes before the
 * properties, and ExecSQL sends the row.
 */
#include "folio/manager/TransactionCardFX.h"

namespace vendrix {

TTransactionCardFX::TTransactionCardFX(TDbState* AState, const QString& AClassName)
    : TBaseTransactionCardFX(AState, AClassName)
{
}

void TTransactionCardFX::InsertCard(TDbState* AState, const QString& ACardId, int AGlobalTransactionNumber)
{
    TTransactionCardFX card(AState);
    card.Insert();
    card.Properties().SetCard(ACardId);
    card.Properties().SetGlobalTransactionNumber(AGlobalTransactionNumber);
    card.ExecSQL();
}

} // namespace vendrix
