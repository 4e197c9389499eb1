/*
 * Fills the card's categories tab and turns clicks, drags and dialog answers into calls on
 * FCategories, which holds the rows, their marks and the permissions. The list widget only mirrors
 * those rows in the same order, so a row number means the same entry in both. Apart from a click
 * on a single mark, which is settled in place, an accepted change ends in ShowCategories, which
 * rebuilds the list and the enabled state of the buttons. FFilling is set while code writes to the
 * items, so that the itemChanged handler reacts to the user alone.
 */
#include "customers/card/ui/CardCategoriesPage.h"

#include "core/Dialog.h"
#include "customers/card/CustomerCardTL.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/categories/CategoryDialogs.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QScrollBar>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardCategoriesPage", AText);
}

} // namespace

TCardCategoryList::TCardCategoryList(QWidget* AParent) : QListWidget(AParent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

void TCardCategoryList::dragEnterEvent(QDragEnterEvent* AEvent)
{
    // Drags from other widgets are refused. An unset CanDrop counts as permission, so the list
    // also works without a callback.
    if (AEvent->source() == this && (!CanDrop || CanDrop()))
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TCardCategoryList::dragMoveEvent(QDragMoveEvent* AEvent)
{
    if (AEvent->source() != this || (CanDrop && !CanDrop())) {
        AEvent->ignore();
        return;
    }
    // Near the left edge the list scrolls to the left.
    if (AEvent->position().x() < 50)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 10);
    AEvent->acceptProposedAction();
}

void TCardCategoryList::dropEvent(QDropEvent* AEvent)
{
    const QListWidgetItem* target = itemAt(AEvent->position().toPoint());
    // IgnoreAction tells Qt that nothing was moved. With a move action the view would delete the
    // dragged rows itself after the drop, and the list would no longer match the controller.
    AEvent->setDropAction(Qt::IgnoreAction);
    AEvent->accept();
    // The target becomes a row number before the callback runs, because the callback may rebuild
    // the list and delete the item.
    if (AEvent->source() == this && OnDropped)
        OnDropped(target ? row(target) : -1);
}

TCardCategoriesPage::TCardCategoriesPage(TKunde& ACard) : QObject(&ACard), FCard(ACard), FCategories(ACard.XX())
{
    // The card's tab widget must already have its categories page when this constructor runs; the
    // layout is put on that page.
    QWidget* sheet = ACard.pcCustomer->widget(ctbCategories);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    lstvwCategory = new TCardCategoryList(sheet);
    lstvwCategory->setObjectName(QStringLiteral("lstvwCategory"));
    lstvwCategory->setContextMenuPolicy(Qt::ActionsContextMenu);
    lstvwCategory->CanDrop = [this] { return FCategories.Editable(); };
    lstvwCategory->OnDropped = [this](int ATarget) { Dropped(ATarget); };
    CheckAll1 = new QAction(Tr("Mark all"), lstvwCategory);
    CheckAll1->setObjectName(QStringLiteral("CheckAll1"));
    UnckeckAll1 = new QAction(Tr("Unmark all"), lstvwCategory);
    UnckeckAll1->setObjectName(QStringLiteral("UnckeckAll1"));
    miUndoCategoryChanges = new QAction(Tr("Before changes"), lstvwCategory);
    miUndoCategoryChanges->setObjectName(QStringLiteral("miUndoCategoryChanges"));
    lstvwCategory->addActions({CheckAll1, UnckeckAll1, miUndoCategoryChanges});
    layout->addWidget(lstvwCategory, 1);

    auto* buttons = new QHBoxLayout;
    btbNewCategory = new QPushButton(Tr("New category"), sheet);
    btbNewCategory->setObjectName(QStringLiteral("btbNewCategory"));
    btbNewCategory->setToolTip(Tr("Create a new category"));
    btbNewGroup = new QPushButton(Tr("New group"), sheet);
    btbNewGroup->setObjectName(QStringLiteral("btbNewGroup"));
    btbNewGroup->setToolTip(Tr("Create a new category group"));
    btbModify = new QPushButton(Tr("Edit"), sheet);
    btbModify->setObjectName(QStringLiteral("btbModify"));
    btbModify->setToolTip(Tr("Modify existing category or category group"));
    for (QPushButton* button : {btbNewCategory, btbNewGroup, btbModify})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(btbNewCategory, &QPushButton::clicked, this, [this] { btbNewCategoryClick(); });
    connect(btbNewGroup, &QPushButton::clicked, this, [this] { btbNewGroupClick(); });
    connect(btbModify, &QPushButton::clicked, this, [this] { ModifyCategory(); });
    connect(CheckAll1, &QAction::triggered, this, [this] {
        FCategories.MarkAll(true);
        ShowCategories();
    });
    connect(UnckeckAll1, &QAction::triggered, this, [this] {
        FCategories.MarkAll(false);
        ShowCategories();
    });
    connect(miUndoCategoryChanges, &QAction::triggered, this, [this] {
        FCategories.UndoChanges();
        ShowCategories();
    });
    connect(lstvwCategory, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) {
        if (FFilling)
            return;
        const int row = lstvwCategory->row(AItem);
        // The controller may refuse the mark, so the box is compared with it afterwards. If the
        // user ticks row 3 and Marked(3) stays false, the box goes back to unchecked.
        FCategories.SetMarked(row, AItem->checkState() == Qt::Checked);
        // A refused change shows the mark as it stands.
        if ((AItem->checkState() == Qt::Checked) != FCategories.Marked(row)) {
            // setCheckState emits itemChanged again; without the flag this handler would call
            // itself for its own correction.
            FFilling = true;
            AItem->setCheckState(FCategories.Marked(row) ? Qt::Checked : Qt::Unchecked);
            FFilling = false;
        }
    });
    connect(lstvwCategory, &QListWidget::itemDoubleClicked, this, [this] { LstvwCategoryDblClick(); });
    // The categories are read when the card calls this loader for the tab, not while the page is
    // built.
    ACard.XX().SetTabLoader(ctbCategories, [this](TCustomerCardXX&) {
        FCategories.LoadCategories();
        ShowCategories();
    });
    // Gives the list and buttons a defined state before the loader has been called.
    ShowCategories();
}

void TCardCategoriesPage::ShowCategories()
{
    // Each setCheckState below on an inserted item emits itemChanged. Without the flag, filling
    // the list would write every mark back to the controller.
    FFilling = true;
    // Clearing also drops the selection and the current row, so row numbers wanted after a change
    // must be taken before this call.
    lstvwCategory->clear();
    const bool small = THotelSetupTX::SettingBool(hsSmallerIcons, 0);
    const int size = small ? 16 : 24;
    lstvwCategory->setIconSize(QSize(size, size));
    QStyle* style = QApplication::style();
    const QIcon icons[] = {style->standardIcon(QStyle::SP_FileIcon), style->standardIcon(QStyle::SP_DirIcon),
                           style->standardIcon(QStyle::SP_DriveNetIcon)};
    for (int row = 0; row < FCategories.Rows().size(); ++row) {
        const TCategoryItem* entry = FCategories.Rows().at(row);
        // The clamp keeps the level inside the three icons: level 3 gets icon 2. Passing the list
        // as parent appends the item, which keeps list rows and controller rows equal.
        auto* item = new QListWidgetItem(icons[std::clamp(entry->Level(), 0, 2)], entry->Text, lstvwCategory);
        item->setToolTip(entry->Description);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(FCategories.Marked(row) ? Qt::Checked : Qt::Unchecked);
    }
    // Editing, marking and groups are separate permissions of the controller, so a card can allow
    // marks while its entries stay fixed.
    const bool editable = FCategories.Editable();
    // Several customers at once: the marks only.
    lstvwCategory->setEnabled(FCategories.Markable());
    btbNewCategory->setEnabled(editable);
    btbModify->setEnabled(editable && !FCategories.Rows().isEmpty());
    btbNewGroup->setEnabled(FCategories.GroupsAllowed());
    for (QAction* action : {CheckAll1, UnckeckAll1, miUndoCategoryChanges})
        action->setEnabled(FCategories.Markable());
    FFilling = false;
}

QList<int> TCardCategoriesPage::SelectedRows() const
{
    QList<int> rows;
    for (const QListWidgetItem* item : lstvwCategory->selectedItems())
        rows << lstvwCategory->row(item);
    // selectedItems promises no order. Sorted, a selection of row 5 and then row 2 gives 2, 5, and
    // last() is the lowest selected row on screen.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TCardCategoriesPage::Dropped(int ATarget)
{
    const QList<int> rows = SelectedRows();
    // An empty text means that the drag is allowed; otherwise the text is shown and the controller
    // is left untouched.
    if (const QString refusal = FCategories.DragRefusal(rows); !refusal.isEmpty()) {
        TDialog::MessageDLGCenter(refusal);
        return;
    }
    if (FCategories.Drop(rows, ATarget))
        ShowCategories();
}

void TCardCategoriesPage::NewEntry(int ALevel)
{
    // The call carries the input to the dialog and brings the answer back: text, description and
    // type are read from it afterwards.
    TCategoryEntryCall call;
    call.Owner = &FCard;
    call.Level = ALevel;
    call.Mode = ALevel == 0 ? cdmNewCategory : cdmNewCategoryGroup;
    const auto dialog = TCategoryDialogs::Entry.Get();
    // Without a registered dialog, or when it answers false, no entry is made.
    if (!dialog || !dialog(call))
        return;
    if (FCategories.NewEntry(ALevel, call.Text, call.Description, call.Type))
        ShowCategories();
}

void TCardCategoriesPage::btbNewCategoryClick()
{
    // Asked again here because the method is public and can be called without the button, whose
    // enabled state would otherwise be the only guard.
    if (FCategories.Editable())
        NewEntry(0);
}

void TCardCategoriesPage::btbNewGroupClick()
{
    if (FCategories.GroupsAllowed())
        NewEntry(1);
}

void TCardCategoriesPage::ModifyCategory()
{
    if (!FCategories.Editable())
        return;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        TDialog::MessageDLGCenter(TCardCategories::NothingMarkedText());
        return;
    }
    // The current row wins only if it is selected too, since a Ctrl+click can deselect a row and
    // leave it current. With rows 1, 3 and 4 selected, current row 3 is edited; with current row 6
    // it is row 4.
    const int row = lstvwCategory->currentRow() >= 0 && rows.contains(lstvwCategory->currentRow())
                        ? lstvwCategory->currentRow()
                        : rows.last();
    const TCategoryItem* entry = FCategories.Rows().at(row);
    TCategoryEntryCall call;
    call.Owner = &FCard;
    call.Level = entry->Level();
    call.Mode = cdmModify;
    call.Text = entry->Text;
    call.Description = entry->Description;
    // Only groups carry a type; for a category the call keeps its default.
    if (const auto* group = dynamic_cast<const TCategoryGroupItem*>(entry))
        call.Type = group->Type_;
    const auto dialog = TCategoryDialogs::Entry.Get();
    if (!dialog || !dialog(call))
        return;
    if (FCategories.ModifyEntry(row, call.Text, call.Description, call.Type))
        ShowCategories();
}

void TCardCategoriesPage::LstvwCategoryDblClick()
{
    const int row = lstvwCategory->currentRow();
    if (!FCategories.Editable() || row < 0 || row >= FCategories.Rows().size())
        return;
    // The cast tells a group from a category: a category opens the edit dialog, a group the dialog
    // of its links.
    auto* group = dynamic_cast<TCategoryGroupItem*>(FCategories.Rows().at(row));
    if (!group) {
        ModifyCategory();
        return;
    }
    // A customer not yet stored has no links of his own to edit.
    if (FCard.XX().NewCustomer)
        return;
    TCategoryGroupLinksCall call;
    call.Owner = &FCard;
    call.Group = group;
    call.CustomerNumber = FCard.XX().CustomerNumber;
    call.Caption = TCardCategories::GroupCaption(group->Text);
    const auto dialog = TCategoryDialogs::GroupLinks.Get();
    if (!dialog || !dialog(call))
        return;
    // The links were edited in the dialog and not through the controller, which is therefore
    // refreshed before the list is drawn from it.
    FCategories.Refresh();
    ShowCategories();
}

} // namespace vendrix
