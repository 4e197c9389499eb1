#pragma once
// The central booking set-up of the installation: a hotel alone, part of a chain
// that books through a central office, or one of several hotels kept in one
// database (cotMPMS). Every answer is read from the settings or the shared hotel
// list when asked; nothing is kept here.

#include <cstdint>

namespace vendrix {

// Stored as its ordinal in setting hsCentralBookingType.
enum TCentralOfficeType : std::uint8_t {
    cotNone,
    cotChainQuery,
    cotChainDirect,
    cotCentralNoLink,
    cotCentralDirect,
    cotInternetCentral,
    cotInternetDirect,
    cotMPMS,
};

namespace TCentralOfficeSMX {
// ACustomerNumber: a hotel's customer number; 0 asks for the general value.
bool BookkeepingPerHotel(int ACustomerNumber);
bool CentralBookingRefreshPlansOnActivate(int ACustomerNumber);
bool CentralOfficeSeperateResSeries(int ACustomerNumber);
bool ExportOnRozude(int ACustomerNumber);
// The low 8 bits of the general value of hsCentralBookingType.
TCentralOfficeType CentralBookingType();
// Under cotMPMS the hotel number of the first hotel flagged LocalHotel (0 when
// none is); 0 under every other set-up, without reading the hotel list.
int HotelNumberLocal();
} // namespace TCentralOfficeSMX

} // namespace vendrix
