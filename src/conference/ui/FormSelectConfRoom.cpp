/*
 * Fills a grid with halls, tables or linked staff read from a hall query and turns the row taken
 * into the chosen values. Showing the window runs FormShow, which settles the kind of listing,
 * resets the choice, reads the rows and sizes the columns. FHalls is filled in step with the grid
 * rows and holds the ids, which the grid itself does not show. bbOKClick depends on that match: it
 * reads the texts from the row's cells and the id from FHalls. The properties must therefore be
 * set before the window is shown, and the results read after it closes.
 */
#include "conference/ui/FormSelectConfRoom.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallMX.h"
#include "conference/halls/HallTypeFX.h"
#include "controls/ui/ExtendedStringGrid.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The title colour of the program part (red 165, green 5, blue 107).
const QString kVendrixColour = QStringLiteral("#a5056b");
const QString kBlue = QStringLiteral("#0000c0");

// Blank or non-numeric text gives 0 and surrounding spaces are ignored: " 7 " gives 7, "7a" gives
// 0.
int NumberOr0(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

TformSelectConfRoom::TformSelectConfRoom(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("formSelectConfRoom"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    FUpper = new QLabel(this);
    FUpper->setObjectName(QStringLiteral("pnlUpper"));
    FUpper->setIndent(6);
    FUpper->setMinimumHeight(28);
    layout->addWidget(FUpper);

    FGrid = new TExtendedStringGrid(this);
    FGrid->setObjectName(QStringLiteral("Ext1"));
    FGrid->SetColCount(colCount);
    FGrid->SetRowCount(2);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->setDefaultSectionSize(18);
    FGrid->horizontalHeader()->setStretchLastSection(false);
    // These two columns have blank titles and carry the type number and charge department for
    // bbOKClick to read back, so they must stay filled.
    FGrid->SetColWidths(colTypeNumber, -1);
    FGrid->SetColWidths(colChargeDepartment, -1);
    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(6, 0, 6, 0);
    gridRow->addWidget(FGrid, 1);
    layout->addLayout(gridRow, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);

    connect(FOK, &QPushButton::clicked, this, &TformSelectConfRoom::bbOKClick);
    // A double click or Enter on a row takes it.
    connect(FGrid, &QAbstractItemView::activated, this, [this] { FOK->click(); });
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    // Both calls write to the widgets made above, so they come last.
    SetTexts();
    StyleTitles();
    resize(349, 367);
}

TformSelectConfRoom::~TformSelectConfRoom() = default;

void TformSelectConfRoom::SetTexts()
{
    // Goes by the flag kept from the last listing, not by LinkedStaffWareNumber, so a language
    // change keeps the captions in line with the rows on show. Staff takes precedence over
    // ShowTables for the heading and window title.
    const bool staff = FStaffListed;
    FGrid->SetTitles({tr("Type"), ShowTables ? tr("Tab. no") : tr("Hall No."),
                      ShowTables ? tr("Table name") : tr("Hall Name"), QStringLiteral(" "), QStringLiteral(" ")});
    if (staff) {
        FUpper->setText(tr("Staff"));
        setWindowTitle(tr("Please select a member of the staff"));
    } else if (ShowTables) {
        FUpper->setText(tr("Tables"));
        setWindowTitle(tr("Please select a table"));
    } else {
        FUpper->setText(tr("Halls"));
        setWindowTitle(tr("Please select a hall"));
    }
    FOK->setText(tr("&OK"));
    FCancel->setText(tr("&Cancel"));
}

void TformSelectConfRoom::SizeColumns()
{
    // Type and number as wide as their captions and entries; the name takes the rest.
    const QFontMetrics cells(FGrid->font());
    const QFontMetrics header(FGrid->horizontalHeader()->font());
    // Example: with an average character of 6 and a header margin of 4 this is 12 + 8 + 8 = 28. A
    // widest text of 30 then gives a column of 58, while one of 5 gives 33 and is raised to the
    // least width, 36 or 42.
    const int margin = 2 * cells.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    for (const auto& [column, least] : {std::pair{int(colType), 36}, std::pair{int(colNumber), 42}}) {
        int width = header.horizontalAdvance(FGrid->Titles().value(column));
        // Row 0 is the title row, measured above with the header's own font, so entries start at
        // 1.
        for (int row = 1; row < FGrid->RowCount(); ++row)
            width = std::max(width, cells.horizontalAdvance(FGrid->Cells(column, row)));
        FGrid->SetColWidths(column, std::max(least, width + margin));
    }
    FGrid->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
}

void TformSelectConfRoom::StyleTitles()
{
    const QString colour = SetupForVendrix ? kVendrixColour : kBlue;
    FUpper->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: white; font-weight: bold; }").arg(colour));
    FGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; padding-left: 2px;"
                       " padding-top: 2px; border: 0px; border-right: 1px solid white; }")
            .arg(colour));
}

void TformSelectConfRoom::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    // A spontaneous show comes from the window system, such as restoring a minimised window.
    // Listing again then would drop the user's current row.
    if (!AEvent->spontaneous())
        FormShow();
}

void TformSelectConfRoom::changeEvent(QEvent* AEvent)
{
    TFormOrvanta::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        SetTexts();
}

void TformSelectConfRoom::FormShow()
{
    // Styled again here because SetupForVendrix may have been set after construction.
    StyleTitles();
    THallFX halls;
    if (ShowTables)
        halls.OpenHallsWithDate(TableDate, false, QString(), QString::number(HotelNumber), 0);
    else
        halls.OpenHalls(HotelNumber, 0, QString());
    // Must be settled before SetTexts, which reads it, and the restriction must be in place before
    // the query is opened.
    FStaffListed = LinkedStaffWareNumber > 0;
    if (FStaffListed)
        halls.SelectOnlyLinkedWares(LinkedStaffWareNumber);
    SetTexts();
    halls.Open();
    FSelectedConfRoomNumber = -1;
    FSelectedConfRoom = QStringLiteral("-1");
    FSelectedConfRoomType.clear();
    FSelectedConfRoomTypeNumber = 0;
    FSelectedChargeDepartmentFK = 0;
    FMessage.clear();

    const bool staffOnly = THotelSetupTX::SettingBool(hsPersonnelSchedulingEnabled, 0);
    // Fetched once, before the loop, and only when the setting is on. With the setting on and no
    // linked halls, nothing is listed.
    const QList<int> staffHalls = staffOnly ? TPersonnelFX::StaffHalls() : QList<int>();
    struct TRow {
        QString Cells[colCount];
    };
    QList<TRow> rows;
    FHalls.clear();
    for (halls.First(); !halls.Eof(); halls.Next()) {
        const int id = halls.Properties().ConferenceRoomNumber();
        const int number = halls.Properties().Number();
        if (staffOnly && (!staffHalls.contains(id) || !THallMX::IsHallOpen(number, StartDateTime, EndDateTime)))
            continue;
        const int type = halls.Properties().ConferenceRoomTypeNumber();
        // The order of these values must follow TColumn, because the fill loop uses the index as
        // the grid column.
        rows << TRow{{THallTypeFX::GetHalltypeText(type), QString::number(number), halls.Properties().Name(),
                      QString::number(type), QString::number(THallTypeFX::GetChargeDepartmentFK(type))}};
        // Appended only together with a row, after the skip above, so FHalls[i] always belongs to
        // grid row i + 1.
        FHalls << TListedHall{id, QString::number(number)};
    }
    FGrid->SetRowCount(2);
    FGrid->Clear(false);
    // One title row plus the entries, and at least one row below the title: 3 halls give 4 rows,
    // none gives 2 with a blank row.
    FGrid->SetRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < colCount; ++c) {
            // SetCells counts the title row and item() does not, so the first entry is row 1 here
            // and row 0 below.
            FGrid->SetCells(c, i + 1, rows.at(i).Cells[c]);
            if (c == colTypeNumber || c == colChargeDepartment)
                FGrid->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    SizeColumns();
    FGrid->SetRow(1);
    FGrid->setFocus();
}

// The first match wins: with ids 5 and 9 both listed under number "3", setting "3" selects id 5.
void TformSelectConfRoom::SetSelectedConfRoom(const QString& AValue)
{
    FSelectedConfRoom = AValue;
    if (AValue.isEmpty()) {
        FSelectedConfRoomNumber = -1;
        return;
    }
    for (const TListedHall& hall : FHalls)
        if (hall.Number == AValue) {
            FSelectedConfRoomNumber = hall.Id;
            return;
        }
}

void TformSelectConfRoom::SetSelectedConfRoomNumber(int AValue)
{
    FSelectedConfRoomNumber = AValue;
    for (const TListedHall& hall : FHalls)
        if (hall.Id == AValue) {
            FSelectedConfRoom = hall.Number;
            return;
        }
}

// The order matters: SetSelectedConfRoom finds an id by number, then the row's own id replaces it.
// With ids 5 and 9 both numbered "3", taking the second row first gives 5 and then 9. Without a
// current row the first one is taken. On an empty list the size check prevents indexing FHalls,
// and the blank number leaves the id at -1.
void TformSelectConfRoom::bbOKClick()
{
    const int row = std::max(1, FGrid->Row());
    SetSelectedConfRoom(FGrid->Cells(colNumber, row));
    // The row's own hall: screen numbers repeat across hotels.
    if (row - 1 < FHalls.size())
        FSelectedConfRoomNumber = FHalls.at(row - 1).Id;
    FSelectedConfRoomType = FGrid->Cells(colType, row);
    FSelectedConfRoomTypeNumber = NumberOr0(FGrid->Cells(colTypeNumber, row));
    FSelectedChargeDepartmentFK = NumberOr0(FGrid->Cells(colChargeDepartment, row));
    SetModalResult(mrOk);
    close();
}

} // namespace vendrix
