/*
 * Lets the user pick an address from one or two grids and closes once the pick is accepted.
 * SetFolio creates the chooser and binds the controller; ScreenBinder then asks the chooser for a
 * view of captions, labels and sizes and puts a model over each of its two lists. Clicks and the
 * Enter key pass a row number to the chooser, and its answer decides whether the dialog closes.
 * Without a chooser, binding and choosing do nothing.
 */
#include "folio/screens/AddressTypeForm.h"

#include "controls/ui/PictureList.h"
#include "controls/ui/TitleLabel.h"
#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/controller/FolioXX.h"
#include "forms/DMStyleRepository.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// The address kind as its small customer picture: guest (and "none") the first,
// company, agency and agent the next ones; no text.
class TTypeImageDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base fills the option from the model first; the text and icon are replaced afterwards,
    // since the base would overwrite them.
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        const int value = AIndex.data(Qt::EditRole).toInt();
        // Kinds count from 1 and pictures from 0: kind 3 shows picture 2, while 0, 1, negative
        // values and an empty cell all show picture 0.
        const int image = value <= 1 ? 0 : value - 1;
        const QPixmap picture = DMStyleRepository().imgCustomerVendrixSmall().Picture(image);
        AOption->text.clear();
        // With no picture the cell stays blank, as the text is already cleared.
        if (!picture.isNull()) {
            AOption->icon = QIcon(picture);
            AOption->features |= QStyleOptionViewItem::HasDecoration;
            AOption->decorationAlignment = Qt::AlignCenter;
        }
    }
};

// "Folio exist" as a tick box that is only shown.
class TFolioExistsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The tick is painted from the edit value on every draw and nothing here writes it back. Any
    // value that converts to true, such as a count of 2, shows as ticked.
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override
    {
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        AOption->text.clear();
        AOption->features |= QStyleOptionViewItem::HasCheckIndicator;
        AOption->checkState = AIndex.data(Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
        AOption->displayAlignment = Qt::AlignCenter;
    }
};

QFrame* Panel(const char* AName, QWidget* AParent)
{
    auto* panel = new QFrame(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    return panel;
}

QLabel* Label(const char* AName, QWidget* AParent)
{
    auto* label = new QLabel(AParent);
    label->setObjectName(QString::fromLatin1(AName));
    return label;
}

// Whole single rows are selected because a choice concerns one address, whichever of its cells is
// clicked.
QTableView* Grid(const char* AName, QWidget* AParent)
{
    auto* grid = new QTableView(AParent);
    grid->setObjectName(QString::fromLatin1(AName));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    return grid;
}

// The split panel above a grid: the reservation's label and its split bill.
QFrame* SplitPanel(const char* AName, QLabel*& ALabel, const char* ALabelName, QLabel*& ASplit, const char* ASplitName,
                   QWidget* AParent)
{
    // Both labels are returned through the reference parameters, which the constructor points at
    // the form's public members. AParent owns the panel, and the panel owns the labels.
    QFrame* panel = Panel(AName, AParent);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    ALabel = Label(ALabelName, panel);
    ASplit = Label(ASplitName, panel);
    QFont bold = ALabel->font();
    bold.setBold(true);
    ALabel->setFont(bold);
    layout->addWidget(ALabel);
    layout->addWidget(ASplit, 1);
    return panel;
}

} // namespace

TAddressTypeForm::TAddressTypeForm(QWidget* AOwner) : TFormChild(AOwner)
{
    setObjectName(QStringLiteral("AddressTypeForm"));
    setWindowTitle(tr("Address Type Form"));
    lblTitle->SetTitleCaption(tr("Address Type Form"));
    // Both sides get the same stretch, so they share the width equally; when ScreenBinder hides
    // PanelGroup, the guest's side takes all of it.
    auto* sides = new QHBoxLayout(PanelMain);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(4);

    PanelGuest = Panel("PanelGuest", PanelMain);
    auto* guest = new QVBoxLayout(PanelGuest);
    guest->setContentsMargins(0, 0, 0, 0);
    PanelSplitGuest = SplitPanel("PanelSplitGuest", lblSub, "lblSub", lblSubSplit, "lblSubSplit", PanelGuest);
    cxGridGuest = Grid("cxGridGuest", PanelGuest);
    guest->addWidget(PanelSplitGuest);
    guest->addWidget(cxGridGuest, 1);

    PanelGroup = Panel("PanelGroup", PanelMain);
    auto* group = new QVBoxLayout(PanelGroup);
    group->setContentsMargins(0, 0, 0, 0);
    PanelSplitMain = SplitPanel("PanelSplitMain", lblMain, "lblMain", lblMainSplit, "lblMainSplit", PanelGroup);
    cxGridMain = Grid("cxGridMain", PanelGroup);
    group->addWidget(PanelSplitMain);
    group->addWidget(cxGridMain, 1);

    sides->addWidget(PanelGuest, 1);
    sides->addWidget(PanelGroup, 1);

    // Only the row of the clicked cell counts; the column is dropped.
    connect(cxGridGuest, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cxGridGuestDBTableView1CellClick(index.row()); });
    connect(cxGridMain, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cxGridMainDBTableView1CellClick(index.row()); });
    ButtonBar();
    resize(640, 300);
}

// Called by the constructor and again at the end of each bind, so that whatever the bar showed in
// between, a bind ends with the close button alone, labelled as Cancel.
void TAddressTypeForm::ButtonBar()
{
    // Only the way out: a choice is a click.
    PanelZoom->hide();
    PanelBasicFunctions->hide();
    PanelSaveClose->show();
    bbSave->hide();
    bbSaveClose->hide();
    bbClose->setText(tr("&Cancel"));
}

TAddressTypeForm::~TAddressTypeForm()
{
    // Let the base leave a kept controller alone, then it is no longer kept.
    if (TBaseXX* folio = XX(); folio && folio->Keep) {
        // Keep must still be true while the controller is detached, as the flag is what marks it
        // as not the form's to free. The local pointer is needed because XX() no longer leads to
        // the controller after this call.
        SetXX(nullptr);
        folio->Keep = false;
    }
}

// The chooser is made before SetXX because ScreenBinder returns at once when there is none. A null
// folio drops the chooser as well as the controller.
void TAddressTypeForm::SetFolio(TFolioXX* AFolio)
{
    FChooser = AFolio ? std::make_unique<TAddressTypeChooser>(*AFolio) : nullptr;
    SetXX(AFolio);
}

// Dresses one grid for its model. The model is attached even when it has no rows, but the styling,
// column formats and selection are then skipped. Columns are looked up by field name, and one that
// is not found (a negative index) is passed over.
void TAddressTypeForm::SetupGrid(QTableView* AGrid, TRowSetModel* AModel, bool AEditable)
{
    AGrid->setModel(AModel);
    if (!AModel || AModel->rowCount() == 0)
        return;
    TcxGridDBTableViewCL::SetupCurrentProgramPartStyleSheet(AGrid);
    if (const int type = TcxGridDBTableViewCL::ColumnOfField(AGrid, QStringLiteral("Type")); type >= 0) {
        // A view does not take ownership of a column delegate, so the grid is made its parent and
        // deletes it.
        AGrid->setItemDelegateForColumn(type, new TTypeImageDelegate(AGrid));
        AGrid->setColumnWidth(type, 35);
        AModel->sort(type, Qt::AscendingOrder);
    }
    TcxGridDBTableViewCL::FormatColumn(AGrid, QStringLiteral("Name"), tr("Address"), 80);
    TcxGridDBTableViewCL::FormatColumn(AGrid, QStringLiteral("FullName"), tr("Name"), 100);
    if (const int folio = TcxGridDBTableViewCL::FormatColumn(AGrid, QStringLiteral("FC"), tr("FE"), 35); folio >= 0) {
        // The caption is kept short to fit a 35 pixel column; the full wording goes into the
        // tooltip.
        AModel->setHeaderData(folio, Qt::Horizontal, tr("Folio exist"), Qt::ToolTipRole);
        AGrid->setItemDelegateForColumn(folio, new TFolioExistsDelegate(AGrid));
    }
    TcxGridDBTableViewCL::HideColumn(AGrid, QStringLiteral("Split"), true);
    QFont big = AGrid->horizontalHeader()->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    AGrid->horizontalHeader()->setFont(big);
    AGrid->horizontalHeader()->setMinimumSectionSize(35);
    // The name column takes the width the others leave, so its width of 100 set above no longer
    // decides its size.
    if (const int name = TcxGridDBTableViewCL::ColumnOfField(AGrid, QStringLiteral("FullName")); name >= 0)
        AGrid->horizontalHeader()->setSectionResizeMode(name, QHeaderView::Stretch);
    AGrid->setEditTriggers(AEditable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    // Also makes the first row current, which keyPressEvent relies on: Enter works without a click
    // first.
    AGrid->selectRow(0);
}

void TAddressTypeForm::ScreenBinder()
{
    // Replaces the base's binder: the module colours are not applied again.
    if (!FChooser)
        return;
    // Bind comes before the models are built, because the view it returns decides which lists are
    // shown and whether they can be edited.
    const TAddressTypeView view = FChooser->Bind();
    HotelBox->hide();
    setWindowTitle(view.Caption);
    lblTitle->SetTitleCaption(view.Caption);
    lblSub->setText(view.SubLabel);
    lblSubSplit->setText(view.SubSplit);
    PanelSplitGuest->setToolTip(view.SubHint);
    lblMain->setText(view.MainLabel);
    lblMainSplit->setText(view.MainSplit);
    PanelSplitMain->setToolTip(view.MainHint);
    // A screen reader names each list by the label above it (the guest's list
    // without a reservation by the window's caption).
    cxGridGuest->setAccessibleName(view.SubLabel.isEmpty() ? view.Caption : view.SubLabel);
    cxGridMain->setAccessibleName(view.MainLabel.isEmpty() ? view.Caption : view.MainLabel);

    // On the first bind both pointers are null and the deletes do nothing. On a later one the old
    // models go before new ones are put over the chooser's lists; a Qt view drops a model that is
    // destroyed.
    delete FGuestModel;
    delete FMainModel;
    FGuestModel = new TRowSetModel(&FChooser->GuestList(), this);
    FMainModel = new TRowSetModel(&FChooser->MainList(), this);
    SetupGrid(cxGridGuest, FGuestModel, view.Editable);
    // When the main side is hidden its grid still gets the new model, but none of the formatting.
    if (view.ShowMain)
        SetupGrid(cxGridMain, FMainModel, view.Editable);
    else
        cxGridMain->setModel(FMainModel);
    PanelGroup->setVisible(view.ShowMain);
    if (view.Width > 0) {
        // A minimum width left from before would stop the resize from making the window narrower.
        // A view width of 0 or less keeps the present size.
        setMinimumWidth(0);
        resize(view.Width, height());
    }

    ButtonBar();
}

// A row the chooser turns down leaves the dialog open for another pick.
void TAddressTypeForm::cxGridGuestDBTableView1CellClick(int ARow)
{
    if (FChooser && FChooser->ChooseGuest(ARow))
        close();
}

void TAddressTypeForm::cxGridMainDBTableView1CellClick(int ARow)
{
    if (FChooser && FChooser->ChooseMain(ARow))
        close();
}

// Handles both the main Enter key and the one on the number pad. When the main side is shown too,
// when no row is current or when the chooser declines, the key goes on to the base form.
void TAddressTypeForm::keyPressEvent(QKeyEvent* AEvent)
{
    const bool enter = AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
    if (enter && FChooser && FChooser->GuestAlone()) {
        const QModelIndex current = cxGridGuest->currentIndex();
        if (current.isValid() && FChooser->EnterKey(current.row())) {
            AEvent->accept();
            close();
            return;
        }
    }
    TFormChild::keyPressEvent(AEvent);
}

} // namespace vendrix
