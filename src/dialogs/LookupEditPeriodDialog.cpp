/*
 * Ties the radio buttons and date edits to the master dataset by hand. A user's change goes
 * through WriteField() into the edited row and then refreshes the dialog, while UpdateFromData()
 * carries the row back into the controls. FReading separates the two directions, so that showing a
 * value is not taken for an edit.
 */
#include "dialogs/LookupEditPeriodDialog.h"

#include "data/framework/BaseXX.h"
#include "dialogs/LookupBusy.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vendrix {

TLookupEditPeriodDialog::TLookupEditPeriodDialog(QWidget* AOwner) : TLookupEditDialog(AOwner)
{
    FPageControl = new QTabWidget(this);
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FDurationSheet = new QWidget;
    FDurationSheet->setObjectName(QStringLiteral("DurationSheet"));
    FPageControl->addTab(FDurationSheet, tr("Duration"));
    auto* sheet = new QVBoxLayout(FDurationSheet);
    FDurationGroupBox = new QGroupBox(FDurationSheet);
    FDurationGroupBox->setObjectName(QStringLiteral("DurationGroupBox"));
    sheet->addWidget(FDurationGroupBox);
    sheet->addStretch(1);
    auto* form = new QFormLayout(FDurationGroupBox);
    FPeriodRadioGroup = new QButtonGroup(this);
    FPeriodRadioGroup->setObjectName(QStringLiteral("PeriodRadioGroup"));
    auto* infinite = new QRadioButton(tr("Infinite"), FDurationGroupBox);
    infinite->setObjectName(QStringLiteral("PeriodInfinite"));
    auto* period = new QRadioButton(tr("Period"), FDurationGroupBox);
    period->setObjectName(QStringLiteral("PeriodPeriod"));
    // The button ids are the values stored in "Period", so a clicked id is written to the field
    // unchanged.
    FPeriodRadioGroup->addButton(infinite, 0);
    FPeriodRadioGroup->addButton(period, 1);
    form->addRow(infinite);
    form->addRow(period);
    FFromDateEdit = new QDateEdit(FDurationGroupBox);
    FFromDateEdit->setObjectName(QStringLiteral("FromDateEdit"));
    FFromDateEdit->setCalendarPopup(true);
    FToDateEdit = new QDateEdit(FDurationGroupBox);
    FToDateEdit->setObjectName(QStringLiteral("ToDateEdit"));
    FToDateEdit->setCalendarPopup(true);
    form->addRow(tr("From"), FFromDateEdit);
    form->addRow(tr("To"), FToDateEdit);
    Body()->addWidget(FPageControl);
    FPageControl->setCurrentWidget(FDurationSheet);
    FDurationGroupBox->setEnabled(true);

    // idClicked comes only from the user, not from setChecked(). The dates' dateChanged also fires
    // on setDate(), which is why WriteField() has to test FReading.
    connect(FPeriodRadioGroup, &QButtonGroup::idClicked, this, [this](int id) {
        WriteField(QStringLiteral("Period"), id);
        PeriodRadioGroupClick();
    });
    connect(FFromDateEdit, &QDateEdit::dateChanged, this,
            [this](QDate d) { WriteField(QStringLiteral("FromDate"), QDateTime(d, QTime())); });
    connect(FToDateEdit, &QDateEdit::dateChanged, this,
            [this](QDate d) { WriteField(QStringLiteral("ToDate"), QDateTime(d, QTime())); });
}

int TLookupEditPeriodDialog::PeriodValue() const
{
    return FPeriodRadioGroup->checkedId() == 1 ? 1 : 0;
}

void TLookupEditPeriodDialog::WriteField(const QString& AFieldName, const QVariant& AValue)
{
    TBasicClient* master = MasterSource();
    // Nothing is written while the controls are being filled, while the row is not in an edit
    // state, or when the table has no such field.
    if (FReading || !master || master->State() == dsBrowse || !master->FieldExists(AFieldName))
        return;
    master->SetFieldByName(AFieldName, AValue);
    // Only "Period" leads to a re-read here. Clicking "Period" stores 1, UpdateFromData() checks
    // button 1 and shows both dates again, and the next call enables the date edits.
    ListSourceDataChange(AFieldName);
    MasterSourceDataChange();
}

void TLookupEditPeriodDialog::UpdateFromData()
{
    TBasicClient* master = MasterSource();
    if (!master || !master->Active())
        return;
    // Setting the dates below raises dateChanged; without this flag each one would be written back
    // to the row.
    FReading = true;
    const int period = master->FieldExists(QStringLiteral("Period"))
                           ? master->FieldByName(QStringLiteral("Period")).toInt()
                           : 0;
    // Any stored value other than 1, including null, selects "Infinite", so the id looked up here
    // is always one of the two that exist.
    FPeriodRadioGroup->button(period == 1 ? 1 : 0)->setChecked(true);
    const QVariant from = master->FieldByName(QStringLiteral("FromDate"));
    const QVariant to = master->FieldByName(QStringLiteral("ToDate"));
    FFromDateEdit->setDate(from.isNull() ? QDate::currentDate() : from.toDate());
    FToDateEdit->setDate(to.isNull() ? QDate::currentDate() : to.toDate());
    FReading = false;
}

void TLookupEditPeriodDialog::ListSourceDataChange(const QString& AFieldName)
{
    if (!LookupManagerBusy(MX()) && AFieldName.compare(QStringLiteral("Period"), Qt::CaseInsensitive) == 0)
        UpdateFromData();
}

void TLookupEditPeriodDialog::PeriodRadioGroupClick()
{
    // Needed although WriteField() refreshes too: that one returns early when it cannot write, and
    // the date edits still have to follow the chosen button.
    UpdateScreen();
}

void TLookupEditPeriodDialog::UpdateControls()
{
    TLookupEditDialog::UpdateControls();
    // Taken from the checked button rather than the field, so UpdateFromData() has to run before
    // this when the row changes.
    const bool period = PeriodValue() == 1;
    FFromDateEdit->setEnabled(period);
    FToDateEdit->setEnabled(period);
}

} // namespace vendrix
