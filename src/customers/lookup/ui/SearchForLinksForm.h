#pragma once
// The search for a customer to link the edited customer to, or for a contact
// person to attach ("Searching for link"): the customer card sets the kind of the
// edited customer, the kind of search and the customer whose links are searched,
// and reads the chosen customer's number, name and kind after OK; "New" answers
// Yes so that the card makes a new customer.

#include "customers/lookup/SearchForLinksXX.h"
#include "forms/FormOrvanta.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TSearchForLinksForm : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(int CustomerType READ CustomerType WRITE SetCustomerType)
    Q_PROPERTY(int SearchType READ SearchType WRITE SetSearchType)
    Q_PROPERTY(int SelectedCustomerNumber READ SelectedCustomerNumber WRITE SetSelectedCustomerNumber)
    Q_PROPERTY(QString SelectedCustomerName READ SelectedCustomerName)
    Q_PROPERTY(int SelectedCustomerType READ SelectedCustomerType)
public:
    explicit TSearchForLinksForm(QWidget* AOwner = nullptr);

    TSearchForLinksXX& XX() { return FXX; }
    int CustomerType() const { return FXX.CustomerType; }
    void SetCustomerType(int AValue) { FXX.CustomerType = static_cast<TChosenType>(AValue); }
    int SearchType() const { return FXX.SearchType; }
    void SetSearchType(int AValue) { FXX.SearchType = static_cast<TCustomerSearchType>(AValue); }
    int SelectedCustomerNumber() const { return FXX.SelectedCustomerNumber; }
    void SetSelectedCustomerNumber(int AValue) { FXX.SelectedCustomerNumber = AValue; }
    const QString& SelectedCustomerName() const { return FSelectedName; }
    int SelectedCustomerType() const { return FSelectedType; }
    int SelectedItemIndex = 0;

    // Fills the search-type list for the kind and the search.
    Q_INVOKABLE void UpdateGUI();
    void btnSearchClick();

    QLineEdit* Field(TLinkSearchField AField) const { return FFields[AField]; }
    QComboBox* cbSearchType() const { return FType; }
    QPushButton* btnSearch() const { return FSearch; }
    QPushButton* btnNew() const { return FNew; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void Showing();
    void TypeChanged();
    void Changed(TLinkSearchField AField);
    void UpdateButtons();
    TChosenType SelectedType() const;

    TSearchForLinksXX FXX;
    std::array<QLineEdit*, kLinkSearchFieldCount> FFields{};
    std::array<QLabel*, kLinkSearchFieldCount> FLabels{};
    QComboBox* FType;
    QPushButton* FSearch;
    QPushButton* FCancel;
    QPushButton* FNew;
    QString FSelectedName;
    int FSelectedType = ctNotDefined;
    bool FFilling = false;
};

} // namespace vendrix
