#pragma once
// The statements of the reservation model's line list (TArrangementLines) that
// run beside its rows: the manual lines a stay no longer covers, deleted with all
// four kinds of links, and a department's visible number.

#include <QDate>
#include <QString>

namespace vendrix {

class TDbState;

class TArrangementLinesStoreFX {
public:
    // The reservation's lines without room link dated before AArrival or after
    // ADeparture, each with its person, room, department and hall links.
    static void ClearManualLines(TDbState* AState, const QDate& AArrival, const QDate& ADeparture,
                                 int AReferenceNumber);
    // The DepartmentNumber of the department with that key; empty when none.
    static QString DepartmentNumber(int APK_Department);
};

} // namespace vendrix
