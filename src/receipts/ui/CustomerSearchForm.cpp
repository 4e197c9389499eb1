/*
 * Runs a name search into a grid and ends the dialog with a customer number in FChosen. Search
 * fills FQuery's row set and puts FModel over it for the grid; Choose goes from the grid's current
 * row back to the record in that same row set. NewCustomer reaches the same end through the
 * OnNewCustomer callback. Each way out sets the modal result before it calls close(), because
 * closeEvent reads a result that is still mrNone as a cancel.
 */
#include "receipts/ui/CustomerSearchForm.h"

#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "customers/CustomerSearchFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString kCustomerNumber = QStringLiteral("CustomerNumber");

} // namespace

TCustomerSearchForm::TCustomerSearchForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("CustomerSearchForm"));
    setWindowTitle(tr("Customer search"));
    FLastName = new QLineEdit(this);
    FLastName->setObjectName(QStringLiteral("eLastName"));
    FFirstName = new QLineEdit(this);
    FFirstName->setObjectName(QStringLiteral("eFirstName"));
    auto* search = new QPushButton(tr("&Search"), this);
    search->setObjectName(QStringLiteral("btnSearch"));
    connect(search, &QPushButton::clicked, this, [this] { Search(); });
    for (QLineEdit* edit : {FLastName, FFirstName})
        connect(edit, &QLineEdit::returnPressed, this, [this] { Search(); });
    auto* names = new QFormLayout;
    names->addRow(tr("Last name / Company"), FLastName);
    names->addRow(tr("First name"), FFirstName);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(FGrid, &QTableView::doubleClicked, this, [this] { Choose(); });

    FOwnerInvoice = new QCheckBox(tr("Owner invoice"), this);
    FOwnerInvoice->setObjectName(QStringLiteral("cbOwnerInvoice"));
    FOwnerHouse = new QSpinBox(this);
    FOwnerHouse->setObjectName(QStringLiteral("eOwnerHouse"));
    FOwnerHouse->setRange(0, 99999);
    FOwnerHouse->setPrefix(tr("House") + QLatin1Char(' '));
    connect(FOwnerInvoice, &QCheckBox::toggled, FOwnerHouse, &QWidget::setEnabled);
    // A fresh check box is unchecked and sends no toggled signal, so the starting state of the
    // house number has to be set by hand.
    FOwnerHouse->setEnabled(false);

    FOk = new QPushButton(tr("&OK"), this);
    FOk->setObjectName(QStringLiteral("btnOK"));
    connect(FOk, &QPushButton::clicked, this, [this] { Choose(); });
    FNewCustomer = new QPushButton(tr("New c&ustomer"), this);
    FNewCustomer->setObjectName(QStringLiteral("btnNewCustomer"));
    connect(FNewCustomer, &QPushButton::clicked, this, [this] { NewCustomer(); });
    FCancelSearch = new QPushButton(tr("Cancel"), this);
    FCancelSearch->setObjectName(QStringLiteral("ButtonCancelSearch"));
    connect(FCancelSearch, &QPushButton::clicked, this, [this] {
        // The number is reset so that a caller who reads it after Abort finds no customer.
        FChosen = 0;
        SetModalResult(mrAbort);
        close();
    });

    auto* top = new QHBoxLayout;
    top->addLayout(names, 1);
    top->addWidget(search, 0, Qt::AlignBottom);
    auto* owner = new QHBoxLayout;
    owner->addWidget(FOwnerInvoice);
    owner->addWidget(FOwnerHouse);
    owner->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FNewCustomer);
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(FCancelSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    layout->addLayout(owner);
    layout->addLayout(buttons);
    resize(760, 420);
    ApplyModuleColors();
    UpdateButtons();
}

TCustomerSearchForm::~TCustomerSearchForm()
{
    // The grid is a child widget and is deleted only in the QWidget base destructor, after the
    // members FModel and FQuery are gone. Detaching it here keeps it from holding a destroyed
    // model. FModel is declared after FQuery and so is destroyed first, while the rows it points
    // to still exist; keep that order.
    FGrid->setModel(nullptr);
}

bool TCustomerSearchForm::Search()
{
    // The criteria are trimmed copies, so the star added below never shows in the edit fields: "
    // Han " searches for "Han*", while a typed "Han*" stays as it is. When both names are blank
    // the method returns before it touches the grid, and the rows of the last search stay.
    TCustomerSearchCriteria criteria;
    criteria.LastName = FLastName->text().trimmed();
    criteria.FirstName = FFirstName->text().trimmed();
    if (criteria.LastName.isEmpty() && criteria.FirstName.isEmpty())
        return false;
    // A typed name is the beginning of the customer's name.
    for (QString* name : {&criteria.LastName, &criteria.FirstName})
        if (!name->isEmpty() && !name->endsWith(QLatin1Char('*')))
            *name += QLatin1Char('*');
    if (!FQuery)
        FQuery = std::make_unique<TCustomerFX>();
    // The grid lets go of the model, and the model of the rows, before the row set is closed and
    // filled anew. The model must not stand over rows that change beneath it.
    FGrid->setModel(nullptr);
    FModel.reset();
    TBasicClient& rows = FQuery->Client();
    rows.Close();
    FQuery->Close();
    FQuery->SelectSearchResult(criteria);
    rows.Open();
    // Fields of the result that are not in this list are hidden, but they stay in the row set. The
    // captions are only marked for translation here and go through tr() at each search, so they
    // follow the language of the moment although the list is static.
    static const QList<std::pair<const char*, const char*>> shown = {{"CustomerNumber", QT_TR_NOOP("Customer no.")},
                                                                     {"FullName", QT_TR_NOOP("Name")},
                                                                     {"Address1", QT_TR_NOOP("Address")},
                                                                     {"CityOverWrite", QT_TR_NOOP("City")},
                                                                     {"PhoneNumber", QT_TR_NOOP("Phone")}};
    for (int i = 0; i < rows.FieldCount(); ++i) {
        TFieldDef& field = rows.FieldDefs(i);
        field.Visible = false;
        for (const auto& [name, caption] : shown)
            if (field.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                field.Visible = true;
                field.DisplayLabel = tr(caption);
            }
    }
    rows.ReadOnly = true;
    FModel = std::make_unique<TRowSetModel>(&rows);
    FGrid->setModel(FModel.get());
    // setModel gives the grid a new selection model, so this connection has to be made again after
    // each search and only after setModel.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { UpdateButtons(); });
    const bool found = FModel->rowCount() > 0;
    if (found)
        FGrid->selectRow(0);
    // Needed for an empty result too, where no row becomes current and no signal would switch the
    // OK button off.
    UpdateButtons();
    return found;
}

bool TCustomerSearchForm::OwnerInvoice() const
{
    return FOwnerInvoice->isChecked();
}

int TCustomerSearchForm::SelectedOwnerHouseNumber() const
{
    // The spin box keeps its number when the check box is cleared: 12 entered and then unchecked
    // answers 0. A checked box with the number left at 0 answers 0 as well, so only OwnerInvoice
    // tells the two apart.
    return FOwnerInvoice->isChecked() ? FOwnerHouse->value() : 0;
}

void TCustomerSearchForm::Choose()
{
    const QModelIndex at = FGrid->currentIndex();
    if (!FQuery || !FModel || !at.isValid())
        return;
    TBasicClient& rows = FQuery->Client();
    // The grid's row number is used directly as the record number, which holds only while the
    // model shows the rows in the row set's own order. A sorting or filtering model in between
    // would pick the wrong customer.
    rows.SetRecNo(at.row());
    FChosen = rows.FieldByName(kCustomerNumber).toInt();
    // A row without a customer number of 1 or more does not end the dialog; the user can pick
    // another.
    if (FChosen < 1)
        return;
    SetModalResult(mrOk);
    close();
}

void TCustomerSearchForm::NewCustomer()
{
    if (!OnNewCustomer)
        return;
    // Both names are passed as typed, without the star Search adds. A company's name travels in
    // LastName too, since the two share one edit field; CompanyName and Phone stay empty.
    TCustomerCreateArgs args;
    args.LastName = FLastName->text().trimmed();
    args.FirstName = FFirstName->text().trimmed();
    args.Parent = this;
    const TCustomerCreateResult made = OnNewCustomer(args);
    // When no customer was made the search stays open with its rows, and FChosen is left alone.
    if (made.ModalResult != mrOk || made.CustomerNumber < 1)
        return;
    FChosen = made.CustomerNumber;
    SetModalResult(mrOk);
    close();
}

void TCustomerSearchForm::UpdateButtons()
{
    // FModel is null until the first search, so OK starts disabled.
    FOk->setEnabled(FModel && FGrid->currentIndex().isValid());
}

void TCustomerSearchForm::closeEvent(QCloseEvent* AEvent)
{
    // Only a modal close without an answer becomes Cancel; the mrOk or mrAbort set by the buttons
    // is kept.
    if (IsModal() && ModalResult() == mrNone)
        SetModalResult(mrCancel);
    TFormOrvanta::closeEvent(AEvent);
}

} // namespace vendrix
