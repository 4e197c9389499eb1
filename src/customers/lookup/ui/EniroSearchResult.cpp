/*
 * Lists what a telephone directory or hostel-member search found and turns one row, or the words
 * of the search, into a customer. The two functions at the end build the window, preset the
 * customer type, run the loads and only then show it modally. A load remembers its search, fetches
 * rows under a progress window and passes them to AddRows, which sorts the whole list and rebuilds
 * the grid. A grid row and its index in FRows are the same number, and CreateCustomer relies on
 * that. The customer number goes back to the caller only with mrOk.
 */
#include "customers/lookup/ui/EniroSearchResult.h"

#include "core/Dialog.h"
#include "forms/OrvantaSplash.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "customers/lookup/ui/ColumnCustomizeForm.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// Grid column numbers, which are also the positions in the header captions and in the list made by
// Cells; a new column has to go in at the same place in all three. colCount stands after the last
// column, so it is 16 with colName at 0.
enum TColumn {
    colName,
    colAddress,
    colZipCode,
    colCity,
    colNationality,
    colPhone,
    colMobile,
    colEmail,
    colWeb,
    colCVR,
    colHostelSite,
    colHostelId,
    colCard,
    colRewardCard,
    colFirstName,
    colLastName,
    colCount
};

// The texts of one row in TColumn order. ShowRows reads positions 0 to colCount - 1, so a shorter
// list would be read past its end.
QStringList Cells(const TLookupRow& ARow)
{
    return {ARow.Name,   ARow.Address,    ARow.ZipCode,   ARow.City,    ARow.Nationality, ARow.Phone,
            ARow.Mobile, ARow.Email,      ARow.Web,       ARow.CVR,     ARow.HostelSite,  ARow.HostelId,
            ARow.Card,   ARow.RewardCard, ARow.FirstName, ARow.LastName};
}

// A std::exception out of the check counts as no, so that building the window or its column list
// does not fail on it.
bool HostelColumns()
{
    try {
        return THostelSearch::IsEnabled();
    } catch (const std::exception&) {
        return false;
    }
}

// The progress window over the result window while an outside source is asked;
// it counts the rows in as they are listed and goes when the load ends, also on
// failure.
class TLoadProgress {
public:
    TLoadProgress(QWidget* AOver, const QString& ACaption, int AMaximum)
    {
        FSplash.SetCenterOver(AOver);
        FSplash.SetPos(0);
        FSplash.SetCaption(ACaption);
        FSplash.SetMaxPosition(AMaximum);
        FSplash.show();
        // The load that follows is a blocking call, so the window is painted now. User input is
        // held back, which keeps a click or key from being handled before the load starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~TLoadProgress() { FSplash.close(); }
    void Count(const QList<TLookupRow>& ARows)
    {
        if (ARows.isEmpty())
            return;
        // The range changes from that of the wait to the number of rows: 12 rows give 12 steps of
        // one. Without rows the bar stays as it was.
        FSplash.SetPos(0);
        FSplash.SetMaxPosition(int(ARows.size()));
        for (const TLookupRow& row : ARows) {
            FSplash.SetCurrentItem(row.Name);
            FSplash.StepIt(1);
        }
    }

private:
    TOrvantaSplash FSplash;
};

} // namespace

TFormEniroSearchResult::TFormEniroSearchResult(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("FormEniroSearchResult"));
    setWindowTitle(tr("Link Mobility Search Result"));
    FGrid = new QTableWidget(0, colCount, this);
    FGrid->setObjectName(QStringLiteral("grdSearchResult"));
    FGrid->setHorizontalHeaderLabels({tr("Name"), tr("Address"), tr("Zip code"), tr("City"), tr("Nationality"),
                                      tr("Phone"), tr("Mobile"), tr("Email"), tr("Web"), tr("CVR"),
                                      tr("Ridizavud Site"), tr("Ridizavud ID"), tr("Card"), tr("Reward Card"),
                                      tr("First name"), tr("Last name")});
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setAlternatingRowColors(true);
    QPalette colours = FGrid->palette();
    colours.setColor(QPalette::AlternateBase, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, Qt::black);
    FGrid->setPalette(colours);
    FGrid->verticalHeader()->hide();
    // Hidden at the start, but CustomizableColumns still offers them.
    FGrid->setColumnHidden(colFirstName, true);
    FGrid->setColumnHidden(colLastName, true);
    const bool hostel = HostelColumns();
    FGrid->setColumnHidden(colHostelSite, !hostel);
    FGrid->setColumnHidden(colHostelId, !hostel);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { CreateCustomer(false); });
    // The grid's pop-up menu (the mouse's right button, the menu key) opens the
    // column customising window.
    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("pmGrid"));
    QAction* customize = FPopup->addAction(tr("Customize..."));
    customize->setObjectName(QStringLiteral("actCustomize"));
    connect(customize, &QAction::triggered, this, [this] { CustomizeColumns(); });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, so it is mapped through the viewport; mapped
    // through the grid, the menu would be off by the height of the header.
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& APos) { FPopup->popup(FGrid->viewport()->mapToGlobal(APos)); });

    auto* typeLabel = new QLabel(tr("Customer type: "), this);
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("cbCustomerType"));
    // The captions are translated in the context of the other result form, so both share one set
    // of translations. The type travels as item data, and the handler and SetCustomerType go by
    // that and not by the position in the box.
    for (TChosenType type :
         {ctGuest, ctCompany, ctAgency, ctCompanyCorp, ctAgencyCorp, ctAgent, ctSalesChannel, ctContactPerson})
        FType->addItem(QCoreApplication::translate("vendrix::TBaseCustomerSearchResultForm",
                                                   TCustomerSearchResultXX::CustomerTypeText(type).toLatin1()),
                       int(type));
    FType->addItem(tr("< Not defined >"), int(ctNotDefined));
    connect(FType, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (AIndex >= 0)
            fCustomerType = static_cast<TChosenType>(FType->itemData(AIndex).toInt());
    });
    typeLabel->setBuddy(FType);

    FClose = new QPushButton(tr("&Close"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    connect(FClose, &QPushButton::clicked, this, [this] {
        // Set before close(), so that the modal call answers mrAbort and the callers leave their
        // customer number untouched.
        SetModalResult(mrAbort);
        close();
    });
    FNew = new QPushButton(tr("&New"), this);
    FNew->setObjectName(QStringLiteral("btnNew"));
    connect(FNew, &QPushButton::clicked, this, [this] { CreateCustomer(true); });
    FCreate = new QPushButton(tr("C&reate"), this);
    FCreate->setObjectName(QStringLiteral("btnCreate"));
    FCreate->setEnabled(false);
    connect(FCreate, &QPushButton::clicked, this, [this] { CreateCustomer(false); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(typeLabel);
    bottom->addWidget(FType);
    bottom->addStretch();
    bottom->addWidget(FNew);
    bottom->addWidget(FCreate);
    bottom->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid);
    layout->addLayout(bottom);
    // The box has stood on its first item, ctGuest, since before its handler was connected, so
    // fCustomerType is still ctDummy here. This call brings the two in line.
    SetCustomerType(ctGuest);
    ApplyModuleColors();
}

// Column numbers in grid order: all 16 with the hostel columns enabled, 14 without.
QList<int> TFormEniroSearchResult::CustomizableColumns() const
{
    QList<int> columns;
    const bool hostel = HostelColumns();
    for (int c = 0; c < colCount; ++c)
        if (hostel || (c != colHostelSite && c != colHostelId))
            columns << c;
    return columns;
}

void TFormEniroSearchResult::CustomizeColumns()
{
    TColumnCustomizeForm form(FGrid, CustomizableColumns(), this);
    // At the window's left edge, 100 pixels below the grid's top.
    form.move(mapToGlobal(QPoint(0, FGrid->y() + 100)));
    form.exec();
}

void TFormEniroSearchResult::SetCustomerType(TChosenType AType)
{
    if (AType == ctDummy || AType == fCustomerType)
        return;
    // The field is set before the box moves, so the box's handler just writes the same value
    // again. For a type the box does not list, findData answers -1: the box then shows no
    // selection, the handler ignores the index and the type is kept.
    fCustomerType = AType;
    FType->setCurrentIndex(FType->findData(int(AType)));
}

// Adds to the rows already listed, so the finds of several directories end up in one sorted list.
// One load with an undefined type switches the box to ctNotDefined, and a later load with a
// defined one does not switch it back.
void TFormEniroSearchResult::AddRows(const QList<TLookupRow>& ARows, bool ATypeUndefined)
{
    FRows << ARows;
    TDirectoryLoader::Sort(FRows);
    if (ATypeUndefined)
        SetCustomerType(ctNotDefined);
    ShowRows();
}

void TFormEniroSearchResult::SetRows(const QList<TLookupRow>& ARows)
{
    FRows.clear();
    AddRows(ARows, false);
}

void TFormEniroSearchResult::ShowRows()
{
    FGrid->setRowCount(int(FRows.size()));
    for (int r = 0; r < FRows.size(); ++r) {
        const QStringList cells = Cells(FRows.at(r));
        // The table owns its items and deletes the one a new item replaces, so filling it again
        // and again leaks nothing.
        for (int c = 0; c < colCount; ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    FGrid->resizeColumnsToContents();
    // The first row becomes the current one after each fill, whichever was current before, so
    // Enter and Create have a row to work on.
    if (!FRows.isEmpty())
        FGrid->setCurrentCell(0, colName);
    FCreate->setEnabled(!FRows.isEmpty());
}

void TFormEniroSearchResult::LoadIntouchItems(const TEniroSearch& AEniroSearch, const QString& ACountryCode,
                                              bool ADoAnotherPass)
{
    setWindowTitle(tr("Link Mobility Search Result"));
    // A copy is kept for CreateCustomer, which passes it on as the source of the search's words.
    fEniroSearch = AEniroSearch;
    QList<TLookupRow> rows;
    bool undefined = false;
    {
        // The block ends before AddRows, so the progress window is closed before the grid is
        // rebuilt.
        TLoadProgress progress(this, tr("Loading data from Link Mobility"), 0);
        TDirectoryLoader::LoadIntouchItems(AEniroSearch, ACountryCode, ADoAnotherPass, rows, undefined);
        progress.Count(rows);
    }
    AddRows(rows, undefined);
}

void TFormEniroSearchResult::LoadEniroItemsN(const TEniroSearch& AEniroSearch)
{
    setWindowTitle(tr("Link Mobility Search Result"));
    fEniroSearch = AEniroSearch;
    QList<TLookupRow> rows;
    bool undefined = false;
    {
        TLoadProgress progress(this, tr("Loading data from Link Mobility"), 0);
        TDirectoryLoader::LoadEniroItemsN(AEniroSearch, rows, undefined);
        progress.Count(rows);
    }
    AddRows(rows, undefined);
}

void TFormEniroSearchResult::LoadHostelItems(const THostelSearch& AHostelSearch)
{
    setWindowTitle(tr("RidIzavud Search Result"));
    fHostelSearch = AHostelSearch;
    THostelSearch::TLoad load;
    {
        TLoadProgress progress(this, tr("Loading data from RidIzavud"), 40);
        load = AHostelSearch.LoadHostelItems();
        progress.Count(load.Rows);
    }
    // The rows come from the directories, so from here on the window acts as a directory search:
    // its words are repacked as a TEniroSearch and fHostelSearch is emptied. Left set, it would
    // make New take the focused row in CreateCustomer.
    if (load.FromDirectories) {
        setWindowTitle(tr("Link Mobility Search Result"));
        fEniroSearch = TEniroSearch(AHostelSearch.SearchType, AHostelSearch.FirstName, AHostelSearch.LastName,
                                    AHostelSearch.Landline, AHostelSearch.Mobile);
        fHostelSearch.reset();
    }
    AddRows(load.Rows, load.TypeUndefined);
}

void TFormEniroSearchResult::CreateCustomer(bool AFromSearch)
{
    const int current = FGrid->currentRow();
    const bool hasRow = current >= 0 && current < FRows.size();
    // "New" takes the search's words; of a hostel search with rows, the current member.
    const TLookupRow* row = hasRow && (!AFromSearch || fHostelSearch) ? &FRows.at(current) : nullptr;
    TChosenType type = fCustomerType;
    int number = 0;
    const int result = TLookupResultCreate::Create(this, type, row, fEniroSearch ? &*fEniroSearch : nullptr,
                                                   fHostelSearch ? &*fHostelSearch : nullptr, number, AFromSearch);
    // Done before the result is looked at, so a type changed during the call stays in the box
    // after a cancelled card too.
    SetCustomerType(type);
    if (result != mrOk)
        return;
    fCustomerNumber = number;
    SetModalResult(mrOk);
    close();
}

void TFormEniroSearchResult::keyPressEvent(QKeyEvent* AEvent)
{
    // Enter chooses a row only while the grid has the focus. The return keeps the base form from
    // acting on the same key.
    if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && FGrid->hasFocus()) {
        CreateCustomer(false);
        return;
    }
    TFormOrvanta::keyPressEvent(AEvent);
}

int ShowEniroSearchResult(TEniroSearch& ASearch, QWidget* AOwnerForm)
{
    TFormEniroSearchResult form(AOwnerForm);
    form.setWindowFlag(Qt::Dialog);
    // Set before the loads, since one of them may change it to ctNotDefined, which a later call
    // would overwrite.
    form.SetCustomerType(ASearch.SearchType());
    // The code "no" has a loader of its own, other codes are passed to the shared one. With "dk"
    // and "se" that one runs twice and AddRows merges both finds.
    for (const QString& directory : TDirectoryLoader::HotelDirectories()) {
        if (directory == QLatin1String("no"))
            form.LoadEniroItemsN(ASearch);
        else
            form.LoadIntouchItems(ASearch, directory, true);
    }
    form.setWindowState(Qt::WindowMaximized);
    const int result = form.ShowModal();
    if (result == mrOk)
        ASearch.SetCustomerNumber(form.CustomerNumber());
    return result;
}

int ShowHostelSearchResult(const THostelSearch& ASearch, QWidget* AOwnerForm, int& ACustomerNumber)
{
    TFormEniroSearchResult form(AOwnerForm);
    form.setWindowFlag(Qt::Dialog);
    form.SetCustomerType(ASearch.SearchType);
    // LoadHostelItems sets this title too, but it does not run when the hostel search is disabled;
    // the window then opens with an empty grid.
    form.setWindowTitle(TFormEniroSearchResult::tr("RidIzavud Search Result"));
    if (THostelSearch::IsEnabled())
        form.LoadHostelItems(ASearch);
    form.setWindowState(Qt::WindowMaximized);
    const int result = form.ShowModal();
    if (result == mrOk)
        ACustomerNumber = form.CustomerNumber();
    return result;
}

} // namespace vendrix
