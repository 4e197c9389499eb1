#pragma once
// The card's list dialogs: the customer's nine typed mail addresses
// ("Mail addresses") and its EAN numbers ("EAN accounts"). Both edit the card's
// lists in memory; the card's save writes them. The EAN dialog is also the
// folio's picker of a reservation address's EAN: read-only, with the customer
// type each number belongs to, the row left selected by OK or a double click
// being the choice.

#include "customers/card/CardMail.h"
#include "forms/FormOrvanta.h"

#include <memory>

class QPushButton;
class QLabel;
class QTableWidget;

namespace vendrix {

class TfrmMailAddresses : public TFormOrvanta {
    Q_OBJECT
public:
    // Edits ARows in place on OK (none: the customer's stored addresses).
    TfrmMailAddresses(QWidget* AOwner = nullptr, int ACustomer = 0, const QString& ACaptionText = {},
                      QVector<TCardMailRow>* ARows = nullptr);
    ~TfrmMailAddresses() override;

    QLabel* lblTitle;
    QTableWidget* grdMailAddresses;
    QPushButton* bbSaveClose;
    QPushButton* bbClose;

private:
    void Accept();
    QVector<TCardMailRow> FOwnRows;
    QVector<TCardMailRow>* FRows;
    int FCustomer;
};

class TfrmEANs : public TFormOrvanta {
    Q_OBJECT
    // Set by the folio before showing: the picker over that customer's numbers.
    Q_PROPERTY(int PickCustomer READ Customer WRITE SetPickCustomer)
    Q_PROPERTY(QString ChosenEAN READ ChosenEAN)
public:
    TfrmEANs(QWidget* AOwner = nullptr, int ACustomer = 0, bool AEInvoiceForced = false,
             const QString& ACaptionText = {}, TCustomerEANDataset* AClientDataSet = nullptr,
             bool AEditableEAN = false);
    ~TfrmEANs() override;

    int Customer() const { return FCustomer; }
    bool EInvoiceForced() const { return FEInvoiceForced; }
    // An EAN typed into the default row goes to the further rows without one.
    bool Default2AllCopy = false;
    void SetPickCustomer(int ACustomer);
    // The EAN of the selected row.
    QString ChosenEAN() const;
    // The EAN of a row typed as by the user: false when the check refused it.
    bool EANTyped(int ARow, const QString& AText);

    QLabel* lblTitle;
    QTableWidget* grdEANs;
    QPushButton* bbSaveClose;
    QPushButton* bbClose;

private:
    void Fill();
    TCustomerEANDataset FOwn;
    TCustomerEANDataset* FData;
    int FCustomer;
    bool FEInvoiceForced;
    bool FEditable;
    bool FFilling = false;
};

} // namespace vendrix
