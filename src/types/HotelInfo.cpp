/*
 * Keeps hotels ordered by number on every insertion, which the binary search in the lookup depends
 * on.
 */
#include "types/HotelInfo.h"

#include <algorithm>

namespace vendrix {

namespace {

bool ByHotelNumber(const THotelInfo& AA, const THotelInfo& AB)
{
    return AA.HotelNumber < AB.HotelNumber;
}

} // namespace

int THotelInfoList::Add(const THotelInfo& AValue)
{
    // Taken before sorting: adding hotel 5 to 3 and 9 returns 2, though it lands at index 1.
    const int index = Count();
    FItems.push_back(AValue);
    std::stable_sort(FItems.begin(), FItems.end(), ByHotelNumber);
    return index;
}

int THotelInfoList::IndexOf(int AHotelNumber) const
{
    // Among equal numbers this finds the first.
    const auto found = std::lower_bound(FItems.begin(), FItems.end(), THotelInfo{AHotelNumber, 0}, ByHotelNumber);
    return found != FItems.end() && found->HotelNumber == AHotelNumber ? static_cast<int>(found - FItems.begin()) : -1;
}

} // namespace vendrix
