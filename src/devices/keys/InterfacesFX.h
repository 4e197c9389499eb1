#pragma once
// The interface service's table Interfaces: the outside interfaces it runs
// (Intno, Type, SupportsChkIO, Running, and in newer versions HotelNo). The
// service writes it; this system only reads which interface serves a type.

#include <QString>

namespace vendrix {

class TInterfacesFX {
public:
    // The number of the first running interface of the type pattern (LIKE) that
    // supports check-in/out, of the hotel (-1: any) or of none; 0 when there is
    // none or the table is not there. Raises when a hotel is asked for and the
    // table has no HotelNo.
    static int InterfaceNumber(const QString& ATypePattern, int AHotelNumber);
};

} // namespace vendrix
