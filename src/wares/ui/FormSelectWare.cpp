/*
 * Lets the user pick one ware of a main ware group while seeing the booked or vacant pieces per
 * day. The caller sets the public inputs, such as hotels, dates and department, before the first
 * show, which reads them once: it adds the day columns, fills the wares and then counts. Each grid
 * row also carries the ware's further data in extra columns, from which Count takes the stock and
 * bbOKClick the result. OK leaves the choice in the Selected fields, to be read after the dialog
 * closes.
 */
#include "wares/ui/FormSelectWare.h"

#include "controls/ui/ColorCL.h"
#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "core/NumberDate.h"
#include "core/StringFormat.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/ArrangementBookings.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "wares/WareTL.h"
#include "wares/ui/FormSelectWaregr.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {
// Settings are read for hotel 0 when nobody is signed in.
int LoginHotel()
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() ? login->HotelCustomerNumber() : 0;
}

QString PiecesText(double APieces)
{
    return QString::number(APieces, 'g', 15);
}
} // namespace

TformSelectWare::TformSelectWare(QWidget* AOwner, int AMainWareGroupsNumber, const QString& AMainWareGroupsName,
                                 bool APayment, TCurrency ADisCountPercent)
    : TFormOrvanta(AOwner), FMainWareGroupsNumber(AMainWareGroupsNumber), FMainWareGroupsName(AMainWareGroupsName),
      FPayment(APayment), FDisCountPercent(ADisCountPercent)
{
    setObjectName(QStringLiteral("formSelectWare"));
    ShowTitle();
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    FUpper = new QLabel(AMainWareGroupsName, this);
    FUpper->setObjectName(QStringLiteral("pnlUpper"));
    FUpper->setMinimumHeight(30);
    layout->addWidget(FUpper);
    FGrid = new TExtendedStringGrid(this);
    FGrid->setObjectName(QStringLiteral("Ext1"));
    // One day column to begin with; AddDayColumns widens the grid when a start date is set.
    FGrid->SetColCount(colFirstDay + 1);
    FGrid->SetRowCount(2);
    FGrid->SetTitles({tr("No."), tr("Ware"), tr("Price")});
    FGrid->SetCells(colFirstDay, 0, tr("Booked"));
    FGrid->SetColWidths(colSortNumber, 40);
    FGrid->SetColWidths(colWareName, 200);
    FGrid->SetColWidths(colPrice, 70);
    // These columns carry data for the code, not for the reader: FillWares writes the ware number
    // and stock here, and Count reads them back.
    for (int c = colWareNumber; c <= colStock; ++c)
        FGrid->SetColWidths(c, -1);
    // A day's column is as wide as its caption, in every language.
    const QFontMetrics header(FGrid->horizontalHeader()->font());
    // Both captions are measured because Count swaps them in the same column.
    const int caption = std::max(header.horizontalAdvance(tr("Booked")), header.horizontalAdvance(tr("Vacant")));
    FGrid->SetColWidths(colFirstDay,
                        std::max(DayColumnWidth, caption + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(FGrid, 1);

    auto* buttons = new QHBoxLayout;
    FBooked = new QToolButton(this);
    FBooked->setObjectName(QStringLiteral("sbBooked"));
    FBooked->setText(tr("Booked"));
    FBooked->setCheckable(true);
    FVacant = new QToolButton(this);
    FVacant->setObjectName(QStringLiteral("sbVacant"));
    FVacant->setText(tr("Vacant"));
    FVacant->setCheckable(true);
    FOK = new QPushButton(tr("&OK"), this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FCancel = new QPushButton(tr("&Cancel"), this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addWidget(FBooked);
    buttons->addWidget(FVacant);
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    connect(FBooked, &QToolButton::clicked, this, &TformSelectWare::sbBookedClick);
    connect(FVacant, &QToolButton::clicked, this, &TformSelectWare::sbVacantClick);
    connect(FOK, &QPushButton::clicked, this, &TformSelectWare::bbOKClick);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, &TformSelectWare::bbOKClick);
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    resize(420, 420);
}

TformSelectWare::~TformSelectWare() = default;

// Takes ownership. A source set here is used by Count in place of the one it would otherwise
// create.
void TformSelectWare::SetBookings(std::unique_ptr<IArrangementBookings> ABookings)
{
    FBookings = std::move(ABookings);
}

// Even an empty message counts as shown and switches the title to its other text; FillWares does
// so.
void TformSelectWare::SetMessage(const QString& AValue)
{
    FMessage = AValue;
    FMessageShown = true;
    ShowTitle();
}

void TformSelectWare::ShowTitle()
{
    setWindowTitle(FMessageShown ? tr("Select Ware") + QStringLiteral("  ") + FMessage : tr("Select ware"));
}

void TformSelectWare::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    // The title anew: its two English texts share one translation, so the text alone
    // does not tell which one to go back to.
    if (AEvent->type() == QEvent::LanguageChange)
        ShowTitle();
}

// The number is kept even if no listed ware has it; SelectedWare changes only when the ware is
// found. FillWares puts the number back to -1.
void TformSelectWare::SetSelectedWareNumber(int AValue)
{
    FSelectedWareNumber = AValue;
    if (FWares && FWares->Active() && FWares->Locate(QStringLiteral("WareNumber"), {AValue}))
        SelectedWare = FWares->FieldByName(QStringLiteral("WareName")).toString();
}

void TformSelectWare::SetMainWareGroupsName(const QString& AValue)
{
    FMainWareGroupsName = AValue;
    FUpper->setText(AValue);
}

void TformSelectWare::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // A second run would widen the window again and append the time caption once more.
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

void TformSelectWare::AddDayColumns()
{
    FDays = 1;
    if (!StartDate.isValid())
        return;
    // The public field itself is overwritten, so the end date in Count follows the same limit as
    // the columns.
    if (NumberOfDays > 7)
        NumberOfDays = MaxFurtherDays;
    // NumberOfDays counts the days after the first: 3 gives four columns, while 0 or a negative
    // number gives one.
    FDays = 1 + qMax(0, NumberOfDays);
    FGrid->SetColCount(colFirstDay + FDays);
    const QStringList dayNames = DayNamesShort();
    for (int i = 0; i < FDays; ++i) {
        const QDate day = StartDate.addDays(i);
        // Qt numbers Monday as 1, so Wednesday, 3, takes entry 2 of the names. An entry outside
        // the list gives an empty text.
        const QString weekday = dayNames.value(day.dayOfWeek() - 1).left(1).toUpper();
        FGrid->SetCells(colFirstDay + i, 0, day.toString(DayMonthFormat()) + QLatin1Char(' ') + weekday);
        FGrid->SetColWidths(colFirstDay + i, FGrid->ColWidths(colFirstDay));
    }
    // The first day's column is already part of the window's width, so four days add three column
    // widths.
    const int added = (FDays - 1) * FGrid->ColWidths(colFirstDay);
    resize(width() + added, height());
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TformSelectWare::FormShow()
{
    TFormSelectWaregr::StyleHeader(FGrid, FUpper, SetupForVendrix);
    // The order matters: the day columns must exist before the count fills them, and the count
    // needs the ware numbers and stock that FillWares writes.
    AddDayColumns();
    FillWares();
    if (!TimeCaption.isEmpty())
        FUpper->setText(FUpper->text() + QStringLiteral("  (") + TimeCaption + QLatin1Char(')'));
    FGrid->setFocus();
    if (THotelSetupTX::SettingBool(hsShowBookedWaresOnArrWareBox, LoginHotel())) {
        // setChecked does not emit clicked, so the handler is called directly to get the first
        // count.
        FBooked->setChecked(true);
        sbBookedClick();
    } else {
        FVacant->setChecked(true);
        sbVacantClick();
    }
}

// Narrows the ware query step by step, opens it and copies the result into the grid. Optional
// filters apply only when their input is given; for the department 0 is a valid number and a
// negative one means no filter.
void TformSelectWare::FillWares()
{
    TLoginSMX* login = GetLoginSMX();
    FWares = std::make_unique<TWareFX>();
    TWareFX& wares = *FWares;
    wares.Properties().SetArrangement(true);
    wares.Properties().SetWareGroupNumber(FMainWareGroupsNumber);
    if (!HotelList.isEmpty())
        wares.SelectWithHotels(HotelList, bfOR);
    if (DepartmentNumber >= 0)
        wares.SelectWithTableDepartment(DepartmentNumber);
    wares.SelectOnlyActive();
    if (SelectWithUserDepartments && login->SignedIn())
        wares.SelectWithUserDepartments(login->UserIDNumber());
    if (THotelSetupTX::SettingBool(hsArrOnlyUseProductRelatedWares, LoginHotel()) && !ProductList.trimmed().isEmpty())
        wares.SelectOnlyForProducts(ProductList);
    wares.OrderBySortNumber();
    wares.Open();
    FSelectedWareNumber = -1;
    SelectedWare = QStringLiteral("-1");
    SelectedNumberOfMinutes = 0;
    SetMessage(QString());

    const int decimals = THotelSetupTX::SettingBool(hsUseDecimalsInArrangement, LoginHotel())
                             ? THotelSetupTX::SettingInt(hsNumberOfDecimalsInPrices, LoginHotel())
                             : 0;
    int row = 1;
    for (wares.First(); !wares.Eof(); wares.Next()) {
        // Skipped without advancing the row, so the grid has no gaps. Grid rows and records can
        // therefore differ, which is why later steps read the ware number from the grid.
        if (wares.FieldByName(QStringLiteral("Type")).toInt() == wtTransfer)
            continue;
        TCurrency price = wares.GetAsCurrency(QStringLiteral("Price"));
        // Only wares marked for the reservation discount get it. The price is set to the remaining
        // share: with a discount of 15, a price of 200 becomes 85 percent of it, 170.
        if (FDisCountPercent > TCurrency() && wares.GetAsBoolean(QStringLiteral("ReservationDiscount")))
            price = price.Percent(TDecimal::FromParts((TCurrency::FromInt(100) - FDisCountPercent).Units(), 4));
        const QString note = wares.FieldByName(QStringLiteral("Note")).toString();
        FGrid->SetRowCount(row + 1);
        FGrid->SetCells(colSortNumber, row, wares.FieldByName(QStringLiteral("SortNumber")).toString());
        FGrid->SetCells(colWareName, row, wares.FieldByName(QStringLiteral("WareName")).toString());
        FGrid->SetCells(colPrice, row, TString::FormatPrice(decimals, price));
        FGrid->SetCells(colWareNumber, row, wares.FieldByName(QStringLiteral("WareNumber")).toString());
        FGrid->SetCells(colArrangement, row,
                        wares.GetAsBoolean(QStringLiteral("Arrangement")) ? QStringLiteral("1") : QStringLiteral("0"));
        FGrid->SetCells(colCredit, row, wares.FieldByName(QStringLiteral("ResultAccountNumber")).toString());
        // A note of one or two characters is treated as no note.
        FGrid->SetCells(colNote, row, note.size() > 2 ? note : QString());
        FGrid->SetCells(colMinutes, row, wares.FieldByName(QStringLiteral("BookTimeInMinutes")).toString());
        // The stock is cut to a whole number, 7.9 to 7, and vacant pieces are counted from that.
        FGrid->SetCells(colStock, row,
                        QString::number(qint64(wares.FieldByName(QStringLiteral("CurrentStock")).toDouble())));
        // SetCells counts the header as row 0, while item() starts at the first ware, hence the 1
        // less.
        FGrid->item(row - 1, colPrice)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ++row;
    }
    FGrid->SetRow(1);
}

void TformSelectWare::sbBookedClick()
{
    // A click toggles a checkable button, so pressing the active one would release it. Setting
    // both keeps exactly one pressed.
    FBooked->setChecked(true);
    FVacant->setChecked(false);
    Count(false);
}

void TformSelectWare::sbVacantClick()
{
    FVacant->setChecked(true);
    FBooked->setChecked(false);
    Count(true);
}

// Writes the booked pieces, or the stock less the booked pieces, into each day's cell. An empty or
// unreadable FDate leaves the grid as it is.
void TformSelectWare::Count(bool AVacant)
{
    if (FDate.trimmed().isEmpty())
        return;
    QDate date;
    if (!TString::TryStrToDate(FDate, date))
        return;
    // Created on the first count and kept for later switches between the two views. If there is
    // still no source, only the caption and focus are handled.
    if (!FBookings)
        FBookings = TArrangementBookings::Create();
    if (FBookings) {
        QDateTime start(date, QTime(0, 0));
        // Without a valid start date the period is the single day in FDate.
        QDateTime end(StartDate.isValid() ? StartDate.addDays(NumberOfDays) : date, QTime(0, 0));
        // The start time governs both ends: when it is given EndTime is read too, otherwise both
        // stay at midnight.
        if (!StartTime.isEmpty()) {
            start.setTime(TString::ToTime(TString::QualifyTime(StartTime)));
            end.setTime(TString::ToTime(TString::QualifyTime(EndTime)));
        }
        FBookings->OpenBetweenDates(start, end,
                                    THotelSetupTX::SettingBool(hsIncludeTentativeInArrReports, LoginHotel()),
                                    QString::number(FMainWareGroupsNumber), HotelList);
        for (int row = 1; row < FGrid->RowCount(); ++row) {
            bool ok = false;
            const int ware = FGrid->Cells(colWareNumber, row).toInt(&ok);
            // With no wares the grid still has one blank row; the missing number ends the loop
            // there.
            if (!ok || ware < 1)
                break;
            for (int i = 0; i < FDays; ++i) {
                const int column = colFirstDay + i;
                double pieces = FBookings->Pieces(ware, date.addDays(i));
                if (AVacant)
                    pieces = FGrid->Cells(colStock, row).toDouble() - pieces;
                // Zero is shown as a blank cell, so in the vacant view a blank means nothing is
                // left. A stock of 10 with 7.5 booked shows 2.5; with 12 booked it shows -2, in
                // red on the first day.
                FGrid->SetCells(column, row, pieces == 0 ? QString() : PiecesText(pieces));
                QTableWidgetItem* cell = FGrid->item(row - 1, column);
                if (i == 0)
                    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The default brush is set as well, to clear the red left by an earlier view.
                cell->setForeground(i == 0 && pieces < 0 ? QBrush(Qt::red) : QBrush());
            }
        }
    }
    // With a start date the header holds the day and must stay; only the buttons then tell which
    // view is shown.
    if (!StartDate.isValid())
        FGrid->SetCells(colFirstDay, 0, AVacant ? tr("Vacant") : tr("Booked"));
    FGrid->setFocus();
}

void TformSelectWare::bbOKClick()
{
    // Without a current row the first ware is taken.
    const int row = qMax(1, FGrid->Row());
    // A row without a name is the blank one of an empty list, so OK then ends like Cancel.
    if (FGrid->Cells(colWareName, row).isEmpty()) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    SelectedWare = FGrid->Cells(colWareName, row);
    bool ok = false;
    const int ware = FGrid->Cells(colWareNumber, row).toInt(&ok);
    FSelectedWareNumber = ok ? ware : 0;
    // The price is handed over as the formatted text of the grid, with the discount already taken
    // off.
    SelectedPrice = FGrid->Cells(colPrice, row);
    SelectedSortNumber = FGrid->Cells(colSortNumber, row).toInt();
    // Needs the ware number set just above, and fills both the department list and the list of
    // their keys.
    TWareDepartmentsXtabFX::GetDepartments(dtService, FSelectedWareNumber, HotelList, SelectedDeps, SelectedPKDeps);
    SelectedArr = FGrid->Cells(colArrangement, row);
    SelectedCredit = FGrid->Cells(colCredit, row);
    SelectedNote = FGrid->Cells(colNote, row);
    SelectedNumberOfMinutes = FGrid->Cells(colMinutes, row).toInt();
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
