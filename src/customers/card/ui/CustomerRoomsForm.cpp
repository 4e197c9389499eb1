/*
 * Shows a customer's rooms in an editable grid and adds or removes rooms through a dialog of
 * checkable room numbers. The grid and the dialog work on the same row set, held by the customer's
 * TCustomerMX, and the filter set on it decides which rooms are listed. That filter is shared
 * state: btnAddRoomClick() switches it before it fills the dialog and puts the assigned rooms back
 * before the grid is painted again. Cell edits and room changes are reported through OnChange;
 * this code changes rows and leaves saving to others.
 */
#include "customers/card/ui/CustomerRoomsForm.h"

#include "controls/ui/OrvantaCheckListBox.h"
#include "core/Dialog.h"
#include "customers/CustomerMX.h"
#include "customers/card/CustomerRooms.h"
#include "data/sets/RowSetModel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

namespace vendrix {

namespace {

// RoomNumber is the key by which a row is found again and stays hidden in the grid. Number is what
// the user sees, under the caption "Room number", and what the rows are sorted by.
const QString fRoomNumber = QStringLiteral("RoomNumber");
const QString fNumber = QStringLiteral("Number");
const QString fSettlementType = QStringLiteral("OwnerSettlementType");
const QString fSettlementPercent = QStringLiteral("OwnerSettlementPercent");
const QString kByNumber = QStringLiteral("ByNumber");

void OrderByNumber(TRowSet& ARooms)
{
    // The index stays with the row set, so a repeated call for the same set just selects it again.
    if (!ARooms.IndexExists(kByNumber))
        ARooms.AddIndex(kByNumber, fNumber);
    ARooms.SetIndexName(kByNumber);
}

// The room number is shown only.
class TShownOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Without an editor the cell stays closed, although the grid's edit triggers apply to all
    // columns.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// The settlement type: its text, chosen from the fixed list.
class TSettlementTypeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale&) const override
    {
        return OwnerSettlementTypeText(AValue.toInt());
    }
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(AParent);
        // Each entry carries its number as item data, so loading and storing go by number and not
        // by the position in the list.
        for (int number : OwnerSettlementTypeNumbers())
            box->addItem(OwnerSettlementTypeText(number), number);
        return box;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* box = static_cast<QComboBox*>(AEditor);
        // findData() gives -1 for a number that is not in the list; raised to 0, it opens the
        // editor on the first entry instead of an empty box.
        box->setCurrentIndex(std::max(0, box->findData(AIndex.data(Qt::EditRole).toInt())));
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        // Stores the entry's number. The inherited method would write the combo box's text into
        // the integer field.
        AModel->setData(AIndex, static_cast<QComboBox*>(AEditor)->currentData());
    }
};

// The settlement value: two decimals, right aligned.
class TSettlementValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& AValue, const QLocale& ALocale) const override
    {
        // A null value counts as 0 and shows as 0.00; 12.5 shows as 12.50 with the locale's
        // decimal sign.
        return ALocale.toString(AValue.toDouble(), 'f', 2);
    }
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        // The base call fills the alignment from the model, so the right alignment has to be set
        // after it.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QDoubleSpinBox(AParent);
        edit->setDecimals(2);
        // A double spin box ranges from 0 to 99.99 by default and would cut 150 down to 99.99 or
        // lift a negative value to 0. Loading and storing need no code here, as the inherited
        // methods use the spin box's value.
        edit->setRange(-std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        edit->setAlignment(Qt::AlignRight);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return edit;
    }
};

} // namespace

// ---------------------------------------------------------------- the dialog

TfrmAvailableCustomerRooms::TfrmAvailableCustomerRooms(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmAvailableCustomerRooms"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Available rooms"));
    resize(260, 380);
    auto* layout = new QVBoxLayout(this);
    grpRooms = new QGroupBox(tr("Rooms"), this);
    grpRooms->setObjectName(QStringLiteral("grpRooms"));
    auto* rooms = new QVBoxLayout(grpRooms);
    clbAvailableRooms = new TOrvantaCheckListBox(grpRooms);
    clbAvailableRooms->setObjectName(QStringLiteral("clbAvailableRooms"));
    rooms->addWidget(clbAvailableRooms);
    layout->addWidget(grpRooms, 1);
    // "Cancel" 8 pixels from the right edge, "OK" 8 pixels left of it.
    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 0, 8, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    btnOk = new QPushButton(tr("OK"), pnlButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addWidget(pnlButtons);
    // The checked rooms are handed over here, before the result is set. Cancel sets its result
    // without this step, so the rooms stay as they were.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FormCloseQuery();
        SetModalResult(mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

// The caller applies the filter first, because the list takes every row the row set shows at this
// moment. A null customer is ignored and leaves the list alone; the list is refilled on each other
// call, even for the same customer.
void TfrmAvailableCustomerRooms::SetCustomerMX(TCustomerMX* AValue)
{
    if (!AValue)
        return;
    if (!FCustomerMX || FCustomerMX->CustomerNumber() != AValue->CustomerNumber()) {
        FCustomerMX = AValue;
        OrderByNumber(FCustomerMX->CustomerRooms());
    }
    clbAvailableRooms->clear();
    TRowSet& rooms = FCustomerMX->CustomerRooms();
    for (rooms.First(); !rooms.Eof(); rooms.Next()) {
        QListWidgetItem* item = clbAvailableRooms->AddItem(rooms.FieldByName(fNumber).toString());
        // The key goes along with the item, because the row set's cursor moves on and
        // FormCloseQuery() has to find the row again.
        item->setData(Qt::UserRole, rooms.FieldByName(fRoomNumber));
    }
}

// Calls the handler of the current mode once for each checked room, with the row set positioned on
// that room: with the first and third of three rooms checked it runs twice. Without a customer it
// does nothing.
void TfrmAvailableCustomerRooms::FormCloseQuery()
{
    if (!FCustomerMX)
        return;
    TRowSet& rooms = FCustomerMX->CustomerRooms();
    const TCustomerRoomEvent& handler = CustomerRoomMode == crmAdd ? OnAssignRoom : OnRemoveRoom;
    // The loop walks the list and not the row set, so a handler may change a row, or make it drop
    // out of the filter, without upsetting the loop. Locate() puts the cursor on the right row
    // each time, and a room that is no longer found is skipped.
    for (int i = 0; i < clbAvailableRooms->count(); ++i) {
        if (!clbAvailableRooms->Checked(i))
            continue;
        if (rooms.Locate(fRoomNumber, {clbAvailableRooms->item(i)->data(Qt::UserRole)}) && handler)
            handler(rooms);
    }
}

// ---------------------------------------------------------------- the page

TfrmCustomerRooms::TfrmCustomerRooms(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("frmCustomerRooms"));
    setWindowTitle(tr("Rooms"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlCustomerRooms = new QWidget(this);
    pnlCustomerRooms->setObjectName(QStringLiteral("pnlCustomerRooms"));
    auto* grid = new QVBoxLayout(pnlCustomerRooms);
    grid->setContentsMargins(0, 0, 0, 0);
    cxGridCustomerRooms = new QTableView(pnlCustomerRooms);
    cxGridCustomerRooms->setObjectName(QStringLiteral("cxGridCustomerRooms"));
    cxGridCustomerRooms->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridCustomerRooms->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGridCustomerRooms->setEditTriggers(QAbstractItemView::AllEditTriggers);
    cxGridCustomerRooms->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cxGridCustomerRooms->verticalHeader()->hide();
    grid->addWidget(cxGridCustomerRooms);
    layout->addWidget(pnlCustomerRooms, 1);
    pnlCustomerRoomFunctions = new QWidget(this);
    pnlCustomerRoomFunctions->setObjectName(QStringLiteral("pnlCustomerRoomFunctions"));
    auto* functions = new QVBoxLayout(pnlCustomerRoomFunctions);
    // The buttons get their texts in Captions(), which also runs when the language changes.
    btnAddRoom = new QPushButton(pnlCustomerRoomFunctions);
    btnAddRoom->setObjectName(QStringLiteral("btnAddRoom"));
    btnRemoveRoom = new QPushButton(pnlCustomerRoomFunctions);
    btnRemoveRoom->setObjectName(QStringLiteral("btnRemoveRoom"));
    functions->addWidget(btnAddRoom);
    functions->addWidget(btnRemoveRoom);
    functions->addStretch();
    layout->addWidget(pnlCustomerRoomFunctions);
    connect(btnAddRoom, &QPushButton::clicked, this, [this] { btnAddRoomClick(crmAdd); });
    connect(btnRemoveRoom, &QPushButton::clicked, this, [this] { btnAddRoomClick(crmRemove); });
    // An empty row set gives the grid its columns while no customer is set. It needs every field
    // that Bind() hides, moves or gives a delegate, and the page keeps it alive for as long as the
    // model may refer to it.
    FNoRooms = std::make_unique<TRowSet>(QList<TFieldDef>{{fRoomNumber, ftInteger},
                                                          {QStringLiteral("CustomerNumber"), ftInteger},
                                                          {QStringLiteral("HotelNumber"), ftInteger},
                                                          {fSettlementType, ftInteger},
                                                          {fSettlementPercent, ftFloat},
                                                          {fNumber, ftInteger}});
    Bind(FNoRooms.get());
    Captions();
}

TfrmCustomerRooms::~TfrmCustomerRooms() = default;

void TfrmCustomerRooms::Captions()
{
    btnAddRoom->setText(tr("Add room"));
    btnRemoveRoom->setText(tr("Remove room"));
    if (!dsCustomerRooms)
        return;
    // The table holds the untranslated texts, marked for the translators; tr() looks them up on
    // each call, so a new language takes effect at once.
    const std::pair<const QString*, const char*> captions[] = {{&fNumber, QT_TR_NOOP("Room number")},
                                                               {&fSettlementType, QT_TR_NOOP("Type")},
                                                               {&fSettlementPercent, QT_TR_NOOP("Value")}};
    TRowSet* rooms = dsCustomerRooms->Rows();
    for (const auto& [field, caption] : captions)
        dsCustomerRooms->setHeaderData(dsCustomerRooms->ColumnOfField(rooms->FieldIndex(*field)), Qt::Horizontal,
                                       tr(caption));
}

void TfrmCustomerRooms::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Captions();
    QWidget::changeEvent(AEvent);
}

// The filter is applied before binding, so the grid starts with the assigned rooms. A null
// customer leaves the page as it is, and a repeated call for the same customer filters and
// reloads.
void TfrmCustomerRooms::SetCustomerMX(TCustomerMX* AValue)
{
    if (!AValue)
        return;
    if (!FCustomerMX || FCustomerMX->CustomerNumber() != AValue->CustomerNumber())
        FCustomerMX = AValue;
    FCustomerMX->ApplyAssignedCustomerRoomsFilter();
    Bind(&FCustomerMX->CustomerRooms());
}

void TfrmCustomerRooms::Bind(TRowSet* ARooms)
{
    TRowSet* rooms = ARooms;
    OrderByNumber(*rooms);
    // Row sets are compared by address: another set needs a new model with its columns set up
    // afresh, while the same set just reloads and keeps model, delegates and column order.
    if (!dsCustomerRooms || dsCustomerRooms->Rows() != rooms) {
        // On the first call there is no model yet, and deleting null does nothing. Later the old
        // model's dataChanged connection goes with it, so changes are not reported twice.
        delete dsCustomerRooms;
        dsCustomerRooms = new TRowSetModel(rooms, this);
        cxGridCustomerRooms->setModel(dsCustomerRooms);
        const auto column = [&](const QString& AField) {
            return dsCustomerRooms->ColumnOfField(rooms->FieldIndex(AField));
        };
        for (const QString& hidden : {fRoomNumber, QStringLiteral("CustomerNumber"), QStringLiteral("HotelNumber")})
            cxGridCustomerRooms->setColumnHidden(column(hidden), true);
        QHeaderView* header = cxGridCustomerRooms->horizontalHeader();
        // moveSection() changes the order on screen and not the model's columns, so the column
        // numbers used for hiding and for the delegates stay valid. It takes screen positions,
        // hence visualIndex().
        header->moveSection(header->visualIndex(column(fNumber)), 0);
        // A view does not take ownership of its column delegates; the grid as their parent deletes
        // them.
        cxGridCustomerRooms->setItemDelegateForColumn(column(fNumber), new TShownOnlyDelegate(cxGridCustomerRooms));
        cxGridCustomerRooms->setItemDelegateForColumn(column(fSettlementType),
                                                      new TSettlementTypeDelegate(cxGridCustomerRooms));
        cxGridCustomerRooms->setItemDelegateForColumn(column(fSettlementPercent),
                                                      new TSettlementValueDelegate(cxGridCustomerRooms));
        // OnChange is tested at each change, so it may be assigned after the model was bound.
        connect(dsCustomerRooms, &QAbstractItemModel::dataChanged, this, [this] {
            if (OnChange)
                OnChange();
        });
        // The header texts belong to the model and have to be set again for each new one.
        Captions();
    } else {
        dsCustomerRooms->Reload();
    }
}

void TfrmCustomerRooms::SetReadOnly(bool AValue)
{
    // The grid itself stays enabled, so a read-only page can still be scrolled and its rows
    // selected.
    cxGridCustomerRooms->setEditTriggers(AValue ? QAbstractItemView::NoEditTriggers
                                                : QAbstractItemView::AllEditTriggers);
    btnAddRoom->setEnabled(!AValue);
    btnRemoveRoom->setEnabled(!AValue);
}

void TfrmCustomerRooms::btnAddRoomClick(TCustomerRoomMode AMode)
{
    if (!FCustomerMX)
        return;
    TCustomerMX* mx = FCustomerMX;
    bool changed = false;
    // The dialog filters the very row set the grid shows; with painting on, the grid could show
    // the available rooms behind the dialog.
    cxGridCustomerRooms->setUpdatesEnabled(false);
    {
        TfrmAvailableCustomerRooms dialog(this);
        dialog.OnAssignRoom = [mx, &changed](TRowSet& ARooms) {
            // The assignment stands left of the "or" so that it runs for every room. The other way
            // round, the first success would make the expression skip the call, and of two checked
            // rooms one would be assigned.
            changed = AssignCustomerRoom(ARooms, mx->CustomerNumber()) || changed;
        };
        dialog.OnRemoveRoom = [&changed](TRowSet& ARooms) {
            RemoveCustomerRoom(ARooms);
            changed = true;
        };
        dialog.CustomerRoomMode = AMode;
        // The filter has to be in place before SetCustomerMX() below, which copies the visible
        // rows into the list: available rooms to add, assigned rooms to remove.
        if (AMode == crmAdd)
            mx->ApplyAvailableCustomerRoomsFilter();
        else
            mx->ApplyAssignedCustomerRoomsFilter();
        dialog.SetCustomerMX(mx);
        dialog.ShowModal();
    }
    // Runs after Cancel too, since the filter was switched in any case. The order matters: filter
    // back, model reloaded, then painting on, so the grid shows nothing in between.
    mx->ApplyAssignedCustomerRoomsFilter();
    dsCustomerRooms->Reload();
    cxGridCustomerRooms->setUpdatesEnabled(true);
    // One report covers all rooms of the dialog, sent when the grid is up to date again; a
    // cancelled dialog or one without a checked room sends none.
    if (changed && OnChange)
        OnChange();
}

} // namespace vendrix
