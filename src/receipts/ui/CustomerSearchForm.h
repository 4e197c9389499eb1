#pragma once
// The customer search of a new invoice: the user types a name, picks the
// customer from the register's rows (or makes a new one), and may bill an
// owner's house instead. OK and a new customer answer OK; the cancel button
// (captioned by the caller, "&No cust." for an invoice of nobody) answers Abort;
// closing the window answers Cancel.

#include "forms/FormOrvanta.h"
#include "receipts/ui/CustomerCreate.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace vendrix {

class TCustomerFX;
class TRowSetModel;

class TCustomerSearchForm : public TFormOrvanta {
    Q_OBJECT
    // Read by windows that know the search only by its registered name.
    Q_PROPERTY(int SelectedCustomerNumber READ SelectedCustomerNumber)
public:
    explicit TCustomerSearchForm(QWidget* AOwner = nullptr);
    ~TCustomerSearchForm() override;

    // Lists the customers whose names begin as typed; false when nothing was
    // typed (the whole register is never listed) or nothing was found.
    bool Search();
    // The customer chosen (OK on a row, or a new customer); 0 without one.
    int SelectedCustomerNumber() const { return FChosen; }
    bool OwnerInvoice() const;
    int SelectedOwnerHouseNumber() const;

    // Makes the new customer; the dialog ends with OK on the number it answers.
    std::function<TCustomerCreateResult(const TCustomerCreateArgs&)> OnNewCustomer;

    QLineEdit* eLastName() const { return FLastName; }
    QLineEdit* eFirstName() const { return FFirstName; }
    QTableView* Grid() const { return FGrid; }
    QCheckBox* cbOwnerInvoice() const { return FOwnerInvoice; }
    QSpinBox* eOwnerHouse() const { return FOwnerHouse; }
    QPushButton* btnOK() const { return FOk; }
    QPushButton* ButtonCancelSearch() const { return FCancelSearch; }
    QPushButton* btnNewCustomer() const { return FNewCustomer; }

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void Choose();
    void NewCustomer();
    void UpdateButtons();

    std::unique_ptr<TCustomerFX> FQuery;
    std::unique_ptr<TRowSetModel> FModel;
    QLineEdit* FLastName;
    QLineEdit* FFirstName;
    QTableView* FGrid;
    QCheckBox* FOwnerInvoice;
    QSpinBox* FOwnerHouse;
    QPushButton* FOk;
    QPushButton* FCancelSearch;
    QPushButton* FNewCustomer;
    int FChosen = 0;
};

} // namespace vendrix
