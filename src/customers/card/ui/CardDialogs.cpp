/*
 * Two modal grids of a customer card: one edits mail addresses by type, the other edits EAN
 * accounts or lets one be picked. Each works on rows handed in by the caller, or on its own when
 * none are given, and grid row n stands for record n. The mail dialog leaves its rows alone until
 * Accept has checked them all, while the EAN dialog writes each edit into its dataset as soon as
 * the cell changes. FFilling marks the EAN grid's own cell updates, so that they are not taken for
 * typing.
 */
#include "customers/card/ui/CardDialogs.h"

#include "core/Dialog.h"
#include "customers/ean/EANMX.h"
#include "customers/services/MailAddressService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

QPushButton* Button(QWidget* AOwner, const QString& AText, const char* AName)
{
    auto* button = new QPushButton(AText, AOwner);
    button->setObjectName(QString::fromLatin1(AName));
    return button;
}

// Only the edit flag is removed; the cell can still be selected.
QTableWidgetItem* ReadOnlyItem(const QString& AText)
{
    auto* item = new QTableWidgetItem(AText);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Title, grid and the two buttons of both dialogs.
void Lay(TFormOrvanta* AForm, QLabel* ATitle, QTableWidget* AGrid, QPushButton* ASave, QPushButton* AClose)
{
    ATitle->setAutoFillBackground(true);
    QFont bold = ATitle->font();
    bold.setBold(true);
    ATitle->setFont(bold);
    AGrid->verticalHeader()->hide();
    AGrid->horizontalHeader()->setStretchLastSection(true);
    AGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ASave);
    buttons->addWidget(AClose);
    auto* layout = new QVBoxLayout(AForm);
    layout->addWidget(ATitle);
    layout->addWidget(AGrid, 1);
    layout->addLayout(buttons);
    // Makes Enter press the save button.
    ASave->setDefault(true);
    // The result is set before closing, so the caller finds mrCancel.
    QObject::connect(AClose, &QPushButton::clicked, AForm, [AForm] {
        AForm->SetModalResult(mrCancel);
        AForm->close();
    });
}

} // namespace

// ---------------------------------------------------------------- mail addresses

TfrmMailAddresses::TfrmMailAddresses(QWidget* AOwner, int ACustomer, const QString& ACaptionText,
                                     QVector<TCardMailRow>* ARows)
    : TFormOrvanta(AOwner), FRows(ARows), FCustomer(ACustomer)
{
    // From here on the code uses FRows alone, whichever list stands behind it.
    if (!FRows)
        FRows = &FOwnRows;
    setObjectName(QStringLiteral("frmMailAddresses"));
    setWindowTitle(tr("Mail addresses"));
    setWindowFlag(Qt::Dialog);
    resize(520, 330);
    // Without the card's list: the customer's stored addresses (none without a customer).
    if (!ARows && ACustomer > 0) {
        // Every address type gets a row, and a type without a stored address shows an empty cell.
        // This must run before the grid is created, because its row count is taken from FRows.
        const QMap<int, QString> stored = TMailAddressService::Get()->GetMailAddresses(ACustomer);
        for (int type = 0; type < CardMailAddressTypeCount; ++type)
            FOwnRows.push_back({ACustomer, type, TCardMailXX::TypeText(type), stored.value(type)});
    }
    lblTitle = new QLabel(tr("Mail addresses") + QLatin1Char(' ') + ACaptionText, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    grdMailAddresses = new QTableWidget(int(FRows->size()), 2, this);
    grdMailAddresses->setObjectName(QStringLiteral("grdMailAddresses"));
    grdMailAddresses->setHorizontalHeaderLabels({tr("Type"), tr("Mail address")});
    grdMailAddresses->setColumnWidth(0, 140);
    // Row order ties the grid to the list: Accept writes row n back to element n, so the grid must
    // not be sorted or have rows removed.
    for (int row = 0; row < FRows->size(); ++row) {
        const TCardMailRow& mail = (*FRows)[row];
        grdMailAddresses->setItem(row, 0, ReadOnlyItem(mail.MailAddressTypeText));
        grdMailAddresses->setItem(row, 1, new QTableWidgetItem(mail.MailAddress));
    }
    bbSaveClose = Button(this, tr("S&ave/Close"), "bbSaveClose");
    bbClose = Button(this, tr("&Close"), "bbClose");
    Lay(this, lblTitle, grdMailAddresses, bbSaveClose, bbClose);
    connect(bbSaveClose, &QPushButton::clicked, this, [this] { Accept(); });
    ApplyModuleColors();
}

TfrmMailAddresses::~TfrmMailAddresses() = default;

void TfrmMailAddresses::Accept()
{
    // Each changed address passes the settings' checks before any is taken.
    for (int row = 0; row < FRows->size(); ++row) {
        // Trimmed before comparing, so added spaces alone do not count as a change to an address
        // stored without them. Only a refusal that also asks for refocus stops the dialog; it then
        // stays open with that cell in edit. A refusal without refocus lets the address through.
        const QString text = grdMailAddresses->item(row, 1)->text().trimmed();
        bool refocus = false;
        if (text != (*FRows)[row].MailAddress && !TMailAddressCheck::ValidateMailAddress(text, FCustomer, refocus)
            && refocus) {
            grdMailAddresses->setCurrentCell(row, 1);
            grdMailAddresses->editItem(grdMailAddresses->item(row, 1));
            return;
        }
    }
    // A separate pass, so that a refusal in row 3 does not leave rows 1 and 2 already changed in
    // the caller's list.
    for (int row = 0; row < FRows->size(); ++row)
        (*FRows)[row].MailAddress = grdMailAddresses->item(row, 1)->text().trimmed();
    SetModalResult(mrOk);
    close();
}

// ---------------------------------------------------------------- EAN numbers

TfrmEANs::TfrmEANs(QWidget* AOwner, int ACustomer, bool AEInvoiceForced, const QString& ACaptionText,
                   TCustomerEANDataset* AClientDataSet, bool AEditableEAN)
    : TFormOrvanta(AOwner), FData(AClientDataSet), FCustomer(ACustomer), FEInvoiceForced(AEInvoiceForced),
      FEditable(AEditableEAN)
{
    // Nothing is loaded into the own dataset here; SetPickCustomer does that.
    if (!FData)
        FData = &FOwn;
    setObjectName(QStringLiteral("frmEANs"));
    setWindowTitle(tr("EAN accounts"));
    setWindowFlag(Qt::Dialog);
    resize(560, 320);
    lblTitle = new QLabel(tr("EAN accounts") + QLatin1Char(' ') + ACaptionText, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    grdEANs = new QTableWidget(0, 4, this);
    grdEANs->setObjectName(QStringLiteral("grdEANs"));
    grdEANs->setHorizontalHeaderLabels(
        {tr("EAN type"), tr("EAN type description"), tr("EAN account"), tr("Customer type")});
    grdEANs->setColumnWidth(0, 80);
    grdEANs->setColumnWidth(1, 160);
    grdEANs->setColumnWidth(2, 120);
    bbSaveClose = Button(this, tr("S&ave/Close"), "bbSaveClose");
    bbClose = Button(this, tr("&Close"), "bbClose");
    Lay(this, lblTitle, grdEANs, bbSaveClose, bbClose);
    // The edits are already in the dataset by now, so the button only reports the result.
    connect(bbSaveClose, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    // When picking, a double-click on a row accepts it like the save button, and the caller reads
    // ChosenEAN. When editing, a double-click belongs to the cell editor.
    connect(grdEANs, &QTableWidget::cellDoubleClicked, this, [this] {
        if (FEditable)
            return;
        SetModalResult(mrOk);
        close();
    });
    connect(grdEANs, &QTableWidget::cellChanged, this, [this](int ARow, int AColumn) {
        // Skips the changes made by Fill and EANTyped themselves; without this, writing a
        // normalised number back would start another check.
        if (FFilling || ARow >= FData->RecordCount())
            return;
        if (AColumn == 2) {
            EANTyped(ARow, grdEANs->item(ARow, 2)->text());
        } else if (AColumn == 1) {
            // The setters act on the current record, so the dataset is moved to the edited row
            // first.
            FData->SetRecNo(ARow);
            FData->Edit();
            FData->SetEANDescription(grdEANs->item(ARow, 1)->text());
            FData->Post();
        }
    });
    Fill();
    ApplyModuleColors();
}

TfrmEANs::~TfrmEANs() = default;

// Turns the dialog into a picker over its own dataset; a dataset handed in by the caller is no
// longer touched. The old records are emptied before the new customer's are loaded, and FEditable
// is set before Fill because Fill reads it.
void TfrmEANs::SetPickCustomer(int ACustomer)
{
    FCustomer = ACustomer;
    FEditable = false;
    FData = &FOwn;
    FOwn.EmptyDataSet();
    FOwn.UpdateDataset(ACustomer);
    Fill();
}

void TfrmEANs::Fill()
{
    // Setting items fires cellChanged, which would otherwise write half-filled rows back to the
    // dataset.
    FFilling = true;
    grdEANs->setRowCount(FData->RecordCount());
    for (int row = 0; row < FData->RecordCount(); ++row) {
        FData->SetRecNo(row);
        grdEANs->setItem(row, 0, ReadOnlyItem(FData->FieldByName(QStringLiteral("EAN type")).toString()));
        auto* description = new QTableWidgetItem(FData->EANDescription());
        if (!FEditable)
            description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        grdEANs->setItem(row, 1, description);
        grdEANs->setItem(row, 2, FEditable ? new QTableWidgetItem(FData->EAN()) : ReadOnlyItem(FData->EAN()));
        grdEANs->setItem(row, 3, ReadOnlyItem(FData->FieldByName(QStringLiteral("Customer type")).toString()));
    }
    // The customer type shows only when picking.
    grdEANs->setColumnHidden(3, FEditable);
    grdEANs->setSelectionBehavior(FEditable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // With no records there is no current row, and ChosenEAN then returns an empty string.
    if (FData->RecordCount() > 0)
        grdEANs->setCurrentCell(0, 2);
    FFilling = false;
}

QString TfrmEANs::ChosenEAN() const
{
    const int row = grdEANs->currentRow();
    return row >= 0 && grdEANs->item(row, 2) ? grdEANs->item(row, 2)->text() : QString();
}

// Checks a typed number, stores its normalised form and may pass it on to other types. Returns
// false when the row is out of range, the dialog is not editable, or the number is refused with
// refocus.
bool TfrmEANs::EANTyped(int ARow, const QString& AText)
{
    if (!FEditable || ARow < 0 || ARow >= FData->RecordCount())
        return false;
    FData->SetRecNo(ARow);
    // Read after moving to the row. The forced e-invoice rule goes to the check for the default
    // row only.
    const bool defaultRow = FData->EANType() == int(EANDefault);
    // The check never copies: the copy follows an accepted number only.
    const bool copy = Default2AllCopy;
    // Switched off around the check and restored right after it, so the caller's setting survives
    // both outcomes.
    Default2AllCopy = false;
    bool refocus = false;
    QString normalised;
    const bool accepted = TEANMX::ValidateEANWrapper(refocus, AText.trimmed(), FEInvoiceForced && defaultRow,
                                                     normalised);
    Default2AllCopy = copy;
    FFilling = true;
    // The dataset still holds the previous number, so the cell is reset from it. FFilling is
    // cleared before the editor reopens, otherwise the next typed number would be ignored.
    if (!accepted && refocus) {
        grdEANs->item(ARow, 2)->setText(FData->EAN());
        FFilling = false;
        grdEANs->setCurrentCell(ARow, 2);
        grdEANs->editItem(grdEANs->item(ARow, 2));
        return false;
    }
    FData->Edit();
    FData->SetEAN(normalised);
    FData->Post();
    grdEANs->item(ARow, 2)->setText(normalised);
    if (defaultRow && Default2AllCopy && !normalised.isEmpty()) {
        for (int row = 0; row < FData->RecordCount(); ++row) {
            FData->SetRecNo(row);
            // Only types 1 to 8 without a number are filled. If type 3 is empty and type 5 has
            // one, type 3 takes the default number and type 5 keeps its own; a type 9 would be
            // skipped.
            if (FData->EANType() < 1 || FData->EANType() > 8 || !FData->EAN().isEmpty())
                continue;
            FData->Edit();
            FData->SetEAN(normalised);
            FData->Post();
            grdEANs->item(row, 2)->setText(normalised);
        }
    }
    FFilling = false;
    return true;
}

} // namespace vendrix
