#pragma once
// The reminder letters of the account receivable follow-up: one row per selected
// invoice with the addressee of the invoice, the hotel that sent it and the amount
// owed (the balance turned positive: an overpaid invoice shows a negative amount).
// A stored layout named "AccountReceivableReminder" prints them; without one the
// built-in Danish reminder does.

#include "core/Currency.h"
#include "data/FieldTypes.h"

#include <QDateTime>
#include <QList>
#include <memory>

namespace vendrix {

class TReport;
class TRowSet;

// The reminder fields, in their order.
void AddAccountReceivableReminderFieldDefs(QList<TFieldDef>& AFieldDefs);

// One selected invoice row of the follow-up window.
struct TReminderInvoice {
    QDateTime CreatedDate;
    QDateTime DueDate;
    TCurrency Balance;
    int HotelCustomerNumber = 0;
    int PkInvoice = 0;
    int InvoiceNumber = 0;
    int BillNumber = 0;
};

class TAccountReceivableReminder {
public:
    static constexpr const char* kTemplateName = "AccountReceivableReminder";

    TAccountReceivableReminder();
    ~TAccountReceivableReminder();
    // An empty reminder dataset (made on first use).
    void Prepare();
    void AddReminderRow(const TReminderInvoice& AInvoice);
    TRowSet& Rows() const { return *FRows; }
    // The stored layout of that name, else the built-in one, on the rows, dated
    // ADate.
    void Bind(TReport& AReport, const QDate& ADate);

private:
    std::unique_ptr<TRowSet> FRows;
};

} // namespace vendrix
