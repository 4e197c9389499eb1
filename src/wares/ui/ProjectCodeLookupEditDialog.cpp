/*
 * Copies the current project code row into three controls and writes user changes straight back
 * into that row. UpdateFromData fills the controls, ControlChanged stores them, and UpdateControls
 * holds OK back while a text is missing. FReading separates the two directions, so that filling
 * the controls is not taken for an edit.
 */
#include "wares/ui/ProjectCodeLookupEditDialog.h"

#include "data/sets/BasicClient.h"
#include "wares/ui/ProjectCodeCL.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TProjectCodeLookupEditDialog::TProjectCodeLookupEditDialog(QWidget* AOwner) : TLookupEditPeriodDialog(AOwner)
{
    setObjectName(QStringLiteral("ProjectCodeLookupEditDialog"));
    auto* fields = new QFormLayout;
    FNameEdit = new QLineEdit(this);
    FNameEdit->setObjectName(QStringLiteral("NameEdit"));
    FNameEdit->setMaxLength(50);
    FNumberEdit = new QLineEdit(this);
    FNumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    FNumberEdit->setMaxLength(50);
    FColorCombo = new QComboBox(this);
    FColorCombo->setObjectName(QStringLiteral("ColorCombo"));
    TProjectCodeCL::AssignColors(FColorCombo);
    fields->addRow(tr("Name"), FNameEdit);
    fields->addRow(tr("Number"), FNumberEdit);
    fields->addRow(tr("Color"), FColorCombo);
    Body()->insertLayout(0, fields);
    // These signals fire on user input only, not when the code sets a text or an index.
    connect(FNameEdit, &QLineEdit::textEdited, this, &TProjectCodeLookupEditDialog::ControlChanged);
    connect(FNumberEdit, &QLineEdit::textEdited, this, &TProjectCodeLookupEditDialog::ControlChanged);
    connect(FColorCombo, &QComboBox::activated, this, &TProjectCodeLookupEditDialog::ControlChanged);
}

void TProjectCodeLookupEditDialog::UpdateFromData()
{
    TLookupEditPeriodDialog::UpdateFromData();
    TBasicClient* row = MasterSource();
    if (!row || !row->Active())
        return;
    FReading = true;
    FNameEdit->setText(row->FieldByName(QStringLiteral("Name")).toString());
    FNumberEdit->setText(row->FieldByName(QStringLiteral("Number")).toString());
    // A null colour reads as 0 and selects black, the first item. A colour outside the palette
    // gives index -1, so the combo shows no choice.
    FColorCombo->setCurrentIndex(
        TProjectCodeCL::IndexOfColor(FColorCombo, TColor(row->FieldByName(QStringLiteral("Color")).toLongLong())));
    FReading = false;
}

void TProjectCodeLookupEditDialog::ControlChanged()
{
    TBasicClient* row = MasterSource();
    // A row in browse state is not being edited, so nothing is written to it.
    if (FReading || !row || row->State() == dsBrowse)
        return;
    row->SetFieldByName(QStringLiteral("Name"), FNameEdit->text());
    row->SetFieldByName(QStringLiteral("Number"), FNumberEdit->text());
    // With no item chosen the stored colour is kept, so editing the name does not overwrite a
    // colour the palette lacks.
    if (FColorCombo->currentIndex() >= 0)
        row->SetFieldByName(QStringLiteral("Color"), FColorCombo->currentData().toInt());
    UpdateScreen();
}

void TProjectCodeLookupEditDialog::UpdateControls()
{
    TLookupEditPeriodDialog::UpdateControls();
    // This only ever disables OK, so it must follow the base call, which may set the button by its
    // own rules. A text of blanks counts as filled.
    if (FNameEdit->text().isEmpty() || FNumberEdit->text().isEmpty())
        OKButton()->setEnabled(false);
}

} // namespace vendrix
