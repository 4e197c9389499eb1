// The folio windows' service menu: repairs and maintenance on the open folio
// for support staff. The menu is shown to everybody who has the window, so
// every writing action asks for the master login itself.

#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "data/XState.h"
#include "data/sets/DataSetHelpers.h"
#include "data/sets/StoredProc.h"
#include "folio/controller/FolioHotelMoveFX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/BillForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "receipts/ReceiptXX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <utility>

namespace vendrix {

namespace {

TServicePoint<std::function<int(QWidget*)>> hotelChooser("folio/screens: hotel chooser", "shell",
                                                         [](QWidget*) { return 0; });

} // namespace

void TFolioCommonForm::InOwnUnit(const QString& AStateName, const std::function<void(TDbState*)>& AWork)
{
    TDbState* state = TXState::Get(AStateName);
    try {
        AWork(state);
    } catch (...) {
        TXState::DropAfterFailure(state, AStateName);
        throw;
    }
    TXState::Drop(std::exchange(state, nullptr), true);
}

void TFolioCommonForm::InstallHotelChooser(std::function<int(QWidget* AParent)> AChooser)
{
    hotelChooser.Install(std::move(AChooser));
}

bool TFolioCommonForm::ReceiptBelongsToHotel(int ABillNumber, int ABillKey, int AHotelCustomerNumber)
{
    return TFolioHotelMoveFX::ReceiptBelongsToHotel(ABillNumber, ABillKey, AHotelCustomerNumber);
}

bool TFolioCommonForm::MoveTransactionToOtherHotel(TDbState* AState, int AGlobalTransactionNumber, int ABillNumber,
                                                   int ABillKey, int AMoveToHotelCustomerNumber)
{
    return TFolioHotelMoveFX::MoveTransactionToOtherHotel(AState, AGlobalTransactionNumber, ABillNumber, ABillKey,
                                                          AMoveToHotelCustomerNumber);
}

void TFolioCommonForm::CreateServiceMenu()
{
    MainMenuService = new QMenuBar(this);
    MainMenuService->setObjectName(QStringLiteral("MainMenuService"));
    sfFolio = MainMenuService->addMenu(tr("Folio"));
    sfFolio->setObjectName(QStringLiteral("sfFolio"));
    const auto add = [this](const char* AName, const QString& ACaption, void (TFolioCommonForm::*AHandler)()) {
        auto* action = new QAction(ACaption, this);
        action->setObjectName(QLatin1String(AName));
        if (AHandler)
            connect(action, &QAction::triggered, this, AHandler);
        alFolio << action;
        sfFolio->addAction(action);
        return action;
    };
    aOpenclose = add("aOpenclose", tr("Open/Close"), &TFolioCommonForm::aOpencloseExecute);
    aOpenclose->setToolTip(tr("Switch foliostatus between open and close"));
    aReceiptEdit = add("aReceiptEdit", tr("Edit receipts"), &TFolioCommonForm::aReceiptEditExecute);
    aliPreview_eInvoice = add("aliPreview_eInvoice", tr("Preview eInvoice"),
                              &TFolioCommonForm::aliPreview_eInvoiceExecute);
    sfFolio->addSeparator();
    aMoveTransToOtherHotel = add("aMoveTransToOtherHotel", tr("Move Transaction to other Hotel"),
                                 &TFolioCommonForm::aMoveTransToOtherHotelExecute);
    aPostMissingPackage = add("aPostMissingPackage", tr("Post missing Package"),
                              &TFolioCommonForm::aPostMissingPackageExecute);
    aliPostMissingTransaction = add("aliPostMissingTransaction", tr("Post missing Transaction"),
                                    &TFolioCommonForm::aliPostMissingTransactionExecute);
    aliPostMissingTransactionTotal = add("aliPostMissingTransactionTotal", tr("Post missing Transaction Total"),
                                         &TFolioCommonForm::aliPostMissingTransactionTotalExecute);
    // Menu items that have no work to do here: shown, never offered.
    const auto idle = [this](const char* AName, const QString& ACaption) {
        QAction* item = sfFolio->addAction(ACaption);
        item->setObjectName(QLatin1String(AName));
        item->setEnabled(false);
    };
    idle("misfOnlineDepMovDelFix", tr("Fix MovedDeleted for Online res"));
    aliPostDepositDiff = add("aliPostDepositDiff", tr("Post Deposit diff"),
                             &TFolioCommonForm::aliPostDepositDiffExecute);
    sfFolio->addSeparator();
    idle("misfDeletebillcopyauditlog", tr("Delete bill copy audit log"));
    // Actions of the list without a menu item.
    const auto listed = [this](const char* AName, const QString& ACaption, void (TFolioCommonForm::*AHandler)()) {
        auto* action = new QAction(ACaption, this);
        action->setObjectName(QLatin1String(AName));
        connect(action, &QAction::triggered, this, AHandler);
        alFolio << action;
        return action;
    };
    aliOnlineResFix = listed("aliOnlineResFix", tr("Fix MovedDeleted for OnlineRes"),
                             &TFolioCommonForm::aliOnlineResFixExecute);
    aliSend2RelationManager = listed("aliSend2RelationManager", tr("Send to Relation Manager"),
                                     &TFolioCommonForm::aliSend2RelationManagerExecute);
    aliDeleteReceiptCopyAuditlog = listed("aliDeleteReceiptCopyAuditlog", tr("Delete receipt copy Audit log"),
                                          &TFolioCommonForm::aliDeleteReceiptCopyAuditlogExecute);
    if (QLayout* box = layout())
        box->setMenuBar(MainMenuService);
}

bool TFolioCommonForm::MasterLoginOrRefuse()
{
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn() && login->IsMasterLogin())
        return true;
    TDialog::MessageDLGCenter(this, tr("Only a master login may do this."), mtInformation, {mbOK});
    return false;
}

void TFolioCommonForm::aReceiptEditExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !MasterLoginOrRefuse())
        return;
    auto receipts = std::make_unique<TReceiptXX>();
    receipts->LoadData(controller->FolioMX().FolioId());
    auto* window = new TformBill(this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetXX(receipts.release());
    window->show();
}

void TFolioCommonForm::aliPreview_eInvoiceExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !controller->ReceiptMX())
        return;
    int& kind = controller->ReceiptMX()->LayoutBasedDataKind;
    kind = kind == 2 ? 1 : 2;
}

void TFolioCommonForm::DoMoveTransaction2OtherHotel()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !MasterLoginOrRefuse())
        return;
    // The selection is the shared one: our own copy outlives the chooser.
    const QStringList lines = GetSelectedProperties(FolioTransactionView ? FolioTransactionView : this, tmBasic).Items;
    if (lines.isEmpty())
        return;
    const int hotel = hotelChooser.Get()(this);
    if (hotel <= 0)
        return;
    const TFolioHotelMoveFX::TMoveResult moved = TFolioHotelMoveFX::MoveLinesToOtherHotel(
        lines, hotel, ClassName() + QStringLiteral(".DoMoveTransaction2OtherHotel"));
    if (!moved.Moved) {
        TDialog::MessageDLGCenter(
            this,
            tr("Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)")
                .arg(moved.RefusedLine)
                .arg(hotel),
            mtInformation, {mbOK});
        return;
    }
    controller->FolioMX().RefreshTransaction();
}

void TFolioCommonForm::aPostMissingPackageExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !MasterLoginOrRefuse())
        return;
    TFolioMX& manager = controller->FolioMX();
    const QDate departure = QDate::fromString(manager.Reservation().DepartureDate, QStringLiteral("yyyyMMdd"));
    if (!departure.isValid() || THotelSetupTX::SystemDateGet() < departure)
        return;
    TTransactionFX::PostMissingPackage(nullptr, manager.FolioId());
}

void TFolioCommonForm::aliPostMissingTransactionTotalExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller
        || !TStoredProcCL::StoredProcExists(TXState::GetDefaultState(), QStringLiteral("PostMissingTransactionTotal"))
        || !MasterLoginOrRefuse())
        return;
    TFolioMX& manager = controller->FolioMX();
    const int folio = manager.FolioId();
    InOwnUnit(ClassName() + QStringLiteral(".misfPostMissingTransactionTotalClick"),
              [folio](TDbState* state) { TTransactionFX::PostMissingTransactionTotal(state, folio); });
    manager.RefreshTransaction();
}

void TFolioCommonForm::aliPostDepositDiffExecute()
{
    TFolioXX* controller = FolioXX();
    if (!controller || !MasterLoginOrRefuse())
        return;
    const int folio = controller->FolioMX().FolioId();
    InOwnUnit(ClassName() + QStringLiteral(".misfPostDepositClick"),
              [folio](TDbState* state) { TTransactionFX::PostDepositDiff(state, folio); });
    RefreshTransactions();
}

} // namespace vendrix
