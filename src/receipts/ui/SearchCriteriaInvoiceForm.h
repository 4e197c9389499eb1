#pragma once
// "Invoice search": the window where the user types what an invoice, bill or
// folio is searched by. It hands the typed criteria to its controller
// (TSearchInvoiceXX) and tells its opener of a search that ran, of a result to
// open and of a new invoice asked for; what happens then is the opener's.

#include "forms/FormOrvanta.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace vendrix {

class TCriteriaInvoice;
class TSearchInvoiceXX;

class TfrmSearchCriteriaInvoiceOld : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmSearchCriteriaInvoiceOld(QWidget* AOwner = nullptr);

    // Brings an open search window forward; null when none is open.
    static TfrmSearchCriteriaInvoiceOld* FocusExisting();

    // The controller; the window does not own it.
    void SetXX(TSearchInvoiceXX* AXX) { FXX = AXX; }
    TSearchInvoiceXX* GetXX() const { return FXX; }

    // Writes the typed criteria into the controller's criteria (they start
    // from nothing: a field left empty asks for nothing).
    void GetCriteria(TCriteriaInvoice& ACriteria) const;
    // Takes the criteria, runs the search and tells OnSearch; false without a
    // controller or without anything to search by.
    bool Search();
    // Tells OnOpenObject of result row ARow.
    void OpenResultRow(int ARow);

    std::function<void(int AFolioNumber, int APkInvoice, const TCriteriaInvoice& ACriteria)> OnOpenObject;
    std::function<void(TCriteriaInvoice& ACriteria)> OnNewObject;
    std::function<void(TfrmSearchCriteriaInvoiceOld* ASender, qint64 ATimeSpentMs)> OnSearch;

    QLineEdit* eName() const { return FName; }
    QLineEdit* eFirstName() const { return FFirstName; }
    QLineEdit* eCustomerNumber() const { return FCustomerNumber; }
    QLineEdit* eFolioNumber() const { return FFolioNumber; }
    QLineEdit* eBillNumber() const { return FBillNumber; }
    QLineEdit* eInvoiceNumber() const { return FInvoiceNumber; }
    QLineEdit* eReferenceNumber() const { return FReferenceNumber; }
    QLineEdit* eCity() const { return FCity; }
    QLineEdit* eZipcode() const { return FZipcode; }
    QCheckBox* cbInvoiceDate() const { return FInvoiceDate; }
    QDateEdit* eBeginDate() const { return FBeginDate; }
    QDateEdit* eEndDate() const { return FEndDate; }
    QPushButton* btnSearch() const { return FSearchButton; }
    QPushButton* btnNewInvoice() const { return FNewButton; }

private:
    TSearchInvoiceXX* FXX = nullptr;
    QLineEdit* FName;
    QLineEdit* FFirstName;
    QLineEdit* FCustomerNumber;
    QLineEdit* FFolioNumber;
    QLineEdit* FBillNumber;
    QLineEdit* FInvoiceNumber;
    QLineEdit* FReferenceNumber;
    QLineEdit* FCity;
    QLineEdit* FZipcode;
    QCheckBox* FInvoiceDate;
    QDateEdit* FBeginDate;
    QDateEdit* FEndDate;
    QPushButton* FSearchButton;
    QPushButton* FNewButton;
};

} // namespace vendrix
