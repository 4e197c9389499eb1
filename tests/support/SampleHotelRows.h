#pragma once
// The rows of the sample hotel that more than one of its writers adds: accounts,
// ware groups in a department and wares, each through its query class on the
// caller's state.

#include "core/SystemCL.h"
#include "core/Currency.h"
#include "folio/store/AccountKL.h"
#include "types/PaymentType.h"

#include "core/OrvantaException.h"

#include <QString>
#include <algorithm>

namespace vendrix {

class TDbState;

namespace sample {

// The key the database gave the row the query inserted last; raises without one.
template <typename TQuery>
int IdentityOf(TQuery& AQuery, const char* AWhat)
{
    qint64 key = 0;
    if (!AQuery.GetIdentity(key) || key <= 0)
        throw EOrvantaException(QStringLiteral("TSampleHotel"), QStringLiteral("Write"),
                                QStringLiteral("The %1 got no number").arg(QLatin1String(AWhat)));
    return static_cast<int>(key);
}

struct TWareRow {
    int Group = 0;
    QString Name;
    TCurrency Price;
    int Payment = ptNotDefined;
    int Account = 0;
    TColor Color = 0;
    QString Plu;
    QString Barcode;
    QString Units;
    int Country = 0;
    int SortNumber = 0;
    // The gift-certificate type a sale ware issues; 0 for none.
    int GiftTokenType = 0;
    // The printer type of the tickets an arrangement ware prints; 0: no ticket.
    int TicketKind = 0;
    // The ware's kind (TWareTypeWare); 0: an ordinary ware.
    int Type = 0;
    // The cashier may give a discount on it.
    bool ManualDiscount = false;
};

// One number above the highest a table's column holds, read on the unit's state,
// so that a sample never takes a number a first start or a person gave already.
template <typename TQuery>
int NextNumber(TDbState* AState, const QString& AColumn, int AFirst)
{
    TQuery rows(AState);
    rows.Open();
    const int highest = rows.GetMaxInt(AColumn);
    rows.Close();
    return std::max(AFirst, highest + 1);
}

int AddAccount(TDbState* AState, int ANumber, const QString& AText, TAccountType AType, int AVatAccount = 0,
               int AVatSlot = 0, int AVatGroup = 0);
// A group of the kind APaymentKind (0 wares, 1 payments, 2 rooms) shown in the
// department.
int AddWareGroup(TDbState* AState, int ANumber, const QString& AText, int APaymentKind, TColor AColor, int ADepartment);
int AddWare(TDbState* AState, const TWareRow& ARow);
void LinkToDepartment(TDbState* AState, int AWareNumber, int ADepartment, int ASortNumber);

} // namespace sample

} // namespace vendrix
