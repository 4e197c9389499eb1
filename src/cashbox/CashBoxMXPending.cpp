// The sends to the fiscal unit that a till left unfinished: the unit asked
// whether it holds the receipt, sent again with the record first sent only when
// it does not, and the bill completed with the unit's answer.
#include "cashbox/CashBoxMX.h"

#include "cashbox/fiscal/CashBoxGrandTotalFX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "cashbox/fiscal/ReceiptFiscalPendingFX.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "numbers/IdentityFX.h"
#include "receipts/ReceiptFX.h"
#include "schema/fx/BaseReceiptFiscalFX.h"

namespace vendrix {

namespace {

const char* const kMethod = "TCashBoxMX.FinishPendingSends";

// The bill of ASend completed with the unit's answer, in one unit of work: false
// when another till did it first (its pending row was gone).
bool Complete(const TPendingFiscalSend& ASend, const TFCUResponse& AAnswer)
{
    TXStateGuard unit(QString::fromLatin1(kMethod));
    TDbState* state = unit.State();
    if (!TReceiptFiscalPendingFX::Remove(state, ASend.Key)) {
        unit.Rollback();
        return false;
    }
    if (!TReceiptFiscalPendingFX::HasFiscalRow(state, ASend.FkInvoice)) {
        TCashBoxGrandTotalFX::LockBoxes(state, ASend.FkCashBox);
        const int cashId = TIdentityFX::GetNext(idtCash, 1, ASend.FkCustomerHotel, ASend.CashIdentityIndex, QDateTime(),
                                                state);
        if (cashId < 1)
            throw EOrvantaException::CreateFmt(QStringLiteral("TCashBoxMX"), QStringLiteral("FinishPendingSends"),
                                               QStringLiteral("Invalid CashId=%d; HCN=%d;CashBoxIx=%d"),
                                               {cashId, ASend.FkCustomerHotel, ASend.CashIdentityIndex});
        TBaseReceiptFiscalFX fiscal(state);
        fiscal.Insert();
        fiscal.Properties().SetFkInvoice(ASend.FkInvoice);
        fiscal.Properties().SetCashId(cashId);
        fiscal.Properties().SetExternalNumber(AAnswer.ControlCode.Text());
        fiscal.Properties().SetManufactIdFCU(AAnswer.DeviceManuFactureID.Text());
        fiscal.Properties().SetCashRegisterMarking(ASend.CashRegisterMarking);
        fiscal.Properties().SetTerminal(ASend.Terminal);
        fiscal.ExecSQL();
        if (TReceiptSignature::Required())
            TReceiptSignature::Sign(state, ASend.FkInvoice);
        // Valid when its totals check out, as the finalisation makes it; else it
        // stays cancelled with its fiscal row.
        TCurrency front, behind, net, tax;
        if (TFolioFX::GetTotalCheck(front, behind, net, tax, ASend.FolioNumber, ASend.FkInvoice, state))
            TReceiptFX::UnCancelBill(state, ASend.FkInvoice);
        else
            Log().Add(letError, QString::fromLatin1(kMethod),
                      QStringLiteral("bill %1 stays cancelled: its totals do not check out").arg(ASend.FkInvoice));
    }
    unit.Commit();
    return true;
}

} // namespace

TCashBoxMX::TPendingOutcome TCashBoxMX::FinishPendingSends(const QString& ATerminal, int AFolioNumber)
{
    TPendingOutcome outcome;
    QList<TPendingFiscalSend> sends;
    {
        TDbState* state = TXState::Get(QString::fromLatin1(kMethod), nullptr, false);
        if (state && state->InTransaction())
            throw EOrvantaException(QStringLiteral("TCashBoxMX"), QStringLiteral("FinishPendingSends"),
                                    QStringLiteral("called inside a database transaction"));
        try {
            sends = TReceiptFiscalPendingFX::Select(state, ATerminal, AFolioNumber);
        } catch (...) {
            TXState::DropAfterFailure(state, QString::fromLatin1(kMethod));
            throw;
        }
        TXState::Drop(state, false);
    }
    for (const TPendingFiscalSend& send : sends) {
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(send.FkCustomerHotel);
        TFCUResponse answer;
        bool answered = false;
        QString how = QStringLiteral("sent");
        if (unit && unit->SystemExists()) {
            // The unit may have registered the receipt before the till went: its
            // journal is asked first, and only a receipt it does not hold is sent.
            switch (unit->HoldsReceipt(answer, send.ConnectionFCU, send.Record)) {
            case TReceiptHeld::Held:
                answered = true;
                how = QStringLiteral("held by the unit");
                break;
            case TReceiptHeld::Failed:
                how = QStringLiteral("the unit could not be asked");
                break;
            case TReceiptHeld::NotHeld:
            case TReceiptHeld::NoQuestion:
                answered = unit->SendReceipt(answer, send.ConnectionFCU, send.Record);
                break;
            }
        }
        Log().Add(answered ? letWarning : letError, QString::fromLatin1(kMethod), QStringLiteral("pending send"),
                  QStringLiteral("Bill;Folio;CashBox;Terminal;Since;Answered;How;ControlCode;ErrorText"),
                  TConstArray{send.FkInvoice, send.FolioNumber, send.FkCashBox, send.Terminal,
                              send.CreatedDate.toString(Qt::ISODate), answered, how, answer.ControlCode.Text(),
                              answer.ErrorText.Text()},
                  ppsBasic);
        if (!answered) {
            ++outcome.Left;
            continue;
        }
        if (Complete(send, answer))
            ++outcome.Finished;
    }
    return outcome;
}

} // namespace vendrix
