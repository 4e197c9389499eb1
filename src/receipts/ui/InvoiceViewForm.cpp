/*
 * Shows the open invoices in a grid and lets the user filter, mark and act on them. LoadData
 * copies the status letters and toggles into FXX, has it load, and refreshes the grid from the row
 * set they share. Grid rows, model rows and record numbers are the same numbers; FocusedIndex and
 * Selection rely on that to turn a row into the "Index" value that FXX's actions take. Commands
 * work on the selection or on the focused row, and a double click publishes the row in the
 * Selected fields before it calls the opener's procedure. The constructor builds the controls
 * first and restores the user's arrangement last; it loads no rows itself.
 */
#include "receipts/ui/InvoiceViewForm.h"

#include "core/ClassNameKey.h"
#include "data/sets/RowSetModel.h"
#include "forms/UIsetting.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {
// Money as text in the grid.
class TMoneyText : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only the displayed text changes; other roles still get the currency value. With US English
    // settings 1234.5 is shown as 1,234.50.
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QVariant value = QIdentityProxyModel::data(AIndex, ARole);
        if (ARole == Qt::DisplayRole && value.metaType() == QMetaType::fromType<TCurrency>())
            return QLocale().toString(value.value<TCurrency>().ToDouble(), 'f', 2);
        return value;
    }
};
} // namespace

TInvoiceViewForm::TInvoiceViewForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("InvoiceViewForm"));
    setWindowTitle(tr("Open invoices"));
    FXX.Owner = this;
    TRowSet& rows = FXX.Rows();
    // Doubles as the list of fields to show: the loop below hides every field first and turns
    // visible only those named here. OwnerRoomNumber therefore stays hidden while the owner folio
    // setting is off.
    QList<std::pair<const char*, QString>> captions = {{"LineTypeText", tr("Type")},
                                                       {"FolioNumber", tr("Folio")},
                                                       {"FolioDate", tr("Inv. Date")},
                                                       {"Balance", tr("Balance")},
                                                       {"LastName", tr("Last/Arr. Name")},
                                                       {"FirstName", tr("First Name")},
                                                       {"CompanyName", tr("Company")},
                                                       {"AgencyName", tr("Agency")},
                                                       {"ArrivalDate", tr("Arrival")},
                                                       {"DepartureDate", tr("Departure")},
                                                       {"HallArrivalDate", tr("Arrival (H)")},
                                                       {"HallDepartureDate", tr("Depart. (H)")},
                                                       {"HallNumber", tr("Hall")},
                                                       {"ReferenceNumber", tr("Ref. No")},
                                                       {"GuestNumber", tr("Guest")},
                                                       {"Status", tr("Status")},
                                                       {"Note", tr("Note")},
                                                       {"MemberCardNumber", tr("DOB/ID/Card No.")}};
    // The house owner's room only where owner folios are kept up to date.
    if (HotelSettingBool(hsOwnerFolioUpdateEnabled))
        captions << std::pair{"OwnerRoomNumber", tr("Owner RoomNo")};
    for (int i = 0; i < rows.FieldCount(); ++i) {
        TFieldDef& field = rows.FieldDefs(i);
        field.Visible = false;
        for (const auto& [name, caption] : captions)
            if (field.Name == QLatin1String(name)) {
                field.Visible = true;
                field.DisplayLabel = caption;
            }
    }
    // The list writes its own rows on every load; the grid opens no editor.

    FStatus = new QLineEdit(FXX.StatusText, this);
    FStatus->setObjectName(QStringLiteral("eStatus"));
    // Room for each status letter once; the event filter decides which typed letters get in.
    FStatus->setMaxLength(TInvoiceViewXX::StatusLetters().size());
    FStatus->installEventFilter(this);
    const auto toggle = [this](const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(true);
        return b;
    };
    FUntil = toggle(tr("Until"), QString());
    FDate = toggle(tr("Date"), QString());
    FDate->setObjectName(QStringLiteral("sbDate"));
    FAll = toggle(tr("All"), QString());
    // A button group is exclusive by default, so checking one mode releases the other two.
    auto* modes = new QButtonGroup(this);
    for (QToolButton* b : {FUntil, FDate, FAll})
        modes->addButton(b);
    FDate->setChecked(true);
    // buttonClicked comes from the user's clicks only. Restoring the settings with setChecked
    // therefore does not load the list, while clicking the mode that is already down loads it
    // again.
    connect(modes, &QButtonGroup::buttonClicked, this, [this] { LoadData(); });
    FTable = toggle(tr("T"), tr("Show/Hide Table reservations"));
    connect(FTable, &QToolButton::clicked, this, [this] { LoadData(); });
    FBalance = toggle(tr("&Upd. total"), tr("Update total"));
    connect(FBalance, &QToolButton::clicked, this, [this] { LoadData(); });
    // Has to follow the five toggles above, because it gives them their object names, and precede
    // the layout, which places the controls it creates.
    BuildExtras();
    FNewInvoice = new QPushButton(tr("&New Inv."), this);
    FNewInvoice->setToolTip(tr("Made new invoice"));
    connect(FNewInvoice, &QPushButton::clicked, this, [this] {
        if (OnNewInvoice)
            OnNewInvoice();
    });
    FSaldoNul = new QPushButton(tr("&Total = 0"), this);
    FSaldoNul->setToolTip(tr("Checkout where total=0"));
    connect(FSaldoNul, &QPushButton::clicked, this, [this] { SaldoNulClick(); });
    FMarkAll = new QPushButton(tr("&Mark all"), this);
    connect(FMarkAll, &QPushButton::clicked, this, [this] { MarkAllClick(); });

    FModel = std::make_unique<TRowSetModel>(&rows);
    // An identity proxy keeps rows and columns one to one. FocusedIndex and Selection use grid
    // rows as record numbers and ApplyColumns uses model columns on the grid, so a sorting or
    // filtering proxy here would make them hit the wrong rows or columns.
    auto* shown = new TMoneyText(this);
    shown->setSourceModel(FModel.get());
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setModel(shown);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FGrid, &QTableView::doubleClicked, this, [this] { DoubleClick(); });
    // Enter on a row opens it as a double click does.
    FGrid->installEventFilter(this);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one.
    connect(FGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
    auto* total0 = new QAction(tr("Total = 0"), FGrid);
    connect(total0, &QAction::triggered, this, [this] { SaldoNulClick(); });
    auto* update = new QAction(tr("Update total"), FGrid);
    // Does something only while the "Upd. total" button is down, since LoadData hands that
    // button's state to FXX as BalanceUpdate.
    connect(update, &QAction::triggered, this, [this] {
        if (FBalance->isChecked())
            LoadData();
    });
    auto* reservation = new QAction(tr("Open Reservation"), FGrid);
    connect(reservation, &QAction::triggered, this, [this] { OpenReservationClick(); });
    auto* owner = new QAction(tr("Remove House owner"), FGrid);
    connect(owner, &QAction::triggered, this, [this] { RemoveHouseOwnerClick(); });
    auto* status = new QMenu(tr("Change Res Status"), this);
    // The lambda copies value under its own name because a structured binding cannot be captured
    // directly in C++17.
    for (const auto& [caption, value] :
         {std::pair{tr("In House"), rsInhouse}, {tr("Out Of House"), rsOutOfHouse}, {tr("X-Cancelled"), rsCancelled}})
        connect(status->addAction(caption), &QAction::triggered, this,
                [this, value = value] { ChangeResStatusClick(value); });
    // With the ActionsContextMenu policy these actions are the grid's right-click menu, in this
    // order.
    FGrid->addActions({total0, update, reservation, owner, status->menuAction()});

    auto* top = new QHBoxLayout;
    top->addWidget(FStatus);
    for (QWidget* w :
         std::initializer_list<QWidget*>{FSelectStatuses, FUntil, FDate, FAll, FNotes, FHallDates, FTable, FBalance})
        top->addWidget(w);
    top->addStretch();
    top->addWidget(FHotelBox);
    for (QWidget* w : std::initializer_list<QWidget*>{FNewInvoice, FSaldoNul, FMarkAll})
        top->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    // Room above the buttons for the arrangement's caption buttons.
    layout->setContentsMargins(8, 30, 8, 8);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    resize(1200, 500);
    ApplyModuleColors();
    ApplyColumns();
    UpdateButtons();
    // Selecting the current hotel in code does not send activated, so filling the box does not
    // start a load.
    FillHotelBox();
    TUIsetting::TEvents events;
    events.OnSetFormComponents = [this] { SetFormComponents(); };
    events.OnPropSaveMain1ReadProperties = [this](TIniText& ini, const QString& key) { ReadSettings(ini, key); };
    events.OnPropSaveMain1SaveProperties = [this](TIniText& ini, const QString& key) { SaveSettings(ini, key); };
    // The saver keeps no control of its own: the keys below are the arrangement.
    events.ComponentFilter = [](QWidget*) { return false; };
    // SetFormComponents and ReadSettings write to the status field, the toggles and the grid's
    // header, so all of those must exist before the setting object can call them.
    FSetting = new TUIsetting(this, ClassNameKey(metaObject()), false, false, events, true);
    FSetting->LoadUserSetting();
}

// Defined here because the header only declares TRowSetModel, and the unique_ptr needs the
// complete type to delete it.
TInvoiceViewForm::~TInvoiceViewForm() = default;

void TInvoiceViewForm::LoadData()
{
    FXX.StatusText = FStatus->text();
    // With the exclusive group one button is normally down; dmNone covers the case where none is.
    FXX.DateMode = FAll->isChecked()     ? TInvoiceViewXX::dmAll
                   : FDate->isChecked()  ? TInvoiceViewXX::dmDate
                   : FUntil->isChecked() ? TInvoiceViewXX::dmUntil
                                         : TInvoiceViewXX::dmNone;
    FXX.Tables = FTable->isChecked();
    FXX.BalanceUpdate = FBalance->isChecked();
    const bool loaded = FXX.LoadData();
    // FXX may have rewritten the status text while loading, so the field shows what was really
    // used, even when the load failed. After a failure the grid is not refreshed.
    FStatus->setText(FXX.StatusText);
    if (loaded)
        ReloadGrid();
    // A model reset drops the selection without sending selectionChanged, so the button state is
    // set here as well.
    UpdateButtons();
}

bool TInvoiceViewForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Returning true keeps the key from the table's own handling.
    if (AWatched == FGrid && AEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DoubleClick();
            return true;
        }
    }
    if (AWatched == FStatus && AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            LoadData();
            return true;
        }
        // A printable character never reaches the field directly: TypedStatusKey either turns it
        // into a letter to insert or answers null, and the key is swallowed both ways. Backspace,
        // Delete and the arrows carry no printable text and fall through to the normal editing.
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isPrint()) {
            const QChar letter = TInvoiceViewXX::TypedStatusKey(FStatus->text(), text.at(0));
            if (!letter.isNull())
                FStatus->insert(QString(letter));
            return true;
        }
    }
    return TFormOrvanta::eventFilter(AWatched, AEvent);
}

// Answers the focused row's "Index" value, or -1 without a focused row. It moves the row set's
// current record, which is why the const is cast away; callers must not expect the record position
// to survive the call.
int TInvoiceViewForm::FocusedIndex() const
{
    const QModelIndex at = FGrid->currentIndex();
    if (!at.isValid())
        return -1;
    TRowSet& rows = const_cast<TInvoiceViewXX&>(FXX).Rows();
    rows.SetRecNo(at.row());
    return rows.FieldByName(QStringLiteral("Index")).toInt();
}

TInvoiceViewXX::TSelection TInvoiceViewForm::Selection() const
{
    TInvoiceViewXX::TSelection selection;
    TRowSet& rows = const_cast<TInvoiceViewXX&>(FXX).Rows();
    // Moves the current record from row to row, like FocusedIndex, and leaves it on the last one
    // read.
    for (const QModelIndex& row : FGrid->selectionModel()->selectedRows()) {
        rows.SetRecNo(row.row());
        selection << TInvoiceViewXX::TSelected{{rows.FieldByName(QStringLiteral("Index")).toInt()}, false};
    }
    // With nothing selected the focused row stands in; without a focused row the -1 fails the test
    // and the selection stays empty.
    if (selection.isEmpty() && FocusedIndex() > 0)
        selection << TInvoiceViewXX::TSelected{{FocusedIndex()}, false};
    return selection;
}

void TInvoiceViewForm::UpdateButtons()
{
    // Asks for a real selection, although Selection would fall back on the focused row. The menu's
    // "Total = 0" is not switched off here and can still act on that row.
    FSaldoNul->setEnabled(FGrid->selectionModel() && FGrid->selectionModel()->hasSelection());
}

void TInvoiceViewForm::SaldoNulClick()
{
    // TotalZero's result above 0 means the rows need showing again; refreshing the grid is enough,
    // without a new LoadData.
    if (FXX.TotalZero(Selection()) > 0)
        ReloadGrid();
    UpdateButtons();
}

void TInvoiceViewForm::PrechargeSelectedReservations()
{
    FXX.PrechargeSelectedReservations(Selection());
}

void TInvoiceViewForm::MarkAllClick()
{
    // Marked means every row is selected: with 4 of 10 rows selected the click selects all 10, and
    // the next one clears them. The hasSelection test keeps an empty grid, where 0 equals 0, from
    // counting as marked.
    const bool marked = FGrid->selectionModel()->hasSelection()
                        && FGrid->selectionModel()->selectedRows().size() == FGrid->model()->rowCount();
    if (marked) {
        FGrid->clearSelection();
        FMarkAll->setText(tr("&Mark all"));
    } else {
        FGrid->selectAll();
        FMarkAll->setText(tr("Un&mark all"));
    }
}

void TInvoiceViewForm::RemoveHouseOwnerClick()
{
    TInvoiceViewRow row;
    // The folio number comes from the focused row, not the selection. The list is loaded anew only
    // when the removal reports success.
    if (FXX.Row(FocusedIndex(), row) && FXX.RemoveHouseOwner(row.FolioNumber))
        LoadData();
}

void TInvoiceViewForm::ChangeResStatusClick(TReservationStatus AStatus)
{
    FXX.ChangeResStatus(FocusedIndex(), AStatus);
}

void TInvoiceViewForm::DoubleClick()
{
    TInvoiceViewRow row;
    // Without a procedure or a row the Selected fields keep their earlier values.
    if (!DblClickProcedure || !FXX.Row(FocusedIndex(), row))
        return;
    // The procedure takes no arguments, so these public fields must all be set before it is
    // called. A row with ReferenceNumber 0 and GuestNumber 1 gives -1 for both, and HallNumber 0
    // gives -1 too.
    SelectedFolioNumber = row.FolioNumber;
    // A folio without a reservation has neither reference nor guest.
    SeledtedReferencenumber = row.ReferenceNumber > 0 ? row.ReferenceNumber : -1;
    SeledtedGuestnumber = row.ReferenceNumber > 0 ? row.GuestNumber : -1;
    SelectedHallNumber = row.HallNumber > 0 ? row.HallNumber : -1;
    SelectedLineType = row.LineType;
    SelectedDepartureDate = row.DepartureDate;
    DblClickProcedure();
}

} // namespace vendrix
