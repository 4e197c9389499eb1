#pragma once
// The decisions behind the main window's folio, bill and receipt actions, over
// plain values: which print type a print button chooses, how the four print buttons
// and the preview and print actions stand, the mark captions, the correction-only
// folio types, whether a bill run goes again at an idle pass, what is paid before a
// bill, and who may check out from where. The window feeds them what it reads from
// the active folio window and its folio manager.

#include "session/LoginInfo.h"
#include "session/output/OutputKinds.h"
#include "types/FolioAction.h"
#include "types/FolioType.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace vendrix {

class TFolioActionRules {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TFolioActionRules)

public:
    // ---- The print type of the next bill print
    // A print button chooses its own type, or the ordinary bill again when it was
    // already lowered.
    static TBillPrintType NextPrintType(TBillPrintType AButtonType, bool AButtonWasLowered);

    struct TPrintBarInput {
        bool PrintedBills = false;
        bool TransactionsPresent = false;
        TBillPrintType PrintType = bptBill;
        // The levels of reprint (15), copy (16), pre-bill (17) and statement (18).
        TAccessLevel Reprint = alNoAccess;
        TAccessLevel Copy = alNoAccess;
        TAccessLevel PreBill = alNoAccess;
        TAccessLevel Statement = alNoAccess;
    };
    struct TPrintBar {
        bool ReprintEnabled = false;
        bool CopyEnabled = false;
        bool StatementEnabled = false;
        bool PreBillEnabled = false;
        // The preview and print actions: only for a print type other than the bill.
        bool PreviewAndPrintEnabled = false;
        // The buttons reprint, copy, statement and pre-bill: lowered for the chosen type.
        std::array<bool, 4> Lowered{};
    };
    static TPrintBar PrintBar(const TPrintBarInput& AInput);
    // The print type of a print button (0 reprint … 3 pre-bill).
    static TBillPrintType PrintTypeOfButton(int AButton) { return TBillPrintType(bptReprint + AButton); }

    // ---- Marking lines
    // "&Mark" for Tag 0, "Un&mark" for 1; the wares button adds " ware(s)".
    static QString MarkCaption(int ATag, bool AWares);

    // ---- Bills printed only on a correction
    // A menu item's Tag names a folio type (1 sales, 2 invoices, 3 reservations,
    // 5 tables); it goes out of the set when in it, else in. Other tags change nothing.
    static TFolioTypeSet ToggleCorrectionOnly(TFolioTypeSet ASet, int ATag);

    // ---- The bill run
    // At an idle pass: the bill runs again once the payment it waits for has left
    // its state; never while a bill or payment is still going on.
    static bool BillRunsAgain(TFolioAction AFolioAction, TFolioAction AOngoing, bool APaymentStatePresent);

    // What is done before a bill or check-out makes the receipt.
    enum TPaymentBeforeReceipt {
        pbrNothing, // the folio balances in the database (or the window is no folio window)
        pbrPay,     // a payment of the window's balance is entered
        pbrRefuse,  // the window shows 0 while the database does not balance
    };
    struct TPaymentBefore {
        TPaymentBeforeReceipt Step = pbrNothing;
        bool NumberPad = true;
    };
    static TPaymentBefore PaymentBeforeReceipt(bool AStoreInBalance, bool AWindowBalanceZero, int ADefaultPaymentId,
                                               bool ANumberPadPayment);

    // ---- Check-out
    enum TCheckoutWindow { cwNone, cwFolio, cwList, cwOther };
    // Whether the user may check out: a folio window asks its folio manager (when
    // the check-out level allows it), a list window needs the batch levels.
    static bool CanCheckout(TCheckoutWindow AWindow, bool ASignedIn, TAccessLevel ACheckout, TAccessLevel ABatch,
                            TAccessLevel AOwnerBatch, const std::function<bool()>& AManagerAllows);
    // The batch question's default answer is No without the owner batch level.
    static bool BatchDefaultsToYes(TAccessLevel AOwnerBatch) { return AOwnerBatch != alNoAccess; }
    // A check-out asked while the folio's bill is asked or still being written or
    // finished waits until that bill is done: asked over it, it would take the
    // bill's place. A payment that runs is no bill's end (the check-out is refused).
    static bool CheckoutWaitsForTheBill(TFolioAction AFolioAction, TFolioAction AOngoing);
};

} // namespace vendrix
