#pragma once
// The link-action dialog ("Link action"): how a customer that is being linked
// automatically is to be linked, shown with the pictures of both customer types.
// The address copy is offered only from a guest or contact person to a firm.

#include "customers/card/CardLinks.h"
#include "forms/FormOrvanta.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vendrix {

class TFormCustomerLink : public TFormOrvanta {
    Q_OBJECT
    Q_PROPERTY(int FromCustomerType READ FromCustomerType WRITE SetFromCustomerType)
    Q_PROPERTY(int ToCustomerType READ ToCustomerType WRITE SetToCustomerType)
    Q_PROPERTY(int LinkAction READ LinkAction)
public:
    explicit TFormCustomerLink(QWidget* AOwner = nullptr);

    int FromCustomerType() const { return FFrom; }
    void SetFromCustomerType(int AValue);
    int ToCustomerType() const { return FTo; }
    void SetToCustomerType(int AValue);
    // The choice selected when the dialog closed (however it closed).
    int LinkAction() const;
    // Whether the address copy is offered between the types.
    static bool AddressOffered(TChosenType AFrom, TChosenType ATo);
    // The dialog's picture of a customer type (none for a sales channel).
    static QPixmap TypePicture(TChosenType AType);

    QLabel* Label1;
    QLabel* imgFrom;
    QLabel* imgTo;
    QRadioButton* rbNone;
    QRadioButton* rbLink;
    QRadioButton* rbAddress;
    QPushButton* bbOK;

protected:
    void changeEvent(QEvent* AEvent) override;

private:
    void Arrange();
    QString LinkingText() const;
    int FFrom = ctGuest;
    int FTo = ctCompany;
};

} // namespace vendrix
