#pragma once
// A long-stay guest's invoicing terms (InvoiceAutoSetting): when the invoice is
// due (days from arrival, or on a recurrence pattern), in advance or in arrears,
// the notice days and SMS, and the bill layout. Customers and reservations point
// at a row by FK_InvoiceAutoSettingId.

#include "schema/fx/BaseInvoiceAutoSettingFX.h"

#include <QList>
#include <QString>

namespace vendrix {

struct TInvoiceAutoSettingRow {
    int Id = 0;
    bool PreBill = false;
    int NotificationDays = 0;
    bool SendSMS = false;
    // 0: days relative to the arrival date, 1: on the recurrence pattern.
    int InvoiceType = 0;
    int ArrivalCompDays = 0;
    int FK_RecurringPattern = 0;
    int FK_ReceiptLayout = 0;
    void Clear() { *this = {}; }
};

class TInvoiceAutoSettingFX : public TBaseInvoiceAutoSettingFX {
public:
    explicit TInvoiceAutoSettingFX(TDbState* AState = nullptr,
                                   const QString& AClassName = QStringLiteral("TInvoiceAutoSettingFX"));

    // The row of AId read on the state (the read-only default state when none);
    // false, with ARow cleared, when there is none.
    static bool GetById(TDbState* AState, int AId, TInvoiceAutoSettingRow& ARow);
    // An insert when ARow.Id is below 1 (the new Id goes into ARow), else an
    // update of that row. A pattern or layout of 0 or less is "not set": left out
    // of an insert and unchanged by an update.
    static bool Save(TDbState* AState, TInvoiceAutoSettingRow& ARow);
    // The customers and reservations whose terms use the pattern, comma-separated.
    static QString PatternInUseCustomer(int ARecurringPatternId);
    static QString PatternInUseReservation(int ARecurringPatternId);

    // The recurrence patterns the terms may name, by name.
    struct TPattern {
        int Id = 0;
        QString Name;
    };
    static QList<TPattern> Patterns(TDbState* AState = nullptr);
};

} // namespace vendrix
