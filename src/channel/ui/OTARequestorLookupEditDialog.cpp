/*
 * Edits one requestor row through a name field and an editable code box, placed above whatever the
 * base dialog's body already holds. UpdateFromData carries the row into the two controls, and
 * ControlChanged carries both back into the row at each edit. FReading marks the first direction,
 * so that filling the controls is not taken for typing.
 */
#include "channel/ui/OTARequestorLookupEditDialog.h"

#include "channel/accounts/OTARequestorFX.h"
#include "data/sets/BasicClient.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vendrix {

namespace {
const QString kCompanyName = QStringLiteral("CompanyName");
const QString kID = QStringLiteral("ID");
} // namespace

TOTARequestorLookupEditDialog::TOTARequestorLookupEditDialog(QWidget* AOwner) : TLookupEditDialog(AOwner)
{
    setObjectName(QStringLiteral("OTARequestorLookupEditDialog"));
    auto* fields = new QFormLayout;
    FCompanyNameEdit = new QLineEdit(this);
    FCompanyNameEdit->setObjectName(QStringLiteral("CompanyNameEdit"));
    FCompanyNameEdit->setMaxLength(100);
    FIDCombo = new QComboBox(this);
    FIDCombo->setObjectName(QStringLiteral("IDCombo"));
    // The known codes in their order; a code the list does not hold may be typed.
    FIDCombo->setEditable(true);
    // A typed code stays out of the drop-down list and reaches the row through ControlChanged
    // alone.
    FIDCombo->setInsertPolicy(QComboBox::NoInsert);
    for (int position = TOTARequestorFX::kKnownFirst; position <= TOTARequestorFX::kKnownLast; ++position)
        FIDCombo->addItem(QString::fromLatin1(TOTARequestorFX::Known(position).Code));
    FIDCombo->lineEdit()->setMaxLength(100);
    fields->addRow(tr("Company name"), FCompanyNameEdit);
    fields->addRow(tr("ID"), FIDCombo);
    Body()->insertLayout(0, fields);
    connect(FCompanyNameEdit, &QLineEdit::textEdited, this, &TOTARequestorLookupEditDialog::ControlChanged);
    // Unlike textEdited, currentTextChanged also fires when code sets the text, which is why
    // UpdateFromData needs FReading.
    connect(FIDCombo, &QComboBox::currentTextChanged, this, &TOTARequestorLookupEditDialog::ControlChanged);
}

void TOTARequestorLookupEditDialog::UpdateFromData()
{
    TLookupEditDialog::UpdateFromData();
    TBasicClient* row = MasterSource();
    if (!row || !row->Active())
        return;
    FReading = true;
    FCompanyNameEdit->setText(row->FieldByName(kCompanyName).toString().trimmed());
    FIDCombo->setCurrentText(row->FieldByName(kID).toString().trimmed());
    FReading = false;
}

void TOTARequestorLookupEditDialog::ControlChanged()
{
    TBasicClient* row = MasterSource();
    // A row in browse state is not being edited, so nothing is written into it.
    if (FReading || !row || row->State() == dsBrowse)
        return;
    row->SetFieldByName(kCompanyName, FCompanyNameEdit->text());
    row->SetFieldByName(kID, FIDCombo->currentText());
    UpdateScreen();
}

} // namespace vendrix
