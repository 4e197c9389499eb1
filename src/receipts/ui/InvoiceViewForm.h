#pragma once
// "Open invoices": the till's working list of what may still need a bill, over
// TInvoiceViewXX. The main window opens one at a time, sets the dates, what a
// double click opens (DblClickProcedure) and what "&New Inv." starts
// (OnNewInvoice), and reloads it.

#include "forms/FormOrvanta.h"
#include "receipts/InvoiceViewXX.h"

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace vendrix {

class TRowSetModel;

class TInvoiceViewForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TInvoiceViewForm(QWidget* AOwner = nullptr);
    ~TInvoiceViewForm() override;

    TInvoiceViewXX& XX() { return FXX; }
    void LoadData();
    // The selected rows (the focused one when none is selected).
    TInvoiceViewXX::TSelection Selection() const;
    TFolioItemArray GetSelectedFolioItemArray() { return FXX.GetSelectedFolioItemArray(Selection()); }
    void PrechargeSelectedReservations();

    std::function<void()> DblClickProcedure;
    std::function<void()> OnNewInvoice;
    int SelectedFolioNumber = -1;
    int SeledtedReferencenumber = -1;
    int SeledtedGuestnumber = -1;
    int SelectedHallNumber = -1;
    int SelectedLineType = 0;
    QDate SelectedDepartureDate;

    QLineEdit* eStatus() const { return FStatus; }
    QTableView* Grid() const { return FGrid; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void DoubleClick();
    void SaldoNulClick();
    void MarkAllClick();
    void RemoveHouseOwnerClick();
    void ChangeResStatusClick(TReservationStatus AStatus);
    void UpdateButtons();
    int FocusedIndex() const;

    TInvoiceViewXX FXX;
    std::unique_ptr<TRowSetModel> FModel;
    QLineEdit* FStatus = nullptr;
    QToolButton* FUntil = nullptr;
    QToolButton* FDate = nullptr;
    QToolButton* FAll = nullptr;
    QToolButton* FTable = nullptr;
    QToolButton* FBalance = nullptr;
    QPushButton* FNewInvoice = nullptr;
    QPushButton* FSaldoNul = nullptr;
    QPushButton* FMarkAll = nullptr;
    QTableView* FGrid = nullptr;
};

} // namespace vendrix
