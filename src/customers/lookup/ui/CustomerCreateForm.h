#pragma once
// A quick new customer where the customer card is not there: the user picks the
// kind and checks the name the search was typed with, and the customer is written
// to the register with a number of the customer series.

#include "forms/FormOrvanta.h"
#include "customers/lookup/LookupServices.h"
#include "types/ChosenType.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TCustomerCreateForm : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TCustomerCreateForm(QWidget* AOwner = nullptr);

    void Prefill(const TNewCustomerCard& ACard);
    TChosenType CustomerType() const;
    // Writes the customer and ends with OK; false (nothing written) without a name.
    bool Save();
    int CustomerNumber() const { return FCustomerNumber; }
    // Writes a customer of AType in one unit of work; its new number. A company
    // keeps no first name.
    static int Insert(TChosenType AType, const QString& ALastName, const QString& AFirstName, const QString& APhone);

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

// The card point's answer until the customer card fills it: this form, modal.
TNewCustomerCardAnswer OpenQuickCustomerForm(const TNewCustomerCard& ACard);

} // namespace vendrix
