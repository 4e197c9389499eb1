#pragma once
// A set of enumeration members stored as bits, the form of the system's option
// sets (operators of a criterion, select modes, table hints, number series). Members
// are the bit numbers of the enumeration, at most 64 of them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

namespace vendrix {

template <typename Enum>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<Enum> AMembers)
    {
        for (Enum m : AMembers)
            FBits |= Bit(m);
    }

    constexpr bool Contains(Enum AM) const { return (FBits & Bit(AM)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TEnumSet& Include(Enum AM) { FBits |= Bit(AM); return *this; }
    constexpr TEnumSet& Exclude(Enum AM) { FBits &= ~Bit(AM); return *this; }
    constexpr std::uint64_t Bits() const { return FBits; }
    constexpr bool operator==(const TEnumSet&) const = default;

private:
    static constexpr std::uint64_t Bit(Enum AM) { return std::uint64_t{1} << static_cast<unsigned>(AM); }
    std::uint64_t FBits = 0;
};

// The ordinals of the set's members from AFirst to ALast, ascending, joined by ","
// (the form of IN lists and stored type lists); empty when none is present.
template <typename Enum>
QString EnumSetToCSV(TEnumSet<Enum> ASet, Enum AFirst, Enum ALast)
{
    QStringList ordinals;
    for (int i = static_cast<int>(AFirst); i <= static_cast<int>(ALast); ++i)
        if (ASet.Contains(static_cast<Enum>(i)))
            ordinals << QString::number(i);
    return ordinals.join(QLatin1Char(','));
}

// The members from AFirst to ALast whose ordinal's decimal text occurs anywhere in
// AText (a plain substring test: "17" names 1 and 7), the form of stored kind lists.
template <typename Enum>
TEnumSet<Enum> EnumSetFromDigits(const QString& AText, Enum AFirst, Enum ALast)
{
    TEnumSet<Enum> set;
    for (int i = static_cast<int>(AFirst); i <= static_cast<int>(ALast); ++i)
        if (AText.contains(QString::number(i)))
            set.Include(static_cast<Enum>(i));
    return set;
}

} // namespace vendrix
