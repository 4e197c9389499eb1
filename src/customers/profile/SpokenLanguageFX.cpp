/*
 * Fills a language query with either the full list or a list filtered on Active, and hands out one
 * shared query ordered by ISO name.
 */
#include "customers/profile/SpokenLanguageFX.h"

#include "data/sets/SharedQuery.h"

namespace vendrix {

TSpokenLanguageFX::TSpokenLanguageFX(TDbState* AState)
    : TBaseSpokenLanguageFX(AState, QStringLiteral("TSpokenLanguageFX"))
{
}

void TSpokenLanguageFX::SelectLanguages()
{
    SelectSQL().Clear();
    SelectSQL().Add(QStringLiteral("/*TSpokenLanguageFX.SelectLanguages*/SELECT * FROM SpokenLanguage"));
    SetOrderBySQL(QStringLiteral("ORDER BY ISO_Name"));
}

void TSpokenLanguageFX::SelectActive(bool AOnlyActive)
{
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Active >= :pActive"));
    // True binds 1 and false binds 0; a null Active fails both, as SQL finds no order between null
    // and a number.
    Params().Set(QStringLiteral("pActive"), AOnlyActive ? 1 : 0);
}

TSpokenLanguageFX& TSpokenLanguageFX::Shared()
{
    return SharedOpenQuery<TSpokenLanguageFX>(QStringLiteral("TSpokenLanguageFX_Shared"), [](TSpokenLanguageFX& q) {
        q.SetOrderBySQL(QStringLiteral("ORDER BY ISO_Name"));
    });
}

} // namespace vendrix
