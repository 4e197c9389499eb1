// The entry pad and the selection calculator of the folio client controller's
// ware entry.

#include "folio/client/WareEntryPad.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/TransPieces.h"
#include "folio/screens/TransactionDecoratorCalcForm.h"
#include "folio/store/SelectedProperties.h"
#include "wares/WareRecord.h"

#include <QWidget>

namespace vendrix {

namespace {

// The switch has no default label, so a compiler can warn when a new enumerator is not handled.
// The undefined entry leaves the switch and gets etNotDefined.
TTransPcsRules::TEnterType EnterTypeOf(TWareEntryPad::TEnter AEnter)
{
    switch (AEnter) {
    case TWareEntryPad::pePLUNumber:
        return TTransPcsRules::etPLUNumber;
    case TWareEntryPad::peAmount:
        return TTransPcsRules::etAmount;
    case TWareEntryPad::pePieces:
        return TTransPcsRules::etPieces;
    case TWareEntryPad::peNotDefined:
        break;
    }
    return TTransPcsRules::etNotDefined;
}

// The plain ware mode is the fallback as well: whatever is not a search or a service ends as
// fmWare.
TTransPcsRules::TFunctionMode ModeOf(TWareEntryPad::TMode AMode)
{
    switch (AMode) {
    case TWareEntryPad::pmWareSearch:
        return TTransPcsRules::fmWareSearch;
    case TWareEntryPad::pmService:
        return TTransPcsRules::fmService;
    case TWareEntryPad::pmWare:
        break;
    }
    return TTransPcsRules::fmWare;
}

} // namespace

// The result is true even when the cashier escapes. The answer fields are filled in that case too,
// so a caller has to look at Escaped before using them.
bool TFolioClientHost::ShowWareEntryPad(QObject* AOwner, TWareEntryPad& APad)
{
    QWidget* owner = qobject_cast<QWidget*>(AOwner);
    TfTransPcs pad(owner);
    pad.Rules().SenderForm = AOwner;
    pad.Rules().SelectWareByDepartment = APad.SelectWareByDepartment;
    TWareRecord ware;
    ware.WareNumber = APad.WareNumber;
    ware.Text = APad.WareName;
    ware.Pcs = APad.Pieces;
    ware.Price = APad.Price;
    ware.AllowZeroPrice = APad.AllowZeroPrice;
    ware.WareType = APad.WareType;
    ware.PaymentType = ptNotDefined;
    // A line counts as a ware unless the pad says otherwise. For plOfWare the kind is worked out
    // from the ware's type and whether its group is a payment.
    TTransPcsRules::TWareType lineKind = TTransPcsRules::wtWare;
    if (APad.LineKind == TWareEntryPad::plDiscount)
        lineKind = TTransPcsRules::wtDiscount;
    else if (APad.LineKind == TWareEntryPad::plOfWare)
        lineKind = TTransPcsRules::WareType_(APad.WareType, APad.WaregroupPayment);
    // The ware record must be complete by now, since it is handed over here and the pad is shown
    // next.
    pad.SetupForWare(TTransPcsRules::TFunctionModeSet{ModeOf(APad.Mode)}, APad.FolioNumber, lineKind, ware,
                     EnterTypeOf(APad.EnterType));
    pad.ShowForm(1, -1000000, 1000000, true, 0);
    TTransPcsRules& rules = pad.Rules();
    // The pad is a local object, so its answers are copied out before it is destroyed on return.
    APad.Escaped = rules.ESCPressed();
    APad.AnswerPieces = rules.Pieces();
    APad.AnswerAmount = rules.Amount();
    APad.AnswerText = rules.WareText();
    APad.AnswerWareNumber = rules.WareNumber;
    return true;
}

void TFolioClientHost::ShowSelectionCalculator(QObject* AOwner, TSelectedProperties& ASelection)
{
    TTransactionDecoratorCalcForm::SelectionNumberPad(ASelection, qobject_cast<QWidget*>(AOwner), {});
}

} // namespace vendrix
