/*
 * Shows the order book as a grid with a one-row footer of sums below it. The rows object FRows
 * supplies columns, values, groups and sums; this frame only draws them. Loading data, replacing
 * the rows object and changing the grouping all end in Fill, which rebuilds both trees from
 * scratch. The footer is a separate tree, so its columns have to follow the grid's in count,
 * width, visibility and scroll position.
 */
#include "customers/ui/FrameOrdreBook.h"

#include "core/ModuleRecords.h"
#include "core/platform/ModuleComCL.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Text colour for rows that FRows reports as grey and for the headings of disabled groups.
const QColor kGrey(128, 128, 128);

} // namespace

TFrameOrdreBook::TFrameOrdreBook(QWidget* AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("FrameOrdreBook"));
    setWindowTitle(tr("Order book"));
    cxGrid1 = new QTreeWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setUniformRowHeights(true);
    cxGrid1->setRootIsDecorated(false);
    cxGrid1->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    cxGrid1->header()->setStretchLastSection(false);
    cxGridFooter = new QTreeWidget(this);
    cxGridFooter->setObjectName(QStringLiteral("cxGridFooter"));
    cxGridFooter->setHeaderHidden(true);
    cxGridFooter->setRootIsDecorated(false);
    cxGridFooter->setSelectionMode(QAbstractItemView::NoSelection);
    // The footer has no scroll bars of its own to use; its hidden horizontal bar is driven by the
    // grid's, connected below.
    cxGridFooter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridFooter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridFooter->setFixedHeight(cxGridFooter->fontMetrics().height() + 10);
    cxGridFooter->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(cxGridFooter);
    connect(cxGrid1->header(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& APos) { HeaderMenu(APos); });
    // Keeps each sum under its column while the user drags a header border.
    connect(cxGrid1->header(), &QHeaderView::sectionResized, this,
            [this](int AColumn, int, int ASize) { cxGridFooter->setColumnWidth(AColumn, ASize); });
    connect(cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, cxGridFooter->horizontalScrollBar(),
            &QScrollBar::setValue);
    resize(900, 300);
}

TFrameOrdreBook::~TFrameOrdreBook() = default;

// Takes ownership of AValue and destroys the rows held before, so the caller must not delete it. A
// null pointer leaves both trees empty.
void TFrameOrdreBook::SetXX(TOrdreBookRows* AValue)
{
    FRows.reset(AValue);
    Fill();
}

// The rows object is created on first use and then reused for later queries, so a reference to it
// stays valid until SetXX replaces it.
void TFrameOrdreBook::GetOrdreBookData(int ACustomerNumber, const QString& AYear, const TOrderBookFilterRec& AFilter)
{
    if (!FRows)
        FRows = std::make_unique<TOrdreBookRows>();
    FRows->GetOrdreBookData(ACustomerNumber, AYear, AFilter);
    Fill();
}

// Packs the separate arguments into a filter record; any field not set here keeps the record's
// default.
void TFrameOrdreBook::ShowOrderBook(int ACustomerNumber, const QString& AYear, const QString& AReservationStatuses,
                                    bool ACorrection, bool AUseSegments, bool ADisabledSegments, const QString& AHotels)
{
    TOrderBookFilterRec filter;
    filter.ReservationStatusList = AReservationStatuses;
    filter.Correction = ACorrection;
    filter.UseSegments = AUseSegments;
    filter.DisabledSegments = ADisabledSegments;
    filter.HotelsList = AHotels;
    GetOrdreBookData(ACustomerNumber, AYear, filter);
}

// A negative column, such as the -1 sent by "No grouping", turns grouping off. Before any rows
// exist the call does nothing, so the choice is not remembered.
void TFrameOrdreBook::GroupBy(int AColumn)
{
    if (!FRows)
        return;
    FRows->SetGroupColumn(AColumn);
    Fill();
}

// ARow is the row's index in FRows, not its position in the tree, so the same call serves grouped
// and ungrouped display. AItem must already have its place in the tree; only its cells are filled
// here.
void TFrameOrdreBook::ShowRow(QTreeWidgetItem* AItem, int ARow)
{
    const bool grey = FRows->Grey(ARow);
    const QList<TOrdreBookRows::TColumn>& columns = FRows->Columns();
    for (int c = 0; c < columns.size(); ++c) {
        const QVariant value = FRows->Value(ARow, c);
        // A boolean becomes a check box without text; other values use the text formatted by
        // FRows.
        if (value.typeId() == QMetaType::Bool)
            AItem->setCheckState(c, value.toBool() ? Qt::Checked : Qt::Unchecked);
        else
            AItem->setText(c, FRows->Text(ARow, c));
        if (FRows->IsFigure(c))
            AItem->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        if (grey)
            AItem->setForeground(c, kGrey);
    }
    // Read-only: the check boxes are drawn but cannot be changed.
    AItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void TFrameOrdreBook::Fill()
{
    cxGrid1->clear();
    cxGridFooter->clear();
    if (!FRows)
        return;
    const QList<TOrdreBookRows::TColumn>& columns = FRows->Columns();
    cxGrid1->setColumnCount(int(columns.size()));
    cxGridFooter->setColumnCount(int(columns.size()));
    auto* header = new QTreeWidgetItem;
    for (int c = 0; c < columns.size(); ++c) {
        const TOrdreBookRows::TColumn& column = columns.at(c);
        header->setText(c, column.Caption);
        header->setToolTip(c, column.Hint);
        header->setBackground(c, TOrdreBookRows::HeaderColor(column.Group));
        header->setForeground(c, TOrdreBookRows::HeaderTextColor(column.Group));
    }
    // The tree takes ownership of the new header item and drops the previous one, so captions and
    // colours always match the current columns.
    cxGrid1->setHeaderItem(header);
    const QList<TOrdreBookRows::TGroup> groups = FRows->Groups();
    const bool grouped = FRows->GroupColumn() >= 0;
    cxGrid1->setRootIsDecorated(grouped);
    // The loop also runs without grouping: parent then stays null and the rows go in at the top
    // level. With two groups of three rows, grouping gives two headings with three children each,
    // otherwise six plain rows.
    for (const TOrdreBookRows::TGroup& group : groups) {
        QTreeWidgetItem* parent = nullptr;
        if (grouped) {
            parent = new QTreeWidgetItem(cxGrid1);
            parent->setText(0, group.Text);
            if (group.Disabled)
                parent->setForeground(0, kGrey);
            for (int c = 0; c < columns.size(); ++c)
                if (FRows->IsFigure(c)) {
                    parent->setText(c, FRows->Sum(c, group.Rows));
                    parent->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
                }
            // Leaving out ItemIsSelectable means that only data rows can be selected, not group
            // headings.
            parent->setFlags(Qt::ItemIsEnabled);
            parent->setExpanded(true);
        }
        for (int row : group.Rows) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(cxGrid1);
            ShowRow(item, row);
        }
    }
    auto* footer = new QTreeWidgetItem(cxGridFooter);
    for (int c = 0; c < columns.size(); ++c)
        if (FRows->IsFigure(c)) {
            footer->setText(c, FRows->Sum(c));
            footer->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    // Widths come last because resizeColumnToContents measures the rows already added. They are
    // also copied to the footer directly, since a column whose width does not change sends no
    // sectionResized.
    for (int c = 0; c < columns.size(); ++c) {
        cxGrid1->setColumnHidden(c, !columns.at(c).Visible);
        cxGridFooter->setColumnHidden(c, !columns.at(c).Visible);
        cxGrid1->resizeColumnToContents(c);
        cxGridFooter->setColumnWidth(c, cxGrid1->columnWidth(c));
    }
}

void TFrameOrdreBook::HeaderMenu(const QPoint& APos)
{
    // logicalIndexAt gives -1 to the right of the last column, which disables grouping by column.
    // The logical index is the column number FRows uses, whatever the order on screen.
    const int column = cxGrid1->header()->logicalIndexAt(APos);
    QMenu menu(this);
    QAction* group = menu.addAction(tr("Group by this column"));
    group->setEnabled(column >= 0);
    QAction* none = menu.addAction(tr("No grouping"));
    none->setEnabled(FRows && FRows->GroupColumn() >= 0);
    // exec returns null when the menu is dismissed; that matches neither action, so the grouping
    // stays as it is.
    QAction* chosen = menu.exec(cxGrid1->header()->mapToGlobal(APos));
    if (chosen == group)
        GroupBy(column);
    else if (chosen == none)
        GroupBy(-1);
}

void TFrameOrdreBook::cxGrid1DBTableView1CellDblClick(int ARow, int AColumn)
{
    if (!FRows)
        return;
    // FRows decides from both row and column whether the cell leads to a reservation; zero or less
    // means there is nothing to open.
    const int reference = FRows->ReservationToOpen(ARow, AColumn);
    if (reference <= 0)
        return;
    TModuleComCL::OpenOtherModule(caOpenReservation, reference, 0, 0, QString(), QString(), QDateTime(), ppReception,
                                  QCoreApplication::applicationFilePath(), this, window(), QDateTime());
}

void TFrameOrdreBook::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // tr() was evaluated once in the constructor, so the title has to be set again for the new
    // language. The header menu needs no such step because its texts are made at each opening.
    if (AEvent->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Order book"));
}

} // namespace vendrix
