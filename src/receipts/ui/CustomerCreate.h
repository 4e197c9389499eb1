#pragma once
// A new customer from the customer search: the user picks the kind and checks
// the name the search was typed with, and the customer is written to the register
// with a number of the customer series. The full customer card belongs to the
// customer register's own windows; this is what the till needs to bill someone
// new.

#include "forms/FormOrvanta.h"
#include "types/ChosenType.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vendrix {

// What the search passes on: the names and phone typed there, pre-filled.
struct TCustomerCreateArgs {
    QString CompanyName;
    QString LastName;
    QString FirstName;
    QString Phone;
    QWidget* Parent = nullptr;
};
struct TCustomerCreateResult {
    int ModalResult = 0;
    int CustomerNumber = 0;
};

class TCustomerCreateForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TCustomerCreateForm(QWidget* AOwner = nullptr);

    void Prefill(const TCustomerCreateArgs& AArgs);
    TChosenType CustomerType() const;
    // Writes the customer and ends with OK; false (nothing written) without a name.
    bool Save();
    int CustomerNumber() const { return FCustomerNumber; }

    QComboBox* cbCustomerType() const { return FType; }
    QLineEdit* eLastName() const { return FLastName; }
    QLineEdit* eFirstName() const { return FFirstName; }
    QLineEdit* ePhone() const { return FPhone; }
    QPushButton* btnSave() const { return FSave; }

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void UpdateButtons();

    QComboBox* FType;
    QLineEdit* FLastName;
    QLineEdit* FFirstName;
    QLineEdit* FPhone;
    QPushButton* FSave;
    int FCustomerNumber = 0;
};

namespace TCustomerCreate {

// The dialog shown modally; the new customer's number with OK.
TCustomerCreateResult CreateCustomer(const TCustomerCreateArgs& AArgs);
// Writes a customer of AType in one unit of work; its new number. A company
// keeps no first name.
int Insert(TChosenType AType, const QString& ALastName, const QString& AFirstName, const QString& APhone);

} // namespace TCustomerCreate

} // namespace vendrix
