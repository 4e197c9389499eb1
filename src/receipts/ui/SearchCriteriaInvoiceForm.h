#pragma once
// "Invoice search": the window where the user types what an invoice, bill or
// folio is searched by. It hands the typed criteria to its controller
// (TSearchInvoiceXX) and tells its opener of a search that ran, of a result to
// open and of a new invoice asked for; what happens then is the opener's.
//
// Its fields fall into two groups that exclude each other: the keys (reference,
// guest, folio, bill, invoice and alternative reservation number) and the
// descriptive fields (names, customer data, dates, amounts, payments). Typing in
// one group empties the other and greys it.
//
// Above the criteria the folios the user opened lately ("Recent"): a click puts
// the folio's number into the criteria, a double click (or Enter with nothing
// typed) opens it; Up and Down move through them.

#include "forms/FormOrvanta.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyledItemDelegate;
class QTableView;
class QWidget;

namespace vendrix {

class TCheckedComboBox;
class TCriteriaInvoice;
class TRowSetModel;
class TSearchInvoiceXX;

class TfrmSearchCriteriaInvoiceOld : public TFormOrvanta {
    Q_OBJECT
public:
    explicit TfrmSearchCriteriaInvoiceOld(QWidget* AOwner = nullptr);
    ~TfrmSearchCriteriaInvoiceOld() override;

    // Brings an open search window forward; null when none is open.
    static TfrmSearchCriteriaInvoiceOld* FocusExisting();

    // The controller; the window does not own it. Fills the type lists and
    // shows the invoice number by the setting of the installation.
    void SetXX(TSearchInvoiceXX* AXX);
    TSearchInvoiceXX* GetXX() const { return FXX; }

    // Writes the typed criteria into the controller's criteria (they start
    // from nothing: a field left empty asks for nothing).
    void GetCriteria(TCriteriaInvoice& ACriteria) const;
    // Takes the criteria, runs the search and tells OnSearch; false without a
    // controller or without anything to search by.
    bool Search();
    // Tells OnOpenObject of result row ARow.
    void OpenResultRow(int ARow);
    // Tells OnOpenObject of the current recent folio.
    void OpenRecentObject();
    // Reads the recent folios again.
    void RefreshRecent();
    // Every field emptied, customer type "All", the lists emptied and the
    // calendar hidden.
    void ClearCriteria();

    // The period of the date criteria while "Show Calender" is ticked; both
    // invalid (no date) otherwise.
    QDateTime BeginDate() const { return FPeriodBegin; }
    QDateTime EndDate() const { return FPeriodEnd; }
    // The payment wares of the hotels searched, deleted ones too, in the payment
    // list (only with a user signed in).
    void FillPayments();
    // The ware numbers of the payment list, in its order.
    const QList<int>& PaymentWares() const { return FPaymentWares; }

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
    QComboBox* cbCustomerType() const { return FCustomerType; }
    QLineEdit* eGuestNumber() const { return FGuestNumber; }
    QLineEdit* eAltResId() const { return FAltResId; }
    QLineEdit* eCprNo() const { return FCprNo; }
    QLineEdit* eOwnerHouseNo() const { return FOwnerHouseNo; }
    QWidget* PanelOwnerHouse() const { return FPanelOwnerHouse; }
    QWidget* PanelInvoice() const { return FPanelInvoice; }
    QCheckBox* cbCallCalender() const { return FCallCalender; }
    TCheckedComboBox* cxccbDateType() const { return FDateType; }
    TCheckedComboBox* cxccbAmountType() const { return FAmountType; }
    TCheckedComboBox* cxccbPayment() const { return FPayment; }
    QLineEdit* eAmountMin() const { return FAmountMin; }
    QLineEdit* eAmountMax() const { return FAmountMax; }
    QLineEdit* eDebtor() const { return FDebtor; }
    QLineEdit* eEan() const { return FEan; }
    QLineEdit* eDebtorAcc() const { return FDebtorAcc; }
    QDateEdit* eBeginDate() const { return FBeginDate; }
    QDateEdit* eEndDate() const { return FEndDate; }
    QPushButton* btnSearch() const { return FSearchButton; }
    QPushButton* btnNewInvoice() const { return FNewButton; }
    QTableView* cxGridRecent() const { return FRecentGrid; }
    // The hotels searched: a change of its ticks starts the criteria anew.
    TCheckedComboBox* HotelBox() const { return FHotelBox; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    // The change of one criteria field: a key empties the descriptive fields,
    // a descriptive field the keys.
    void CriteriaChanged(QObject* ASender);
    void CalenderToggled(bool AChecked);
    void AmountTypesClosed();
    void ReadPeriod();
    void SetupRecentGrid();
    void RecentClicked(int ARow);
    void FillHotelBox();
    void HotelsChanged();
    QList<QWidget*> KeyFields() const;
    QList<QWidget*> DescriptiveFields() const;

    TSearchInvoiceXX* FXX = nullptr;
    bool FChanging = false;
    bool FHadPayment = false;
    QDateTime FPeriodBegin;
    QDateTime FPeriodEnd;
    QList<int> FPaymentWares;
    QComboBox* FCustomerType;
    QLineEdit* FGuestNumber;
    QLineEdit* FAltResId;
    QLineEdit* FCprNo;
    QLabel* FCprLabel;
    QLineEdit* FOwnerHouseNo;
    QWidget* FPanelOwnerHouse;
    QWidget* FPanelInvoice;
    QCheckBox* FCallCalender;
    TCheckedComboBox* FDateType;
    TCheckedComboBox* FAmountType;
    TCheckedComboBox* FPayment;
    TCheckedComboBox* FHotelBox;
    QLineEdit* FAmountMin;
    QLineEdit* FAmountMax;
    QLineEdit* FDebtor;
    QLineEdit* FEan;
    QLineEdit* FDebtorAcc;
    QLineEdit* FName;
    QLineEdit* FFirstName;
    QLineEdit* FCustomerNumber;
    QLineEdit* FFolioNumber;
    QLineEdit* FBillNumber;
    QLineEdit* FInvoiceNumber;
    QLineEdit* FReferenceNumber;
    QLineEdit* FCity;
    QLineEdit* FZipcode;
    QDateEdit* FBeginDate;
    QDateEdit* FEndDate;
    QPushButton* FSearchButton;
    QPushButton* FNewButton;
    QTableView* FRecentGrid;
    QStyledItemDelegate* FRecentDays;
    std::unique_ptr<TRowSetModel> FRecentModel;
};

} // namespace vendrix
