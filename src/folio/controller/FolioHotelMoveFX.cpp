/*
 * Moves the postings behind a selection of folio lines to another hotel, all or none. For each
 * line the valid receipt is looked up and compared with the target hotel before its posting is
 * moved. The checks run on the same state as the moves, so they see what the run has already
 * changed. The first refused line ends the loop, and its number tells the caller why nothing
 * moved.
 */
#include "folio/controller/FolioHotelMoveFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "folio/store/TransactionFX.h"

#include <set>
#include <utility>
#include <vector>

namespace vendrix {

bool TFolioHotelMoveFX::ReceiptBelongsToHotel(int ABillNumber, int ABillKey, int AHotelCustomerNumber, TDbState* AState)
{
    if (ABillNumber < 1 && ABillKey < 1)
        return true;
    // Bill numbers run per hotel, so one number may name receipts of several:
    // a receipt of the hotel itself lets the line go.
    TBaseQuery q(AState);
    // A bill number of 1 or more wins over the key. If number 120 names receipts of hotels 7 and
    // 9, hotel 7 gets count 2 and sum 1 and passes; hotel 8 gets sum 0 and is refused. When no
    // receipt matches, the count is 0 and the answer is false.
    q.SetCommand(
        ABillNumber >= 1
            ? QStringLiteral("/*TFolioHotelMoveFX.ReceiptBelongsToHotel*/ SELECT COUNT(*), SUM(CASE WHEN"
                             " FkCustomerHotel = :Hotel THEN 1 ELSE 0 END) FROM Invoice WHERE BillNumber = :Key")
            : QStringLiteral("/*TFolioHotelMoveFX.ReceiptBelongsToHotel*/ SELECT COUNT(*), SUM(CASE WHEN"
                             " FkCustomerHotel = :Hotel THEN 1 ELSE 0 END) FROM Invoice WHERE PkInvoice = :Key"));
    q.CommandParams().Set(QStringLiteral("Key"), ABillNumber >= 1 ? ABillNumber : ABillKey);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0 && q.FieldValue(1).toInt() > 0;
}

int TFolioHotelMoveFX::ReceiptOfLine(int ATransactionNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    q.SetCommand(
        QStringLiteral("/*TFolioHotelMoveFX.ReceiptOfLine*/ SELECT MIN(I.PkInvoice) FROM InvoiceTransactionXTab X"
                       " INNER JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
                       " WHERE X.FkTransaction = :TransactionNumber AND I.CancelDate IS NULL"
                       " AND I.ReceiptType <> 0"));
    q.CommandParams().Set(QStringLiteral("TransactionNumber"), ATransactionNumber);
    q.Open();
    // MIN yields a row even when nothing matches; its NULL reads as 0, which ReceiptBelongsToHotel
    // takes as no receipt and lets pass.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

bool TFolioHotelMoveFX::MoveTransactionToOtherHotel(TDbState* AState, int AGlobalTransactionNumber, int ABillNumber,
                                                    int ABillKey, int AMoveToHotelCustomerNumber)
{
    if (!ReceiptBelongsToHotel(ABillNumber, ABillKey, AMoveToHotelCustomerNumber, AState))
        return false;
    TTransactionFX::MoveTransactionsToOtherHotel(AState, AGlobalTransactionNumber, AMoveToHotelCustomerNumber);
    return true;
}

TFolioHotelMoveFX::TMoveResult TFolioHotelMoveFX::MoveLinesToOtherHotel(const QStringList& ALines,
                                                                        int AMoveToHotelCustomerNumber,
                                                                        const QString& AStateName)
{
    TMoveResult result;
    if (ALines.isEmpty())
        return result;
    // The postings are read before the unit of work: its moves keep every GTN.
    std::vector<std::pair<int, int>> lines;
    for (const QString& item : ALines)
        lines.emplace_back(item.toInt(), TTransactionFX::GetGTNByTN(item.toInt()));
    TDbState* state = TXState::Get(AStateName);
    try {
        // Lines of one posting move together: the posting goes once.
        std::set<int> done;
        for (const auto& [line, gtn] : lines) {
            const int receipt = ReceiptOfLine(line, state);
            if (!ReceiptBelongsToHotel(0, receipt, AMoveToHotelCustomerNumber, state)) {
                result.RefusedLine = line;
                break;
            }
            // insert reports true only for the first line of a posting. The result of the move is
            // not needed, as the same receipt has just passed the same check.
            if (gtn > 0 && done.insert(gtn).second)
                MoveTransactionToOtherHotel(state, gtn, 0, receipt, AMoveToHotelCustomerNumber);
        }
    } catch (...) {
        TXState::DropAfterFailure(state, QStringLiteral("TFolioHotelMoveFX.MoveLinesToOtherHotel"));
        throw;
    }
    result.Moved = result.RefusedLine == 0;
    // Moved decides how the unit of work ends, so it must be set first. This stands outside the
    // try block, so a failure in Drop does not reach DropAfterFailure.
    TXState::Drop(std::exchange(state, nullptr), result.Moved);
    return result;
}

} // namespace vendrix
