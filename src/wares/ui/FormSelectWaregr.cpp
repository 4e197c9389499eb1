/*
 * Shows a list of ware groups, filled from a filtered query when the dialog first appears, and
 * hands the current row back through the public Selected fields. Set the filter fields before
 * showing the dialog, because FormShow reads them while it builds the query. The constructor, Fill
 * and bbOKClick share one column order: sort number, name, group number. A change to one of them
 * must be made in all three.
 */
#include "wares/ui/FormSelectWaregr.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareGroupFX.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vendrix {

TFormSelectWaregr::TFormSelectWaregr(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormSelectWaregr"));
    setWindowTitle(tr("Select ware group"));
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    FUpper = new QLabel(tr(" Ware groups"), this);
    FUpper->setObjectName(QStringLiteral("pnlUpper"));
    FUpper->setMinimumHeight(30);
    layout->addWidget(FUpper);
    FGrid = new TExtendedStringGrid(this);
    FGrid->setObjectName(QStringLiteral("Ext1"));
    FGrid->SetColCount(3);
    // Row 0 holds the titles, so two rows leave one blank data row, which stays when the query
    // finds no group.
    FGrid->SetRowCount(2);
    FGrid->SetTitles({tr("No."), tr("Ware group")});
    FGrid->SetColWidths(0, 50);
    FGrid->SetColWidths(1, 220);
    // This column has no title; it carries the group number that bbOKClick reads back.
    FGrid->SetColWidths(2, -1);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout;
    FOK = new QPushButton(tr("&OK"), this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, &TFormSelectWaregr::bbOKClick);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, &TFormSelectWaregr::bbOKClick);
    // Cancel leaves the Selected fields as they were, -1 unless an earlier OK set them.
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    resize(320, 400);
}

TFormSelectWaregr::~TFormSelectWaregr() = default;

void TFormSelectWaregr::StyleHeader(TExtendedStringGrid* AGrid, QLabel* ACaption, bool ASetupForVendrix)
{
    // A TColor keeps red in its lowest byte while a style sheet wants red first: 0x6B05A5 becomes
    // "#a5056b".
    const QString colour = ASetupForVendrix ? TColorCL::ToQColor(VendrixColor).name() : QStringLiteral("#2f4f4f");
    AGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; padding-left: 2px; padding-top: 2px;"
                       " border: 0px; border-right: 1px solid white; }")
            .arg(colour));
    ACaption->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: white; font-weight: bold; }")
                                .arg(ASetupForVendrix ? colour : QStringLiteral("palette(dark)")));
}

void TFormSelectWaregr::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // Qt sends a show event each time the dialog is shown again. The flag keeps a later one from
    // running the query and moving the current row back to the top.
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

void TFormSelectWaregr::FormShow()
{
    StyleHeader(FGrid, FUpper, SetupForVendrix);
    TWareGroupFX groups;
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    // Rate products win over hotels: with a product list given and the setting on, HotelList is
    // ignored. With the setting off, the product list has no effect and the hotels apply.
    if (!ProductNumberList.trimmed().isEmpty() && THotelSetupTX::SettingBool(hsArrOnlyUseProductRelatedWares, hotel))
        groups.SelectOnlyForProducts(ProductNumberList);
    else if (!HotelList.isEmpty())
        groups.SelectWithHotels(HotelList, bfOR);
    groups.SelectOnlyActive();
    groups.SearchByWareGroupType(SellableWareGroupTypes());
    groups.SelectOnlyWithArrangement();
    if (SelectWithUserDepartments && login->SignedIn())
        groups.SelectWithUserDepartments(login->UserIDNumber());
    groups.OrderBySortNumber();
    groups.Open();
    Fill(groups);
}

void TFormSelectWaregr::Fill(TWareGroupFX& AGroups)
{
    // Data starts below the titles and the grid grows with each group: three groups fill rows 1 to
    // 3 and end with a row count of 4.
    int row = 1;
    for (AGroups.First(); !AGroups.Eof(); AGroups.Next(), ++row) {
        FGrid->SetRowCount(row + 1);
        FGrid->SetCells(0, row, AGroups.FieldByName(QStringLiteral("SortNumber")).toString());
        FGrid->SetCells(1, row, AGroups.FieldByName(QStringLiteral("Text")).toString());
        FGrid->SetCells(2, row, AGroups.FieldByName(QStringLiteral("WareGroupNumber")).toString());
    }
    FGrid->SetRow(1);
}

void TFormSelectWaregr::bbOKClick()
{
    // Without a current row, or with the title row current, the first data row is taken.
    const int row = qMax(1, FGrid->Row());
    SelectedWareGroup = FGrid->Cells(1, row);
    // On an empty list the number cell does not parse, so the dialog still closes with mrOk, but
    // with number 0 and an empty name. Callers must expect 0 here as well as the initial -1.
    bool ok = false;
    const int number = FGrid->Cells(2, row).toInt(&ok);
    SelectedWareGrNumber = ok ? number : 0;
    SelectedSortNumber = FGrid->Cells(0, row).toInt();
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
