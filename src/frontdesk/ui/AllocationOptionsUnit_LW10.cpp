/*
 * Builds the dialog for the allocation options and carries their values between the caller's
 * record and the controls. SetAllocationOptions converts the record into FChoices and fills the
 * controls from it; the Allocate button goes the other way through GetAllocationOptions before the
 * dialog ends with mrOk. The room type grid takes a shorter path: its ticks are written at once
 * into the record's own data set, and ShowGrid paints them back from there. The record is held by
 * pointer, so it must live as long as the dialog works with it.
 */
#include "frontdesk/ui/AllocationOptionsUnit_LW10.h"

#include "controls/ui/SlideToggle.h"
#include "core/Dialog.h"
#include "rooms/roomtypes/RoomTypeFX.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Grid columns from this index on stand for room types, so column minus 2 is the index in the list
// of fields.
constexpr int kFixedColumns = 2; // the buttons and the room type's name

void SetAll(QListWidget* AList, bool AChecked)
{
    for (int i = 0; i < AList->count(); ++i)
        AList->item(i)->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

// The items are created in the order of AChoices and must keep it, because Read pairs them again
// by position and not by number.
void Fill(QListWidget* AList, const QList<TAllocationChoice>& AChoices)
{
    AList->clear();
    for (const TAllocationChoice& choice : AChoices) {
        auto* item = new QListWidgetItem(choice.Text, AList);
        item->setData(Qt::UserRole, choice.Number);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(choice.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Stops at the shorter of the two, so a list and choices of different length cannot run past the
// end. Only the tick is taken over; text and number stay as they were filled.
void Read(QListWidget* AList, QList<TAllocationChoice>& AChoices)
{
    for (int i = 0; i < AList->count() && i < AChoices.size(); ++i)
        AChoices[i].Checked = AList->item(i)->checkState() == Qt::Checked;
}

QPushButton* SmallButton(const QString& ACaption, const QString& AName, QWidget* AParent)
{
    auto* button = new QPushButton(ACaption, AParent);
    button->setObjectName(AName);
    button->setFixedWidth(40);
    return button;
}

} // namespace

TAllocationOptions_LW10::TAllocationOptions_LW10(QWidget* AOwner) : TFormOrvanta_LW10(AOwner)
{
    setObjectName(QStringLiteral("TAllocationOptions_LW10"));
    setWindowTitle(tr("Allocation options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddNavigationButton(tr("Room criteria"), 0);
    AddNavigationButton(tr("Options"), 1);
    AddNavigationButton(tr("Room types"), 2);

    QGroupBox* criteria = AddGroup(QStringLiteral("lgCriteria"), tr("Criteria"));
    auto* rooms = new QWidget(criteria);
    auto* roomsLayout = new QHBoxLayout(rooms);
    roomsLayout->addWidget(new QLabel(tr("Start room"), rooms));
    edStartRoom = new QLineEdit(rooms);
    edStartRoom->setObjectName(QStringLiteral("edStartRoom"));
    roomsLayout->addWidget(edStartRoom);
    roomsLayout->addWidget(new QLabel(tr("End room"), rooms));
    edEndRoom = new QLineEdit(rooms);
    edEndRoom->setObjectName(QStringLiteral("edEndRoom"));
    roomsLayout->addWidget(edEndRoom);
    roomsLayout->addWidget(new QLabel(tr("Allocation profile"), rooms));
    cbAllocationProfile = new QComboBox(rooms);
    cbAllocationProfile->setObjectName(QStringLiteral("cbAllocationProfile"));
    cbAllocationProfile->setMinimumWidth(160);
    roomsLayout->addWidget(cbAllocationProfile);
    roomsLayout->addStretch(1);
    criteria->layout()->addWidget(rooms);

    auto* lists = new QWidget(criteria);
    auto* listsLayout = new QHBoxLayout(lists);
    // Builds one column with its caption, buttons and list, and sets the member passed as AList.
    // The layout is returned so that a caller can add more below the list, as the sub types do
    // with their AND and OR row.
    const auto listColumn = [&](const QString& ACaption, QListWidget*& AList, const QString& AName,
                                const QString& AButtonSuffix) {
        auto* column = new QWidget(lists);
        auto* layout = new QVBoxLayout(column);
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(ACaption, column));
        QPushButton* all = SmallButton(tr("A"), QStringLiteral("btn%1All").arg(AButtonSuffix), column);
        QPushButton* none = SmallButton(tr("N"), QStringLiteral("btn%1None").arg(AButtonSuffix), column);
        head->addWidget(all);
        head->addWidget(none);
        layout->addLayout(head);
        AList = new QListWidget(column);
        AList->setObjectName(AName);
        AList->setMinimumHeight(120);
        layout->addWidget(AList);
        // A copy of the pointer for the click handlers: AList is a reference parameter of this
        // call, while the handlers run long after it has returned.
        QListWidget* list = AList;
        connect(all, &QPushButton::clicked, this, [list] { SetAll(list, true); });
        connect(none, &QPushButton::clicked, this, [list] { SetAll(list, false); });
        listsLayout->addWidget(column);
        return layout;
    };
    QVBoxLayout* subTypes = listColumn(tr("Sub types"), clbSubtypes, QStringLiteral("clbSubtypes"),
                                       QStringLiteral("SubTypes"));
    auto* boolRow = new QHBoxLayout;
    btnAND = SmallButton(tr("AND"), QStringLiteral("btnAND"), lists);
    btnOR = SmallButton(tr("OR"), QStringLiteral("btnOR"), lists);
    // Auto exclusion works among buttons with the same parent, and these two share one, so
    // pressing AND releases OR. GetAllocationOptions therefore needs to look at AND alone.
    for (QPushButton* button : {btnAND, btnOR}) {
        button->setFixedWidth(56);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        boolRow->addWidget(button);
    }
    auto* boolInfo = new QPushButton(QStringLiteral("?"), lists);
    boolInfo->setObjectName(QStringLiteral("btnSubTypesInfo"));
    boolInfo->setFixedWidth(28);
    // The navigation buttons are numbered 0 to 2; 3 picks the help for AND and OR.
    connect(boolInfo, &QPushButton::clicked, this, [this] { SetInfo(TAllocationOptionsLogic::HelpText(3), 300); });
    boolRow->addWidget(boolInfo);
    boolRow->addStretch(1);
    subTypes->addLayout(boolRow);
    listColumn(tr("Sectors"), clbSectors, QStringLiteral("clbSectors"), QStringLiteral("Sectors"));
    criteria->layout()->addWidget(lists);

    lgOptions = AddGroup(QStringLiteral("lgOptions"), tr("Options"));
    QGroupBox* types = AddGroup(QStringLiteral("lgTypes"), tr("Types"));
    gridRoomTypes = new QTableWidget(types);
    gridRoomTypes->setObjectName(QStringLiteral("gridRoomTypes"));
    gridRoomTypes->verticalHeader()->hide();
    gridRoomTypes->horizontalHeader()->setSectionsMovable(false);
    // The grid's row number is used as the record number of the data set. Sorting the grid would
    // make a tick change the wrong record.
    gridRoomTypes->setSortingEnabled(false);
    connect(gridRoomTypes->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int AColumn) { HeaderClicked(AColumn); });
    types->layout()->addWidget(gridRoomTypes);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(tr("Allocate"), types);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnClose = new QPushButton(tr("Close"), types);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    static_cast<QVBoxLayout*>(types->layout())->addLayout(buttons);
    // The controls are read before the modal result is set, so the record is complete when the
    // caller sees mrOk. Close skips this step and leaves the values on the other controls unread.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        GetAllocationOptions();
        SetModalResult(mrOk);
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the offsets are worked out for 1366 by 768.
    const TAllocationOptionsOffsets offsets = TAllocationOptionsLogic::Offsets(screen ? screen->size().width() : 1366,
                                                                               screen ? screen->size().height() : 768);
    ContentArea()->widget()->layout()->setContentsMargins(offsets.Content / 4, 8, 8, 8);
    resize(1100, 720);
}

// The base class changes the page first; then the help text of the same number is shown.
void TAllocationOptions_LW10::PageOperation(int APage)
{
    TFormOrvanta_LW10::PageOperation(APage);
    SetInfo(TAllocationOptionsLogic::HelpText(APage), 300);
}

// May be called again with another record. With null the pointer is cleared and the controls keep
// what they show, while later reads and grid clicks on the header do nothing.
void TAllocationOptions_LW10::SetAllocationOptions(TAllocationOptionRecord* AValue)
{
    FAllocationOptions = AValue;
    if (!AValue)
        return;
    FChoices = {};
    // The present window title goes in with the otherwise empty choices, and whatever caption
    // stands there after Fill becomes the title.
    FChoices.Caption = windowTitle();
    TAllocationOptionsLogic::Fill(*AValue, FChoices);
    setWindowTitle(FChoices.Caption);
    edStartRoom->setText(FChoices.StartRoom);
    edEndRoom->setText(FChoices.EndRoom);
    cbAllocationProfile->clear();
    for (const TAllocationProfileChoice& profile : FChoices.Profiles)
        cbAllocationProfile->addItem(profile.Text, profile.Number);
    // Adding the first entry to an empty combo box already selects it, so the wanted profile can
    // be set only after all entries are in.
    cbAllocationProfile->setCurrentIndex(FChoices.SelectedProfile);
    cbAllocationProfile->setEnabled(FChoices.ProfilesEnabled);
    btnAND->setChecked(FChoices.AndDown);
    btnOR->setChecked(!FChoices.AndDown);
    Fill(clbSubtypes, FChoices.SubTypes);
    Fill(clbSectors, FChoices.Sectors);
    // Toggles of an earlier call are removed first; otherwise the group would hold each option
    // twice and the reading loop would meet both.
    for (TSlideToggle* toggle : SlideToggles(lgOptions))
        delete toggle;
    // The last argument is the number by which GetAllocationOptions tells the toggles apart, so 0,
    // 1 and 2 must mean the same options there.
    AddSlideToggle(lgOptions, tr("Best fit"), FChoices.BestFit, 0);
    AddSlideToggle(lgOptions, tr("Only clean rooms"), FChoices.OnlyCleanRooms, 1);
    AddSlideToggle(lgOptions, tr("Campaign profile"), FChoices.CampaignProfile, 2);
    BuildRoomTypeGrid();
}

// Takes a comma-separated list of room type numbers: "3, 5,,7" adds 3, 5 and 7, the empty part
// being skipped. The grid is rebuilt in every case, since an added type can bring new columns;
// with an empty list it just shows the present data again.
void TAllocationOptions_LW10::ShowHideBookedTypes(const QString& ARoomTypesCSV)
{
    if (!ARoomTypesCSV.isEmpty() && FAllocationOptions)
        for (const QString& number : ARoomTypesCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
            FAllocationOptions->RoomTypes().Add(number.trimmed().toInt());
    BuildRoomTypeGrid();
}

void TAllocationOptions_LW10::BuildRoomTypeGrid()
{
    gridRoomTypes->clear();
    // Emptied together with the grid, so that without a record HeaderClicked finds no column to
    // act on.
    FColumnTags.clear();
    if (!FAllocationOptions)
        return;
    TAllocationRoomTypeDataSet& types = FAllocationOptions->RoomTypes();
    // The two empty captions belong to the fixed columns and keep captions and grid columns at the
    // same index.
    QStringList captions{QString(), QString()};
    QList<int> fields;
    // Only fields whose name yields a room type number above 0 become columns, so field and column
    // indexes differ. If fields 2 and 4 qualify, they become columns 2 and 3, and fields holds 2
    // and 4.
    for (int field = 0; field < types.FieldCount(); ++field)
        if (types.ExtractRoomTypeNumberFromFieldName(field) > 0) {
            fields << field;
            captions << TRoomTypeFX::GetRoomType(types.ExtractRoomTypeNumberFromFieldName(field));
        }
    gridRoomTypes->setColumnCount(captions.size());
    gridRoomTypes->setHorizontalHeaderLabels(captions);
    gridRoomTypes->setRowCount(types.RecordCount());
    // 1 means that the next click on the header ticks the column, 0 that it clears it. A rebuilt
    // grid starts with 1 everywhere.
    FColumnTags = QList<int>(captions.size(), 1);
    const int width = TAllocationOptionsLogic::RoomTypeColumnWidth(types.FieldCount());
    gridRoomTypes->setColumnWidth(0, 80);
    gridRoomTypes->setColumnWidth(1, 60);
    for (int column = kFixedColumns; column < captions.size(); ++column)
        gridRoomTypes->setColumnWidth(column, width);
    const int typeField = types.FieldIndex(QLatin1String(TAllocationRoomTypeDataSet::kRoomType));
    for (int row = 0; row < types.RecordCount(); ++row) {
        auto* buttons = new QWidget(gridRoomTypes);
        auto* layout = new QHBoxLayout(buttons);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QPushButton* all = SmallButton(tr("All"), QStringLiteral("btnRowAll"), buttons);
        QPushButton* none = SmallButton(tr("None"), QStringLiteral("btnRowNone"), buttons);
        layout->addWidget(all);
        layout->addWidget(none);
        gridRoomTypes->setCellWidget(row, 0, buttons);
        // Keeps the row number by value, which fits the data set because the row was built from
        // the record of that number. The change is made in the data set alone, so ShowGrid has to
        // bring the ticks up to date.
        const auto check = [this, row](bool AChecked) {
            TAllocationRoomTypeDataSet& set = FAllocationOptions->RoomTypes();
            set.SetRecNo(row);
            set.SetRowChecked(AChecked);
            ShowGrid();
        };
        connect(all, &QPushButton::clicked, this, [check] { check(true); });
        connect(none, &QPushButton::clicked, this, [check] { check(false); });
        auto* name = new QTableWidgetItem(types.ValueInRow(row, typeField).toString());
        name->setFlags(Qt::ItemIsEnabled);
        gridRoomTypes->setItem(row, 1, name);
        for (int column = kFixedColumns; column < captions.size(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // The cell carries the index of its field in the data set; painting, ticking and
            // header clicks read it from here instead of working it out from the column.
            item->setData(Qt::UserRole, fields[column - kFixedColumns]);
            gridRoomTypes->setItem(row, column, item);
        }
    }
    ShowGrid();
    connect(gridRoomTypes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* AItem) {
        // The fixed columns carry no field index in their data, so there is nothing to write for
        // them.
        if (!FAllocationOptions || AItem->column() < kFixedColumns)
            return;
        TAllocationRoomTypeDataSet& set = FAllocationOptions->RoomTypes();
        set.SetRecNo(AItem->row());
        set.Edit();
        set.SetFieldValue(AItem->data(Qt::UserRole).toInt(), AItem->checkState() == Qt::Checked);
        set.Post();
    });
}

// Paints the ticks from the data set without moving its current record. FAllocationOptions must be
// set, as it is used here without a test.
void TAllocationOptions_LW10::ShowGrid()
{
    // Setting a check state raises itemChanged, whose handler writes to the data set. With the
    // signals blocked, painting stays a one-way step from data to grid.
    const QSignalBlocker blocker(gridRoomTypes);
    TAllocationRoomTypeDataSet& types = FAllocationOptions->RoomTypes();
    for (int row = 0; row < gridRoomTypes->rowCount(); ++row)
        for (int column = kFixedColumns; column < gridRoomTypes->columnCount(); ++column) {
            QTableWidgetItem* item = gridRoomTypes->item(row, column);
            const bool checked = types.ValueInRow(row, item->data(Qt::UserRole).toInt()).toBool();
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
}

// Column 0 acts on all rows, column 1 holds the names and does nothing, the others act on one room
// type. A column alternates by its own tag, whatever the ticks show: after a click on column 0 has
// ticked everything, the first click on column 3 ticks it again and the second clears it.
void TAllocationOptions_LW10::HeaderClicked(int AColumn)
{
    if (!FAllocationOptions || AColumn == 1 || AColumn >= FColumnTags.size())
        return;
    TAllocationRoomTypeDataSet& types = FAllocationOptions->RoomTypes();
    const bool checked = FColumnTags[AColumn] == 1;
    if (AColumn == 0)
        types.SetAllRowsChecked(checked);
    else if (gridRoomTypes->rowCount() > 0)
        types.SetColumnChecked(types.FieldDefs(gridRoomTypes->item(0, AColumn)->data(Qt::UserRole).toInt()).Name,
                               checked);
    FColumnTags[AColumn] = checked ? 0 : 1;
    ShowGrid();
}

// Writes into the same FChoices that SetAllocationOptions filled, so the texts and numbers of the
// lists are still there and only the user's choices are replaced. Room type ticks are not
// collected here, because they are in the record already.
void TAllocationOptions_LW10::GetAllocationOptions()
{
    if (!FAllocationOptions)
        return;
    FChoices.StartRoom = edStartRoom->text();
    FChoices.EndRoom = edEndRoom->text();
    // A disabled profile box counts as the first entry, whatever it shows.
    FChoices.SelectedProfile = cbAllocationProfile->isEnabled() ? cbAllocationProfile->currentIndex() : 0;
    Read(clbSubtypes, FChoices.SubTypes);
    Read(clbSectors, FChoices.Sectors);
    FChoices.AndDown = btnAND->isChecked();
    for (TSlideToggle* toggle : SlideToggles(lgOptions)) {
        // The tag picks the member that receives the toggle's state: 0 and 1 have their own, and
        // any other value goes to the campaign profile.
        const int tag = toggle->property("Tag").toInt();
        (tag == 0   ? FChoices.BestFit
         : tag == 1 ? FChoices.OnlyCleanRooms
                    : FChoices.CampaignProfile) = toggle->Checked();
    }
    TAllocationOptionsLogic::Read(FChoices, *FAllocationOptions);
    // The field shows the end room as it stands in FChoices after the conversion, which need not
    // be the text that was typed.
    edEndRoom->setText(FChoices.EndRoom);
}

} // namespace vendrix
