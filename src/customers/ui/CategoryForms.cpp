/*
 * Shows the categories, groups and collections in three lists, with one dialog to create or change
 * an item and another for the members of a group or collection. Each window holds a controller in
 * FXX, given through SetXX, which decides what is allowed and carries out the changes. The windows
 * pass it row numbers, ask the user and show its refusals. After a change the lists are filled
 * again from the controller, so their rows must stay in the order in which it gives them.
 */
#include "customers/ui/CategoryForms.h"

#include "core/Dialog.h"
#include "customers/categories/CategoryLinksFX.h"
#include "customers/hotels/PointOfSaleLookup.h"
#include "dialogs/PersonnelChoice.h"
#include "schema/defs/CategoryCollectionDef.h"
#include "schema/defs/CategoryDef.h"
#include "schema/defs/CategoryGroupDef.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vendrix {

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

// Ties row and item together in both directions with plain pointers, and neither owns the other.
// Clearing the list deletes the row, so ListItem holds only until the next fill.
void AddRow(QListWidget* AView, TCategoryItem* AItem, bool ACheckable = false)
{
    // Naming the list in the constructor appends the row at its end, so rows added in the
    // controller's order get the controller's numbers.
    auto* row = new QListWidgetItem(AItem->Text, AView);
    row->setData(kItemRole, QVariant::fromValue<void*>(AItem));
    row->setToolTip(AItem->Description);
    if (AItem->MarkAsDeleted)
        row->setForeground(Qt::gray);
    if (ACheckable) {
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // A row shows its box only once it has a check state, so the flag alone would not be
        // enough.
        row->setCheckState(Qt::Unchecked);
    }
    AItem->ListItem = row;
}

// Runs from top to bottom, so the numbers come in rising order whatever the order in which the
// rows were clicked.
QList<int> SelectedRows(const QListWidget* AView)
{
    QList<int> rows;
    for (int i = 0; i < AView->count(); ++i)
        if (AView->item(i)->isSelected())
            rows << i;
    return rows;
}

// Only Yes counts as consent; any other way of ending the box is a no.
bool Ask(QWidget* AOver, const QString& AQuestion)
{
    return TDialog::MessageDLGCenter(AOver, AQuestion, mtConfirmation, TMsgDlgButtons{}.Include(mbYes).Include(mbNo), 0)
           == mrYes;
}

// A field without a length of its own gets 32767, the default limit of a QLineEdit. Passing its 0
// on to setMaxLength would let nothing be typed. A size of 20 stays 20.
int FieldSize(const TTableDef& ADef, const QString& AField)
{
    const int size = ADef.GetItem(AField).FieldSize;
    return size > 0 ? size : 32767;
}

} // namespace

// ---------------------------------------------------------------- list

TCategoryListView::TCategoryListView(QWidget* AParent) : QListWidget(AParent), FTimer(new QTimer(this))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Scrolls by FScroll ten times a second during a drag, so the list moves on while the pointer
    // rests near an edge and sends no more move events.
    FTimer->setInterval(100);
    connect(FTimer, &QTimer::timeout, this,
            [this] { verticalScrollBar()->setValue(verticalScrollBar()->value() + FScroll); });
}

// Accepts only drags that start in a list of this class. A list without a CanDrop callback takes
// them at any time, as the members dialog does, which checks the source in its OnDropped instead.
void TCategoryListView::dragEnterEvent(QDragEnterEvent* AEvent)
{
    if (qobject_cast<TCategoryListView*>(AEvent->source()) && (!CanDrop || CanDrop()))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TCategoryListView::dragMoveEvent(QDragMoveEvent* AEvent)
{
    if (!qobject_cast<TCategoryListView*>(AEvent->source()) || (CanDrop && !CanDrop())) {
        AEvent->ignore();
        return;
    }
    // The step is worked out anew from each pointer position; 0 means no scrolling and stops the
    // timer.
    FScroll = CategoryDragScroll(int(AEvent->position().y()), viewport()->height());
    if (FScroll != 0 && !FTimer->isActive())
        FTimer->start();
    else if (FScroll == 0)
        FTimer->stop();
    AEvent->acceptProposedAction();
}

// Without the stop the list would go on scrolling after the pointer has left it.
void TCategoryListView::dragLeaveEvent(QDragLeaveEvent* AEvent)
{
    FTimer->stop();
    QListWidget::dragLeaveEvent(AEvent);
}

// Does not pass the event to QListWidget, which would move or copy the rows itself. The drop is
// only reported, and the lists are filled again when the controller has made a change.
void TCategoryListView::dropEvent(QDropEvent* AEvent)
{
    FTimer->stop();
    auto* source = qobject_cast<TCategoryListView*>(AEvent->source());
    // Null when dropped on the empty space below the last row; nothing happens then.
    const QListWidgetItem* target = itemAt(AEvent->position().toPoint());
    // Tells the source list that nothing was moved. With a move action it would remove the dragged
    // rows on its own.
    AEvent->setDropAction(Qt::IgnoreAction);
    AEvent->accept();
    if (source && target && OnDropped)
        OnDropped(source, row(target));
}

// ---------------------------------------------------------------- set-up

TfrmCategorySetup::TfrmCategorySetup(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmCategorySetup"));
    setWindowTitle(tr("Category Setup"));
    resize(760, 460);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    const char* titles[] = {QT_TR_NOOP("Category Collections"), QT_TR_NOOP("Category Groups"),
                            QT_TR_NOOP("Categories")};
    // The arrays for titles, lists and object names run in the same order, so a new list needs its
    // entry at the same place in each of them.
    TCategoryListView** views[] = {&lvCollections, &lvGroups, &lvCategories};
    const char* viewNames[] = {"lvCollections", "lvGroups", "lvCategories"};
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout;
        auto* title = new QLabel(tr(titles[i]), this);
        column->addWidget(title);
        *views[i] = new TCategoryListView(this);
        (*views[i])->setObjectName(QLatin1String(viewNames[i]));
        // The title names its list for a screen reader.
        title->setBuddy(*views[i]);
        column->addWidget(*views[i], 1);
        lists->addLayout(column, 1);
    }
    layout->addLayout(lists, 1);
    cbShowAll = new QCheckBox(tr("Show all"), this);
    layout->addWidget(cbShowAll);
    auto* buttons = new QHBoxLayout;
    btnCreateTodo = new QPushButton(tr("&Create to do"), this);
    btnDelete = new QPushButton(tr("&Delete"), this);
    btnReactivate = new QPushButton(tr("&Reactivate"), this);
    btnNewCategory = new QPushButton(tr("New &category"), this);
    btnNewGroup = new QPushButton(tr("New &group"), this);
    btnNewCollection = new QPushButton(tr("New &collection"), this);
    btnEdit = new QPushButton(tr("&Edit"), this);
    btnClose = new QPushButton(tr("&Close"), this);
    for (const auto& [button, name] :
         {std::pair{btnCreateTodo, "btnCreateTodo"}, std::pair{btnDelete, "btnDelete"},
          std::pair{btnReactivate, "btnReactivate"}, std::pair{btnNewCategory, "btnNewCategory"},
          std::pair{btnNewGroup, "btnNewGroup"}, std::pair{btnNewCollection, "btnNewCollection"},
          std::pair{btnEdit, "btnEdit"}}) {
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    for (TCategoryList list : {clCollections, clGroups, clCategories}) {
        TCategoryListView* view = View(list);
        connect(view, &QListWidget::itemSelectionChanged, this, [this, list] { SelectionChanged(list); });
        // A double click or Enter on a row opens it, as the platform activates a row.
        connect(view, &QListWidget::itemActivated, this, [this, list] { DoubleClicked(list); });
        // Asked during each drag and not once here, because the controller is only set later and
        // its rights decide. While groups are being chosen for a to do, nothing can be dropped.
        view->CanDrop = [this] { return FXX && FXX->ReadWrite() && !FXX->UseForCreateTodo(); };
        view->OnDropped = [this, view](TCategoryListView* source, int target) { Dropped(source, view, target); };
    }
    connect(cbShowAll, &QCheckBox::toggled, this, [this](bool on) {
        if (!FXX)
            return;
        FXX->SetShowAll(on);
        FillLists();
    });
    connect(btnNewCategory, &QPushButton::clicked, this, [this] { NewItem(0); });
    connect(btnNewGroup, &QPushButton::clicked, this, [this] { NewItem(1); });
    connect(btnNewCollection, &QPushButton::clicked, this, [this] { NewItem(2); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { EditSelected(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { SetDeleted(true); });
    connect(btnReactivate, &QPushButton::clicked, this, [this] { SetDeleted(false); });
    // Creates nothing here: the window ends with mrOk and leaves the rest to its caller.
    connect(btnCreateTodo, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

// FXX is destroyed only after this body. Clearing the callback first keeps a row removed from the
// tree during that time from calling back.
TfrmCategorySetup::~TfrmCategorySetup()
{
    if (FXX && FXX->Tree())
        FXX->Tree()->OnRowRemoved = nullptr;
}

// Takes over the controller, which must not be null, and deletes the previous one. In to do mode
// the buttons that change categories are hidden and Create to do takes their place. The data must
// be read before the lists are filled.
void TfrmCategorySetup::SetXX(TCategorySetupXX* AXX)
{
    FXX.reset(AXX);
    const bool todo = FXX->UseForCreateTodo();
    if (todo)
        setWindowTitle(tr("Select Category groups"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnNewCategory, btnNewGroup, btnNewCollection, btnEdit, btnDelete,
                                                      btnReactivate, cbShowAll})
        w->setVisible(!todo);
    btnCreateTodo->setVisible(todo);
    FXX->RefreshData();
    FillLists();
}

TCategoryListView* TfrmCategorySetup::View(TCategoryList AList) const
{
    return AList == clCollections ? lvCollections : AList == clGroups ? lvGroups : lvCategories;
}

// The reverse of View, needed because a drop names its lists by their widgets.
TCategoryList TfrmCategorySetup::ListOf(const QListWidget* AView) const
{
    return AView == lvCollections ? clCollections : AView == lvGroups ? clGroups : clCategories;
}

// Clearing a list that has selected rows reports a changed selection. FFilling keeps that from
// reaching the controller, which would otherwise be told of an empty selection in the middle of
// the fill. FXX must be set.
void TfrmCategorySetup::FillLists()
{
    FFilling = true;
    for (TCategoryList list : {clCollections, clGroups, clCategories}) {
        TCategoryListView* view = View(list);
        view->clear();
        for (TCategoryItem* item : FXX->Rows(list))
            AddRow(view, item);
    }
    FFilling = false;
    SetButtons();
}

// Without a controller every button that depends on one is off.
void TfrmCategorySetup::SetButtons()
{
    const bool canNew = FXX && FXX->CanNew();
    btnNewCategory->setEnabled(canNew);
    btnNewGroup->setEnabled(canNew);
    btnNewCollection->setEnabled(canNew);
    btnEdit->setEnabled(FXX && FXX->CanEdit());
    btnDelete->setEnabled(FXX && FXX->CanDelete());
    btnReactivate->setEnabled(FXX && FXX->CanReactivate());
    btnCreateTodo->setEnabled(FXX && FXX->CanCreateTodo());
}

void TfrmCategorySetup::SelectionChanged(TCategoryList AList)
{
    if (FFilling || !FXX)
        return;
    FXX->Select(AList, SelectedRows(View(AList)));
    SetButtons();
}

// ALevel is 0 for a category, 1 for a group and 2 for a collection, and it picks the dialog mode
// from the table, so the table's order must follow the levels. Level 1 gives cdmNewCategoryGroup.
void TfrmCategorySetup::NewItem(int ALevel)
{
    if (!FXX || !FXX->CanNew())
        return;
    static const TCategoryDialogMode modes[] = {cdmNewCategory, cdmNewCategoryGroup, cdmNewCategoryCollection};
    TfrmCategoryMaintenance dialog(this);
    dialog.SetXX(new TCategoryMaintenanceXX(ALevel, modes[ALevel], cgtSales));
    if (dialog.ShowModal() != mrOk)
        return;
    // Refers to the controller inside the dialog, so it may be used only while the dialog exists.
    const TCategoryMaintenanceXX& chosen = *dialog.XX();
    if (FXX->NewItem(ALevel, chosen.Text, chosen.Description, chosen.DisplayType))
        FillLists();
}

void TfrmCategorySetup::EditSelected()
{
    if (!FXX)
        return;
    // Must come before last(), which may not be called on an empty list.
    if (const QString refusal = FXX->NothingMarked(); !refusal.isEmpty()) {
        TDialog::MessageDLGCenter(refusal);
        return;
    }
    // With several items marked, only the last one is edited.
    TCategoryItem* item = FXX->Selected().last();
    // The pointer belongs to nobody until SetXX hands it to the dialog, so there must be no return
    // in between.
    auto* xx = new TCategoryMaintenanceXX(item->Level(), cdmModify);
    xx->Text = item->Text;
    xx->Description = item->Description;
    // Only groups and collections have a type; for a category the controller keeps its starting
    // value.
    if (auto* group = dynamic_cast<TCategoryGroupItem*>(item))
        xx->DisplayType = group->Type_;
    else if (auto* collection = dynamic_cast<TCategoryCollectionItem*>(item))
        xx->DisplayType = collection->Type_;
    // A category whose last group gives discounts chooses its point of sale among
    // the live ones; without any listed the choice stays hidden.
    QList<QPair<int, QString>> points;
    xx->ShowsPointOfSale = TCategorySetupXX::ShowsPointOfSale(*item);
    if (xx->ShowsPointOfSale) {
        points = TPointOfSaleLookup::LivePoints();
        xx->PointOfSale = TCategorySetupXX::PointOfSale(*item);
    }
    TfrmCategoryMaintenance dialog(this);
    dialog.SetXX(xx, points);
    if (dialog.ShowModal() != mrOk)
        return;
    const TCategoryMaintenanceXX& chosen = *dialog.XX();
    // An item without the choice passes -1, the same number the dialog gives when its box has no
    // entry.
    if (FXX->Modify(item, chosen.Text, chosen.Description, chosen.DisplayType,
                    chosen.ShowsPointOfSale ? chosen.PointOfSale : -1))
        FillLists();
}

// Serves both Delete and Reactivate. Nothing changes before the user has agreed, and the lists are
// filled again only when the controller reports a change.
void TfrmCategorySetup::SetDeleted(bool ADeleted)
{
    if (!FXX)
        return;
    if (const QString refusal = FXX->NothingMarked(); !refusal.isEmpty()) {
        TDialog::MessageDLGCenter(refusal);
        return;
    }
    if (!Ask(this, ADeleted ? tr("Delete selected item(s)?") : tr("Reactivate selected item(s)?")))
        return;
    if (FXX->SetDeleted(ADeleted))
        FillLists();
}

void TfrmCategorySetup::DoubleClicked(TCategoryList AList)
{
    if (!FXX)
        return;
    // The controller answers from its own selection, so it is told the current rows before it is
    // asked what the double click means.
    FXX->Select(AList, SelectedRows(View(AList)));
    switch (FXX->DoubleClick(AList)) {
    case cdcCloseOk:
        SetModalResult(mrOk);
        close();
        break;
    case cdcEdit:
        EditSelected();
        break;
    case cdcPersonnel:
        if (TPersonnelChoice::Installed()) {
            // The cast is not checked, so the controller may answer cdcPersonnel only for a group.
            // Where no personnel choice is installed, the members dialog opens instead.
            const auto* group = static_cast<const TCategoryGroupItem*>(FXX->Selected().last());
            const auto users = TPersonnelChoice::Choose(
                this, TCategoryGroupPersonnelXTabFX::GetSelectedUserCSV(group->Number));
            // No result means that the choice was abandoned, and the group's users stay as they
            // are.
            if (users) {
                FXX->SetStaffUsers(*group, *users);
                FillLists();
            }
            break;
        }
        OpenLinks(FXX->Selected().last());
        break;
    case cdcLinks:
        OpenLinks(FXX->Selected().last());
        break;
    default:
        break;
    }
}

void TfrmCategorySetup::OpenLinks(TCategoryItem* AItem)
{
    auto* xx = new TCategoryLinksXX(true, AItem->Level(), kCommonCategoryCustomer);
    TfrmCategoryLinks dialog(this);
    if (auto* group = dynamic_cast<TCategoryGroupItem*>(AItem)) {
        // The group or collection must be given before the dialog gets the controller, because
        // SetXX reads and shows the members at once.
        xx->SetGroup(group);
        dialog.setWindowTitle(tr("Group ") + group->Text);
    } else if (auto* collection = dynamic_cast<TCategoryCollectionItem*>(AItem)) {
        xx->SetCollection(collection);
        dialog.setWindowTitle(tr("Collection ") + collection->Text);
    }
    dialog.SetXX(xx);
    if (dialog.ShowModal() != mrOk)
        return;
    // The dialog worked through a controller of its own, so this one has to read the data again
    // before the lists can show the result.
    FXX->RefreshData();
    FillLists();
}

// A drop within one list changes the order, and a drop on another list links the items. Groups
// dropped on a row of the collections list call LinkDrop with clGroups, clCollections and that
// row's number.
void TfrmCategorySetup::Dropped(TCategoryListView* ASource, TCategoryListView* ADrop, int ATarget)
{
    if (!FXX)
        return;
    if (const QString refusal = FXX->DragRefusal(); !refusal.isEmpty()) {
        TDialog::MessageDLGCenter(refusal);
        return;
    }
    const TCategoryList source = ListOf(ASource);
    // The dragged rows are the selected ones of the source list, and the controller must know them
    // before it moves or links anything.
    FXX->Select(source, SelectedRows(ASource));
    const bool changed = ASource == ADrop ? FXX->MoveRows(source, ATarget)
                                          : FXX->LinkDrop(source, ListOf(ADrop), ATarget);
    if (changed)
        FillLists();
}

// The buttons close the window through close(), so the links are saved here whether the user chose
// Close, Create to do or the window frame.
void TfrmCategorySetup::closeEvent(QCloseEvent* AEvent)
{
    if (FXX)
        FXX->SaveCategoryLinks();
    TFormOrvanta::closeEvent(AEvent);
}

// ---------------------------------------------------------------- category dialog

TfrmCategoryMaintenance::TfrmCategoryMaintenance(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmCategoryMaintenance"));
    setWindowTitle(tr("Category"));
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    pcPages = new QTabWidget(this);
    const char* pages[] = {QT_TR_NOOP("New category"), QT_TR_NOOP("New Group"), QT_TR_NOOP("New collection"),
                           QT_TR_NOOP("Modify")};
    const TCategoryDef category;
    const TCategoryGroupDef group;
    const TCategoryCollectionDef collection;
    // One entry for each page, in the order of the page titles. The Modify page serves items of
    // all three levels and uses the lengths of a group.
    const int nameSizes[] = {FieldSize(category, TCategoryDef::Text()), FieldSize(group, TCategoryGroupDef::GText()),
                             FieldSize(collection, TCategoryCollectionDef::Text()),
                             FieldSize(group, TCategoryGroupDef::GText())};
    const int descriptionSizes[] = {FieldSize(category, TCategoryDef::Description()),
                                    FieldSize(group, TCategoryGroupDef::GDescription()),
                                    FieldSize(collection, TCategoryCollectionDef::Description()),
                                    FieldSize(group, TCategoryGroupDef::GDescription())};
    cbPointOfSale = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(pcPages);
        auto* form = new QFormLayout(page);
        edName[i] = new QLineEdit(page);
        edName[i]->setMaxLength(nameSizes[i]);
        edName[i]->setToolTip(tr("Max 20 characters"));
        edDescription[i] = new QLineEdit(page);
        edDescription[i]->setMaxLength(descriptionSizes[i]);
        edDescription[i]->setToolTip(tr("Max 100 characters"));
        edDescription[i]->setMinimumWidth(260);
        form->addRow(tr("Name"), edName[i]);
        form->addRow(tr("Description"), edDescription[i]);
        cbType[i] = new QComboBox(page);
        // The first page also has a type box, though hidden, so the code that works on
        // cbType[page] needs no special case for it.
        if (i > 0)
            form->addRow(tr("Type"), cbType[i]);
        else
            cbType[i]->hide();
        // Only the Modify page offers the point of sale. The box exists whichever page is shown,
        // which is why the OK handler can read it without a check.
        if (i == 3) {
            lblPointOfSale = new QLabel(tr("Point of Sale"), page);
            cbPointOfSale = new QComboBox(page);
            form->addRow(lblPointOfSale, cbPointOfSale);
        }
        pcPages->addTab(page, tr(pages[i]));
    }
    layout->addWidget(pcPages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (!FXX)
            return;
        const int page = PageIndex();
        // A refused name leaves the dialog open with everything that was typed.
        if (const QString refusal = TCategorySetupXX::NameRefusal(edName[page]->text()); !refusal.isEmpty()) {
            TDialog::MessageDLGCenter(refusal);
            return;
        }
        // An empty box gives an invalid value here, which is passed on as cgtUnknown for the type
        // and as -1 for the point of sale.
        const QVariant type = cbType[page]->currentData();
        const QVariant pos = cbPointOfSale->currentData();
        // Puts the entries into the controller before the dialog ends, because the caller reads
        // them from there after mrOk.
        FXX->Accept(edName[page]->text(), edDescription[page]->text(),
                    type.isValid() ? TCategoryGroupType(type.toInt()) : cgtUnknown, pos.isValid() ? pos.toInt() : -1);
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (FXX)
            FXX->Cancel();
        SetModalResult(mrCancel);
        close();
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { btnCancel->click(); });
    // Starts with a controller for a new category, so the dialog has one from the beginning; a
    // later SetXX replaces it.
    SetXX(new TCategoryMaintenanceXX(0, cdmNewCategory));
}

TfrmCategoryMaintenance::~TfrmCategoryMaintenance() = default;

// The controller counts its pages from 1 and the tabs count from 0, so page 4 is tab 3, Modify.
// The limits keep an unexpected number inside the four-entry arrays: page 0 would give -1 and
// becomes 0.
int TfrmCategoryMaintenance::PageIndex() const
{
    return FXX ? std::clamp(int(FXX->Page()) - 1, 0, 3) : 0;
}

// Takes over the controller and fills only the page that belongs to its mode, hiding the other
// tabs. The title, the entries and the offered types all come from the controller.
void TfrmCategoryMaintenance::SetXX(TCategoryMaintenanceXX* AXX, const QList<QPair<int, QString>>& APointsOfSale)
{
    FXX.reset(AXX);
    const int page = PageIndex();
    for (int i = 0; i < pcPages->count(); ++i)
        pcPages->setTabVisible(i, i == page);
    pcPages->setCurrentIndex(page);
    setWindowTitle(FXX->Caption());
    edName[page]->setText(FXX->Text);
    edDescription[page]->setText(FXX->Description);
    cbType[page]->clear();
    for (const auto& [caption, type] : FXX->Types())
        cbType[page]->addItem(caption, int(type));
    cbType[page]->setEnabled(FXX->ShowsType());
    // The types are found by the number stored with each entry and not by caption, which changes
    // with the language. A type that is not offered gives -1, and the first entry stays chosen.
    if (const int at = cbType[page]->findData(int(FXX->DisplayType)); at >= 0)
        cbType[page]->setCurrentIndex(at);
    if (page == 3 && FXX->Level() == 0)
        cbType[page]->hide();
    // Both are needed: the item must call for a point of sale and there must be one to choose
    // from.
    const bool pos = FXX->ShowsPointOfSale && !APointsOfSale.isEmpty();
    cbPointOfSale->clear();
    for (const auto& [number, text] : APointsOfSale)
        cbPointOfSale->addItem(text, number);
    if (const int at = cbPointOfSale->findData(FXX->PointOfSale); at >= 0)
        cbPointOfSale->setCurrentIndex(at);
    lblPointOfSale->setVisible(pos);
    cbPointOfSale->setVisible(pos);
    edName[page]->setFocus();
}

// ---------------------------------------------------------------- members dialog

TfrmCategoryLinks::TfrmCategoryLinks(QWidget* AOwner) : TFormOrvanta(AOwner)
{
    setObjectName(QStringLiteral("frmCategoryLinks"));
    setWindowTitle(tr("Group or collection"));
    setWindowFlags(Qt::Dialog);
    resize(360, 420);
    auto* layout = new QVBoxLayout(this);
    lblHint = new QLabel(tr("Before eventual removal: Mark items to be removed"), this);
    layout->addWidget(lblHint);
    lvMembers = new TCategoryListView(this);
    lvMembers->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(lvMembers, 1);
    auto* buttons = new QHBoxLayout;
    btnRemove = new QPushButton(tr("Remove"), this);
    btnRemove->setToolTip(tr("Choose relations to be removed"));
    buttons->addWidget(btnRemove);
    buttons->addStretch(1);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // Rows can only be put in another order here, so a drop coming from another list is ignored.
    lvMembers->OnDropped = [this](TCategoryListView* source, int target) {
        if (!FXX || source != lvMembers)
            return;
        if (FXX->Move(SelectedRows(lvMembers), target))
            FillRows();
    };
    // The ticks are kept in the controller by row number, which is how they survive a new fill of
    // the list.
    connect(lvMembers, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
        if (FXX)
            FXX->SetTicked(lvMembers->row(row), row->checkState() == Qt::Checked);
    });
    connect(lvMembers, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        QAction* all = menu.addAction(tr("Mark All"));
        QAction* none = menu.addAction(tr("Unmark All"));
        QAction* chosen = menu.exec(lvMembers->viewport()->mapToGlobal(at));
        // Leaving the menu without a choice gives null and changes nothing. Otherwise it was one
        // of the two entries, so whatever is not Mark All means unmark.
        if (chosen && FXX) {
            FXX->MarkAll(chosen == all);
            FillRows();
        }
        Q_UNUSED(none)
    });
    connect(btnRemove, &QPushButton::clicked, this, [this] {
        if (!FXX)
            return;
        // Removing members shifts the rows below them, so the list is filled again to keep its row
        // numbers equal to the controller's.
        FXX->Remove();
        FillRows();
    });
    // Ok() on the controller runs only here; Cancel closes the dialog without calling it.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (FXX)
            FXX->Ok();
        SetModalResult(mrOk);
        close();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { btnCancel->click(); });
    // Qt tells the Return key of the main keyboard from the Enter key of the number pad, so each
    // needs its own shortcut.
    new QShortcut(QKeySequence(Qt::Key_Return), this, [this] { btnOk->click(); });
    new QShortcut(QKeySequence(Qt::Key_Enter), this, [this] { btnOk->click(); });
}

TfrmCategoryLinks::~TfrmCategoryLinks() = default;

// Takes over the controller, which must already know its group or collection. Remove is shown only
// where the controller allows changes.
void TfrmCategoryLinks::SetXX(TCategoryLinksXX* AXX)
{
    FXX.reset(AXX);
    btnRemove->setVisible(FXX->ModifyingAllowed());
    FXX->Refresh();
    FillRows();
}

void TfrmCategoryLinks::FillRows()
{
    // Setting a check state reports a changed item, and the handler would write it to the
    // controller. AddRow starts each row unticked, so for a ticked row 2 it would store false
    // before Ticked(2) is read below, and the tick would be lost.
    const QSignalBlocker quiet(lvMembers);
    lvMembers->clear();
    for (int i = 0; i < FXX->Rows().size(); ++i) {
        AddRow(lvMembers, FXX->Rows().at(i), true);
        lvMembers->item(i)->setCheckState(FXX->Ticked(i) ? Qt::Checked : Qt::Unchecked);
    }
    lvMembers->setFocus();
}

} // namespace vendrix
