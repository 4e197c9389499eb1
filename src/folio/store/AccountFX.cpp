#include "folio/store/AccountFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

// The first account number of the type; 0 when there is none.
int FirstAccountOfType(TAccountType AType)
{
    TAccountFX query;
    query.Properties().SetAccountType(AType);
    query.Open();
    if (query.IsEmpty())
        return 0;
    query.First();
    return query.Properties().AccountNumber();
}

} // namespace

TAccountFX::TAccountFX(TDbState* AState) : TBaseAccountsFX(AState, QStringLiteral("TAccountFX")) {}

void TAccountFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND (Accounts.MarkAsDeleted IS NULL OR Accounts.MarkAsDeleted IN ('0', ''))"));
}

void TAccountFX::SelectByAccountTypes(const TAccountTypes& AAccountTypeSet)
{
    const QString types = EnumSetToCSV(AAccountTypeSet, atNotDefined, atAccountReceivable);
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Accounts.AccountType IN (%1)").arg(types));
}

void TAccountFX::SelectActiveByAccountTypes(const TAccountTypes& AAccountTypeSet)
{
    SelectOnlyActive();
    SelectByAccountTypes(AAccountTypeSet);
    SetOrderBySQL(QStringLiteral("ORDER BY Accounts.AccountNumber"));
}

void TAccountFX::SelectByVatValueNumber(const TVATValueNumbers& AVatValueNumbers)
{
    QStringList numbers;
    for (int slot = 0; slot <= 5; ++slot)
        if (AVatValueNumbers.Contains(slot))
            numbers << QString::number(slot);
    // An empty list would be no statement at all; no slot is no account.
    WhereSQL().Add(numbers.isEmpty()
                       ? QStringLiteral("AND 1 = 0")
                       : QStringLiteral("AND Accounts.VATValueNumber IN (%1)").arg(numbers.join(QLatin1Char(','))));
}

bool TAccountFX::PostForfaitEnabled()
{
    return FirstAccountOfType(atForfaitRevenue) >= 1 && FirstAccountOfType(atForfaitRebooked) >= 1;
}

int TAccountFX::VatSlotOf(int AAccountNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TAccountFX.VatSlotOf*/ SELECT COALESCE(VATValueNumber, 0) FROM Accounts"
                                " WHERE AccountNumber = :AccountNumber"));
    q.CommandParams().Set(QStringLiteral("AccountNumber"), AAccountNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

} // namespace vendrix
