#pragma once
// Booking the lines of a folio again on another hotel (a support repair of the
// folio windows' service menu). A line may go only when its own receipt is one
// of the chosen hotel's, or it is on no valid receipt; the move of a selection
// is one unit of work, so one refused line leaves every line where it was.

#include <QStringList>

namespace vendrix {

class TDbState;

class TFolioHotelMoveFX {
public:
    // Whether the receipt (by bill number, else by key) belongs to the hotel: a
    // line on no receipt may move, a receipt that is not there may not.
    static bool ReceiptBelongsToHotel(int ABillNumber, int ABillKey, int AHotelCustomerNumber,
                                      TDbState* AState = nullptr);
    // The valid receipt (PkInvoice) holding the line; 0 when none.
    static int ReceiptOfLine(int ATransactionNumber, TDbState* AState = nullptr);
    // The posting moved on AState when its receipt belongs to the hotel; whether it did.
    static bool MoveTransactionToOtherHotel(TDbState* AState, int AGlobalTransactionNumber, int ABillNumber,
                                            int ABillKey, int AMoveToHotelCustomerNumber);

    struct TMoveResult {
        bool Moved = false;
        int RefusedLine = 0; // the first line whose receipt is another hotel's
    };
    // Every line (transaction numbers) to the hotel in one unit of work named
    // AStateName, each line checked against its own receipt; nothing moves when
    // one is refused or a call fails (the failure is raised).
    static TMoveResult MoveLinesToOtherHotel(const QStringList& ALines, int AMoveToHotelCustomerNumber,
                                             const QString& AStateName);
};

} // namespace vendrix
