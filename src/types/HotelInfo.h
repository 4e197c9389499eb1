#pragma once
// A hotel as lists of hotels name it (its hotel number and hotel customer number)
// and the list of them kept sorted by hotel number, which the availability
// figures extend with their own bookkeeping.

#include <vector>

namespace vendrix {

struct THotelInfo {
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;
};

class THotelInfoList {
public:
    THotelInfoList() = default;
    virtual ~THotelInfoList() = default;
    THotelInfoList(const THotelInfoList&) = delete;
    THotelInfoList& operator=(const THotelInfoList&) = delete;

    // Appends the hotel and sorts the list by hotel number (equal numbers keep
    // their order); the index it was appended at, before the sort.
    virtual int Add(const THotelInfo& AValue);
    virtual void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const THotelInfo& operator[](int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
    // The index of the hotel number by binary search; -1 when it is not listed.
    int IndexOf(int AHotelNumber) const;

private:
    std::vector<THotelInfo> FItems;
};

} // namespace vendrix
