#pragma once
// The rooms table of the business-object tests: a number that counts itself, a
// name, a floor, a price and a time, and its business object.

#include "data/sets/ExtQuery.h"

namespace vendrix {

inline TTableDef RoomsDef()
{
    TTableDef def(QStringLiteral("Rooms"));
    def.Add(QStringLiteral("RoomNumber"), ftAutoInc, 4, false, false, true, 0, 0);
    def.Add(QStringLiteral("Name"), ftString, 40, false, true, false, 0, 0);
    def.Add(QStringLiteral("Floor"), ftInteger, 4, false, true, false, 0, 0);
    def.Add(QStringLiteral("Price"), ftCurrency, 0, false, true, false, 0, 0);
    def.Add(QStringLiteral("Cleaned"), ftDateTime, 0, false, true, false, 0, 0);
    return def;
}

class TRoomFX : public TExtQuery {
public:
    explicit TRoomFX(TDbState* AState = nullptr) : TExtQuery(AState, QStringLiteral("TRoomFX"), &Def()) {}
    static const TTableDef& Def()
    {
        static const TTableDef def = RoomsDef();
        return def;
    }
};

} // namespace vendrix
