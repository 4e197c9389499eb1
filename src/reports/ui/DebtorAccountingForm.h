#pragma once
// "Account Receivable": the follow-up of invoices sent on account. The invoices
// of the chosen hotel (or all), due on the from date, until it or at any time,
// only the open ones with "Due", with their invoice amount, paid amount and
// balance; under them the payments recorded for the current invoice. A payment
// typed into "Amount" (with its "Payment" ware when the hotel has several) and
// the debt collection marks are written by Save. "Reminder" prints the reminder
// letters of the selected invoices. Without the read-write right the window is
// grey and nothing can be typed. A refresh with typed, unsaved payments asks to
// save them first.

#include "forms/FormChild.h"

#include <QByteArray>
#include <QDate>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QStyledItemDelegate;
class QTableView;
class QToolButton;

namespace vendrix {

class TAccountReceivableReminder;
class TDebtorAccountingXX;
class TRowSetModel;
class TUIsetting;

class TDebtorAccounting : public TFormChild {
    Q_OBJECT
public:
    // The till's function "Account Receivable".
    static constexpr int kRight = 35;

    explicit TDebtorAccounting(QWidget* AOwner = nullptr);
    ~TDebtorAccounting() override;

    TDebtorAccountingXX* DebtorAccountingXX() const;
    // Binds the controller; its invalid data are told by this window.
    void SetXX(TBaseXX* AValue) override;

    // The main window's calendar: the from date.
    void UpdateDates(const QDate& AFromDate);
    Q_INVOKABLE void SetPeriod(const QDate& AFrom, const QDate& ATo);
    // Reads the invoices again with the window's filter; typed payments not saved
    // are asked about first. False when the user kept them (Cancel) or their save
    // failed.
    bool ApplyFilter();
    // Prints the reminder letters of the selected invoices.
    void PrintReminders();

    // The user's stored settings of the window ("VendrixAccountReceivable").
    TUIsetting* UISetting() const { return FSetting; }
    QTableView* Invoices() const { return FInvoices; }
    QTableView* Payments() const { return FPayments; }
    QToolButton* spbtnDue = nullptr;
    QToolButton* spbtnUntil = nullptr;
    QToolButton* spbtnDate = nullptr;
    QToolButton* spbtnAll = nullptr;
    QPushButton* bbReminder = nullptr;
    QCheckBox* cbIncludeDebtCollections = nullptr;
    QLabel* lblSums = nullptr;

protected:
    void ScreenBinder() override;
    // A save books the payments and reads the invoices again.
    void DoAfterSave() override { ScreenBinder(); }
    void changeEvent(QEvent* AEvent) override;

private:
    void ApplyLanguage();
    void SetupGridColumns();
    void ShowPayments();
    void ShowSums();
    void ShowNote(int ARow);
    bool MayWrite() const;
    void ReadSettings();
    void WriteSettings() const;
    QString HotelText() const;

    QTableView* FInvoices;
    QTableView* FPayments;
    std::unique_ptr<TRowSetModel> FInvoiceModel;
    std::unique_ptr<TRowSetModel> FPaymentModel;
    std::unique_ptr<TAccountReceivableReminder> FReminder;
    QStyledItemDelegate* FCheck;
    TUIsetting* FSetting;
    // The stored arrangements of the two grids' columns.
    QByteArray FInvoiceLayout;
    QByteArray FPaymentLayout;
    QDate FFromDate;
    bool FRefreshing = false;
    bool FHotelsFilled = false;
};

} // namespace vendrix
