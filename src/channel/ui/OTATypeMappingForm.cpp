/*
 * Edits the table that maps local rows, such as room types or payment types, to the codes a
 * channel uses, one kind of mapping at a time. Refresh lets go of the old models, builds the
 * lookup lists the kind needs, then puts a new model on the grid and lays out its columns. For
 * room types a second grid lists the rows under the focused mapping, tied to it by FShownMapping
 * and a filter on the detail data set. The buttons change the data sets' rows directly, and do so
 * only while the mappings are editable.
 */
#include "channel/ui/OTATypeMappingForm.h"

#include "channel/accounts/OTATypeMappingXX.h"
#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/screens/AccountSelectForm.h"
#include "wares/DepartmentPicking.h"
#include "types/ReservationStatusName.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The lookup field holds the key of the local row, the alias the channel's code for it.
const QString kLookup = QStringLiteral("FK_LookupID");
const QString kAlias = QStringLiteral("Alias");
// The attribute of a payment type's split bill and of a room's product.
const QString kListedAux = QStringLiteral("Aux4");
const QString kKey = QStringLiteral("PK_ID");
// In a detail row this holds the PK_ID of the mapping it belongs to; the detail filter compares
// the two.
const QString kReference = QStringLiteral("FK_ReferenceID");
const QString kSortOrder = QStringLiteral("SortOrder");
// The reservation statuses a booking status can stand for.
constexpr int kBookStatuses = 5;

// The channel code typed or picked from the channel's own codes.
class TChannelCodeDelegate : public QStyledItemDelegate {
public:
    TChannelCodeDelegate(const TOTATypeMappingForm::TChannelList& ACodes, QObject* AParent)
        : QStyledItemDelegate(AParent), FCodes(ACodes)
    {
    }
    // Each item shows code and name but carries the bare code as its data, so "DBL" with the name
    // "Double" reads "DBL - Double" and still stores "DBL". A code without a name is shown alone.
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(AParent);
        box->setEditable(true);
        for (const auto& [code, name] : FCodes)
            box->addItem(name.isEmpty() ? code : code + QStringLiteral(" - ") + name, code);
        return box;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* box = static_cast<QComboBox*>(AEditor);
        const QString code = AIndex.data(Qt::EditRole).toString();
        // The search goes by the item data, not the shown text, since the cell holds only the
        // code. A code the channel list lacks is put in as free text, so opening the editor does
        // not lose it.
        const int at = box->findData(code);
        if (at >= 0)
            box->setCurrentIndex(at);
        else
            box->setEditText(code);
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        auto* box = static_cast<QComboBox*>(AEditor);
        // A picked item is recognised by its full shown text and turned back into its code. Other
        // text is stored trimmed as typed: "DBL - Double" gives "DBL" through the item data, and a
        // typed " XYZ " gives "XYZ".
        const int at = box->findText(box->currentText());
        AModel->setData(AIndex, at >= 0 ? box->itemData(at).toString() : box->currentText().trimmed());
    }

private:
    // A copy, so the delegate does not depend on the form's list staying unchanged.
    TOTATypeMappingForm::TChannelList FCodes;
};

// A switch kept as text: "1" checked, "0" unchecked, empty shown unchecked. A
// click or the space key turns it over.
class TFlagDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // No editor is opened, as the value is turned over in editorEvent.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem&,
                     const QModelIndex& AIndex) override
    {
        // The release of a mouse button counts, anywhere in the cell and not only on the box, so
        // one click turns the switch once.
        const bool press = AEvent->type() == QEvent::MouseButtonRelease
                           || (AEvent->type() == QEvent::KeyPress
                               && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Space);
        // Qt hands events to the delegate whatever the view's edit triggers are, so the item's own
        // editable flag has to be tested here.
        if (!press || !(AModel->flags(AIndex) & Qt::ItemIsEditable))
            return false;
        // An empty value counts as unchecked, so its first click stores "1" and the next one "0";
        // it does not become empty again.
        return AModel->setData(AIndex, Checked(AIndex) ? QStringLiteral("0") : QStringLiteral("1"));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        // The base call fills the option from the model, so the check box and the cleared text
        // must come after it. Otherwise the stored "0" or "1" would be drawn beside the box.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->features |= QStyleOptionViewItem::HasCheckIndicator;
        AOption->checkState = Checked(AIndex) ? Qt::Checked : Qt::Unchecked;
        AOption->text.clear();
    }

private:
    static bool Checked(const QModelIndex& AIndex)
    {
        return AIndex.data(Qt::EditRole).toString().trimmed() == QLatin1String("1");
    }
};

// The attribute columns of a kind that are switches.
QStringList FlagColumns(TOTAAliasKind AKind)
{
    switch (AKind) {
    case oakRate:
        return {QStringLiteral("Aux1")};
    case oakBookingChannel:
        return {QStringLiteral("Aux2"), QStringLiteral("Aux3"), QStringLiteral("Aux4"), QStringLiteral("Aux5"),
                QStringLiteral("Aux6")};
    default:
        return {};
    }
}

// The attribute columns a kind shows, by their field, with their captions.
QList<QPair<QString, const char*>> AuxColumns(TOTAAliasKind AKind)
{
    switch (AKind) {
    case oakRate:
        return {{QStringLiteral("Aux1"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Allow rate update")}};
    case oakBookingChannel:
        return {{QStringLiteral("Aux1"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "AltResNoPostfix")},
                {QStringLiteral("Aux2"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Pre payment")},
                {QStringLiteral("Aux3"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Use Email")},
                {QStringLiteral("Aux4"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Company")},
                {QStringLiteral("Aux5"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Agent")},
                {QStringLiteral("Aux6"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Agency")}};
    case oakPaymentType:
        return {{QStringLiteral("Aux4"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Splitbill")}};
    case oakWare:
        return {{QStringLiteral("Aux2"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Category")},
                {QStringLiteral("Aux3"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Unit")},
                {QStringLiteral("Aux4"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Provider")},
                {QStringLiteral("Aux5"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Minimum")},
                {QStringLiteral("Aux6"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Maximum")}};
    case oakBookStatusType:
        return {{QStringLiteral("Aux1"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Payment")}};
    case oakRoom:
        return {{QStringLiteral("Aux2"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "House type")},
                {QStringLiteral("Aux3"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "LOS")},
                {QStringLiteral("Aux4"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Product")},
                {QStringLiteral("Aux5"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "SlotId")}};
    case oakNoType:
        return {{QStringLiteral("Aux1"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Account No.")},
                {QStringLiteral("Aux2"), QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Departments")}};
    default:
        return {};
    }
}

// The fixed lists of the attribute columns that keep an item's place.
QList<const char*> FixedList(TOTAAliasKind AKind, const QString& AField)
{
    if (AKind == oakWare && AField == QLatin1String("Aux2"))
        return {QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Deposite"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "PetFee"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "TouristTax"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Service"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Consumption"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Insurance"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Cleaning")};
    if (AKind == oakWare && AField == QLatin1String("Aux3"))
        return {QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Booking"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Day"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Week"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Person"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Pet"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_DayPerson"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_WeekPerson"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_DayPet"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_WeekPet"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Calculate_Percent"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Selection_Unit"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Selection_Set"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Measured_M3"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Measured_kWh"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Measured_Unit"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Measured_Hour")};
    if (AKind == oakWare && AField == QLatin1String("Aux4"))
        return {QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Agency"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Owner")};
    if (AKind == oakRoom && AField == QLatin1String("Aux2"))
        return {QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Unspecified"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "House"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Cabin"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Castle"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Houseboat"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Apartment"),
                QT_TRANSLATE_NOOP("vendrix::TOTATypeMappingForm", "Farm")};
    return {};
}

} // namespace

TOTATypeMappingForm::TOTATypeMappingForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("OTATypeMappingForm"));
    setWindowTitle(tr("Type mapping"));
    lblTitle->SetTitleCaption(tr(" Type mapping"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    FGrid->verticalHeader()->hide();
    // With the detail panel shown the two share the height 3 to 2; while it is hidden this grid
    // takes its part too.
    main->addWidget(FGrid, 3);
    FDetailPanel = new QWidget(this);
    auto* detail = new QHBoxLayout(FDetailPanel);
    detail->setContentsMargins(0, 0, 0, 0);
    FDetailGrid = new QTableView(FDetailPanel);
    FDetailGrid->setObjectName(QStringLiteral("cxGridDetail"));
    FDetailGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FDetailGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FDetailGrid->verticalHeader()->hide();
    detail->addWidget(FDetailGrid, 1);
    auto* buttons = new QVBoxLayout();
    bbInsertPriority = new QPushButton(tr("Add room type"), FDetailPanel);
    bbInsertPriority->setObjectName(QStringLiteral("bbInsertPriority"));
    bbDeletePriority = new QPushButton(tr("Remove room type"), FDetailPanel);
    bbDeletePriority->setObjectName(QStringLiteral("bbDeletePriority"));
    buttons->addWidget(bbInsertPriority);
    buttons->addWidget(bbDeletePriority);
    buttons->addStretch();
    detail->addLayout(buttons);
    main->addWidget(FDetailPanel, 2);
    // Both extra panels start hidden; Refresh shows the one the kind calls for.
    FDetailPanel->hide();
    FPickPanel = new QWidget(this);
    auto* picks = new QHBoxLayout(FPickPanel);
    picks->setContentsMargins(0, 0, 0, 0);
    bbAccounts = new QPushButton(tr("Account No."), FPickPanel);
    bbAccounts->setObjectName(QStringLiteral("bbAccounts"));
    bbDepartments = new QPushButton(tr("Departments"), FPickPanel);
    bbDepartments->setObjectName(QStringLiteral("bbDepartments"));
    picks->addWidget(bbAccounts);
    picks->addWidget(bbDepartments);
    picks->addStretch();
    main->addWidget(FPickPanel);
    FPickPanel->hide();
    connect(bbAccounts, &QPushButton::clicked, this, [this] { bbAccountsClick(); });
    connect(bbDepartments, &QPushButton::clicked, this, [this] { bbDepartmentsClick(); });
    connect(bbInsertPriority, &QPushButton::clicked, this, [this] { bbInsertPriorityClick(); });
    connect(bbDeletePriority, &QPushButton::clicked, this, [this] { bbDeletePriorityClick(); });
    // Insert and Delete of the bottom panel; the dialog saves.
    PanelSaveClose->hide();
    PanelZoom->hide();
    bbEdit->hide();
    connect(bbInsert, &QPushButton::clicked, this, [this] { bbInsertClick(); });
    connect(bbDelete, &QPushButton::clicked, this, [this] { bbDeleteClick(); });
    resize(560, 320);
}

TOTATypeMappingForm::~TOTATypeMappingForm()
{
    // The detail filter captures this form, so it is taken off the data set before the form goes.
    // The grid then lets go of its model, because the form's members are destroyed before its
    // child widgets are.
    CloseDetailView();
    FGrid->setModel(nullptr);
}

TOTATypeMappingXX* TOTATypeMappingForm::OTATypeMappingXX() const
{
    // Gives null when nothing is set or when the object is of another type, so callers test the
    // result before using it.
    return dynamic_cast<TOTATypeMappingXX*>(XX());
}

void TOTATypeMappingForm::SetOTATypeMappingXX(TOTATypeMappingXX* AValue)
{
    SetXX(AValue);
    // The handler captures this form and answers for it when the data is checked during a save.
    if (AValue)
        AValue->SetHandleInvalidData([this](TDataSet*, TValidateDataSet*) { return ShowInvalidData(); });
}

QString TOTATypeMappingForm::LookupCaption(TOTAAliasKind AKind)
{
    switch (AKind) {
    case oakRoomType:
    case oakHallType:
    case oakTable:
        return tr("Type");
    case oakBookingChannel:
        return tr("Last name");
    case oakCurrency:
        return tr("Currency");
    case oakBookStatusType:
        return tr("Res. Status");
    case oakRoom:
        return tr("Room Number");
    default:
        return tr("Name");
    }
}

// Returns true when there is nothing to complain about, which includes having no mapping object,
// and false when at least one message was found.
bool TOTATypeMappingForm::ShowInvalidData()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    if (!xx)
        return true;
    const QStringList messages = xx->MX().Messages();
    // Told once the save's unit of work is over, with nothing written.
    if (!messages.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, messages] {
                for (const QString& message : messages)
                    TDialog::MessageDLGCenter(this, message, mtError, {mbOK});
            },
            Qt::QueuedConnection);
    return messages.isEmpty();
}

void TOTATypeMappingForm::Refresh()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    // The views are detached before their models are destroyed, and the models before the lists
    // below are rebuilt. With no mapping object the grid is left empty.
    CloseDetailView();
    FGrid->setModel(nullptr);
    FModel.reset();
    if (!xx)
        return;
    // The room types prioritised under each mapping are read with the mappings.
    if (FKind == oakRoomType && !xx->MX().DetailEnabled()) {
        // The details are switched on before the data is read again, so that this read brings them
        // along. Later refreshes find them enabled and skip the extra read.
        xx->MX().SetDetailEnabled(true);
        xx->RefreshData();
    }
    // The local list the key is picked from, read anew.
    FLocalList.reset();
    const QString statement = TOTAAliasesFX::LocalListStatement(FKind, xx->HotelNumber, xx->HotelCustomerNumber);
    // A kind without a local list gives an empty statement; LayoutColumns then shows the key in a
    // plain column instead of a lookup.
    if (!statement.isEmpty()) {
        FLocalList = std::make_unique<TBaseQuery>(xx->MyState() ? xx->MyState() : TXState::GetDefaultState());
        FLocalList->SetCommand(statement);
        FLocalList->Open();
    }
    FStatusList.reset();
    if (FKind == oakBookStatusType) {
        // Booking statuses are offered from this list built in memory, which LayoutColumns prefers
        // over FLocalList. The stored key is the status number, from 0 to 4.
        FStatusList = std::make_unique<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("Name"), ftString, 50},
                                                                 TFieldDef{QStringLiteral("Type"), ftInteger}});
        for (int status = 0; status < kBookStatuses; ++status)
            FStatusList->LoadRow({ReservationStatusName(TReservationStatus(status)), status});
    }
    FAuxLists.clear();
    // Builds an empty list with a text key, as the fixed places are stored as text. Only lists
    // read from the database get the extra Text column, and LayoutColumns tests for that column to
    // decide whether to show it.
    const auto list = [](bool AText) {
        QList<TFieldDef> fields{TFieldDef{QStringLiteral("Key"), ftString, 12},
                                TFieldDef{QStringLiteral("Name"), ftString, 50}};
        if (AText)
            fields << TFieldDef{QStringLiteral("Text"), ftString, 100};
        return std::make_unique<TRowSet>(fields);
    };
    for (const auto& [field, caption] : AuxColumns(FKind)) {
        const QList<const char*> items = FixedList(FKind, field);
        if (items.isEmpty())
            continue;
        auto& fixed = FAuxLists[field] = list(false);
        // The place becomes the key: the third item, at place 2, is loaded with the key "2".
        for (int place = 0; place < items.size(); ++place)
            fixed->LoadRow({QString::number(place), tr(items[place])});
    }
    // A payment type's split bill and a room's product, kept by number.
    const QString listed = FKind == oakPaymentType ? TOTAAliasesFX::LocalListStatement(oakSplitBill, -1)
                           : FKind == oakRoom      ? TOTAAliasesFX::OvernightProductsStatement()
                                                   : QString();
    if (!listed.isEmpty()) {
        auto& rows = FAuxLists[kListedAux] = list(true);
        TBaseQuery query(xx->MyState() ? xx->MyState() : TXState::GetDefaultState());
        query.SetCommand(listed);
        // The statement's first three columns are taken by position as key, name and text, so
        // their order in the statement matters. The key is turned into text to match the Key
        // column.
        for (query.Open(); !query.Eof(); query.Next())
            rows->LoadRow({query.FieldValue(0).toString(), query.FieldValue(1), query.FieldValue(2)});
    }
    FPickPanel->setVisible(FKind == oakNoType);
    TBasicClient* rows = xx->MX().GetMasterDataset();
    if (!rows)
        return;
    FModel = std::make_unique<TRowSetModel>(rows);
    FGrid->setModel(FModel.get());
    LayoutColumns();
    // Setting a model gives the view a new selection model, so this connection has to be made
    // after setModel and again at each refresh.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowPrioritized(); });
    // This comes after LayoutColumns because the detail grid copies the edit triggers that were
    // set there.
    if (FKind == oakRoomType)
        OpenDetailView();
}

void TOTATypeMappingForm::OpenDetailView()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* detail = xx ? xx->MX().GetDetailDataset() : nullptr;
    if (!detail || !detail->Active())
        return;
    const int reference = detail->FieldIndex(kReference);
    // The filter reads FShownMapping each time it runs, so moving to another mapping needs only a
    // new value and a Refilter. A mapping key that is not above 0 matches no row at all, so the
    // list stays empty.
    detail->SetFilter([this, reference](const QVariantList& AValues) {
        return FShownMapping > 0 && AValues.value(reference).toInt() == FShownMapping;
    });
    detail->SetFiltered(true);
    FDetailModel = std::make_unique<TRowSetModel>(detail);
    FDetailGrid->setModel(FDetailModel.get());
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(FDetailGrid, ppVendrix);
    TcxGridDBTableViewCL::HideColumn(FDetailGrid, QString(), true);
    TcxGridDBTableViewCL::ColumnSetup(FDetailGrid, kSortOrder, 0, 50, tr("Sort"));
    if (FLocalList)
        TcxGridDBTableViewCL::lcbColumnSetup(FDetailGrid, kLookup, 1, 120, tr("Room type"),
                                             QStringLiteral("RoomTypeNumber"), QStringLiteral("Type"),
                                             FLocalList.get());
    else
        TcxGridDBTableViewCL::ColumnSetup(FDetailGrid, kLookup, 1, 120, tr("Room type"));
    TcxGridDBTableViewCL::ColumnSetup(FDetailGrid, QStringLiteral("Text"), 2, 150, tr("Description"));
    TcxGridDBTableViewCL::ShownOnlyColumn(FDetailGrid, QStringLiteral("Text"));
    const bool editable = xx->Editable();
    FDetailGrid->setEditTriggers(editable ? FGrid->editTriggers() : QAbstractItemView::NoEditTriggers);
    bbInsertPriority->setEnabled(editable);
    bbDeletePriority->setEnabled(editable);
    FDetailPanel->show();
    // Fills the list for the row that is focused now; until this call the filter lets nothing
    // through, as CloseDetailView set FShownMapping to -1.
    ShowPrioritized();
}

// Undoes OpenDetailView and may be called when no detail view is open. Refresh calls it for each
// kind, so a filter left by room types does not survive a change of kind.
void TOTATypeMappingForm::CloseDetailView()
{
    FDetailPanel->hide();
    // The grid lets go of the model before the model is destroyed.
    FDetailGrid->setModel(nullptr);
    FDetailModel.reset();
    FShownMapping = -1;
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    if (TBasicClient* detail = xx ? xx->MX().GetDetailDataset() : nullptr) {
        detail->SetFiltered(false);
        detail->SetFilter({});
    }
}

void TOTATypeMappingForm::ShowPrioritized()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* detail = xx ? xx->MX().GetDetailDataset() : nullptr;
    // Without an open detail view the method ends here and does not move the mappings' current
    // row. The button handlers therefore set the row from the focus themselves.
    if (!FDetailModel || !detail)
        return;
    // The mappings' current row follows the focus.
    TBasicClient* rows = xx->MX().GetMasterDataset();
    const QModelIndex current = FGrid->currentIndex();
    // Stays -1 when no valid row is focused, which empties the detail list.
    FShownMapping = -1;
    if (rows && current.isValid() && current.row() < rows->RecordCount()) {
        // Record numbers count from 0 like the model's rows, so the grid row is used unchanged.
        rows->SetRecNo(current.row());
        FShownMapping = rows->FieldByName(kKey).toInt();
    }
    // The filter has to run with the new key before the model reads the rows again, or the grid
    // would show those of the previous mapping.
    detail->Refilter();
    FDetailModel->Reload();
}

void TOTATypeMappingForm::bbInsertPriorityClick()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* detail = xx ? xx->MX().GetDetailDataset() : nullptr;
    // A mapping whose key is not above 0 cannot take room types, because the new row would have no
    // key to refer to.
    if (!detail || !FDetailModel || !xx->Editable() || FShownMapping <= 0)
        return;
    int last = 0;
    // The filter limits this walk to the shown mapping, so each mapping has its own numbering.
    // Sort orders 1, 2 and 5 give 6 for the new row, and an empty list gives 1. Gaps left by
    // deleted rows are not filled.
    for (detail->First(); !detail->Eof(); detail->Next())
        last = std::max(last, detail->FieldByName(kSortOrder).toInt());
    detail->Append();
    // Set before the row is posted, so that it passes the filter and appears under the shown
    // mapping.
    detail->SetFieldByName(kReference, FShownMapping);
    detail->SetFieldByName(kSortOrder, last + 1);
    detail->Post();
    FDetailModel->Reload();
    // The appended row is the last one, and the focus goes to its room type cell, which is still
    // to be chosen.
    const int row = FDetailModel->rowCount() - 1;
    FDetailGrid->setFocus();
    FDetailGrid->setCurrentIndex(FDetailModel->index(row, TcxGridDBTableViewCL::ColumnOfField(FDetailGrid, kLookup)));
}

void TOTATypeMappingForm::bbDeletePriorityClick()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* detail = xx ? xx->MX().GetDetailDataset() : nullptr;
    // Under the filter, empty means that the shown mapping has no room types, even if others have
    // some.
    if (!detail || !FDetailModel || !xx->Editable() || detail->IsEmpty())
        return;
    const QModelIndex current = FDetailGrid->currentIndex();
    if (!current.isValid())
        return;
    detail->SetRecNo(current.row());
    detail->Delete();
    FDetailModel->Reload();
}

void TOTATypeMappingForm::LayoutColumns()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(FGrid, ppVendrix);
    TcxGridDBTableViewCL::HideColumn(FGrid, QString(), true);
    // Counts the positions as columns are set up, so a skipped column leaves no gap. With a lookup
    // but no description, the lookup gets 0, the alias 1 and the first attribute 2; for oakNoType,
    // which has no lookup, the alias gets 0.
    int column = 0;
    const TOTAAliasesFX::TLocalList list = TOTAAliasesFX::LocalListOf(FKind);
    if (FKind != oakNoType) {
        if (FStatusList) {
            TcxGridDBTableViewCL::lcbColumnSetup(FGrid, kLookup, column++, 120, LookupCaption(FKind),
                                                 QStringLiteral("Type"), QStringLiteral("Name"), FStatusList.get());
        } else if (FLocalList) {
            // Several shown fields are joined by a semicolon: "Type" with the description "Text"
            // gives "Type;Text".
            QString shown = list.Name;
            if (!list.Description.isEmpty())
                shown += QLatin1Char(';') + list.Description;
            TcxGridDBTableViewCL::lcbColumnSetup(FGrid, kLookup, column++, 120, LookupCaption(FKind), list.Key, shown,
                                                 FLocalList.get());
        } else {
            TcxGridDBTableViewCL::ColumnSetup(FGrid, kLookup, column++, 120, LookupCaption(FKind));
        }
    }
    // The description of the local row, as the list joined it in.
    if (!list.Description.isEmpty() && TcxGridDBTableViewCL::ColumnOfField(FGrid, list.Description) >= 0) {
        TcxGridDBTableViewCL::ColumnSetup(FGrid, list.Description, column++, 150, tr("Description"));
        TcxGridDBTableViewCL::ShownOnlyColumn(FGrid, list.Description);
    }
    TcxGridDBTableViewCL::ColumnSetup(FGrid, kAlias, column++, 150, tr("Alias"));
    if (!FChannelList.isEmpty())
        FGrid->setItemDelegateForColumn(TcxGridDBTableViewCL::ColumnOfField(FGrid, kAlias),
                                        new TChannelCodeDelegate(FChannelList, FGrid));
    const QStringList flags = FlagColumns(FKind);
    for (const auto& [field, caption] : AuxColumns(FKind)) {
        TcxGridDBTableViewCL::ColumnSetup(FGrid, field, column++, 80, tr(caption));
        if (flags.contains(field))
            FGrid->setItemDelegateForColumn(TcxGridDBTableViewCL::ColumnOfField(FGrid, field),
                                            new TFlagDelegate(FGrid));
    }
    // The first loop has already placed these columns, so this one passes -1 in place of a
    // position and adds only the choices. A field without a list in FAuxLists stays as it was set
    // up.
    for (const auto& [field, caption] : AuxColumns(FKind)) {
        const auto found = FAuxLists.find(field);
        if (found == FAuxLists.end())
            continue;
        TRowSet* choices = found->second.get();
        TcxGridDBTableViewCL::lcbColumnSetup(FGrid, field, -1, 120, tr(caption), QStringLiteral("Key"),
                                             choices->FieldExists(QStringLiteral("Text")) ? QStringLiteral("Name;Text")
                                                                                          : QStringLiteral("Name"),
                                             choices);
    }
    // One answer governs typing in the grid and the four buttons; without a mapping object they
    // are all off.
    const bool editable = xx && xx->Editable();
    FGrid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    bbInsert->setEnabled(editable);
    bbDelete->setEnabled(editable);
    bbAccounts->setEnabled(editable);
    bbDepartments->setEnabled(editable);
}

// Besides returning the rows, this moves their current record to the focused grid row, so reads
// and writes that follow meet the right mapping. It returns null when editing is not allowed or no
// existing row is focused.
TBasicClient* TOTATypeMappingForm::FocusedRowToEdit()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* rows = xx ? xx->MX().GetMasterDataset() : nullptr;
    const QModelIndex current = FGrid->currentIndex();
    if (!rows || !xx->Editable() || !current.isValid() || current.row() >= rows->RecordCount())
        return nullptr;
    rows->SetRecNo(current.row());
    return rows;
}

void TOTATypeMappingForm::bbAccountsClick()
{
    if (!FocusedRowToEdit())
        return;
    TAccountSelectForm picker(this);
    picker.AccountTypes = TAccountTypes{atWare};
    // The account numbers already stored in Aux1 are checked when the picker opens, so confirming
    // it unchanged keeps them.
    picker.SetCheckedAccountCSV(FocusedRowToEdit()->FieldByName(QStringLiteral("Aux1")).toString().trimmed());
    if (picker.ShowModal() != mrOk)
        return;
    // The rows may have moved while the picker was open.
    TBasicClient* rows = FocusedRowToEdit();
    if (!rows)
        return;
    rows->Edit();
    rows->SetFieldByName(QStringLiteral("Aux1"), picker.CheckedAccountCSV());
    rows->Post();
    FModel->Reload();
}

void TOTATypeMappingForm::bbDepartmentsClick()
{
    // The department picker is a replaceable function that may not be set, in which case the
    // button does nothing.
    if (!FocusedRowToEdit() || !TDepartmentPicking::Picker.Get())
        return;
    TDepartmentPickCall call;
    call.Owner = this;
    // The call carries data both ways: the stored department keys go in, and the chosen keys and
    // names come back. A false result leaves the row as it was.
    call.PK_DepartmentCSV = FocusedRowToEdit()->FieldByName(QStringLiteral("Aux6")).toString().trimmed();
    if (!TDepartmentPicking::Picker.Get()(call))
        return;
    TBasicClient* rows = FocusedRowToEdit();
    if (!rows)
        return;
    rows->Edit();
    // Names and keys are written together. Aux2 is the column the grid shows, while Aux6 keeps the
    // keys for the next picking and has no column for this kind, so changing one alone would make
    // them disagree.
    rows->SetFieldByName(QStringLiteral("Aux2"), call.Names);
    rows->SetFieldByName(QStringLiteral("Aux6"), call.PK_DepartmentCSV);
    rows->Post();
    FModel->Reload();
}

void TOTATypeMappingForm::bbInsertClick()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* rows = xx ? xx->MX().GetMasterDataset() : nullptr;
    if (!rows || !xx->Editable())
        return;
    rows->Append();
    // Kind and requestor tie the new row to the mappings being edited and are filled in before the
    // row is posted; the lookup key and the alias are left to the user.
    rows->SetFieldByName(QStringLiteral("Kind"), int(FKind));
    rows->SetFieldByName(QStringLiteral("FK_RequestorID"), xx->RequestorID);
    if (FKind == oakBookingChannel)
        rows->SetFieldByName(QStringLiteral("Aux2"), QStringLiteral("0"));
    rows->Post();
    // The row's record number, counted from 0, serves as the model row, and the focus goes to its
    // alias so that the code can be typed at once.
    const QModelIndex alias = FModel->index(rows->RecNo(), TcxGridDBTableViewCL::ColumnOfField(FGrid, kAlias));
    FGrid->setFocus();
    FGrid->setCurrentIndex(alias);
}

void TOTATypeMappingForm::bbDeleteClick()
{
    TOTATypeMappingXX* xx = OTATypeMappingXX();
    TBasicClient* rows = xx ? xx->MX().GetMasterDataset() : nullptr;
    if (!rows || !xx->Editable() || rows->IsEmpty())
        return;
    const QModelIndex current = FGrid->currentIndex();
    if (current.isValid())
        rows->SetRecNo(current.row());
    rows->Delete();
}

} // namespace vendrix
