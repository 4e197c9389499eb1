/*
 * Reads yield filters in two ways: static lookups run a small statement on the default state for
 * one filter, while the member functions work on this query, either adding a search criterion
 * before it opens or walking its rows once it is open. The walks share the query's single cursor
 * and move it, so a caller must not count on its position afterwards.
 */
#include "channel/restrictions/YieldFX.h"

#include "data/sets/BaseQuery.h"
#include "core/StringCompare.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

// The kind of filter of online rooms, as stored in Yield.FilterTypeNumber.
constexpr int kOnlineRoomsFilter = 1;

// The one column ASql reads of the filter; null when there is no such filter.
QVariant FilterValue(const QString& ASql, int AYieldNumber)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(ASql);
    q.CommandParams().Set(QStringLiteral("YieldNumber"), AYieldNumber);
    q.Open();
    // Null also comes back when the filter exists but the column is null, so callers cannot tell
    // the two apart.
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

} // namespace

TYieldFX::TYieldFX(TDbState* AState) : TBaseYieldFX(AState, QStringLiteral("TYieldFX")) {}

int TYieldFX::GetFilterColorID(int AYieldNumber)
{
    return FilterValue(QStringLiteral("/*TYieldFX.GetFilterColorID*/SELECT FilterColorID FROM Yield"
                                      " WHERE YieldNumber = :YieldNumber"),
                       AYieldNumber)
        .toInt();
}

int TYieldFX::FilterColorID(int AYieldNumber)
{
    if (!Active())
        return 0;
    // Stops on the filter's row when it is found and at the end otherwise.
    for (First(); !Eof(); Next())
        if (Properties().YieldNumber() == AYieldNumber)
            return Properties().FilterColorID();
    return 0;
}

bool TYieldFX::OnlineYieldFilterBelondsToHotel(int AHotelNumber, int AYieldNumber)
{
    if (AHotelNumber < 0)
        return true;
    const QVariant kind = FilterValue(QStringLiteral("/*TYieldFX.OnlineYieldFilterBelondsToHotel*/SELECT"
                                                     " FilterTypeNumber FROM Yield WHERE YieldNumber = :YieldNumber"),
                                      AYieldNumber);
    // Only an online-rooms filter is tied to hotels by its room types, so other kinds, a null kind
    // and an unknown filter number pass without the second query.
    if (kind.isNull() || kind.toInt() != kOnlineRoomsFilter)
        return true;
    TBaseQuery used(TXState::GetDefaultState());
    // One matching row is enough, however many room types share the online type. An online-rooms
    // filter with no linked room type finds none and belongs to no hotel.
    used.SetCommand(QStringLiteral("/*TYieldFX.OnlineRoomTypeOfHotel*/SELECT 1 FROM YieldOnlineRoomTypesXTab X"
                                   " INNER JOIN RoomTypes R ON R.OnlineRoomTypeNumber = X.OnlineRoomTypeNumber"
                                   " WHERE X.YieldNumber = :YieldNumber AND R.HotelNumber = :HotelNumber"));
    used.CommandParams().Set(QStringLiteral("YieldNumber"), AYieldNumber);
    used.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    used.Open();
    return !used.Eof();
}

void TYieldFX::SelectForSearch(const QString& AYieldName, bool AAllowWildcards)
{
    QString name = AYieldName.trimmed();
    if (!AAllowWildcards)
        name.remove(QLatin1Char('*'));
    // Tested after the stars are dropped, so a lone "*" without wildcards also adds no criterion
    // and keeps every filter.
    if (name.isEmpty())
        return;
    // FormatCriteria supplies the condition and the parameter name for both modes; without
    // wildcards only the pattern is replaced below.
    TLikeCriterion like = TString::FormatCriteria(QStringLiteral("FilterName"), name, false, QStringLiteral("pName"));
    if (!AAllowWildcards) {
        // The typed text is all characters of the beginning, "?" and "%" too.
        QString beginning;
        for (const QChar c : name) {
            // The backslash is escaped too, or a typed one would act on the character after it.
            // "50%_a" becomes "50\%\_a%", where only the last "%" is a wildcard.
            if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
                beginning += QLatin1Char('\\');
            beginning += c;
        }
        like.Pattern = beginning + QLatin1Char('%');
    }
    WhereSQL().Add(QStringLiteral("AND ") + like.SQL);
    Params().Set(like.ParamName, like.Pattern);
}

void TYieldFX::FillYieldsIntoStrings(QList<QPair<QString, int>>& AStrings)
{
    if (!Active())
        return;
    AStrings.clear();
    for (First(); !Eof(); Next())
        AStrings << qMakePair(Properties().FilterName(), Properties().YieldNumber());
}

void TYieldFX::AddFilterTypeLookupField(TDataSet* ADataSet)
{
    // The longest kind's text, "Customer Group", is 14 characters.
    constexpr int kKindTextSize = 14;
    SetSelectMode(SelectMode().Include(smAuto));
    Client().AddLookupField(QStringLiteral("YieldTypeStr"), ftString, kKindTextSize, QStringLiteral("FilterTypeNumber"),
                            ADataSet, QStringLiteral("YieldFilterTypeNumber"), QStringLiteral("Text"));
}

TYieldFX& TYieldFX::Shared()
{
    return SharedOpenQuery<TYieldFX>(QStringLiteral("TYieldFX_Shared"), [](TYieldFX&) {});
}

} // namespace vendrix
