/*
 * Runs the life of one edited row: SetXX() borrows the controller and caches its datasets, showing
 * the dialog copies the data into the controls, and OK or Cancel ends the edit through the manager
 * and the controller. SetXX() has to come before the dialog is shown, as the first fill reads
 * those cached datasets.
 */
#include "dialogs/LookupEditDialog.h"

#include "core/Dialog.h"
#include "data/framework/BaseXX.h"
#include "dialogs/LookupBusy.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TLookupEditDialog::TLookupEditDialog(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("LookupEditDialog"));
    setWindowTitle(tr("Edit item"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FOKButton = new QPushButton(tr("OK"), this);
    FOKButton->setObjectName(QStringLiteral("OKButton"));
    FOKButton->setDefault(true);
    FCancelButton = new QPushButton(tr("Cancel"), this);
    FCancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(FOKButton);
    buttons->addWidget(FCancelButton);
    layout->addLayout(buttons);
    connect(FOKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    // The closing result is set here and not in CancelButtonClick(), which returns early without a
    // controller; the dialog closes in that case too.
    connect(FCancelButton, &QPushButton::clicked, this, [this] {
        CancelButtonClick();
        SetModalResult(mrCancel);
    });
}

TImplementedBaseMX* TLookupEditDialog::MX() const
{
    return FXX ? FXX->MX() : nullptr;
}

void TLookupEditDialog::SetXX(TImplementedBaseXX* AValue)
{
    FXX = AValue;
    FMasterSource = MX() ? MX()->GetMasterDataset() : nullptr;
    FDetailSource = MX() ? MX()->GetDetailDataset() : nullptr;
}

void TLookupEditDialog::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    FormShow();
}

void TLookupEditDialog::FormShow()
{
    // The controls are filled first because UpdateControls() overrides may decide from what the
    // controls show.
    UpdateFromData();
    UpdateScreen();
}

void TLookupEditDialog::UpdateScreen()
{
    if (!LookupManagerBusy(MX()))
        UpdateControls();
}

void TLookupEditDialog::UpdateControls()
{
    FOKButton->setEnabled(FXX && FXX->Modified());
}

// Leaves the flag as it came in, so by default a failed post is passed on to the caller.
void TLookupEditDialog::HandleEditError(const std::exception&, bool&) {}

void TLookupEditDialog::OKButtonClick()
{
    if (!FXX || !MX())
        return;
    // The steps run as post, validate, save. Failing any of them leaves the modal result unset, so
    // the dialog stays open with the row.
    try {
        MX()->PostData();
    } catch (const std::exception& e) {
        bool reRaise = true;
        HandleEditError(e, reRaise);
        if (reRaise)
            throw;
        return;
    }
    if (!FXX->Validation())
        return;
    if (FXX->SaveAndKeepData(false, false))
        SetModalResult(mrOk);
}

void TLookupEditDialog::CancelButtonClick()
{
    if (!FXX || !MX())
        return;
    // The manager's pending edit is cancelled before the controller discards its changes.
    MX()->CancelData();
    FXX->DiscardData();
}

} // namespace vendrix
