/*
 * Builds the grids for follow-ups, reservations and the customer log, hosts the journal list, and
 * loads each of them only when its page is shown. For a grid, FContacts runs the query, a
 * TRowSetModel exposes the result, a small proxy turns stored values into texts or icons, and
 * ShowColumns picks and orders the fields. The card's tab loaders start this path; FShown keeps
 * the inner tabs from loading before that. The zoom button lifts the current grid or the journal
 * list onto the card and puts it back, with FZoomed holding the lifted widget in between.
 */
#include "customers/card/ui/CardContactsPage.h"

#include "controls/ui/GridTexts.h"
#include "core/ModuleRecords.h"
#include "core/SystemCL.h"
#include "core/platform/ModuleComCL.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/followup/FollowUpBoxXX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/RowSetModel.h"
#include "forms/DMStyleRepository.h"
#include "reports/engine/ReportWriters.h"
#include "reservations/ReservationFX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardContactsPage", AText);
}

// A grid column: the result's field, the untranslated caption and a minimum width in pixels. Width
// 0 sets no minimum, and ShowColumns then leaves the width alone.
struct TColumn {
    const char* Field;
    const char* Caption;
    int Width;
};

// The captions are only marked for translation here and translated by Tr when shown, so the
// context in the macro must equal the one in Tr. The order of the entries is the order on screen.
const TColumn kToDoColumns[] = {
    {"Date", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Date"), 64},
    {"CreatedDate", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Time"), 40},
    {"CreatedByName", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "User"), 64},
    {"State", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "State"), 40},
    {"Priority", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Priority"), 60},
    {"Note", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Description"), 350},
    {"Hotel", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Hotel"), 100},
};

// All widths are 0 because ShowCustomerReservations fits the columns to their contents afterwards.
const TColumn kReservationColumns[] = {
    {"ConcRes", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Ref."), 0},
    {"Status", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Status"), 0},
    {"Name", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Name"), 0},
    {"Allocated", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Allocated"), 0},
    {"BookedType", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Booked"), 0},
    {"ArrivalDate", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Arrival"), 0},
    {"ArrivalTime", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Time"), 0},
    {"DepartureDate", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Departure"), 0},
    {"DepartureTime", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Time"), 0},
    {"CntHalls", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Halls"), 0},
    {"CntRooms", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Rooms"), 0},
    {"Adults", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Adults"), 0},
    {"Children1", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Ch. 1"), 0},
    {"Children2", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Ch. 2"), 0},
    {"ProductName", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Product"), 0},
    {"HotelName", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Hotel"), 0},
};

const TColumn kLogColumns[] = {
    {"Number", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Log no."), 60},
    {"DateStamp", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Date"), 80},
    {"Time", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Time"), 40},
    {"UserId", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "User"), 100},
    {"Description", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Action"), 160},
    {"AText", QT_TRANSLATE_NOOP("vendrix::TCardContactsPage", "Description"), 200},
};

// The grid shows the listed fields in their order under their captions; the
// others are hidden.
template <std::size_t N>
void ShowColumns(QTableView* AGrid, TRowSetModel* ARows, const TColumn (&AColumns)[N])
{
    // Hiding goes through the grid's own model, so the view must be set on the grid before this is
    // called. Hiding all columns first makes a repeated call after a reload give the same layout.
    QAbstractItemModel* shown = AGrid->model();
    for (int column = 0; column < shown->columnCount(); ++column)
        AGrid->setColumnHidden(column, true);
    QHeaderView* header = AGrid->horizontalHeader();
    int position = 0;
    for (const TColumn& c : AColumns) {
        const int column = ARows->ColumnOfField(ARows->Rows()->FieldIndex(QLatin1String(c.Field)));
        // A field that the result lacks is skipped and takes no position.
        if (column < 0)
            continue;
        AGrid->setColumnHidden(column, false);
        // On the rows themselves: a proxy without rows cannot pass a caption on.
        ARows->setHeaderData(column, Qt::Horizontal, Tr(c.Caption));
        // The position counts placed columns only: of the fields A, B and C with B missing, A goes
        // to 0 and C to 1. Each move brings a column in from the right, so those already placed
        // stay where they are.
        header->moveSection(header->visualIndex(column), position++);
        // At least as wide as the texts need.
        if (c.Width > 0) {
            // The fitted width is only a lower limit: with Width 64, contents of 90 pixels give 90
            // and contents of 40 give 64.
            AGrid->resizeColumnToContents(column);
            AGrid->setColumnWidth(column, std::max(c.Width, AGrid->columnWidth(column)));
        }
    }
}

QVariant Field(const TRowSetModel* ARows, const QModelIndex& AIndex, const char* AField)
{
    // The index may come from a proxy: only its row number is used, and an identity proxy keeps
    // the row numbers of its source. Fields hidden in the grid can be read as well. A missing
    // field gives an invalid value, which callers see as 0 after toInt.
    const int column = ARows->ColumnOfField(ARows->Rows()->FieldIndex(QLatin1String(AField)));
    return column < 0 ? QVariant() : ARows->index(AIndex.row(), column).data(Qt::EditRole);
}

// The to-do rows as the card shows them: the created moment as its time, the
// priority by its text and the state as an icon.
class TToDoView : public QIdentityProxyModel {
public:
    explicit TToDoView(TRowSetModel* ARows, QObject* AParent) : QIdentityProxyModel(AParent), FRows(ARows)
    {
        setSourceModel(ARows);
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const QString field = FieldName(AIndex.column());
        // The raw value is taken through EditRole, so the text is made from the stored value and
        // not from one already formatted for display.
        if (field.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0 && ARole == Qt::DisplayRole)
            return DayText(QIdentityProxyModel::data(AIndex, Qt::EditRole));
        if (field.compare(QLatin1String("CreatedDate"), Qt::CaseInsensitive) == 0 && ARole == Qt::DisplayRole)
            return TCardContacts::TimeText(QIdentityProxyModel::data(AIndex, Qt::EditRole));
        if (field.compare(QLatin1String("Priority"), Qt::CaseInsensitive) == 0 && ARole == Qt::DisplayRole)
            return FollowUpPriorityText(QIdentityProxyModel::data(AIndex, Qt::EditRole).toInt());
        if (field.compare(QLatin1String("State"), Qt::CaseInsensitive) == 0) {
            // The empty text keeps the state's number from appearing beside its icon.
            if (ARole == Qt::DisplayRole)
                return QString();
            if (ARole == Qt::DecorationRole)
                return Icon(TCardContacts::StateIcon(Field(FRows, AIndex, "Type").toInt(),
                                                     Field(FRows, AIndex, "State").toInt()));
            // The icon's code as a plain number, for code that has to know which icon is shown
            // without comparing pictures. It comes from the same type and state as the picture, so
            // the two agree.
            if (ARole == Qt::UserRole)
                return int(TCardContacts::StateIcon(Field(FRows, AIndex, "Type").toInt(),
                                                    Field(FRows, AIndex, "State").toInt()));
        }
        return QIdentityProxyModel::data(AIndex, ARole);
    }

private:
    // The due day alone, the same from either engine.
    static QString DayText(const QVariant& AValue)
    {
        // A date-time value is reduced to its day in ISO form. Otherwise the first ten characters
        // are kept, which cuts "yyyy-MM-dd hh:mm" to "yyyy-MM-dd".
        if (AValue.typeId() == QMetaType::QDateTime)
            return AValue.toDateTime().date().toString(Qt::ISODate);
        return AValue.toString().left(10);
    }
    QString FieldName(int AColumn) const
    {
        const int field = FRows->FieldOfColumn(AColumn);
        // A column without a field gives an empty name, which matches none of the comparisons in
        // data, so the cell passes through unchanged.
        return field < 0 ? QString() : FRows->Rows()->FieldNames().value(field);
    }
    static QVariant Icon(TFollowUpIcon AIcon)
    {
        QStyle* style = QApplication::style();
        switch (AIcon) {
        case fuiQuestion:
            return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        case fuiCancel:
            return style->standardIcon(QStyle::SP_DialogCancelButton);
        case fuiCheck:
            return style->standardIcon(QStyle::SP_DialogApplyButton);
        case fuiNone:
            break;
        }
        // An invalid value means no decoration, so a row without an icon leaves the cell blank.
        return {};
    }
    TRowSetModel* FRows;
};

// The reservations: the status as its picture.
class TReservationView : public QIdentityProxyModel {
public:
    explicit TReservationView(TRowSetModel* ARows, QObject* AParent) : QIdentityProxyModel(AParent), FRows(ARows)
    {
        setSourceModel(ARows);
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const int field = FRows->FieldOfColumn(AIndex.column());
        // Only the decoration of the status column is replaced; the other roles and columns come
        // from the rows as they are.
        if (field >= 0
            && FRows->Rows()->FieldNames().value(field).compare(QLatin1String("Status"), Qt::CaseInsensitive) == 0
            && ARole == Qt::DecorationRole)
            return DMStyleRepository().GetStatusIcon(
                TReservationStatus(QIdentityProxyModel::data(AIndex, Qt::EditRole).toInt()));
        return QIdentityProxyModel::data(AIndex, ARole);
    }

private:
    TRowSetModel* FRows;
};

// The log: the stored day ("yyyyMMdd") in the short date format.
class TLogView : public QIdentityProxyModel {
public:
    explicit TLogView(TRowSetModel* ARows, QObject* AParent) : QIdentityProxyModel(AParent), FRows(ARows)
    {
        setSourceModel(ARows);
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        const int field = FRows->FieldOfColumn(AIndex.column());
        if (ARole == Qt::DisplayRole && field >= 0
            && FRows->Rows()->FieldNames().value(field).compare(QLatin1String("DateStamp"), Qt::CaseInsensitive) == 0) {
            const QString text = QIdentityProxyModel::data(AIndex, Qt::EditRole).toString().trimmed();
            // Only the first eight characters are read as the day, so anything stored after them
            // does not disturb the conversion.
            const QDate day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
            // A text that is no valid day is shown as it stands, so an odd entry stays visible in
            // the log instead of turning blank.
            return text.isEmpty() || !day.isValid() ? text : QLocale().toString(day, QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(AIndex, ARole);
    }

private:
    TRowSetModel* FRows;
};

QTableView* NewGrid(QWidget* AParent, const char* AName)
{
    auto* grid = new QTableView(AParent);
    grid->setObjectName(QLatin1String(AName));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at most: the follow-up buttons and the double click on a reservation each
    // act on a single row.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setWordWrap(false);
    return grid;
}

} // namespace

TServicePoint<TCardJournalMaker>& TCardContactsPage::JournalMaker()
{
    // The page does not construct the journal list itself; ShowJournal asks the maker registered
    // at this point.
    return CardJournalMaker();
}

// Only builds the controls and connects them; no query runs here. The card must already have its
// tab widget and its caption line, since both are used at once.
TCardContactsPage::TCardContactsPage(TKunde& ACard) : QObject(&ACard), FCard(ACard), FContacts(ACard.XX())
{
    QWidget* sheet = ACard.pcCustomer->widget(ctbVarious);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(2, 2, 2, 2);
    // On the caption line: it serves the journal too and stays over a lifted item.
    bbtnZoom = new QPushButton(&ACard);
    bbtnZoom->setObjectName(QStringLiteral("bbtnZoom"));
    bbtnZoom->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    bbtnZoom->setToolTip(Tr("Zoom current page"));
    ACard.CaptionLine->addWidget(bbtnZoom);
    pcVarious = new QTabWidget(sheet);
    pcVarious->setObjectName(QStringLiteral("pcVarious"));
    layout->addWidget(pcVarious, 1);

    auto* todo = new QWidget(pcVarious);
    todo->setObjectName(QStringLiteral("tsToDo"));
    auto* todoLayout = new QVBoxLayout(todo);
    todoLayout->setContentsMargins(0, 0, 0, 0);
    cxGridToDo = NewGrid(todo, "cxGridToDo");
    todoLayout->addWidget(cxGridToDo, 1);
    pnlToDoButtons = new QWidget(todo);
    pnlToDoButtons->setObjectName(QStringLiteral("pnlToDoButtons"));
    auto* buttons = new QHBoxLayout(pnlToDoButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    bbNewFollowUp = new QPushButton(Tr("New"), pnlToDoButtons);
    bbNewFollowUp->setObjectName(QStringLiteral("bbNewFollowUp"));
    bbNewFollowUp->setToolTip(Tr("Make new followup"));
    bbCancelFollowUp = new QPushButton(Tr("Cancel"), pnlToDoButtons);
    bbCancelFollowUp->setObjectName(QStringLiteral("bbCancelFollowUp"));
    bbCancelFollowUp->setToolTip(Tr("Removes followup"));
    bbFollowUpComplete = new QPushButton(Tr("Done"), pnlToDoButtons);
    bbFollowUpComplete->setObjectName(QStringLiteral("bbFollowUpComplete"));
    bbFollowUpComplete->setToolTip(Tr("Complete selected followup"));
    for (QPushButton* b : {bbNewFollowUp, bbCancelFollowUp, bbFollowUpComplete})
        buttons->addWidget(b);
    buttons->addStretch();
    todoLayout->addWidget(pnlToDoButtons);
    // The tabs must be added in the order of spToDo, spReservations and spLog, because these
    // constants serve as tab indexes when switching, zooming and exporting.
    pcVarious->addTab(todo, Tr("ToDo list"));

    auto* reservations = new QWidget(pcVarious);
    reservations->setObjectName(QStringLiteral("tsReservations"));
    auto* resLayout = new QVBoxLayout(reservations);
    resLayout->setContentsMargins(0, 0, 0, 0);
    cxGridReservations = NewGrid(reservations, "cxGridReservations");
    resLayout->addWidget(cxGridReservations);
    pcVarious->addTab(reservations, Tr("Reservations"));

    auto* log = new QWidget(pcVarious);
    log->setObjectName(QStringLiteral("tsLog"));
    auto* logLayout = new QVBoxLayout(log);
    logLayout->setContentsMargins(0, 0, 0, 0);
    grdLog = NewGrid(log, "grdLog");
    logLayout->addWidget(grdLog);
    pcVarious->addTab(log, Tr("Customer log"));

    // Both buttons need a follow-up to act on, so they stay off until
    // cxGridToDoDBTableViewFocusedRecordChanged has judged a row.
    for (QPushButton* b : {bbCancelFollowUp, bbFollowUpComplete})
        b->setEnabled(false);
    connect(pcVarious, &QTabWidget::currentChanged, this, [this] { pcVariousChange(); });
    connect(bbFollowUpComplete, &QPushButton::clicked, this, [this] { bbFollowUpCompleteClick(); });
    connect(bbCancelFollowUp, &QPushButton::clicked, this, [this] { bbCancelFollowUpClick(); });
    connect(bbtnZoom, &QPushButton::clicked, this, [this] { bbtnZoomClick(); });
    connect(cxGridReservations, &QTableView::doubleClicked, this, [this] { cxGridReservationsDBTableViewDblClick(); });
    ACard.XX().SetTabLoader(ctbJournal, [this](TCustomerCardXX&) { ShowJournal(); });
    // Opening the card's tab sets FShown and loads the inner page that is current; from then on
    // each change of the inner tab loads its page.
    ACard.XX().SetTabLoader(ctbVarious, [this](TCustomerCardXX&) {
        FShown = true;
        pcVariousChange();
    });
}

void TCardContactsPage::pcVariousChange()
{
    // Before the card's tab is first opened, a change of the inner tab must not start a query.
    if (!FShown)
        return;
    switch (pcVarious->currentIndex()) {
    case spToDo:
        ShowFollowUps();
        break;
    case spReservations:
        ShowCustomerReservations();
        break;
    case spLog:
        ShowCustomerLog();
        break;
    default:
        break;
    }
}

void TCardContactsPage::ShowFollowUps()
{
    if (!FContacts.ShowFollowUps())
        return;
    // If another inner page was current and FShown is set, this switch runs pcVariousChange and so
    // a nested ShowFollowUps. The index already matches there, so the nesting ends after one
    // level.
    pcVarious->setCurrentIndex(spToDo);
    // The model, its view and the connection are made once; later calls only reload the rows. The
    // connection has to follow setModel, which is what gives the grid its selection model.
    if (!FToDoRows) {
        FToDoRows = new TRowSetModel(&FContacts.FollowUps().Result(), this);
        cxGridToDo->setModel(new TToDoView(FToDoRows, this));
        connect(cxGridToDo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { cxGridToDoDBTableViewFocusedRecordChanged(); });
    }
    // Reloading comes before ShowColumns, which looks up its columns in the result.
    FToDoRows->Reload();
    ShowColumns(cxGridToDo, FToDoRows, kToDoColumns);
    cxGridToDo->setFocus();
    if (FToDoRows->rowCount() > 0)
        cxGridToDo->setCurrentIndex(cxGridToDo->model()->index(0, 0));
    // Called directly as well, because an empty list sends no row change and the buttons would
    // keep the state of an earlier row.
    cxGridToDoDBTableViewFocusedRecordChanged();
}

void TCardContactsPage::cxGridToDoDBTableViewFocusedRecordChanged()
{
    const QModelIndex current = cxGridToDo->currentIndex();
    std::optional<TCardContacts::TFollowUpButtons> states;
    // With no current row, an editable card gets the default button states, while a read-only card
    // gets none.
    if (!current.isValid() || !FToDoRows)
        states = FCard.XX().ReadOnly() ? std::nullopt : std::optional(TCardContacts::TFollowUpButtons{});
    else
        states = FContacts.ButtonStates(Field(FToDoRows, current, "Type").toInt(),
                                        Field(FToDoRows, current, "State").toInt());
    // No states means that the buttons stay as they are, which is disabled if nothing has enabled
    // them since the page was built.
    if (!states)
        return;
    bbCancelFollowUp->setEnabled(states->Cancel);
    bbFollowUpComplete->setEnabled(states->Done);
}

void TCardContactsPage::SetFollowUpState(TFollowUpState AState)
{
    const QModelIndex current = cxGridToDo->currentIndex();
    if (!current.isValid() || !FToDoRows)
        return;
    // The follow-up is addressed by its number and not by its row. When the controller reports
    // false, grid and buttons are left alone.
    if (FContacts.SetFollowUpState(Field(FToDoRows, current, "FollowUpNumber").toInt(), AState)) {
        FToDoRows->Reload();
        ShowColumns(cxGridToDo, FToDoRows, kToDoColumns);
        // After the reload only the old row number is still used, limited to the rows left: if the
        // last of five rows (row 4) disappears, min(4, 3) selects row 3. With no rows left there
        // is nothing to select.
        if (FToDoRows->rowCount() > 0)
            cxGridToDo->setCurrentIndex(
                cxGridToDo->model()->index(std::min(current.row(), FToDoRows->rowCount() - 1), 0));
        cxGridToDoDBTableViewFocusedRecordChanged();
    }
}

void TCardContactsPage::bbFollowUpCompleteClick()
{
    SetFollowUpState(fusDone);
}

void TCardContactsPage::bbCancelFollowUpClick()
{
    SetFollowUpState(fusCanclled);
}

void TCardContactsPage::ShowCustomerReservations()
{
    // Override cursors are stacked, so this one needs exactly one restore on each way out. The
    // catch block does it for an exception before passing it on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // On false the grid keeps the model and rows it already has.
        if (FContacts.ShowCustomerReservations()) {
            FReservationRows = new TRowSetModel(&FContacts.Reservations()->Result(), this);
            cxGridReservations->setModel(new TReservationView(FReservationRows, this));
            FReservationRows->Reload();
            ShowColumns(cxGridReservations, FReservationRows, kReservationColumns);
            // Runs after ShowColumns, since the captions set there count towards the width too.
            cxGridReservations->resizeColumnsToContents();
        }
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TCardContactsPage::cxGridReservationsDBTableViewDblClick()
{
    // FReservationRows is tested first: before the first model is set, the grid has no selection
    // model to ask.
    if (!FReservationRows || cxGridReservations->selectionModel()->selectedRows().size() != 1)
        return;
    const QModelIndex row = cxGridReservations->selectionModel()->selectedRows().first();
    // The reference and guest numbers are not among the shown columns, but Field reads them from
    // the rows behind the grid. The customer's number comes from the card.
    TModuleComCL::OpenOtherModule(caOpenReservation, Field(FReservationRows, row, "ReferenceNumber").toInt(),
                                  Field(FReservationRows, row, "GuestNumber").toInt(), FCard.CustomerNumber(),
                                  QString(), QString(), QDateTime(), ppReception,
                                  QCoreApplication::applicationFilePath(), &FCard, FCard.window(), QDateTime());
}

void TCardContactsPage::ShowCustomerLog()
{
    // The log is queried each time its page is shown, while the model and view below are made once
    // and only reloaded.
    FContacts.ShowCustomerLog();
    if (!FLogRows) {
        FLogRows = new TRowSetModel(&FContacts.Log()->Result(), this);
        grdLog->setModel(new TLogView(FLogRows, this));
    }
    FLogRows->Reload();
    ShowColumns(grdLog, FLogRows, kLogColumns);
    grdLog->horizontalHeader()->setStretchLastSection(true);
}

// The grid of the current inner page, which bbtnZoomClick lifts; null when no page is current.
QTableView* TCardContactsPage::CurrentGrid() const
{
    switch (pcVarious->currentIndex()) {
    case spToDo:
        return cxGridToDo;
    case spReservations:
        return cxGridReservations;
    case spLog:
        return grdLog;
    default:
        return nullptr;
    }
}

void TCardContactsPage::ShowJournal()
{
    // The journal list is made once. If there is no maker, or it returns no list, this stays empty
    // and the next opening of the tab tries again.
    if (FJournal.List)
        return;
    const TCardJournalMaker make = JournalMaker().Get();
    if (!make)
        return;
    QWidget* sheet = FCard.pcCustomer->widget(ctbJournal);
    // The customer number and the read-only state are handed over here, when the list is made.
    FJournal = make(sheet, FCard.CustomerNumber(), FCard.XX().ReadOnly());
    if (!FJournal.List)
        return;
    // An existing layout on this page must be a QVBoxLayout: the cast here is unchecked, and
    // bbtnZoomClick relies on the same when it puts the list back.
    auto* layout = sheet->layout() ? static_cast<QVBoxLayout*>(sheet->layout()) : new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FJournal.List);
    FJournal.List->show();
}

void TCardContactsPage::RefreshJournal()
{
    // Does nothing while the journal tab has never been opened, or when the maker supplied no
    // refresh function.
    if (FJournal.List && FJournal.RefreshData)
        FJournal.RefreshData();
}

void TCardContactsPage::SaveJournal()
{
    // A journal that was never made has nothing to save, so the card can call this without knowing
    // whether the tab was opened.
    if (FJournal.List && FJournal.SaveBeforeClose)
        FJournal.SaveBeforeClose();
}

void TCardContactsPage::bbtnZoomClick()
{
    // The button is a switch: with a lifted widget it puts that one back, whatever page is current
    // now.
    if (FZoomed) {
        // Back onto its page.
        QWidget* item = FZoomed;
        FZoomed = nullptr;
        // The home page is found from the widget itself and not from the current tab, because the
        // user may have changed tabs while it was lifted.
        QWidget* page = item == FJournal.List        ? FCard.pcCustomer->widget(ctbJournal)
                        : item == cxGridToDo         ? pcVarious->widget(spToDo)
                        : item == cxGridReservations ? pcVarious->widget(spReservations)
                                                     : pcVarious->widget(spLog);
        item->setParent(page);
        // Position 0 puts the to-do grid back above its button row, and the stretch of 1 gives it
        // the free height again.
        static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, item, 1);
        // setParent hides a widget, so it has to be shown again, here as well as when it is
        // lifted.
        item->show();
        pnlToDoButtons->setVisible(true);
        bbtnZoom->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarMaxButton));
        return;
    }
    QWidget* item = nullptr;
    if (FCard.ActivePage() == ctbJournal)
        item = FJournal.List;
    else if (FCard.ActivePage() == ctbVarious)
        item = CurrentGrid();
    // Nothing to lift: another card page is open, or the journal list was never made.
    if (!item)
        return;
    FZoomed = item;
    // The widget leaves its layout before it changes parent, so that the layout no longer sets its
    // geometry.
    item->parentWidget()->layout()->removeWidget(item);
    item->setParent(&FCard);
    // The lifted widget belongs to no layout, so its place is set by hand: a fixed size, starting
    // 2 pixels below the top of the main panel. With the panel at y = 30 it starts at 32.
    item->setGeometry(0, FCard.pnlCustomerMain->y() + 2, 742, 542);
    item->show();
    item->raise();
    if (item == cxGridToDo)
        pnlToDoButtons->setVisible(false);
    // The button stays reachable over the lifted item.
    bbtnZoom->raise();
    bbtnZoom->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarNormalButton));
}

bool TCardContactsPage::Save2File(const QString& AFileName, int AKind)
{
    // Only the follow-ups and the reservations can be written to a file; on the log page the
    // answer is false.
    QTableView* grid = pcVarious->currentIndex() == spToDo           ? cxGridToDo
                       : pcVarious->currentIndex() == spReservations ? cxGridReservations
                                                                     : nullptr;
    // A grid has no model until its page has been loaded, so there would be nothing to write.
    if (!grid || !grid->model())
        return false;
    // Text and CSV alike: every value quoted, separated by ",".
    const TSheetWriter write = AKind == 0 || AKind == 4 ? WriteSheetQuoted : SheetWriterOfKind(AKind);
    // A kind without a writer is reported as false, and no file is touched.
    if (!write)
        return false;
    write(TReportSheet{GridTexts(*grid)}, AFileName);
    return true;
}

} // namespace vendrix
