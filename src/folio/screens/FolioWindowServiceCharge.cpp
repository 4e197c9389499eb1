// The classic folio window's service charge and the bonus card's discount as
// discount lines. Both post through the folio manager; the window only works out
// what the entry pad proposes.

#include "core/Dialog.h"
#include "folio/controller/BonusCardSystem.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioWindow.h"
#include "folio/screens/TransPieces.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"
#include "wares/WareRecord.h"

#include <QItemSelectionModel>
#include <QList>
#include <exception>

namespace vendrix {

namespace {

// The fee ware of the service charge among the fee group's wares.
constexpr int kServiceChargeSort = 7;

// The bonus card's discount on all wares of the folio's card; 0 without
// hsBonusWihtDiscount or a card.
double BonusDiscountOfFolio(int AFolioNumber)
{
    if (!THotelSetupTX::SettingBool(hsBonusWihtDiscount, 0))
        return 0;
    const auto bonus = TBonusCardSystem::Get();
    if (!bonus->FolioCardExists(AFolioNumber))
        return 0;
    const int card = bonus->FolioCardKey(AFolioNumber);
    return card > 0 ? TFolioFX::GetCostumerDiscountAll(QString(), card) : 0;
}

} // namespace

void TMDIfolio::CreateServiceCharge()
{
    TFolioXX* controller = FolioXX();
    TLoginSMX* login = GetLoginSMX();
    if (!controller || !login || !login->SignedIn()
        || !controller->FolioMX().CanPost(login->HotelCustomerNumber(), false))
        return;
    TFolioMX& manager = controller->FolioMX();
    TWareFX fee;
    fee.OpenFee(kServiceChargeSort);
    const int wareNumber = fee.Active() ? fee.GetAsInteger(QStringLiteral("WareNumber")) : 0;
    if (wareNumber < 1) {
        TDialog::MessageDLGCenter(this, tr("'Service charge' ware missing. Please set it up in the Fee waregroup."),
                                  mtInformation, {mbOK});
        return;
    }
    TWareRecord ware;
    ware.WareNumber = wareNumber;
    ware.Text = fee.GetAsString(QStringLiteral("WareName"));
    ware.Price = fee.GetAsCurrency(QStringLiteral("Price"));
    ware.PriceInPercent = fee.GetAsBoolean(QStringLiteral("PriceInPercent"));
    ware.WareType = wtServiceCharge;

    TfTransPcs pad(this);
    pad.Rules().SenderForm = this;
    pad.SetupForWare(TTransPcsRules::TFunctionModeSet{TTransPcsRules::fmService}, manager.FolioId(),
                     TTransPcsRules::wtFee, ware, TTransPcsRules::etAmount);

    // A failing discount look-up only loses the pad's preset.
    double preset = 0;
    try {
        preset = BonusDiscountOfFolio(manager.FolioId());
    } catch (const std::exception&) {
        preset = 0;
    }

    // The lines the charge is a share of, kept by their rows: the pad may take
    // the grid's selection with it.
    TFolioLineGroupModel* lines = dxDBGrid->LineModel();
    QList<int> selectedRows;
    TCurrency amount = ware.Price;
    if (ware.PriceInPercent) {
        TCurrency base;
        if (lines)
            for (const QModelIndex& row : dxDBGrid->SelectedRows()) {
                if (lines->IsGroup(row) || lines->IsFooter(row))
                    continue;
                selectedRows << row.data(TFolioLineGroupModel::RecordRole).toInt();
                base += TCurrency::VarToCurrencyDef(lines->Value(row, QStringLiteral("TotalPrice")), {});
            }
        // The sales of the folio: no payments, fees or provisions.
        if (selectedRows.isEmpty() && manager.HasTransaction())
            base = manager.Transaction().Total(
                {wgtware, wgtRooms, wgtHalls, wgtSMS, wgtManualRooms, wgtManualHalls, wgtNotDefined}, false, false);
        amount = base.Percent(TDecimal::FromParts(ware.Price.Units(), 4)).Round(2);
    }
    pad.Rules().SetAmount(amount);
    // One pad: the amount is worked out before it is shown, so the user answers once.
    pad.Rules().ShowForm(true, preset, [this, &pad] {
        if (RunServiceChargePad) {
            RunServiceChargePad(pad);
            return;
        }
        pad.Refresh();
        pad.ShowModal();
    });

    if (lines && !selectedRows.isEmpty() && dxDBGrid->SelectedRows().isEmpty()) {
        QItemSelectionModel* selection = dxDBGrid->selectionModel();
        bool first = true;
        for (const QModelIndex& row : lines->AllLines())
            if (selectedRows.contains(row.data(TFolioLineGroupModel::RecordRole).toInt())) {
                if (first)
                    dxDBGrid->setCurrentIndex(row);
                selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                first = false;
            }
    }

    const TTransPcsRules& answer = pad.Rules();
    if (answer.ESCPressed() || answer.Pieces() == 0)
        return;
    manager.CreateTransaction(wareNumber, answer.Amount(), 1, ware.Text);
}

void TMDIfolio::BonuscardAsWare()
{
    TFolioXX* controller = FolioXX();
    if (!controller)
        return;
    TFolioMX& manager = controller->FolioMX();
    const double discount = BonusDiscountOfFolio(manager.FolioId());
    if (discount != 0)
        manager.ChargeAfterBonusDiscountAsWare(discount, false);
}

} // namespace vendrix
