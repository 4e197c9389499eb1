/*
 * Reads the list of reasons a user can choose from when deleting a posting, as plain values that
 * no longer depend on the query.
 */
#include "folio/TransactionDeleteNoteFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {
// Codes of type 2 are the reasons for deleting or reducing postings.
constexpr int kPostingReasons = 2;
} // namespace

QList<TTransactionDeleteNoteFX::TReason> TTransactionDeleteNoteFX::ActiveReasons(TDbState* AState)
{
    TBaseQuery q(AState);
    // COALESCE lets a code whose mark is null count as not deleted. Number settles the order of
    // codes that share a sort number.
    q.SetCommand(QStringLiteral("/*TTransactionDeleteNoteFX.ActiveReasons*/SELECT Number, Text, NoteRequired"
                                " FROM CancellationCodes WHERE CancellationCodeType = :pType"
                                " AND COALESCE(MarkAsDeleted, 0) = 0 ORDER BY SortNumber, Number"));
    q.CommandParams().Set(QStringLiteral("pType"), kPostingReasons);
    q.Open();
    QList<TReason> reasons;
    for (q.First(); !q.Eof(); q.Next())
        reasons << TReason{q.FieldValue(0).toInt(), q.FieldValue(1).toString().trimmed(), q.FieldValue(2).toInt() != 0};
    return reasons;
}

} // namespace vendrix
