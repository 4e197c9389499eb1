#pragma once
// The sale screen's payment rules without widgets: which payment wares get a
// button in which view, when a payment opens the number pad, what follows a
// posted payment (bill, check-out, back to the payments) and which step the cash
// desk choice takes. The main
// window (MainFormPayments.cpp) asks them and does what they answer.

#include "controls/ColorCL.h"
#include "core/Currency.h"
#include "types/FolioAction.h"
#include "types/FolioType.h"
#include "types/PaymentType.h"
#include "types/YesNo.h"
#include "wares/WareTL.h"

#include <QString>

namespace vendrix {

class TSaleScreenPaymentRules {
public:
    // ---- The payment buttons ------------------------------------------------------
    // The filter text of the department payment list: the currencies alone, or
    // everything else, tips only with hsShowTipsPayment. Compared with the last
    // one so that an unchanged view rebuilds nothing.
    static QString PaymentFilterText(bool AShowCurrencies, bool AShowTipsPayment);
    // Whether a payment ware of APayment gets a button in the view.
    static bool PaymentShown(TPaymentType APayment, bool AShowCurrencies, bool AShowTipsPayment);
    // The payment a loaded ware stands for: a transfer ware is a transfer payment
    // whatever its row holds.
    static TPaymentType LoadedPayment(TWareTypeWare AWareType, TPaymentType APayment);

    // ---- Paying ----------------------------------------------------------------------
    // Whether the pressed payment opens the number pad: always, unless the login's
    // one-click override is on for the folio; then only on a folio with nothing
    // left to pay, where the amount must be typed.
    static bool NumberPadShown(bool AOneClickOverride, bool ABalanceIsZero);
    // Whether a payment button shown disabled is refused for a missing fiscal
    // control unit: the update check ran (AUpdateCheckPossible), its answer
    // AActiveDisabledOrDrawless is not ynYes, the ware is in the payment list, and
    // working without a drawer refuses cash, or without a valid cash box cash and
    // card payments.
    static bool FcuRequired(bool AUpdateCheckPossible, TYesNo AActiveDisabledOrDrawless, bool AInPaymentList,
                            TPaymentType APayment);

    // ---- After a posted payment -------------------------------------------------------
    struct TAfterPayment {
        bool Posted = false;
        TPaymentType PaymentType = ptNotDefined;
        TCurrency Change;
        // The folio's balance after the payment (TFolioFX::GetBalance).
        bool BalanceFound = false;
        TCurrency Balance;
        bool FiscalUnitExists = false;
        TFolioType FolioType = ftNotDefined;
        // The payment ware checks this folio type out by itself at a balance of 0.
        bool AutoCheckoutFolioType = false;
        // The folio action waiting when the payment ended.
        TFolioAction PendingAction = faNone;
    };
    struct TAfterPaymentStep {
        // A currency payment: the panel goes back to the payments at the next
        // action update.
        bool SwitchPaymentPanels = false;
        bool RunBill = false;
        bool RunCheckout = false;
        // The waiting folio action becomes faNone.
        bool ResetPendingAction = false;
        bool operator==(const TAfterPaymentStep&) const = default;
    };
    static TAfterPaymentStep AfterPayment(const TAfterPayment& APayment);

    // ---- The cash desk -----------------------------------------------------------------
    enum TCashDeskStep {
        // Nothing to choose: the login keeps its cash box.
        cdsKeep,
        // The choice is shown; the petty cash question is asked first (Yes by default).
        cdsChoose,
        // One cash box: the petty cash question (No by default) decides between the
        // choice with the amount and taking the box at once.
        cdsSingle,
        // Nothing to choose from: the "System" box.
        cdsSystem,
    };
    // AAskPettyCash: the user asked for the choice with the petty cash.
    static TCashDeskStep CashDeskStep(bool AAskPettyCash, bool AHasCashBox, int ACashBoxRows);
    // Whether the user is asked to register the cash change: the payment list
    // holds a cash ware, or could not be read; otherwise the step's default
    // answers.
    static bool AskCashChange(bool AListOpen, bool AListHasCash);

    // The text colour of a payment button shown disabled (the system's inactive
    // caption colour); a press on such a button may be refused for the unit.
    static constexpr TColor InactiveCaptionColor = 0xFF000003;
};

} // namespace vendrix
