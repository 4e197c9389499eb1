/*
 * Shows and edits the long stay invoice terms held in FTerms. Load reads the terms and Show puts
 * them into the controls; Save goes the other way, with Take copying the controls back before
 * FTerms writes them. Edits therefore live only in the widgets until Save. VeskLongstayChanged
 * keeps the visible panel in step with the chosen invoice kind, after a click as well as after a
 * load.
 */
#include "receipts/ui/FrameVeskLongstayInvoiceAutoSettings.h"

#include "receipts/ReceiptLayoutFX.h"
#include "schema/defs/BILLTYPESDef.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vendrix {

TFrameVeskLongstayInvoiceAutoSettings::TFrameVeskLongstayInvoiceAutoSettings(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("FrameVeskLongstayInvoiceAutoSettings"));
    setWindowTitle(tr("Long stay"));
    auto* notice = new QGroupBox(tr("Invoice notification"), this);
    auto* noticeForm = new QFormLayout(notice);
    FNoticeDays = new QSpinBox(notice);
    FNoticeDays->setRange(0, 999);
    FNoticeDays->setToolTip(tr("When to send invoice"));
    noticeForm->addRow(tr("Days before"), FNoticeDays);
    FSendSMS = new QCheckBox(tr("Send SMS"), notice);
    noticeForm->addRow(QString(), FSendSMS);
    FLayout = new QComboBox(notice);
    noticeForm->addRow(tr("Receipt Layout"), FLayout);

    auto* when = new QGroupBox(tr("When to create invoice"), this);
    auto* whenLayout = new QVBoxLayout(when);
    FCompare = new QRadioButton(tr("Compare to Arrival date"), when);
    FRecurring = new QRadioButton(tr("Recurring"), when);
    auto* kinds = new QButtonGroup(this);
    // The ids match the values of FTerms.InvoiceType, 0 for the arrival date and 1 for recurring,
    // although Show and Take work with the buttons themselves.
    kinds->addButton(FCompare, 0);
    kinds->addButton(FRecurring, 1);
    // idClicked comes only from the user's clicks, not from setChecked, which is why Show calls
    // VeskLongstayChanged itself.
    connect(kinds, &QButtonGroup::idClicked, this, [this] { VeskLongstayChanged(); });
    FArrivalPanel = new QWidget(when);
    auto* arrival = new QFormLayout(FArrivalPanel);
    arrival->setContentsMargins(0, 0, 0, 0);
    FArrivalDays = new QSpinBox(FArrivalPanel);
    // Negative days are allowed here, unlike in the notice days above. A spin box clamps what it
    // is given, so a stored 1200 would show as 999 and be taken back as 999.
    FArrivalDays->setRange(-999, 999);
    arrival->addRow(tr("Days compare to arrival"), FArrivalDays);
    FPatternPanel = new QWidget(when);
    auto* pattern = new QFormLayout(FPatternPanel);
    pattern->setContentsMargins(0, 0, 0, 0);
    FPattern = new QComboBox(FPatternPanel);
    pattern->addRow(tr("Pattern"), FPattern);
    whenLayout->addWidget(FCompare);
    whenLayout->addWidget(FRecurring);
    whenLayout->addWidget(FArrivalPanel);
    whenLayout->addWidget(FPatternPanel);

    auto* billing = new QGroupBox(tr("Billing"), this);
    auto* billingLayout = new QVBoxLayout(billing);
    FArrears = new QRadioButton(tr("Billing/payment in Arrears (behind)"), billing);
    FPreBill = new QRadioButton(tr("Pre-billing/Prepayment"), billing);
    auto* billings = new QButtonGroup(this);
    billings->addButton(FArrears, 0);
    billings->addButton(FPreBill, 1);
    connect(billings, &QButtonGroup::idClicked, this, [this] { VeskLongstayChanged(); });
    billingLayout->addWidget(FArrears);
    billingLayout->addWidget(FPreBill);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(when);
    layout->addWidget(billing);
    layout->addStretch();
    // No kind is checked yet, so both panels start hidden until terms are loaded or a kind is
    // clicked.
    VeskLongstayChanged();
}

void TFrameVeskLongstayInvoiceAutoSettings::FillLists()
{
    // Both boxes are emptied first, so filling them again adds no duplicates. Each entry carries
    // its id as item data, which Select looks up and Take reads back.
    FPattern->clear();
    for (const TInvoiceAutoSettingFX::TPattern& p : TInvoiceAutoSettingFX::Patterns())
        FPattern->addItem(p.Name, p.Id);
    FLayout->clear();
    // The loop moves the position of the shared layout set and leaves it at the end, so code that
    // relies on its current record has to position it again.
    TReceiptLayoutFX& layouts = TReceiptLayoutFX::Shared();
    for (layouts.First(); !layouts.Eof(); layouts.Next())
        FLayout->addItem(layouts.GetAsString(TBILLTYPESDef::Text()).trimmed(),
                         layouts.GetAsInteger(TBILLTYPESDef::BillTypeNumber()));
}

void TFrameVeskLongstayInvoiceAutoSettings::Select(QComboBox* ABox, int AKey)
{
    // A key of 0 or less, or one the list does not hold, falls back to the first entry; only an
    // empty list ends without a selection. With the ids 3, 5 and 8, key 5 selects index 1, while
    // -1 and 7 both select index 0.
    const int at = AKey > 0 ? ABox->findData(AKey) : -1;
    ABox->setCurrentIndex(at >= 0 ? at : (ABox->count() > 0 ? 0 : -1));
}

void TFrameVeskLongstayInvoiceAutoSettings::Load(TDbState* AState, int AInvoiceAutoSettingId, int AHotelCustomerNumber,
                                                 bool AIsNew)
{
    // Asked before FTerms.Load, so that it tells of an earlier load and not of this one. The lists
    // are filled on the first load, and again later only if the pattern list is empty. They have
    // to be filled before Show, which selects entries in them.
    const bool again = FTerms.DataLoaded();
    FTerms.Load(AState, AInvoiceAutoSettingId, AHotelCustomerNumber, AIsNew);
    if (!again || FPattern->count() == 0)
        FillLists();
    Show();
}

void TFrameVeskLongstayInvoiceAutoSettings::Show()
{
    (FTerms.Billing == 1 ? FPreBill : FArrears)->setChecked(true);
    // The line above checks pre-billing for a Billing of 1 and arrears for every other value, so
    // one of the two is always chosen after a load.
    FNoticeDays->setValue(FTerms.NotificationDays);
    FSendSMS->setChecked(FTerms.SendSMS);
    FArrivalDays->setValue(FTerms.ArrivalDays);
    FCompare->setAutoExclusive(false);
    FRecurring->setAutoExclusive(false);
    FCompare->setChecked(FTerms.InvoiceType == 0);
    FRecurring->setChecked(FTerms.InvoiceType == 1);
    FCompare->setAutoExclusive(true);
    FRecurring->setAutoExclusive(true);
    Select(FPattern, FTerms.PatternId);
    Select(FLayout, FTerms.LayoutId);
    VeskLongstayChanged();
}

void TFrameVeskLongstayInvoiceAutoSettings::Take()
{
    // The controls are read whether or not their panel is visible, so the arrival days and the
    // pattern are both kept whichever invoice kind is chosen. A -1 stands for no choice: neither
    // kind checked, or a list without a current entry.
    FTerms.Billing = FPreBill->isChecked() ? 1 : 0;
    FTerms.NotificationDays = FNoticeDays->value();
    FTerms.SendSMS = FSendSMS->isChecked();
    FTerms.InvoiceType = FCompare->isChecked() ? 0 : FRecurring->isChecked() ? 1 : -1;
    FTerms.ArrivalDays = FArrivalDays->value();
    FTerms.PatternId = FPattern->currentIndex() >= 0 ? FPattern->currentData().toInt() : -1;
    FTerms.LayoutId = FLayout->currentIndex() >= 0 ? FLayout->currentData().toInt() : -1;
}

int TFrameVeskLongstayInvoiceAutoSettings::Save(TDbState* AState, bool AIsNew)
{
    // Without loaded terms nothing is taken or written and the answer is -1; otherwise it is
    // whatever FTerms.Save returns.
    if (!FTerms.DataLoaded())
        return -1;
    Take();
    return FTerms.Save(AState, AIsNew);
}

void TFrameVeskLongstayInvoiceAutoSettings::VeskLongstayChanged()
{
    // One of the two panels stands in the same place.
    FArrivalPanel->setVisible(FCompare->isChecked());
    // The kinds exclude each other, so at most one panel shows. The hidden one keeps its value,
    // and switching back brings it up again.
    FPatternPanel->setVisible(FRecurring->isChecked());
}

} // namespace vendrix
