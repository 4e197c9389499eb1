/*
 * Shows the rows of a department manager in a grid with tick boxes and writes each tick straight
 * back into them. A cell's data runs from the manager's row set through TRowSetModel and a check
 * box proxy to the view; a tick takes the same way back through setData. The grid is built on the
 * first show, so the manager has to be loaded by then. The header strip ticks in bulk on the row
 * set itself and then reloads the model. OK and Cancel set only the modal result; ticks already
 * posted stay in the rows.
 */
#include "wares/ui/DepartmentListForm.h"

#include "controls/ui/TitleLabel.h"
#include "core/Dialog.h"
#include "data/sets/RowSetModel.h"
#include "settings/HotelList.h"
#include "wares/DepartmentMX.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {
const QString kChecked = QStringLiteral("Checked");

// A null field counts as unticked, like 0; other integers count as ticked.
bool IsSet(const QVariant& AValue)
{
    return !AValue.isNull() && AValue.toInt() != 0;
}

// The "Checked" column as tick boxes; ticking edits the department row.
class TCheckedColumnModel : public QIdentityProxyModel {
public:
    TCheckedColumnModel(TRowSetModel* ASource, QObject* AParent) : QIdentityProxyModel(AParent), FSource(ASource)
    {
        setSourceModel(ASource);
    }
    // A column number is not a field number, as hidden fields have no column, so the source model
    // translates it first. A negative field means no field stands behind the column.
    bool IsCheckColumn(const QModelIndex& AIndex) const
    {
        const int field = FSource->FieldOfColumn(AIndex.column());
        return field >= 0 && FSource->Rows()->FieldDefs(field).Name.compare(kChecked, Qt::CaseInsensitive) == 0;
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override
    {
        if (!IsCheckColumn(AIndex))
            return QIdentityProxyModel::data(AIndex, ARole);
        if (ARole == Qt::CheckStateRole)
            return IsSet(QIdentityProxyModel::data(AIndex, Qt::EditRole)) ? Qt::Checked : Qt::Unchecked;
        // The display text is blanked so that the cell shows its box alone, without the field's
        // value beside it.
        return ARole == Qt::DisplayRole ? QVariant() : QIdentityProxyModel::data(AIndex, ARole);
    }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override
    {
        // Editing is taken away from every column, which leaves the tick as the one change the
        // grid can make.
        Qt::ItemFlags result = QIdentityProxyModel::flags(AIndex) & ~Qt::ItemIsEditable;
        return IsCheckColumn(AIndex) ? result | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : result;
    }
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override
    {
        if (!IsCheckColumn(AIndex) || ARole != Qt::CheckStateRole)
            return false;
        TRowSet* rows = FSource->Rows();
        // The proxy keeps the source's row order, so the view's row is the record number. This
        // moves the row set's cursor and leaves it on the ticked row.
        rows->SetRecNo(AIndex.row());
        rows->Edit();
        rows->SetFieldByName(kChecked, AValue.toInt() == Qt::Checked);
        rows->Post();
        // Post changes the row set behind the view's back, so the view is told to repaint this
        // cell's box.
        emit dataChanged(AIndex, AIndex, {Qt::CheckStateRole});
        return true;
    }

private:
    // Not owned: the form holds the source model and must outlive its use here.
    TRowSetModel* FSource;
};
} // namespace

TDepartmentListForm::TDepartmentListForm(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("DepartmentListForm"));
    setWindowTitle(tr(" Department list"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FTitle = new TTitleLabel(this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->SetTitleCaption(tr(" Department list"));
    TColor background = 0;
    TColor text = 0;
    TSystemCL::GetFixedColors(background, text, ppVendrix);
    FTitle->SetBackGroundColor(background);
    FTitle->SetTextColor(text);
    FHotelBox = new QComboBox(FTitle);
    FHotelBox->setObjectName(QStringLiteral("HotelBox"));
    FHotelBox->setVisible(false);
    layout->addWidget(FTitle);

    // The strip needs a model only to have sections: no rows, two columns. Their order is the
    // contract with HeaderControl1SectionClick, 0 to select and 1 to deselect.
    auto* sections = new QStandardItemModel(0, 2, this);
    sections->setHorizontalHeaderLabels({tr("Select All"), tr("Deselect All")});
    FHeader = new QHeaderView(Qt::Horizontal, this);
    FHeader->setObjectName(QStringLiteral("HeaderControl1"));
    FHeader->setModel(sections);
    FHeader->setSectionResizeMode(QHeaderView::Stretch);
    FHeader->setDefaultAlignment(Qt::AlignCenter);
    FHeader->setSectionsClickable(true);
    FHeader->setFixedHeight(FHeader->sizeHint().height());
    connect(FHeader, &QHeaderView::sectionClicked, this, &TDepartmentListForm::HeaderControl1SectionClick);
    layout->addWidget(FHeader);

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid"));
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FGrid->verticalHeader()->setVisible(false);
    FGrid->verticalHeader()->setDefaultSectionSize(17);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops cell editors only; a click on a tick box still reaches the proxy's setData
    // through the delegate.
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FGrid, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* buttons = new QHBoxLayout(panel);
    FOK = new QPushButton(tr("&OK"), panel);
    FOK->setObjectName(QStringLiteral("bbOK"));
    FCancel = new QPushButton(tr("&Cancel"), panel);
    FCancel->setObjectName(QStringLiteral("bbCancel"));
    buttons->addWidget(FOK);
    buttons->addStretch(1);
    buttons->addWidget(FCancel);
    layout->addWidget(panel);
    connect(FOK, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    connect(FCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });

    // Made here and not in FormShow, so that the caller can reach the manager and load it before
    // the dialog is shown.
    FDepartmentMX = std::make_unique<TDepartmentMX>();
    resize(BaseWidth, BaseHeight);
}

TDepartmentListForm::~TDepartmentListForm()
{
    // FModel is destroyed with the members, before the base class deletes the child widgets.
    // Without this the grid would outlive the model behind its proxy.
    FGrid->setModel(nullptr);
}

void TDepartmentListForm::showEvent(QShowEvent* AEvent)
{
    TFormOrvanta::showEvent(AEvent);
    FormShow();
}

// Gives -1 until FormShow has built the model.
int TDepartmentListForm::ColumnOfField(const QString& AFieldName) const
{
    if (!FModel)
        return -1;
    return FModel->ColumnOfField(FModel->Rows()->FieldIndex(AFieldName));
}

void TDepartmentListForm::FormShow()
{
    // A show event comes with each showing. Building again would add the extra width and height a
    // second time.
    if (FModel)
        return;
    TBasicClient& rows = FDepartmentMX->Department();
    // Four columns, in this order of the fields: Checked, Number, Name, Hotel.
    const QList<std::pair<QString, QString>> shown{{kChecked, tr("Checked")},
                                                   {QStringLiteral("DepartmentNumber"), tr("Number")},
                                                   {QStringLiteral("Name"), tr("Name")},
                                                   {QStringLiteral("HotelName"), tr("Hotel")}};
    for (int f = 0; f < rows.FieldCount(); ++f) {
        TFieldDef& field = rows.FieldDefs(f);
        field.Visible = false;
        for (const auto& [name, caption] : shown)
            if (field.Name.compare(name, Qt::CaseInsensitive) == 0) {
                field.Visible = true;
                field.DisplayLabel = caption;
            }
    }
    FModel = std::make_unique<TRowSetModel>(&rows);
    // The grid owns the proxy as its parent; the form owns the source model.
    FGrid->setModel(new TCheckedColumnModel(FModel.get(), FGrid));
    FGrid->setColumnWidth(ColumnOfField(QStringLiteral("Name")), 125);
    const int hotelColumn = ColumnOfField(QStringLiteral("HotelName"));
    const bool chain = THotelList::Hotels().size() > 1;
    FGrid->setColumnWidth(hotelColumn, HotelColumnWidth);
    FGrid->setColumnHidden(hotelColumn, !chain);
    int grow = 0;
    if (chain)
        grow = HotelColumnWidth + 10;
    // 9 to 25 departments add a row height each.
    const int extraRows = qMin(rows.RecordCount(), 25) - 8;
    // The 17 is the grid's row height. With 12 departments there are 12 - 8 = 4 extra rows, so 68
    // pixels more; 8 or fewer add nothing, and 40 count as 25, giving 17 rows or 289 pixels.
    resize(width() + grow, height() + (extraRows > 0 ? extraRows * 17 : 0));
}

void TDepartmentListForm::HeaderControl1SectionClick(int ASection)
{
    if (ASection != 0 && ASection != 1)
        return;
    TBasicClient& rows = FDepartmentMX->Department();
    const bool tick = ASection == 0;
    FGrid->setUpdatesEnabled(false);
    // The destructor restores the grid on every way out of the method, also when an edit or post
    // throws. The model is null if the form was not shown yet; then only the rows change.
    struct Resume {
        QTableView* Grid;
        TRowSetModel* Model;
        ~Resume()
        {
            // Reloading comes before updates are turned on again, so the grid repaints once with
            // the final ticks.
            if (Model)
                Model->Reload();
            Grid->setUpdatesEnabled(true);
        }
    } resume{FGrid, FModel.get()};
    for (int i = 0; i < rows.RecordCount(); ++i) {
        rows.SetRecNo(i);
        // Rows already in the wanted state are passed over, so they are not posted without a
        // change.
        if (IsSet(rows.FieldByName(kChecked)) == tick)
            continue;
        rows.Edit();
        rows.SetFieldByName(kChecked, tick);
        rows.Post();
    }
    rows.First();
}

} // namespace vendrix
