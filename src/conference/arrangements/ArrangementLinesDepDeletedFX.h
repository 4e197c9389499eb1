#pragma once
// The departments a user took off generated lines (table
// ArrangementLinesDepDeleted), so that the next generation does not link them again.

#include "conference/arrangements/ArrangementTL.h"
#include "schema/fx/BaseArrangementLinesDepDeletedFX.h"

namespace vendrix {

class TArrangementLinesDepDeletedFX : public TBaseArrangementLinesDepDeletedFX {
public:
    explicit TArrangementLinesDepDeletedFX(TDbState* AState = nullptr);

    // On AParam.State: a row of the line's person, date, times, packet item, ware
    // and price for the department.
    static bool Exists(const TArrangementLineParams& AParam, int APK_DepartmentNumber);
    // Those rows go; of every person when the parameters' guest is 0.
    static void Remove(const TArrangementLineParams& AParam, int APK_DepartmentNumber);
    static void ClearDeletedDeps(TDbState* AState, int AReferenceNumber);
    // The person's rows for the department with the date, packet item and the
    // packet item's ware, time and price.
    static int CountForPacketIdentity(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                      int APK_DepartmentNumber, const QString& ADate, int APacketItemNumber,
                                      int APacketItemWareNumber, const QString& APacketItemTime,
                                      double APacketItemPrice);
    static void MoveArrangementlineDepDeletedDate(TDbState* AState, const TArrangementLineParams& AParams,
                                                  const QDate& ANewDate);
};

} // namespace vendrix
