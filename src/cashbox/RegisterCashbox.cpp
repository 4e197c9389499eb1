#include "cashbox/RegisterCashbox.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/CashboxTerminalXTabFX.h"
#include "cashbox/cards/BillCardInfoFX.h"
#include "cashbox/procedures/AuditLogProcedures.h"
#include "cashbox/cards/CreditCardMX.h"
#include "cashbox/drawer/DrawerPaymentCheck.h"
#include "cashbox/fiscal/AuditTrailFX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "data/AuditContext.h"
#include "folio/manager/CreditCardHooks.h"
#include "folio/manager/FolioHooks.h"
#include "receipts/ReceiptFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

namespace vendrix {

namespace {

// The card rows stored before card numbers were masked keep only the first six
// and last four digits of both copies.
void MaskStoredCardNumbers(TDbState& AState, const TSchemaProgress& AProgress)
{
    const int masked = TBillCardInfoFX::MaskStoredCardNumbers(&AState);
    if (masked > 0 && AProgress)
        AProgress(QStringLiteral("Masked the card numbers of %1 card payments").arg(masked));
}

// A folio's card payments go through a card terminal manager of its own.
TFolioCardHooks MakeFolioCardHooks(int AFolioNumber)
{
    auto manager = std::make_shared<TCreditCardMX>();
    manager->SetTextSetup(THotelSetupTX::Setting(hsCCITransactionTextSetup, 0));
    if (AFolioNumber > 0)
        manager->StartUp(AFolioNumber);
    TFolioCardHooks hooks;
    hooks.OnCreditCardCharge = [manager](int ACustomer, int AHotel, int AUser, TCreditCardVO& AVO) {
        return manager->ChargeCC(ACustomer, AHotel, AUser, AVO);
    };
    if (TCreditCardMX::TerminalBased())
        hooks.OnCreditCardClose = [manager](TBillCardInfo& AInfo, TCreditCardVO& AVO, int ACustomer,
                                            const TCurrency& ATips, int AHotel, int AUser) {
            manager->CloseCC(AInfo, AVO, ACustomer, ATips, AHotel, AUser);
        };
    hooks.OnCreditCardSaveInfo = [manager](int ATransaction, const TCurrency& AFee, const TBillCardInfo& AInfo,
                                           const QString& AOTN) {
        return manager->SaveInfo(ATransaction, AFee, AInfo, AOTN);
    };
    hooks.SetState = [manager](TDbState* AState) { manager->SetState(AState); };
    hooks.Owner = manager;
    return hooks;
}

// The folio manager's fiscal control unit of a hotel: none without a unit
// system (the Norwegian mode is one), ready while the wrapper is active.
TYesNo FiscalUnitOfHotel(int AHotelCustomerNumber)
{
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHotelCustomerNumber);
    if (!unit || !unit->SystemExists())
        return ynUndefined;
    return unit->Active() ? ynYes : ynNo;
}

} // namespace

void RegisterCashbox()
{
    // The audit trail's functions and its upkeep.
    RegisterAuditLogProcedures();
    // A terminal row merged into another takes its cash box links along.
    TTerminalFX::InstallCashBoxLinkMerge(&TCashboxTerminalXTabFX::MoveToTerminal);
    // The library is chosen when the unit is first used, from the workstation's
    // settings file. A second registration keeps the wrapper and what it learnt.
    if (!TFiscalDLL::GetFCU(0))
        TFiscalDLL::Install(std::make_shared<TFcuDLL>(&TFiscalDLL::ConfiguredLibrary));
    TDatabaseSchema::SetMigrationStep(QStringLiteral("SYSTEM_CASH_BOX"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (TCashBoxFX::CreateSystemCashBox(&state) && progress)
                                              progress(QStringLiteral("Created the System cash box"));
                                      });
    TDatabaseSchema::SetMigrationStep(QStringLiteral("CARD_NUMBER_MASKS"), &MaskStoredCardNumbers);
    TFolioCardPayments::SetMaker(&MakeFolioCardHooks);
    // Whether a folio's hotel registers its fiscal payments: the cash box's unit.
    TFolioHooks::FiscalUnit().Install(&FiscalUnitOfHotel);
    // Before a fiscal payment the folio manager asks the till's drawer.
    TFolioHooks::DrawerOpen().Install(&DrawerNotClosedForPayment);
    // The user's fiscal payment is parked until the drawer answered.
    TFolioHooks::DrawerAsk().Install(&AskDrawerBeforePayment);
    // The folio manager's bill cancel (a real delete of billed lines): the bill is
    // cancelled, its cancellation written to the journal and its lines let go, in
    // the caller's unit of work.
    TFolioHooks::CancelBill().Install([](TDbState* AState, int APkInvoice, int AUserIdNumber) {
        if (!TCashBoxMX::CancelBillAsItStands(AState, APkInvoice, AUserIdNumber))
            return false;
        TInvoiceTransactionXTabFX::DeleteOfBill(AState, APkInvoice);
        return true;
    });
    // The audit triggers read the unit of work's user, cash box and time: those of
    // the signed-in session, the database's clock.
    TAuditContext::SetProvider([] {
        TAuditContextValues values;
        TLoginSMX* login = GetLoginSMX();
        if (login && login->SignedIn()) {
            values.UserIdNumber = login->UserIDNumber();
            values.CashBox = std::max(login->CashBox(), 0);
        }
        return values;
    });
    for (const char* migration : {kCashAuditTrailMigration, kCashAuditTrailChangeDateMigration})
        TDatabaseSchema::SetMigrationStep(QLatin1String(migration),
                                          [](TDbState& state, const TSchemaProgress&) { CreateCashAuditTrail(state); });
}

} // namespace vendrix
