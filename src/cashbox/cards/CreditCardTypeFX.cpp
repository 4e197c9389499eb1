/*
 * Selects the card types and the ware bindings from the database, and searches and edits the
 * bindings on the query's client rows. Each shared accessor gives SharedOpenQuery a name and a
 * function that supplies the SQL. Lookups by ware number go through the shared binding list, while
 * an edit works on the instance it is called on and is written by ApplyClientUpdates.
 */
#include "cashbox/cards/CreditCardTypeFX.h"

#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "schema/defs/CreditCardTypeDef.h"
#include "schema/defs/CreditCardTypeWareXTabDef.h"

namespace vendrix {

namespace {
using XTab = TCreditCardTypeWareXTabDef;
} // namespace

TCreditCardTypeFX::TCreditCardTypeFX(TDbState* AState, const QString& AClassName)
    : TBaseCreditCardTypeFX(AState, AClassName)
{
}

TCreditCardTypeFX& TCreditCardTypeFX::Shared()
{
    return SharedOpenQuery<TCreditCardTypeFX>(QStringLiteral("TCreditCardTypeFX_Shared"),
                                              [](TCreditCardTypeFX& AQuery) { AQuery.SelectAllByNumber(); });
}

void TCreditCardTypeFX::SelectAllByNumber()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAllByNumber"),
                    QStringLiteral("SELECT * FROM CreditCardType") + GetTableHintSQL());
    SetOrderBySQL(QStringLiteral("ORDER BY Number"));
}

TCreditCardTypeWareXTabFX::TCreditCardTypeWareXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseCreditCardTypeWareXTabFX(AState, AClassName)
{
}

TCreditCardTypeWareXTabFX& TCreditCardTypeWareXTabFX::Shared()
{
    return SharedOpenQuery<TCreditCardTypeWareXTabFX>(QStringLiteral("TCreditCardTypeWareXTabFX_Shared"),
                                                      [](TCreditCardTypeWareXTabFX& AQuery) {
                                                          AQuery.SelectOnlyActive();
                                                      });
}

void TCreditCardTypeWareXTabFX::SelectOnlyActive()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlyActive"),
                    QStringLiteral("SELECT CreditCardTypeWareXTab.* FROM CreditCardTypeWareXTab")
                        + GetTableHintSQL());
    // The inner join drops a binding whose ware is marked as deleted or has no Ware row; the
    // select list names only the binding table, so no ware columns get into the rows.
    SelectSQL().Add(QStringLiteral("  INNER JOIN Ware ON CreditCardTypeWareXTab.WareNumber = Ware.WareNumber"
                                   " AND Ware.MarkAsDeleted IS NULL"));
}

int TCreditCardTypeWareXTabFX::LookupIdByWareNumber(int AWareNumber)
{
    return Shared().IdByWareNumber(AWareNumber);
}

int TCreditCardTypeWareXTabFX::IdByWareNumber(int AWareNumber)
{
    // A list that was never opened answers 0 instead of being opened here. HasClient is asked
    // before Client() is touched.
    if (!(HasClient() && Client().Active()) && !Active())
        return 0;
    TBasicClient& rows = Client();
    if (!rows.Active())
        rows.Open();
    // With a row for ware 12 and card type 3, asking for 12 gives 3; a ware without a row gives 0.
    return rows.Locate(XTab::WareNumber(), {AWareNumber}) ? rows.FieldByName(XTab::CreditCardTypeID()).toInt() : 0;
}

void TCreditCardTypeWareXTabFX::UpdateCardType(int AWareNumber, int ACardTypeId, bool AValue)
{
    TBasicClient& rows = Client();
    if (!rows.Active())
        rows.Open();
    // Both columns must match, so a row that binds the ware to another card type does not count as
    // held.
    const bool held = rows.Locate(XTab::WareNumber() + QLatin1Char(';') + XTab::CreditCardTypeID(),
                                  {AWareNumber, ACardTypeId});
    // Past this point the pair is either wanted and missing or held and unwanted, so no duplicate
    // is appended and Delete has a located row.
    if (AValue == held)
        return;
    if (AValue) {
        rows.Append();
        rows.SetFieldByName(XTab::CreditCardTypeID(), ACardTypeId);
        rows.SetFieldByName(XTab::WareNumber(), AWareNumber);
        rows.Post();
    } else {
        // Deletes the current row, the one Locate stopped at; nothing may move the cursor in
        // between.
        rows.Delete();
    }
    ApplyClientUpdates();
}

} // namespace vendrix
