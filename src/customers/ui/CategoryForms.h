#pragma once
// The windows of the category tree: the set-up ("Category Setup") with its three
// lists side by side, the category dialog for one item and the members dialog of
// one group or collection. Each shows what its controller holds and hands every
// click to it; a dialog or question always comes before the write it leads to.

#include "customers/categories/CategoryLinksXX.h"
#include "customers/categories/CategoryMaintenanceXX.h"
#include "customers/categories/CategorySetupXX.h"
#include "forms/FormOrvanta.h"

#include <QListWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace vendrix {

// A list whose rows are dragged within it or onto another such list; a drop is
// reported, never carried out by the list itself.
class TCategoryListView : public QListWidget {
    Q_OBJECT
public:
    explicit TCategoryListView(QWidget* AParent = nullptr);
    std::function<void(TCategoryListView* ASource, int ATargetRow)> OnDropped;
    std::function<bool()> CanDrop;
    QTimer* ScrollTimer() const { return FTimer; }

protected:
    void dragEnterEvent(QDragEnterEvent* AEvent) override;
    void dragMoveEvent(QDragMoveEvent* AEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* AEvent) override;
    void dropEvent(QDropEvent* AEvent) override;

private:
    QTimer* FTimer;
    int FScroll = 0;
};

class TfrmCategorySetup : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmCategorySetup(QWidget* AOwner = nullptr);
    ~TfrmCategorySetup() override;
    // Takes the controller and fills the lists.
    void SetXX(TCategorySetupXX* AXX);
    TCategorySetupXX* XX() const { return FXX.get(); }
    QString SelectedCategoryGroups() const { return FXX ? FXX->SelectedCategoryGroups() : QString(); }
    QString SelectedCategoryCollections() const { return FXX ? FXX->SelectedCategoryCollections() : QString(); }

    TCategoryListView* lvCollections;
    TCategoryListView* lvGroups;
    TCategoryListView* lvCategories;
    QCheckBox* cbShowAll;
    QPushButton* btnCreateTodo;
    QPushButton* btnDelete;
    QPushButton* btnReactivate;
    QPushButton* btnNewCategory;
    QPushButton* btnNewGroup;
    QPushButton* btnNewCollection;
    QPushButton* btnEdit;
    QPushButton* btnClose;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void FillLists();
    void SetButtons();
    TCategoryListView* View(TCategoryList AList) const;
    TCategoryList ListOf(const QListWidget* AView) const;
    void SelectionChanged(TCategoryList AList);
    void NewItem(int ALevel);
    void EditSelected();
    void SetDeleted(bool ADeleted);
    void DoubleClicked(TCategoryList AList);
    void OpenLinks(TCategoryItem* AItem);
    void Dropped(TCategoryListView* ASource, TCategoryListView* ADrop, int ATarget);
    std::unique_ptr<TCategorySetupXX> FXX;
    bool FFilling = false;
};

class TfrmCategoryMaintenance : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmCategoryMaintenance(QWidget* AOwner = nullptr);
    ~TfrmCategoryMaintenance() override;
    // Takes the controller and shows its page; APointsOfSale (number, text) fill
    // the point-of-sale choice when the controller shows it.
    void SetXX(TCategoryMaintenanceXX* AXX, const QList<QPair<int, QString>>& APointsOfSale = {});
    TCategoryMaintenanceXX* XX() const { return FXX.get(); }

    QTabWidget* pcPages;
    QLineEdit* edName[4];
    QLineEdit* edDescription[4];
    QComboBox* cbType[4];
    QComboBox* cbPointOfSale;
    QLabel* lblPointOfSale;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    int PageIndex() const;
    std::unique_ptr<TCategoryMaintenanceXX> FXX;
};

class TfrmCategoryLinks : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmCategoryLinks(QWidget* AOwner = nullptr);
    ~TfrmCategoryLinks() override;
    // Takes the controller and shows its rows.
    void SetXX(TCategoryLinksXX* AXX);
    TCategoryLinksXX* XX() const { return FXX.get(); }

    QLabel* lblHint;
    TCategoryListView* lvMembers;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnRemove;

private:
    void FillRows();
    std::unique_ptr<TCategoryLinksXX> FXX;
};

} // namespace vendrix
