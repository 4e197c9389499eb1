#pragma once
// The card rows of payments (BillCardInfo, keyed by the payment's transaction
// number): card type, the card numbers of the customer and the hotel copy, the
// authorisation, the amounts, the open transaction number of a card system that
// is not terminal based, and the status (1 open, 2 closed).
//
// Card numbers are stored masked: the first six and the last four digits only.

#include "schema/fx/BaseBillCardInfoFX.h"
#include "types/CreditCardVO.h"
#include "types/YesNo.h"

namespace vendrix {

class TBillCardInfoFX : public TBaseBillCardInfoFX {
public:
    explicit TBillCardInfoFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TBillCardInfoFX"));

    // The card rows with the number of the bill that holds each payment
    // (BillNumber, null while the payment is on no bill).
    void Select();
    void SelectBill(int APkInvoice);
    // Remembers the folio.
    void SelectFolio(int AFolioNumber);
    void SelectReservation(int AReference, int AGuest);
    int FolioNumber() const { return FFolioNumber; }
    // Reads the rows of the selection (again).
    void Load();
    // Whether rows are loaded; Unload forgets them.
    bool Loaded();
    void Unload();

    // Writes the card row of the payment (edits the row the query holds, else adds
    // one) and applies it; False for a transaction number below 1. Status 1 with an
    // open transaction number, else 2; the fee goes to Extra.
    bool Save(int ATransactionNumber, const TBillCardInfo& ACardInfo, const QString& AOTN, const TCurrency& AFeeAmount);

    // Whether no loaded row is open (Status 1); worked out once until cleared.
    bool CardsCheckedOut();
    void ClearCardsCheckedOut() { FCardCheckedOut = ynUndefined; }
    // Whether the open query holds the payment's row.
    bool LookupTransaction(int AValue);

    // The receipt text with the payment's stored card number masked wherever it
    // occurs; in the Norwegian fiscal mode followed by " Ref: " and the research
    // number. Unchanged while the query is closed.
    QString Hide4CCNDigits(int ATransactionNumber, const QString& ACCTText);

    // The process-wide list of the distinct stored customer-copy numbers (masked),
    // for the card settlement report.
    static TBillCardInfoFX& SharedTerminal();

    // Masks the card numbers of the stored rows that hold more than the first six
    // and last four digits, on AState; the number of rows changed.
    static int MaskStoredCardNumbers(TDbState* AState);

    // Orders the selected rows by their payment line.
    void OrderByTransaction();
private:
    void SelectBase(const QString& AMethod);

    TYesNo FCardCheckedOut = ynUndefined;
    int FFolioNumber = 0;
};

} // namespace vendrix
