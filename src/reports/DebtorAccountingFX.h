#pragma once
// The payments recorded against invoices sent on account (table DebtorAccounting):
// one row a payment, booked on an account-receivable payment ware with that ware's
// accounts. Rows are only inserted, never changed or deleted by the till.

#include "core/Currency.h"
#include "schema/fx/BaseDebtorAccountingFX.h"

#include <QDateTime>

namespace vendrix {

// One payment as the follow-up window records it.
struct TDebtorAccountingPayment {
    int Invoice = 0;
    int UserIdNumber = 0;
    QDateTime DateStamp;
    TCurrency Amount;
    int WareNumber = 0;
    int PaymentAccountNumber = 0;
    int BalanceAccountNumber = 0;
};

// The sending hotel's customer row as a reminder letter prints it.
struct THotelOfReminder {
    QString Name;
    QString Address;
    QString ZipCode;
    QString City;
    int CountryNumber = 0;
    QString Phone;
    QString CompanyNumber;
};

class TDebtorAccountingFX : public TBaseDebtorAccountingFX {
public:
    explicit TDebtorAccountingFX(TDbState* AState = nullptr,
                                 const QString& AClassName = QStringLiteral("TDebtorAccountingFX"));

    // Whether no payment is recorded at all.
    static bool DebtorAccountingIsEmpty(TDbState* AState);
    // Seeds an empty table: every invoice on account already due on the hotel's
    // system date counts as paid in full, booked by user 1 at its creation on the
    // given ware and accounts. A table with a row is left alone.
    static void InitializeData(TDbState* AState, int AWareNumber, int AResultAccountNumber, int ABalanceAccountNumber);
    static THotelOfReminder HotelOfReminder(TDbState* AState, int AHotelCustomerNumber);
    static void InsertPayment(TDbState* AState, const TDebtorAccountingPayment& APayment);
};

} // namespace vendrix
