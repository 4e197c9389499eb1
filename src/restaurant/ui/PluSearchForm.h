#pragma once
// The PLU number picker: the arrangement wares whose PLU number or name begins
// with the typed text, in a read-only grid of whole rows. OK (the default button,
// or a double click) chooses the current row; the caller reads the chosen ware's
// values after OK only. The rules live in TPluSearchXX.

#include "forms/FormOrvanta.h"
#include "restaurant/PluSearchXX.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vendrix {

class TFormPluSearch : public TFormOrvanta {
    Q_OBJECT
    // For callers that open it by its registered name: the search before it shows
    // (FunctionMode a TWareFunctionMode), the chosen ware after OK.
    Q_PROPERTY(QString SearchStr READ SearchStr WRITE SetSearchStr)
    Q_PROPERTY(int FunctionMode READ FunctionMode WRITE SetFunctionMode)
    Q_PROPERTY(int HotelNumber READ HotelNumber WRITE SetHotelNumber)
    Q_PROPERTY(int DepartmentNumber READ DepartmentNumber WRITE SetDepartmentNumber)
    Q_PROPERTY(bool SelectWithUserDepartments READ SelectWithUserDepartments WRITE SetSelectWithUserDepartments)
    Q_PROPERTY(QString SelectedPluNumber READ SelectedPluNumber)
    Q_PROPERTY(int SelectedWareNumber READ SelectedWareNumber)
    Q_PROPERTY(int SelectedWareSortNumber READ SelectedWareSortNumber)
    Q_PROPERTY(int SelectedGroupSortNumber READ SelectedGroupSortNumber)
    Q_PROPERTY(int SelectedWareGroupNumber READ SelectedWareGroupNumber)
    Q_PROPERTY(QString SelectedGroupName READ SelectedGroupName)
    Q_PROPERTY(QVariant SelectedPrice READ SelectedPrice)
    Q_PROPERTY(QString SelectedWareName READ SelectedWareName)
    Q_PROPERTY(QString SelectedNote READ SelectedNote)
    Q_PROPERTY(QString SelectedNumberOfMinutes READ SelectedNumberOfMinutes)
    Q_PROPERTY(QString SelectedArrangementTime READ SelectedArrangementTime)
    Q_PROPERTY(QString SelectedDeps READ SelectedDeps)
    Q_PROPERTY(QString SelectedPKDeps READ SelectedPKDeps)
public:
    explicit TFormPluSearch(QWidget* AOwner = nullptr);
    ~TFormPluSearch() override;

    TPluSearchXX& XX() { return FXX; }

    QString SearchStr() const { return FXX.SearchStr; }
    void SetSearchStr(const QString& AValue) { FXX.SearchStr = AValue; }
    int FunctionMode() const { return FXX.FunctionMode; }
    void SetFunctionMode(int AValue) { FXX.FunctionMode = static_cast<TWareFunctionMode>(AValue); }
    int HotelNumber() const { return FXX.HotelNumber; }
    void SetHotelNumber(int AValue) { FXX.HotelNumber = AValue; }
    int DepartmentNumber() const { return FXX.DepartmentNumber; }
    void SetDepartmentNumber(int AValue) { FXX.DepartmentNumber = AValue; }
    bool SelectWithUserDepartments() const { return FXX.SelectWithUserDepartments; }
    void SetSelectWithUserDepartments(bool AValue) { FXX.SelectWithUserDepartments = AValue; }

    QString SelectedPluNumber() const { return FXX.SelectedPluNumber(); }
    int SelectedWareNumber() const { return FXX.SelectedWareNumber(); }
    int SelectedWareSortNumber() const { return FXX.SelectedWareSortNumber(); }
    int SelectedGroupSortNumber() const { return FXX.SelectedGroupSortNumber(); }
    int SelectedWareGroupNumber() const { return FXX.SelectedWareGroupNumber(); }
    QString SelectedGroupName() const { return FXX.SelectedGroupName(); }
    QVariant SelectedPrice() const { return FXX.SelectedPrice(); }
    QString SelectedWareName() const { return FXX.SelectedWareName(); }
    QString SelectedNote() const { return FXX.SelectedNote(); }
    QString SelectedNumberOfMinutes() const { return FXX.SelectedNumberOfMinutes(); }
    QString SelectedArrangementTime() const { return FXX.SelectedArrangementTime(); }
    QString SelectedDeps() const { return FXX.SelectedDeps(); }
    QString SelectedPKDeps() const { return FXX.SelectedPKDeps(); }

    // Reads the list of the mode into the grid and gives it the focus.
    void FormShow();
    void bbOKClick();

    QLabel* pnlTitle() const { return FTitle; }
    QTableWidget* cxGrid() const { return FGrid; }
    QPushButton* bbOK() const { return FOK; }
    QPushButton* bbCancel() const { return FCancel; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    // Enter is OK (the default button), Escape Cancel.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void RetranslateUi();
    TPluSearchXX FXX;
    QLabel* FTitle;
    QTableWidget* FGrid;
    QPushButton* FOK;
    QPushButton* FCancel;
    bool FShown = false;
};

} // namespace vendrix
