/*
 * Shows the open invoices with the payments of the selected one, takes typed payments and prints
 * reminders. The controller holds the data: ApplyFilter copies the buttons, date and hotel into
 * it, refreshes it and calls ScreenBinder, which wraps the two datasets in new models and sets up
 * the grids. Moving to another invoice filters the payment rows, and a changed cell adds up the
 * sums again. Several methods move the record position of the shared row set to read a row, and
 * put it back afterwards.
 */
#include "reports/ui/DebtorAccountingForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Currency.h"
#include "core/Dialog.h"
#include "customers/CustomerFX.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/GridCheckDelegate.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/screens/SalesNoteForm.h"
#include "forms/TForm.h"
#include "forms/UIsetting.h"
#include "reports/AccountReceivableReminder.h"
#include "reports/DebtorAccountingXX.h"
#include "reports/ReportFormHooks.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPrinting.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The name under which TUIsetting keeps this window's settings; another name would leave the
// users' stored layouts and buttons behind.
const QString kSettings = QStringLiteral("VendrixAccountReceivable");
const QString fNote = QStringLiteral("Note");
const QString fBalance = QStringLiteral("Balance");
const QString fPayment = QStringLiteral("Payment");
const QString fPaymentWare = QStringLiteral("PaymentWare");
const QString fDebtCollection = QStringLiteral("DebtCollection");
const QString fPkInvoice = QStringLiteral("PkInvoice");
// The sums of the footer: the invoice amounts, what is paid, the balances and
// the payments typed.
const char* const kSumFields[] = {"InvoiceAmount", "PaidAmount", "Balance", "Payment"};

// Follows the application's default locale. With English number rules -1234.5 gives "-1,234.50".
// The double serves for display only; sums are added up as TCurrency.
QString Money(const TCurrency& AValue)
{
    return QLocale().toString(AValue.ToDouble(), 'f', 2);
}

// The invoice grid's cells: money with two decimals, a negative balance in red,
// the note column a red bold "N" where the folio has a note.
class TInvoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Works on the raw value and the field definition, not on the text the model shows, and
    // changes only how a cell is painted. Both grids use it. The base call comes first, as it
    // fills in the option that is adjusted here.
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        const auto* model = dynamic_cast<const TRowSetModel*>(AIndex.model());
        // A column with no field behind it, or an index from another kind of model, keeps the
        // standard look.
        if (!model || model->FieldOfColumn(AIndex.column()) < 0)
            return;
        const TFieldDef& field = model->Rows()->FieldDefs(model->FieldOfColumn(AIndex.column()));
        const QVariant value = AIndex.data(Qt::EditRole);
        if (field.Name.compare(fNote, Qt::CaseInsensitive) == 0) {
            // A note of blanks alone counts as none, as in ShowNote, so an "N" marks a row whose
            // note can be opened.
            const bool noted = !value.toString().trimmed().isEmpty();
            AOption->text = noted ? QStringLiteral("N") : QString();
            AOption->displayAlignment = Qt::AlignCenter;
            AOption->font.setBold(true);
            AOption->palette.setColor(QPalette::Text, Qt::red);
        } else if (field.Currency) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(value, {});
            // Null is shown as an empty cell, whereas a real zero is shown as an amount. The
            // conversion gives zero for both, so the test has to be on the value itself.
            AOption->text = value.isNull() ? QString() : Money(amount);
            AOption->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
            if (field.Name.compare(fBalance, Qt::CaseInsensitive) == 0 && amount < TCurrency())
                AOption->palette.setColor(QPalette::Text, Qt::red);
        }
    }
};

// Walks the rows by moving the set's own record position, so the position is kept and put back;
// otherwise the current record would be left on the last row. Values that cannot be read as money
// count as zero.
TCurrency Sum(TRowSet& ARows, const QString& AField)
{
    TCurrency sum;
    const int keep = ARows.RecNo();
    for (int row = 0; row < ARows.RecordCount(); ++row) {
        ARows.SetRecNo(row);
        sum += TCurrency::VarToCurrencyDef(ARows.FieldByName(AField), {});
    }
    ARows.SetRecNo(keep);
    return sum;
}

} // namespace

TDebtorAccounting::TDebtorAccounting(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("DebtorAccounting"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bbReminder = new QPushButton(this);
    bbReminder->setObjectName(QStringLiteral("bbReminder"));
    cbIncludeDebtCollections = new QCheckBox(this);
    cbIncludeDebtCollections->setObjectName(QStringLiteral("cbIncludeDebtCollections"));
    const auto toggle = [this](const char* AName) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(AName));
        button->setCheckable(true);
        button->setMinimumWidth(60);
        return button;
    };
    spbtnUntil = toggle("spbtnUntil");
    spbtnDate = toggle("spbtnDate");
    spbtnAll = toggle("spbtnAll");
    spbtnDue = toggle("spbtnDue");
    // Until, Date and All exclude each other, so one of them is always on. Due stands outside the
    // group and combines with each of them.
    auto* modes = new QButtonGroup(this);
    modes->setExclusive(true);
    for (QToolButton* mode : {spbtnUntil, spbtnDate, spbtnAll})
        modes->addButton(mode);
    spbtnDate->setChecked(true);
    spbtnDue->setChecked(true);
    bar->addWidget(bbReminder);
    bar->addWidget(cbIncludeDebtCollections);
    bar->addStretch(1);
    bar->addWidget(spbtnUntil);
    bar->addWidget(spbtnDate);
    bar->addWidget(spbtnAll);
    bar->addSpacing(15);
    bar->addWidget(spbtnDue);
    main->addLayout(bar);

    auto* split = new QSplitter(Qt::Vertical, this);
    FInvoices = new QTableView(split);
    FInvoices->setObjectName(QStringLiteral("viewInvoice"));
    FInvoices->setSelectionBehavior(QAbstractItemView::SelectRows);
    FInvoices->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FInvoices->verticalHeader()->hide();
    FPayments = new QTableView(split);
    FPayments->setObjectName(QStringLiteral("viewPayment"));
    FPayments->setSelectionBehavior(QAbstractItemView::SelectRows);
    FPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPayments->verticalHeader()->hide();
    FInvoices->setItemDelegate(new TInvoiceDelegate(FInvoices));
    FPayments->setItemDelegate(new TInvoiceDelegate(FPayments));
    // Made once here and owned by the grid; SetupGridColumns puts it on the debt collection column
    // each time the columns are set up.
    FCheck = new TGridCheckDelegate(FInvoices);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    main->addWidget(split, 1);
    lblSums = new QLabel(this);
    lblSums->setObjectName(QStringLiteral("lblSums"));
    lblSums->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    main->addWidget(lblSums);

    // clicked comes from the user alone, not from setChecked(). Stored settings and defaults can
    // therefore set these buttons without the list being read again; toggled would not allow that.
    for (QToolButton* mode : {spbtnUntil, spbtnDate, spbtnAll})
        connect(mode, &QToolButton::clicked, this, [this] { ApplyFilter(); });
    connect(spbtnDue, &QToolButton::clicked, this, [this] { ApplyFilter(); });
    connect(cbIncludeDebtCollections, &QCheckBox::clicked, this, [this] { ApplyFilter(); });
    connect(bbReminder, &QPushButton::clicked, this, [this] { PrintReminders(); });
    // activated is sent for a choice by the user only, so filling the box in ScreenBinder does not
    // start a refresh.
    connect(HotelBox, &QComboBox::activated, this, [this] { ApplyFilter(); });
    // The column is known by its field name, so the click still finds the note after the user has
    // moved the columns.
    connect(FInvoices, &QTableView::clicked, this, [this](const QModelIndex& AIndex) {
        if (FInvoiceModel
            && FInvoiceModel->Rows()
                       ->FieldDefs(FInvoiceModel->FieldOfColumn(AIndex.column()))
                       .Name.compare(fNote, Qt::CaseInsensitive)
                   == 0)
            ShowNote(AIndex.row());
    });
    // Only the invoice rows' edit, delete and new: none here.
    bbZoom->hide();
    bbEdit->hide();
    bbDelete->hide();
    bbInsert->hide();
    PanelZoom->hide();

    TUIsetting::TEvents events;
    events.OnPropSaveMain1ReadProperties = [this](TIniText& AIni, const QString& AKey) {
        // Without a stored section the buttons and layouts stay as they are.
        if (!AIni.SectionExists(AKey))
            return;
        // The layouts are only kept here, as header states in base64 text. ScreenBinder applies
        // them once the models have given the grids their columns.
        FInvoiceLayout = QByteArray::fromBase64(AIni.ReadString(AKey, QStringLiteral("ViewInvoice")).toLatin1());
        FPaymentLayout = QByteArray::fromBase64(AIni.ReadString(AKey, QStringLiteral("ViewPayment")).toLatin1());
        spbtnDue->setChecked(AIni.ReadBool(AKey, QStringLiteral("Due"), true));
        // Only buttons stored as on are set, since an exclusive group does not let its checked
        // button be switched off directly. A missing key counts as on for Date and off for the
        // others. If several are on, the last in this list wins.
        for (const auto& [button, name] :
             {std::pair{spbtnUntil, "Until"}, std::pair{spbtnDate, "Date"}, std::pair{spbtnAll, "All"}})
            if (AIni.ReadBool(AKey, QLatin1String(name), button == spbtnDate))
                button->setChecked(true);
    };
    // Writes the same keys as the reader above expects, so a name changed in one must be changed
    // in both. The debt collection box is not among them.
    events.OnPropSaveMain1SaveProperties = [this](TIniText& AIni, const QString& AKey) {
        for (const auto& [view, name] : {std::pair{FInvoices, "ViewInvoice"}, std::pair{FPayments, "ViewPayment"}})
            AIni.WriteString(AKey, QLatin1String(name),
                             QString::fromLatin1(view->horizontalHeader()->saveState().toBase64()));
        for (const auto& [button, name] : {std::pair{spbtnUntil, "Until"}, std::pair{spbtnDate, "Date"},
                                           std::pair{spbtnAll, "All"}, std::pair{spbtnDue, "Due"}})
            AIni.WriteBool(AKey, QLatin1String(name), button->isChecked());
    };
    // Back to Date and Due without debt collections. Setting the boxes from code emits no clicked,
    // so the list itself is not read again here.
    events.OnSetFormComponents = [this] {
        spbtnDate->setChecked(true);
        spbtnDue->setChecked(true);
        cbIncludeDebtCollections->setChecked(false);
    };
    events.ComponentFilter = [](QWidget*) { return false; };
    // Created after the buttons and grids, since its callbacks use them.
    FSetting = new TUIsetting(this, kSettings, false, false, events, false);
    // The starting date until SetXX brings a controller with a valid date of its own.
    FFromDate = THotelSetupTX::SystemDateGet();
    ApplyLanguage();
    resize(1000, 560);
}

TDebtorAccounting::~TDebtorAccounting()
{
    // The models are members and are destroyed before the base class deletes the child grids, so
    // the grids let go of them first.
    FInvoices->setModel(nullptr);
    FPayments->setModel(nullptr);
}

// Null when there is no controller or it is of another type, so callers test the result before
// using it.
TDebtorAccountingXX* TDebtorAccounting::DebtorAccountingXX() const
{
    return dynamic_cast<TDebtorAccountingXX*>(XX());
}

// The controller gets its error handler, and the window its date and check box, before the base
// class takes the controller over. What follows needs the controller in place: it is locked for
// users who may not write, and then compared with the user's stored buttons.
void TDebtorAccounting::SetXX(TBaseXX* AValue)
{
    if (auto* xx = dynamic_cast<TDebtorAccountingXX*>(AValue)) {
        // A payment without its ware is told once the save's unit of work is over,
        // with nothing written.
        xx->SetHandleInvalidData([this](TDataSet*, TValidateDataSet* AErrors) {
            // Only errors about a missing payment ware are counted, and one box is shown however
            // many rows have them: three such rows still give one message.
            int missing = 0;
            for (int i = 0; AErrors && i < AErrors->Count(); ++i)
                if (AErrors->Items(i).ErrorCode == TDebtorAccountingMX::kPaymentWareRequired)
                    ++missing;
            if (missing > 0)
                QMetaObject::invokeMethod(
                    this, [this] { TDialog::MessageDLGCenter(this, tr("Payment is required"), mtError, {mbOK}); },
                    Qt::QueuedConnection);
            // True only for an error list that exists and is empty; other kinds of error give
            // false as well, though without a message from here.
            return AErrors && AErrors->Count() == 0;
        });
        FFromDate = xx->FromDate.date().isValid() ? xx->FromDate.date() : FFromDate;
        cbIncludeDebtCollections->setChecked(xx->IncludeDebtCollections);
    }
    TFormChild::SetXX(AValue);
    // The controller refuses to write for a user without the right, too (the grey
    // window says so; no box).
    if (auto* xx = DebtorAccountingXX(); xx && !MayWrite())
        xx->SetEditable(false);
    // The user's stored buttons read the list once more when they differ from
    // what the controller was loaded with.
    if (auto* xx = DebtorAccountingXX(); xx && FSetting) {
        FSetting->LoadUserSetting();
        // Date is what remains when neither Until nor All is on, the same rule as in ApplyFilter.
        // The two must agree, or the comparison below would cause needless refreshes.
        const TDateSearchMode mode = spbtnUntil->isChecked() ? dsmUntil : spbtnAll->isChecked() ? dsmAll : dsmDate;
        if (mode != xx->ShowDateType || spbtnDue->isChecked() != xx->Due)
            ApplyFilter();
    }
}

// Only alReadWrite counts; a right to read alone gives false. SetXX uses this to lock the
// controller, and SetupGridColumns to lock the grids.
bool TDebtorAccounting::MayWrite() const
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn() && login->HasAccess(afExecVendrix, kRight) == alReadWrite;
}

// Ties the grids to the controller's current datasets and is run again after each refresh. The
// order matters: new models first, then the columns, then the stored layout over the standard
// widths, and last the payments and sums, which read through the models.
void TDebtorAccounting::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TDebtorAccountingXX* xx = DebtorAccountingXX();
    if (!xx || !xx->MX()->GetMasterDataset())
        return;
    // Filled once only. Filling it again at each refresh would put the box back on its starting
    // entry and lose the user's choice.
    if (!FHotelsFilled) {
        // The box starts on the login's hotel, as the controller was loaded.
        FHotelsFilled = true;
        UpdateHotelBox({eqastAll}, false);
    }
    // Assigning the new models below destroys the old ones, so the grids are detached from them
    // first.
    FInvoices->setModel(nullptr);
    FPayments->setModel(nullptr);
    FInvoiceModel = std::make_unique<TRowSetModel>(xx->MX()->GetMasterDataset());
    FPaymentModel = std::make_unique<TRowSetModel>(xx->MX()->GetDetailDataset());
    FInvoices->setModel(FInvoiceModel.get());
    FPayments->setModel(FPaymentModel.get());
    // setModel gives the grid a new selection model, so this connection has to be made again for
    // each binding and only after setModel.
    connect(FInvoices->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowPayments(); });
    connect(FInvoiceModel.get(), &QAbstractItemModel::dataChanged, this, [this] { ShowSums(); });
    SetupGridColumns();
    // An empty state means that nothing was stored, and the widths from SetupGridColumns stay.
    for (const auto& [view, state] : {std::pair{FInvoices, &FInvoiceLayout}, std::pair{FPayments, &FPaymentLayout}})
        if (!state->isEmpty())
            view->horizontalHeader()->restoreState(*state);
    ShowPayments();
    ShowSums();
}

// Needs both models and the controller, so ScreenBinder calls it after creating them and
// ApplyLanguage only when they exist. It may run any number of times: captions, rights and colours
// are set anew on each run.
void TDebtorAccounting::SetupGridColumns()
{
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FInvoices);
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(FPayments);
    TRowSet& rows = *FInvoiceModel->Rows();
    // The user's right and the controller's state must both allow editing. The same flag then
    // decides the fields, the edit triggers, the save buttons and the background.
    const bool editable = MayWrite() && DebtorAccountingXX()->Editable();
    // What the follow-up writes: the amount typed, its ware and the debt
    // collection mark; the rest is read only, and all of it without the right.
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const QString name = rows.FieldDefs(i).Name;
        rows.FieldDefs(i).ReadOnly = !editable
                                     || (name.compare(fPayment, Qt::CaseInsensitive) != 0
                                         && name.compare(fPaymentWare, Qt::CaseInsensitive) != 0
                                         && name.compare(fDebtCollection, Qt::CaseInsensitive) != 0);
    }
    TcxGridDBTableViewCL::HideColumn(FInvoices, QString(), true);
    // The captions do not always follow the field names: InvoiceDate is shown as the due date and
    // LastName as the hotel. PrintReminders also takes the due date from InvoiceDate.
    const QList<std::tuple<const char*, int, QString>> invoiceColumns{{"BillNumber", 60, tr("Bill")},
                                                                      {"InvoiceNumber", 60, tr("Invoice")},
                                                                      {"ReferenceNumber", 70, tr("Reference")},
                                                                      {"DebtCollection", 70, tr("Debt Collection")},
                                                                      {"FullName", 150, tr("Name")},
                                                                      {"Link", 80, tr("Customer no.")},
                                                                      {"CreatedDate", 80, tr("Date")},
                                                                      {"InvoiceDate", 80, tr("Due Date")},
                                                                      {"FolioNumber", 60, tr("Folio")},
                                                                      {"Note", 24, tr("Note")},
                                                                      {"LastName", 110, tr("Hotel")},
                                                                      {"InvoiceAmount", 80, tr("I. Amount")},
                                                                      {"PaidAmount", 80, tr("Paid")},
                                                                      {"Balance", 80, tr("Balance")},
                                                                      {"Payment", 80, tr("Amount")}};
    // Counts the column positions. The list fills 0 to 14, so a payment ware column, when there is
    // one, comes at 15, right after the amount typed.
    int index = 0;
    for (const auto& [field, width, caption] : invoiceColumns)
        TcxGridDBTableViewCL::ColumnSetup(FInvoices, QString::fromLatin1(field), index++, width, caption);
    TBasicClient& wares = TWareFX::SharedAccountReceivable().Client();
    // A choice of ware is offered only when there is more than one to choose from. The cell holds
    // the WareNumber and shows the WareName.
    if (wares.RecordCount() > 1)
        TcxGridDBTableViewCL::lcbColumnSetup(FInvoices, fPaymentWare, index, 100, tr("Payment"),
                                             QStringLiteral("WareNumber"), QStringLiteral("WareName"), &wares);
    // The column is looked up because its place in the model need not be its place on screen; a
    // negative result means the field is not in the grid.
    if (const int column = TcxGridDBTableViewCL::ColumnOfField(FInvoices, fDebtCollection); column >= 0)
        FInvoices->setItemDelegateForColumn(column, FCheck);

    TcxGridDBTableViewCL::HideColumn(FPayments, QString(), true);
    const QList<std::pair<const char*, QString>> paymentColumns{
        {"DateStamp", tr("Date")}, {"Amount", tr("Paid")}, {"WareName", tr("Payment")}, {"UserIdCode", tr("User")}};
    index = 0;
    for (const auto& [field, caption] : paymentColumns)
        TcxGridDBTableViewCL::ColumnSetup(FPayments, QString::fromLatin1(field), index++, 110, caption);

    // Typing in a cell starts editing at once when writing is allowed. The ReadOnly marks set
    // above still confine it to the few fields that are saved.
    FInvoices->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                              | QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    bbSave->setVisible(editable);
    bbSaveClose->setVisible(editable);
    // A window that cannot be edited is light grey.
    for (QTableView* view : {FInvoices, FPayments}) {
        QPalette palette = view->palette();
        // The normal colour comes from the application's palette, not from the grid's own, which
        // may already be grey from an earlier run.
        palette.setColor(QPalette::Base, editable ? QApplication::palette().color(QPalette::Base) : QColor(0xE8E8E8));
        view->setPalette(palette);
    }
    // A caption longer in the user's language widens its column.
    for (QTableView* view : {FInvoices, FPayments}) {
        QHeaderView* header = view->horizontalHeader();
        // Columns only grow: a width of 60 with a caption needing 85 becomes 85, while one needing
        // 40 stays at 60. Hidden columns are passed over.
        for (int column = 0; column < header->count(); ++column)
            if (!view->isColumnHidden(column))
                header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
    FInvoices->horizontalHeader()->setStretchLastSection(true);
}

// Narrows the payment rows to those of the current invoice by a filter on the rows already loaded;
// the database is not read again.
void TDebtorAccounting::ShowPayments()
{
    if (!FPaymentModel)
        return;
    TRowSet& invoices = *FInvoiceModel->Rows();
    TRowSet& payments = *FPaymentModel->Rows();
    // Stays -1 when no invoice is current, as just after the list is bound, and the filter then
    // looks for invoice -1.
    int invoice = -1;
    if (const QModelIndex current = FInvoices->currentIndex();
        current.isValid() && current.row() < invoices.RecordCount()) {
        // The invoice set's record position is borrowed to read the key and put back, so moving
        // about in the grid does not leave it elsewhere.
        const int keep = invoices.RecNo();
        invoices.SetRecNo(current.row());
        invoice = invoices.FieldByName(fPkInvoice).toInt();
        invoices.SetRecNo(keep);
    }
    const int field = payments.FieldIndex(QStringLiteral("FK_Invoice"));
    // Both values are captured by copy because the row set keeps the filter after this method has
    // returned. If the payments have no FK_Invoice field, the index is negative and no row passes.
    payments.SetFilter([field, invoice](const QVariantList& AValues) {
        return field >= 0 && field < AValues.size() && AValues.at(field).toInt() == invoice;
    });
    payments.SetFiltered(true);
    // The filter changes which rows the set holds behind the model's back, so the model has to
    // load them anew for the grid to follow.
    FPaymentModel->Reload();
}

void TDebtorAccounting::ShowSums()
{
    if (!FInvoiceModel)
        return;
    TRowSet& rows = *FInvoiceModel->Rows();
    // In the order of kSumFields, which the loop reads by the same index: the last caption,
    // "Amount", belongs to the Payment field. A change to one list needs the same change in the
    // other.
    const QString captions[] = {tr("I. Amount"), tr("Paid"), tr("Balance"), tr("Amount")};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QStringLiteral("%1: %2").arg(captions[i], Money(Sum(rows, QLatin1String(kSumFields[i]))));
    lblSums->setText(parts.join(QStringLiteral("    ")));
}

// Opens the folio's note for reading only. A row outside the set or a blank note opens nothing.
void TDebtorAccounting::ShowNote(int ARow)
{
    TRowSet& rows = *FInvoiceModel->Rows();
    if (ARow < 0 || ARow >= rows.RecordCount())
        return;
    const int keep = rows.RecNo();
    rows.SetRecNo(ARow);
    const QString note = rows.FieldByName(fNote).toString().trimmed();
    rows.SetRecNo(keep);
    if (note.isEmpty())
        return;
    // The dialog is given a pointer to this local object, which lives until ShowModal has
    // returned.
    TFolioNotes notes;
    notes.Delimiter = QLatin1Char('.');
    notes.Sections.append({QStringLiteral("  ") + tr("Notes:"), note.split(QLatin1Char('\n'))});
    TfrmSalesNote dialog(this);
    dialog.SetNote(&notes);
    TTForm::CenterOverParent(this, &dialog);
    dialog.bbOk()->setFocus();
    dialog.Memo()->setEnabled(false);
    dialog.ShowModal();
}

// Gives the hotel's customer number as text, not the hotel number the box holds, because that is
// what the controller filters by. Before the box has an entry, the signed-in hotel is used. The
// entry for every hotel gives an empty text.
QString TDebtorAccounting::HotelText() const
{
    // The entry of every hotel carries no hotel number.
    if (HotelBox->currentIndex() < 0)
        return GetLoginSMX()->SignedIn() ? QString::number(GetLoginSMX()->HotelCustomerNumber()) : QString();
    if (HotelBox->currentData().toInt() <= 0)
        return QString();
    int customer = 0;
    if (TCustomerFX::GetCustomerNumberFromHotelNumber(HotelBox->currentData().toInt(), customer))
        return QString::number(customer);
    return QString();
}

// Reads the list again with the window's present choices. Returns true only when that was done,
// which UpdateDates relies on to keep or take back its date. A call made while a refresh is
// running is turned away by FRefreshing.
bool TDebtorAccounting::ApplyFilter()
{
    TDebtorAccountingXX* xx = DebtorAccountingXX();
    if (!xx || FRefreshing)
        return false;
    // Typed payments would be lost by the refresh: asked before it, saved in their
    // own unit of work.
    if (xx->GetModified()) {
        switch (TDialog::MessageDLGCenter(this, tr("Save the payments typed before the list is read again?"),
                                          mtConfirmation, {mbYes, mbNo, mbCancel})) {
        case mrYes:
            bbSaveClick();
            // Still modified after the save means that it did not go through, for example because
            // a payment lacks its ware. The refresh is given up so that the typed amounts stay.
            if (xx->GetModified())
                return false;
            break;
        // The user gives up the typed payments, and the refresh below replaces them.
        case mrNo:
            break;
        default:
            return false;
        }
    }
    FRefreshing = true;
    xx->FromDate = FFromDate.startOfDay();
    xx->HotelCustomerNumber = HotelText();
    xx->Due = spbtnDue->isChecked();
    // The choices are handed over before RefreshData, which reads them from the controller.
    xx->ShowDateType = spbtnUntil->isChecked() ? dsmUntil : spbtnAll->isChecked() ? dsmAll : dsmDate;
    xx->IncludeDebtCollections = cbIncludeDebtCollections->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on every way out, also if the refresh throws. Otherwise the wait cursor would stay and
    // FRefreshing would block all later refreshes.
    const auto restore = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        FRefreshing = false;
    });
    xx->RefreshData();
    // The grids are bound anew because their models belong to the datasets as they were before the
    // refresh.
    ScreenBinder();
    return true;
}

// ApplyFilter reads FFromDate, so the new date is set first and taken back if the refresh is
// refused, for example by Cancel at the question about typed payments. An invalid date changes
// nothing.
void TDebtorAccounting::UpdateDates(const QDate& AFromDate)
{
    if (!AFromDate.isValid())
        return;
    const QDate keep = FFromDate;
    FFromDate = AFromDate;
    if (!ApplyFilter())
        FFromDate = keep;
}

// Only the first date counts; the list is built from one date and a mode, not from a period.
void TDebtorAccounting::SetPeriod(const QDate& AFrom, const QDate&)
{
    UpdateDates(AFrom);
}

// Collects the selected invoices into one report, lets the user choose printer and copies, and
// prints. Leaving the printer choice ends it with nothing printed.
void TDebtorAccounting::PrintReminders()
{
    TDebtorAccountingXX* xx = DebtorAccountingXX();
    if (!xx || !FInvoiceModel)
        return;
    // Made at the first use and then kept. Prepare runs each time before rows are added, ahead of
    // the new selection.
    if (!FReminder)
        FReminder = std::make_unique<TAccountReceivableReminder>();
    FReminder->Prepare();
    TRowSet& rows = *FInvoiceModel->Rows();
    QList<int> chosen;
    for (const QModelIndex& index : FInvoices->selectionModel()->selectedRows())
        chosen << index.row();
    // The selection comes in no promised order, so it is sorted to list the invoices as the grid
    // does: rows picked as 5, 1, 3 are added as 1, 3, 5.
    std::sort(chosen.begin(), chosen.end());
    const int keep = rows.RecNo();
    for (const int row : chosen) {
        rows.SetRecNo(row);
        TReminderInvoice invoice;
        invoice.CreatedDate = rows.FieldByName(QStringLiteral("CreatedDate")).toDateTime();
        invoice.DueDate = rows.FieldByName(QStringLiteral("InvoiceDate")).toDateTime();
        invoice.Balance = TCurrency::VarToCurrencyDef(rows.FieldByName(fBalance), {});
        invoice.HotelCustomerNumber = rows.FieldByName(QStringLiteral("FkCustomerHotel")).toInt();
        invoice.PkInvoice = rows.FieldByName(fPkInvoice).toInt();
        invoice.InvoiceNumber = rows.FieldByName(QStringLiteral("InvoiceNumber")).toInt();
        invoice.BillNumber = rows.FieldByName(QStringLiteral("BillNumber")).toInt();
        FReminder->AddReminderRow(invoice);
    }
    rows.SetRecNo(keep);
    TReport report;
    FReminder->Bind(report, THotelSetupTX::SystemDateGet());
    QString printer;
    int copies = 1;
    if (!TReportFormHooks::ChoosePrinter(tr("Reminder"), printer, copies))
        return;
    QString error;
    bool printed = false;
    {
        // The splash lasts as long as this pointer. The inner block ends it before an error box
        // can open, so the two are not on screen together.
        const std::shared_ptr<void> splash = TReportFormHooks::ShowSplash(tr("Reminder"));
        printed = PrintReport(report, printer, copies, {}, &error);
    }
    if (!printed)
        TDialog::MessageDLGCenter(this, error, mtError, {mbOK});
}

void TDebtorAccounting::ApplyLanguage()
{
    setWindowTitle(tr("Account Receivable"));
    lblTitle->SetTitleCaption(tr("Account Receivable"));
    spbtnDue->setText(tr("Due"));
    spbtnUntil->setText(tr("Until"));
    spbtnDate->setText(tr("Date"));
    spbtnAll->setText(tr("All"));
    bbReminder->setText(tr("Reminder"));
    cbIncludeDebtCollections->setText(tr("Include debt collections"));
    // A screen reader names a grid by this alone.
    FInvoices->setAccessibleName(tr("Invoices"));
    FPayments->setAccessibleName(tr("Payments"));
    // The first call comes from the constructor, before there are models. Later calls set up the
    // grid again, as the column captions are translated there.
    if (FInvoiceModel) {
        SetupGridColumns();
        ShowSums();
    }
}

void TDebtorAccounting::changeEvent(QEvent* AEvent)
{
    TFormChild::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        ApplyLanguage();
}

} // namespace vendrix
