#include "session/output/ui/OutputRuleClientForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "core/OrvantaException.h"
#include "data/Observer.h"
#include "data/TableDef.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "forms/TForm.h"
#include "session/output/OutputRuleSetupMX.h"
#include "session/output/OutputRuleXX.h"

#include <QComboBox>
#include <algorithm>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vendrix {

namespace {

const QString fSortNumber = QStringLiteral("SortNumber");
const QString fOutputDevice = QStringLiteral("OutputDevice");

// A rule column: field, width, caption; shown in choice mode too or only in Edit mode.
struct TRuleColumn {
    QString Field;
    int Width;
    QString Caption;
    bool EditOnly;
};

const QString fKind = QStringLiteral("PRINTERTYPES");

// The rules of every kind show which kind each is, after the name.
QList<TRuleColumn> RuleColumns(bool AAllKinds)
{
    QList<TRuleColumn> columns{{QStringLiteral("Name"), 200, TOutputRuleClientForm::tr("Name"), false}};
    if (AAllKinds)
        columns.append({fKind, 100, TOutputRuleClientForm::tr("Kind"), true});
    columns += QList<TRuleColumn>{
        {QStringLiteral("PRINTERSETUPXTAB_PRINTERS"), 150, TOutputRuleClientForm::tr("Printer"), true},
        {QStringLiteral("TEMPLATES"), 120, TOutputRuleClientForm::tr("Template"), true},
        {QStringLiteral("BILLTYPES"), 100, TOutputRuleClientForm::tr("Invoice Layout"), true},
        {QStringLiteral("COUNTRIES"), 120, TOutputRuleClientForm::tr("Country"), true},
        {fOutputDevice, 80, TOutputRuleClientForm::tr("Output Device"), true}};
    return columns;
}

// The rule's fields the grid keeps hidden, in words: a screen reader reads every
// column's caption, shown or not (the kind is hidden in a document's choice).
QList<QPair<QString, QString>> HiddenCaptions()
{
    return {{QStringLiteral("CreatedByApp"), TOutputRuleClientForm::tr("Created by program")},
            {fKind, TOutputRuleClientForm::tr("Kind")},
            {fSortNumber, TOutputRuleClientForm::tr("Sort order")},
            {QStringLiteral("WARE"), TOutputRuleClientForm::tr("Payment")}};
}

// The device column: the device's name, chosen from a fixed drop-down list.
class TDeviceDelegate : public QStyledItemDelegate {
public:
    TDeviceDelegate(TRowSet& ADevices, QObject* AParent) : QStyledItemDelegate(AParent), FDevices(ADevices) {}

    QString displayText(const QVariant& AValue, const QLocale&) const override
    {
        if (AValue.isNull())
            return QString();
        for (int i = 0; i < FDevices.RecordCount(); ++i) {
            FDevices.SetRecNo(i);
            if (FDevices.FieldByName(QStringLiteral("Id")).toInt() == AValue.toInt())
                return FDevices.FieldByName(QStringLiteral("Name")).toString();
        }
        return AValue.toString();
    }
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(AParent);
        for (int i = 0; i < FDevices.RecordCount(); ++i) {
            FDevices.SetRecNo(i);
            combo->addItem(FDevices.FieldByName(QStringLiteral("Name")).toString(),
                           FDevices.FieldByName(QStringLiteral("Id")));
        }
        return combo;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* combo = static_cast<QComboBox*>(AEditor);
        combo->setCurrentIndex(combo->findData(AIndex.data(Qt::EditRole).toInt()));
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        AModel->setData(AIndex, static_cast<QComboBox*>(AEditor)->currentData());
    }

private:
    TRowSet& FDevices;
};

// A column that shows a looked-up text (the printer's name, the template's, …):
// its editor offers the rows of the looked-up list, and the rule keeps the key of
// the row chosen; "none" leaves the rule without one where a rule may.
class TLookupKeyDelegate : public QStyledItemDelegate {
public:
    TLookupKeyDelegate(TBasicClient& ARules, const TAttribute& AColumn, bool AOptional, QObject* AParent)
        : QStyledItemDelegate(AParent), FRules(ARules), FKeyField(AColumn.KeyNames), FListKeyField(AColumn.FKeyNames),
          FListTextField(AColumn.ResultField), FList(AColumn.BasicTab), FOptional(AOptional)
    {
        if (auto* query = dynamic_cast<TExtQuery*>(FList); query && query->HasClient() && query->Client().Active())
            FList = &query->Client();
    }
    QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(AParent);
        combo->setFrame(false);
        if (FOptional)
            combo->addItem(QString(), QVariant());
        if (FList && FList->Active() && FList->FieldExists(FListKeyField) && FList->FieldExists(FListTextField)) {
            const int kept = FList->RecNo();
            for (FList->First(); !FList->Eof(); FList->Next())
                combo->addItem(FList->FieldByName(FListTextField).toString().trimmed(),
                               FList->FieldByName(FListKeyField));
            if (kept >= 0)
                FList->SetRecNo(kept);
        }
        return combo;
    }
    void setEditorData(QWidget* AEditor, const QModelIndex& AIndex) const override
    {
        auto* combo = static_cast<QComboBox*>(AEditor);
        FRules.SetRecNo(AIndex.row());
        const QVariant key = FRules.FieldByName(FKeyField);
        int index = -1;
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (!key.isNull() && !combo->itemData(i).isNull() && combo->itemData(i).toInt() == key.toInt())
                index = i;
        combo->setCurrentIndex(index < 0 && FOptional ? 0 : index);
    }
    void setModelData(QWidget* AEditor, QAbstractItemModel*, const QModelIndex& AIndex) const override
    {
        auto* combo = static_cast<QComboBox*>(AEditor);
        if (combo->currentIndex() < 0)
            return;
        // Written once the editor is closed: the grid reads the rules again after
        // the row is posted.
        QMetaObject::invokeMethod(
            const_cast<TLookupKeyDelegate*>(this),
            [this, row = AIndex.row(), key = combo->currentData()] {
                if (!FRules.Active() || row >= FRules.RecordCount())
                    return;
                FRules.SetRecNo(row);
                FRules.Edit();
                FRules.SetFieldByName(FKeyField, key);
                FRules.Post();
            },
            Qt::QueuedConnection);
    }

private:
    TBasicClient& FRules;
    QString FKeyField;
    QString FListKeyField;
    QString FListTextField;
    TDataSet* FList;
    bool FOptional;
};

// The rule view: a drop from the same view renumbers through the form.
class TRuleView : public QTableView {
public:
    explicit TRuleView(TOutputRuleClientForm* AForm) : QTableView(AForm), FForm(AForm) {}

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override
    {
        if (AEvent->source() == this)
            QTableView::dragEnterEvent(AEvent);
        else
            AEvent->ignore();
    }
    void dropEvent(QDropEvent* AEvent) override
    {
        if (AEvent->source() != this)
            return AEvent->ignore();
        const int drop = indexAt(AEvent->position().toPoint()).row();
        const int drag = currentIndex().row();
        AEvent->setDropAction(Qt::IgnoreAction);
        AEvent->accept();
        if (drag >= 0 && drop >= 0)
            FForm->RuleDragDrop(drag, drop);
    }

private:
    TOutputRuleClientForm* FForm;
};

} // namespace

TOutputRuleClientForm::TOutputRuleClientForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("OutputRuleClientForm"));
    setWindowTitle(tr("Output Rule Dialog"));
    lblTitle->SetTitleCaption(tr(" Output Rule Dialog"));
    auto* main = new QVBoxLayout(PanelMain);
    main->setContentsMargins(0, 0, 0, 0);
    tvOutputRule = new TRuleView(this);
    tvOutputRule->setObjectName(QStringLiteral("tvOutputRule"));
    tvOutputRule->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvOutputRule->setSelectionMode(QAbstractItemView::SingleSelection);
    tvOutputRule->setDragEnabled(true);
    tvOutputRule->setAcceptDrops(true);
    tvOutputRule->setDropIndicatorShown(true);
    tvOutputRule->setDragDropMode(QAbstractItemView::InternalMove);
    tvOutputRule->verticalHeader()->hide();
    tvOutputRule->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    main->addWidget(tvOutputRule);

    sbEdit = new QToolButton(PanelBasicFunctions);
    sbEdit->setObjectName(QStringLiteral("sbEdit"));
    sbEdit->setText(tr("Edit"));
    sbEdit->setCheckable(true);
    PanelBasicFunctions->layout()->addWidget(sbEdit);
    bbClose->setText(tr("OK"));
    bbSaveClose->setText(tr("S&ave/OK"));
    PanelZoom->hide();
    for (QPushButton* b : {bbDelete, bbInsert, bbEdit})
        b->hide();

    connect(sbEdit, &QToolButton::toggled, this, [this](bool AOn) {
        SetEditMode(AOn);
        if (AOn)
            OpenChosenRule();
    });
    connect(tvOutputRule, &QTableView::clicked, this, [this](const QModelIndex& AIndex) { RuleClicked(AIndex.row()); });
    connect(bbInsert, &QPushButton::clicked, this, [this] { NewRule(); });
    connect(bbDelete, &QPushButton::clicked, this, [this] { DeleteRule(); });
    setAttribute(Qt::WA_DeleteOnClose);
}

TOutputRuleClientForm::~TOutputRuleClientForm()
{
    FPrinterScroll.reset();
    if (RuleXX()) {
        RuleXX()->SetOnNotifyView(nullptr);
        MX()->OutputRule().Client().ReadOnly = false;
    }
    tvOutputRule->setModel(nullptr);
}

TOutputRuleXX* TOutputRuleClientForm::RuleXX() const
{
    return dynamic_cast<TOutputRuleXX*>(XX());
}

TOutputRuleBaseMX* TOutputRuleClientForm::MX() const
{
    return RuleXX()->OutputRuleMX();
}

bool TOutputRuleClientForm::EditMode() const
{
    return sbEdit->isChecked();
}

void TOutputRuleClientForm::SetEditMode(bool AValue)
{
    if (sbEdit->isChecked() != AValue)
        sbEdit->setChecked(AValue); // toggles back here
    else
        ApplyMode();
}

void TOutputRuleClientForm::ScreenBinder()
{
    TFormChild::ScreenBinder();
    TOutputRuleXX* xx = RuleXX();
    if (!xx)
        return;
    TOutputRuleBaseMX* mx = MX();
    mx->OnNotifyView = nullptr;
    if (!mx->OutputRule().HasClient() || !mx->OutputRule().Client().Active()) {
        mx->SetDataKind(psetTerminal);
        mx->SetDataKind(psetPrinter);
    }
    // The tray list follows the current printer.
    FPrinterScroll.reset();
    if (mx->Printer().HasClient() && mx->Printer().Client().Active()) {
        FPrinterScroll = mx->Printer().Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([mx](TqxObserver*, int AMsg, void*) {
                if (AMsg == reAfterScroll)
                    mx->GetPrinterTray();
            }));
        mx->GetPrinterTray();
    }
    FModel = std::make_unique<TRowSetModel>(&mx->OutputRule().Client());
    tvOutputRule->setModel(FModel.get());
    PanelBasicFunctions->setVisible(true);
    xx->SetOnNotifyView([this] { NotifyView(); });
    SetupColumns();
    ApplyMode();
}

void TOutputRuleClientForm::SetupColumns()
{
    TcxGridDBTableViewCL::SetupOrvantaStyleSheet(tvOutputRule, ppHotelSetup);
    TcxGridDBTableViewCL::HideColumn(tvOutputRule, QString(), true);
    // Made anew at each opening: the captions speak the language of that moment.
    const QList<TRuleColumn> columns = RuleColumns(AllKinds());
    for (int i = 0; i < columns.size(); ++i)
        TcxGridDBTableViewCL::ColumnSetup(tvOutputRule, columns[i].Field, i, columns[i].Width, columns[i].Caption);
    for (const auto& [field, caption] : HiddenCaptions())
        if (const int column = TcxGridDBTableViewCL::ColumnOfField(tvOutputRule, field); column >= 0)
            FModel->Rows()->FieldDefs(FModel->FieldOfColumn(column)).DisplayLabel = caption;
    const int device = TcxGridDBTableViewCL::ColumnOfField(tvOutputRule, fOutputDevice);
    if (device >= 0)
        tvOutputRule->setItemDelegateForColumn(device, new TDeviceDelegate(MX()->GetOutputDevice(), tvOutputRule));
    // The looked-up columns are edited by choosing from their lists; every rule has a kind.
    TBasicClient& rules = MX()->OutputRule().Client();
    TTableDef* def = MX()->OutputRule().TableDef();
    for (const TRuleColumn& c : columns) {
        const int column = TcxGridDBTableViewCL::ColumnOfField(tvOutputRule, c.Field);
        const int field = rules.FieldIndex(c.Field);
        if (column < 0 || field < 0 || rules.FieldDefs(field).FieldKind != fkLookup || !def)
            continue;
        rules.FieldDefs(field).ReadOnly = false;
        tvOutputRule->setItemDelegateForColumn(
            column, new TLookupKeyDelegate(rules, def->GetItem(c.Field), c.Field != fKind, tvOutputRule));
    }
    // Numbers and dates: headers aligned right.
    TRowSet* rows = FModel->Rows();
    for (int c = 0; c < FModel->columnCount(); ++c) {
        const TFieldType type = rows->FieldDefs(FModel->FieldOfColumn(c)).DataType;
        if (type == ftInteger || type == ftSmallint || type == ftFloat || type == ftDate || type == ftDateTime)
            FModel->setHeaderData(c, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

void TOutputRuleClientForm::ApplyMode()
{
    if (!RuleXX() || !FModel)
        return;
    const bool edit = EditMode();
    for (const TRuleColumn& c : RuleColumns(AllKinds()))
        if (c.EditOnly)
            TcxGridDBTableViewCL::HideColumn(tvOutputRule, c.Field, !edit);
    bbClose->setText(tr("OK"));
    bbSaveClose->setText(tr("S&ave/OK"));
    bbSaveClose->setVisible(edit);
    bbSave->setVisible(edit);
    bbInsert->setVisible(edit);
    bbDelete->setVisible(edit);
    TBasicClient& rules = MX()->OutputRule().Client();
    rules.ReadOnly = !edit;
    tvOutputRule->setEditTriggers(edit ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    FModel->Reload();
    // The bottom panel keeps the height the form is measured with.
    PanelBottom->setFixedHeight(PanelBottom->sizeHint().height());
    FitSize();
}

bool TOutputRuleClientForm::AllKinds() const
{
    return dynamic_cast<TOutputRuleSetupMX*>(MX()) != nullptr;
}

void TOutputRuleClientForm::FitSize()
{
    const bool edit = EditMode();
    TBasicClient& rules = MX()->OutputRule().Client();
    const int rows = rules.Active() ? rules.RecordCount() : 0;
    const int height = rows * tvOutputRule->verticalHeader()->defaultSectionSize() + lblTitle->height()
                       + PanelBottom->height() + (edit ? 90 : 50);
    setFixedSize(edit ? 520 : 225, height);
    // Its own document frame follows; the main window it was made in keeps its size.
    if (QWidget* frame = TTForm::MdiSubWindow(this))
        frame->adjustSize();
}

void TOutputRuleClientForm::NewRule()
{
    if (!RuleXX() || !EditMode())
        return;
    QString refusal;
    if (!MX()->NewOutputRule(refusal)) {
        if (!refusal.isEmpty())
            TDialog::MessageDLGCenter(TTForm::MainWindow(), refusal, mtError, {mbOK});
        return;
    }
    FitSize();
    TBasicClient& rules = MX()->OutputRule().Client();
    const QModelIndex name = FModel->index(rules.RecNo(),
                                           TcxGridDBTableViewCL::ColumnOfField(tvOutputRule, QStringLiteral("Name")));
    tvOutputRule->setFocus();
    tvOutputRule->setCurrentIndex(name);
    tvOutputRule->edit(name);
}

void TOutputRuleClientForm::DeleteRule()
{
    if (!RuleXX() || !EditMode())
        return;
    TBasicClient& rules = MX()->OutputRule().Client();
    const int row = tvOutputRule->currentIndex().row();
    if (!rules.Active() || row < 0 || row >= rules.RecordCount())
        return;
    rules.SetRecNo(row);
    rules.Delete();
    FitSize();
}

void TOutputRuleClientForm::RuleClicked(int ARow)
{
    if (EditMode() || !RuleXX())
        return;
    TBasicClient& rules = MX()->OutputRule().Client();
    if (ARow < 0 || ARow >= rules.RecordCount())
        return;
    rules.SetRecNo(ARow);
    // The set-up window is opened to edit the rules, not to choose one for a
    // document: the click chooses the rule Edit opens, and the window stays.
    if (AllKinds())
        return;
    if (IsModal())
        SetModalResult(mrOk);
    else
        TTForm::FrameOf(this)->close();
}

void TOutputRuleClientForm::OpenChosenRule()
{
    if (!RuleXX() || !EditMode() || !AllKinds() || !FModel)
        return;
    TBasicClient& rules = MX()->OutputRule().Client();
    if (!rules.Active() || rules.RecordCount() < 1)
        return;
    const int row = std::clamp(rules.RecNo(), 0, rules.RecordCount() - 1);
    const QModelIndex name = FModel->index(row,
                                           TcxGridDBTableViewCL::ColumnOfField(tvOutputRule, QStringLiteral("Name")));
    tvOutputRule->setFocus();
    tvOutputRule->setCurrentIndex(name);
    tvOutputRule->edit(name);
}

void TOutputRuleClientForm::RuleDragDrop(int ADragRow, int ADropRow)
{
    TBasicClient& rules = MX()->OutputRule().Client();
    try {
        rules.SetRecNo(ADropRow);
        const int dropNumber = rules.FieldByName(fSortNumber).toInt();
        rules.SetRecNo(ADragRow);
        const int dragNumber = rules.FieldByName(fSortNumber).toInt();
        const int terminalField = rules.FieldIndex(QStringLiteral("TerminalNumber"));
        const int typeField = rules.FieldIndex(QStringLiteral("PrinterTypeNumber"));
        const QVariant terminal = rules.FieldValue(terminalField);
        const QVariant type = rules.FieldValue(typeField);
        rules.SetFilter([=](const QVariantList& v) {
            return SameValue(v[terminalField], terminal) && SameValue(v[typeField], type);
        });
        rules.SetFiltered(true);
        rules.Refilter();
        rules.UpdateSortNumber(dragNumber, dropNumber);
    } catch (const std::exception& e) {
        MX()->RestoreRuleFilter();
        FModel->Reload();
        throw EOrvantaException(QStringLiteral("TOutputRuleClientForm"), QStringLiteral("tvOutputRuleDragDrop"),
                                QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
    MX()->RestoreRuleFilter();
    FModel->Reload();
}

void TOutputRuleClientForm::PasteToTerminals(const QList<int>& ATerminals)
{
    auto* setup = dynamic_cast<TOutputRuleSetupMX*>(MX());
    if (!setup || CopyList.isEmpty() || ATerminals.isEmpty())
        return;
    setup->Copy2Terminal(ATerminals, CopyList);
    FModel->Reload();
}

void TOutputRuleClientForm::NotifyView()
{
    TEventData& data = MX()->EventData();
    if (data.TableName.isEmpty())
        return;
    const QString text = tr("%1 (Table: %2; Field: %3)").arg(data.Message, data.TableName, data.FieldName);
    data.TableName.clear();
    data.FieldName.clear();
    data.Message.clear();
    // One error, one box: the rows the grid posts while it shows are told by the
    // log only.
    if (FTelling)
        return;
    FTelling = true;
    const QPointer<TOutputRuleClientForm> alive(this);
    TDialog::MessageDLGCenter(TTForm::MainWindow(), text, mtError, {mbOK});
    if (alive)
        FTelling = false;
}

} // namespace vendrix
