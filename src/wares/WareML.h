#pragma once
// The ware model: a list manager whose queries are created on first read, named
// after their class and owned by the model. In LogicState lsSideorder it holds
// the side orders of one main ware (WareMainPk): the groups (Sideorder, rows of
// TypeNoName list 3) and their items (WareXTab, with the working column Checked
// for the picks); the folio controller opens a side order after posting a ware
// that has items and may close it only when every required group has a pick. In
// lsDiscount it holds the discount grid of wares by customer category over the
// Waregroup list. The savers and checks are those of TWareSetupCL.
//
// Saving a set-up writes the items in list order, the groups before their items:
// a new group's key reaches its items as soon as the database gives it.

#include "data/framework/BaseML.h"
#include "wares/WareSetupCL.h"

#include <QStringList>
#include <memory>

namespace vendrix {

class TTypeNoNameFX;
class TWareDiscountGrid;
class TWareFX;
class TWareGroupFX;
class TWareXTabFX;

class TWareML : public TBaseML, public TWareSetupCL {
public:
    explicit TWareML(TDbState* AState = nullptr);
    ~TWareML() override;
    QString ClassName() const override { return QStringLiteral("TWareML"); }

    TLogicState LogicState() const { return FLogicState; }
    void SetLogicState(TLogicState AValue) { FLogicState = AValue; }

    // The active ware groups of kind wgtware, opened on first read.
    TWareGroupFX* Waregroup();
    // Only in lsSideorder (else none): the active sale wares, opened on first read.
    TWareFX* WareDep();
    // The side-order groups of the main ware (Type_FK 3), ordered by Number; a new
    // group gets Type_FK 3 when it has none.
    TTypeNoNameFX* Sideorder();
    // The items of the main ware, ordered by group, then SortNumber.
    TWareXTabFX* WareXTab();
    // The main ware of the open side order; 0 when none is open.
    int WareMainPk();
    // Closes the groups and items shown; RefreshData opens those of the new ware.
    void SetWareMainPk(int AValue);
    // The posted line of the main ware, kept by the folio controller.
    int MainTransactionPk = 0;
    // The names of the required groups without a pick, as the last ValidateGroups found them.
    const QString& RqSideorderCSV() const { return FRqSideorderCSV; }

    // In lsDiscount the discount grid's save, else every item's changes.
    bool ApplyData() override;
    // In lsDiscount the discount grid, else the list's second item.
    TBasicClient* GetDetailDataset() override;
    // lsSideorder: reopens the groups, then the items (true); lsDiscount: fills
    // the discount grid once.
    bool RefreshData() override;

    // Switches to lsSideorder and binds the groups and items to the ware; the
    // caller reloads the model (RefreshData).
    void Setup4Sideorder(int AWareNumber);
    // The main ware's caption filled into the template (TWareFX::GetWareCaption).
    QString GetWareCaption(const QString& ATemplate);
    // Adds the wares of AWareListOfPk as items of the group ASideorderPk of the
    // main ware: before the item AItemPk when above 0, else at the end. The list
    // keeps only the wares that were already items of the group. Nothing happens
    // without a main ware, a group or wares.
    void FillSideorder(QStringList& AWareListOfPk, int ASideorderPk, int AItemPk);
    // True when every required group (FK_NoName not 0) has a checked item;
    // otherwise RqSideorderCSV names the others in group order, joined by ", ".
    bool ValidateGroups();

    // Whether WareXTab has the column Pieces (older databases lack it; their tills
    // then offer no side orders); asked once.
    static bool WareXTabHasPieces();
    // The process-wide model.
    static TWareML& SharedWare();

private:
    template <typename T>
    T* Item(const QString& AName, const std::function<void(T&)>& AMake);

    TLogicState FLogicState = lsWare;
    QString FRqSideorderCSV;
    std::unique_ptr<TWareDiscountGrid> FGrid;
    std::unique_ptr<TqxObserver> FSideorderObserver;
};

} // namespace vendrix
