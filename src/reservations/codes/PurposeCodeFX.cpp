/*
 * Selects the purpose codes, either all, those in use, those a customer may take, or the top
 * level. The constructor hands the base the in-use condition, and the selections add to it, drop
 * it or set it again.
 */
#include "reservations/codes/PurposeCodeFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TPurposeCodeFX::TPurposeCodeFX(TDbState* AState)
    : TCodeTableFX<TBasePurposeCodesFX>(AState, QStringLiteral("TPurposeCodeFX"),
                                        QStringLiteral("AND COALESCE(PurposeCodes.MarkAsDeleted, 0) = 0"))
{
}

void TPurposeCodeFX::SelectAll()
{
    IncludeMarkAsDeleted(true);
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    QStringLiteral("SELECT * FROM PurposeCodes%1").arg(GetTableHintSQL()));
}

void TPurposeCodeFX::SelectOnlyActive(int ACustomerNumber, int AEnsurePurposeCodeNumber)
{
    ClearSQL(false);
    // Without a customer there is nothing to join, and AEnsurePurposeCodeNumber plays no part.
    if (ACustomerNumber < 0) {
        WhereSQL().Add(ActiveCondition());
        return;
    }
    // The customer's own link is joined; a code linked only to other customers
    // has none of its own and some other link.
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlyActive"),
                    QStringLiteral("SELECT PurposeCodes.*, RCX.CodeNumber, RCX.Linked FROM PurposeCodes%1"
                                   " LEFT JOIN ReservationCustomerCodeXTAB RCX%1"
                                   " ON RCX.CodeNumber = PurposeCodes.PurposeCodeNumber"
                                   " AND RCX.CustomerNumber = :CustomerNumber")
                        .arg(hint));
    WhereSQL().Add(ActiveCondition());
    // If code 5 is linked to customer 10 and code 6 to nobody, customer 10 is offered both and
    // customer 11 only code 6, unless 5 is passed as the code to ensure. The in-use condition is
    // ANDed with this one, so a retired code is not offered even when ensured.
    WhereSQL().Add(QStringLiteral("AND (RCX.CustomerNumber IS NOT NULL"
                                  " OR PurposeCodes.PurposeCodeNumber = :EnsurePurposeCodeNumber"
                                  " OR NOT EXISTS (SELECT 1 FROM ReservationCustomerCodeXTAB Other%1"
                                  " WHERE Other.CodeNumber = PurposeCodes.PurposeCodeNumber))")
                       .arg(hint));
    Params().Set(QStringLiteral("CustomerNumber"), ACustomerNumber);
    Params().Set(QStringLiteral("EnsurePurposeCodeNumber"), AEnsurePurposeCodeNumber);
}

void TPurposeCodeFX::SelectOnlyParent()
{
    // A missing parent is replaced by the code's own number, so it passes; code 7 with parent 3
    // compares 3 with 7 and drops out. The condition is added to those already set.
    WhereSQL().Add(QStringLiteral("AND COALESCE(PurposeCodes.ParentPurposeCodeNumber, PurposeCodes.PurposeCodeNumber) "
                                  "= PurposeCodes.PurposeCodeNumber"));
}

TPurposeCodeFX& TPurposeCodeFX::Shared()
{
    return SharedOpenQuery<TPurposeCodeFX>(QStringLiteral("TPurposeCodeFX.Shared"), [](TPurposeCodeFX&) {});
}

bool TPurposeCodeFX::IsPurposeCode(int APurposeCode)
{
    TPurposeCodeFX codes;
    codes.Properties().SetPurposeCodeNumber(APurposeCode);
    codes.Open();
    return !codes.Eof();
}

} // namespace vendrix
