/*
 * Shows a hotel's allotments in a grid with a tick column and passes the ticks back to the card's
 * TCardAllotments. The constructor builds the grid and calls Fill, which reads the rows and keeps
 * each allotment's number in its tick cell. A changed tick sets FHasChanged; after Save/Close,
 * DoAfterSave collects the ticked numbers through Ticked and hands them over if that flag is set.
 */
#include "customers/card/ui/CustomerAllotmentsForm.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The order must match the header labels and the list of cells in Fill; colCount stays last, as it
// gives the number of columns.
enum TColumn { colName, colDescription, colStart, colEnd, colSelect, colCount };

// Turns "20240315" into the short date of the user's locale. Text that is no date in this form, an
// empty one included, is shown unchanged.
QString DateCell(const QVariant& AValue)
{
    const QDate date = QDate::fromString(AValue.toString(), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : AValue.toString();
}

} // namespace

// AAllotments is kept as a plain pointer and not deleted here; it may be null, which Fill and
// DoAfterSave both check.
TfrmCustomerAllotments::TfrmCustomerAllotments(QWidget* AOwner, TCardAllotments* AAllotments, int AHotelNumber,
                                               const QString& AHotelName, const QString& ACaptionText)
    : TFormChildBase(AOwner), FAllotments(AAllotments), FHotelNumber(AHotelNumber)
{
    setObjectName(QStringLiteral("frmCustomerAllotments"));
    setWindowTitle(AHotelName.isEmpty() ? tr("Customer allotments") : tr("Customer allotments on %1").arg(AHotelName));
    // Leaves the title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    resize(560, 340);
    lblTitle = new QLabel(ACaptionText.isEmpty() ? windowTitle() : ACaptionText, PanelMain);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAutoFillBackground(true);
    grdCustumerAllotments = new QTableWidget(0, colCount, PanelMain);
    grdCustumerAllotments->setObjectName(QStringLiteral("grdCustumerAllotments"));
    grdCustumerAllotments->setHorizontalHeaderLabels(
        {tr("Name"), tr("Description"), tr("Start"), tr("End"), tr("Select")});
    grdCustumerAllotments->verticalHeader()->hide();
    grdCustumerAllotments->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCustumerAllotments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = grdCustumerAllotments->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumSectionSize(60);
    for (int column : {colStart, colEnd, colSelect})
        grdCustumerAllotments->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(PanelMain);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lblTitle);
    layout->addWidget(grdCustumerAllotments, 1);
    // Only Save/Close and Close; no basic functions.
    PanelBasicFunctions->hide();
    PanelZoom->hide();
    bbSave->hide();
    bbSaveClose->setDefault(true);
    // Changes in other columns do not count. The flag is not taken back when the user restores a
    // tick, so the same ticks may be handed over again.
    connect(grdCustumerAllotments, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        if (AItem->column() == colSelect)
            FHasChanged = true;
    });
    Fill();
    ApplyModuleColors();
}

void TfrmCustomerAllotments::Fill()
{
    // Filling the cells is no change by the user: with the grid's signals blocked, itemChanged
    // cannot set FHasChanged. The block ends with the method.
    const QSignalBlocker block(grdCustumerAllotments);
    const QList<TCardAllotmentRow> rows = FAllotments ? FAllotments->Rows(FHotelNumber) : QList<TCardAllotmentRow>();
    grdCustumerAllotments->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const TCardAllotmentRow& r = rows[row];
        const QStringList cells{r.Name, r.Description, DateCell(r.StartDate), DateCell(r.EndDate)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == colStart || column == colEnd)
                item->setTextAlignment(Qt::AlignCenter);
            grdCustumerAllotments->setItem(row, column, item);
        }
        auto* tick = new QTableWidgetItem;
        // Checkable without being editable: the user can switch the tick but type no text into the
        // cell.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(r.Chosen ? Qt::Checked : Qt::Unchecked);
        // The grid shows no number, so Ticked finds the allotment through this stored value.
        tick->setData(Qt::UserRole, r.AllotmentNumber);
        grdCustumerAllotments->setItem(row, colSelect, tick);
    }
    if (!rows.isEmpty())
        grdCustumerAllotments->setCurrentCell(0, colSelect);
}

// Collects the numbers in row order from the tick cells. With rows 11, 12 and 15 and the first and
// last ticked, the result is 11, 15; with none ticked it is empty.
QList<int> TfrmCustomerAllotments::Ticked() const
{
    QList<int> ticked;
    for (int row = 0; row < grdCustumerAllotments->rowCount(); ++row)
        if (QTableWidgetItem* tick = grdCustumerAllotments->item(row, colSelect);
            tick && tick->checkState() == Qt::Checked)
            ticked << tick->data(Qt::UserRole).toInt();
    return ticked;
}

// Hands over the complete list of ticked numbers, not the differences, under the hotel the dialog
// was opened for.
void TfrmCustomerAllotments::DoAfterSave()
{
    // The card's save writes the ticks; nothing is written here.
    if (FHasChanged && FAllotments)
        FAllotments->SetTicks(FHotelNumber, Ticked());
}

} // namespace vendrix
