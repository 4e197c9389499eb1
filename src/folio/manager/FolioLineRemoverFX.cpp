/*
 * Deletes the lines that an entry names on one folio, together with the rows that refer to them.
 * Remove first collects the line numbers through LinesOf, then deletes the link rows of each line,
 * and the lines last. All statements run on the caller's state without a commit, so a failure
 * halfway leaves it to the caller to roll back.
 */
#include "folio/manager/FolioLineRemoverFX.h"

#include "data/sets/BaseQuery.h"
#include "folio/store/TransactionFX.h"
#include "schema/fx/BaseTransactionKitchenStatementXTabFX.h"
#include "schema/fx/BaseTransactionTransactionXtabFX.h"
#include "schema/fx/BaseTransactionsRelationFX.h"

#include <QList>

namespace vendrix {

namespace {

// The line numbers of the rows an entry names on the folio.
QList<int> LinesOf(TDbState* AState, TRealDeleteKind AKind, int ANumber, int AFolioNumber)
{
    TBaseQuery q(AState);
    switch (AKind) {
    case rdkProduct:
        q.SetCommand(QStringLiteral("/*TFolioLineRemoverFX.LinesOfProduct*/ SELECT TransactionNumber FROM Transactions"
                                    " WHERE ProductWareLinkNumber = :Number AND FolioNumber = :FolioNumber"));
        break;
    case rdkTransaction:
        q.SetCommand(QStringLiteral("/*TFolioLineRemoverFX.LinesOfLine*/ SELECT T.TransactionNumber FROM Transactions T"
                                    " INNER JOIN Transactions L ON L.GlobalTransactionNumber = T.GlobalTransactionNumber"
                                    " WHERE L.TransactionNumber = :Number AND T.FolioNumber = :FolioNumber"));
        break;
    default:
        q.SetCommand(QStringLiteral("/*TFolioLineRemoverFX.LinesOfPosting*/ SELECT TransactionNumber FROM Transactions"
                                    " WHERE GlobalTransactionNumber = :Number AND FolioNumber = :FolioNumber"));
        break;
    }
    q.CommandParams().Set(QStringLiteral("Number"), ANumber);
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    QList<int> lines;
    for (q.First(); !q.Eof(); q.Next())
        lines << q.FieldValue(0).toInt();
    return lines;
}

} // namespace

int TFolioLineRemoverFX::Remove(TDbState* AState, TRealDeleteKind AKind, int ANumber, int AFolioNumber)
{
    // Without this return a bill number would reach the default branch of LinesOf and be taken for
    // a posting number.
    if (AKind == rdkInvoice)
        return 0;
    const QList<int> lines = LinesOf(AState, AKind, ANumber, AFolioNumber);
    // Links go before the lines they point to, so no link is left naming a deleted line.
    for (int line : lines) {
        TBaseTransactionKitchenStatementXTabFX kitchen(AState);
        kitchen.Properties().SetTransactionNumber(line);
        kitchen.Delete();
        kitchen.ExecSQL();
        // A line can stand at either end of a posting link, so each end gets a delete of its own;
        // setting both numbers on one query would ask for a different row.
        for (int end = 1; end <= 2; ++end) {
            TBaseTransactionTransactionXtabFX link(AState);
            if (end == 1)
                link.Properties().SetFK_TransactionNumber1(line);
            else
                link.Properties().SetFK_TransactionNumber2(line);
            link.Delete();
            link.ExecSQL();
        }
        TBaseTransactionsRelationFX relation(AState);
        relation.Properties().SetFK_TransactionNumber(line);
        relation.Delete();
        relation.ExecSQL();
    }
    int removed = 0;
    for (int line : lines) {
        TTransactionFX row(AState);
        row.Properties().SetTransactionNumber(line);
        row.Delete();
        // Only transaction rows are counted; deleted links do not add to the result.
        removed += row.ExecSQL();
    }
    return removed;
}

} // namespace vendrix
