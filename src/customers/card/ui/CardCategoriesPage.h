#pragma once
// The card's "Ca&tegories" page: the list of categories and groups with a mark
// each (a click on the mark flips it), reordered by dragging, the buttons "New
// category", "New group" and "Edit", and the pop-up "Mark all", "Unmark all" and
// "Before changes". Everything but new and edited entries waits for the save.

#include "customers/card/CardCategories.h"

#include <QListWidget>
#include <QObject>
#include <functional>

class QAction;
class QPushButton;

namespace vendrix {

class TKunde;

// The list: its rows are dragged within it; a drop is reported with the row it
// fell on (-1 below the last), never carried out by the list itself.
class TCardCategoryList : public QListWidget {
    Q_OBJECT
public:
    explicit TCardCategoryList(QWidget* AParent = nullptr);
    std::function<bool()> CanDrop;
    std::function<void(int ATargetRow)> OnDropped;

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;
};

class TCardCategoriesPage : public QObject {
    Q_OBJECT
public:
    explicit TCardCategoriesPage(TKunde& ACard);

    TCardCategories& Categories() { return FCategories; }
    // Fills the list from the controller and sets the buttons.
    void ShowCategories();
    void btbNewCategoryClick();
    void btbNewGroupClick();
    // "Edit": the selected entry in the category dialog.
    void ModifyCategory();
    // A category as "Edit", a group's category links.
    void LstvwCategoryDblClick();

    TCardCategoryList* lstvwCategory;
    QPushButton* btbNewCategory;
    QPushButton* btbNewGroup;
    QPushButton* btbModify;
    QAction* CheckAll1;
    QAction* UnckeckAll1;
    QAction* miUndoCategoryChanges;

private:
    void NewEntry(int ALevel);
    QList<int> SelectedRows() const;
    void Dropped(int ATarget);
    TKunde& FCard;
    TCardCategories FCategories;
    bool FFilling = false;
};

} // namespace vendrix
