/*
 * Reads the guest types through the base's in-use condition, which the constructor puts in place,
 * so the shared list, the check and the text lookup see no retired type unless the condition is
 * dropped first.
 */
#include "reservations/codes/GuestTypeFX.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// The retired mark is a time; the zero time ("1899-12-30") counts as none.
const char* const kInUse = "AND (GuestTypes.MarkAsDeleted IS NULL OR GuestTypes.MarkAsDeleted < '1900-01-01')";

} // namespace

TGuestTypeFX::TGuestTypeFX(TDbState* AState)
    : TCodeTableFX<TBaseGuestTypesFX>(AState, QStringLiteral("TGuestTypeFX"), QString::fromLatin1(kInUse))
{
}

void TGuestTypeFX::SelectAll()
{
    // Also clears any other condition added to this object before.
    IncludeMarkAsDeleted(true);
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAll"),
                    QStringLiteral("SELECT * FROM GuestTypes%1").arg(GetTableHintSQL()));
}

void TGuestTypeFX::SelectOnlyActive()
{
    // Useful after the condition was dropped; on a new object it only repeats the one already
    // there.
    WhereSQL().Add(ActiveCondition());
}

TGuestTypeFX& TGuestTypeFX::Shared()
{
    return SharedOpenQuery<TGuestTypeFX>(QStringLiteral("TGuestTypeFX.Shared"), [](TGuestTypeFX&) {});
}

bool TGuestTypeFX::IsGuestType(int AGuestType)
{
    TGuestTypeFX types;
    types.Properties().SetTypeNumber(AGuestType);
    types.Open();
    return !types.Eof();
}

QString TGuestTypeFX::GuestTypeText(int AGuestTypeNumber)
{
    TGuestTypeFX types;
    types.Properties().SetTypeNumber(AGuestTypeNumber);
    types.Open();
    return types.Eof() ? QString() : types.Properties().Text();
}

int TGuestTypeFX::GetNextTypeNumber()
{
    TBaseQuery query;
    query.SetCommand(
        QStringLiteral("/*%1.GetNextTypeNumber*/SELECT MAX(TypeNumber) FROM GuestTypes").arg(query.ClassName()));
    query.Open();
    // MAX over an empty table still returns one row, holding NULL, which toInt() turns into 0,
    // hence 1. Retired types count as well, so their numbers are not given out again.
    return query.Eof() ? 1 : query.FieldValue(0).toInt() + 1;
}

} // namespace vendrix
