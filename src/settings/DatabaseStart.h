#pragma once
// The database step every start takes before anything else: the database that the
// connection settings name (the embedded database of the data folder without
// them) is checked when it is an embedded file, created when the server lacks it,
// and brought up to date with the catalogue, the first hotel and the defaults of
// every hotel setting. The program's start and the tools that fill a database run
// the same step, so a database they make is the one a start would have made.

#include <QTextStream>

namespace vendrix {

namespace TDatabaseStart {
// Writes what it does line by line to AOut; ACheckFile reads every page of an
// embedded file first. Raises EDamagedDatabase for an embedded file that must not
// be opened (nothing is changed then) and any other fault of the creation; 0
// when the database is ready.
int CreateOrUpdate(QTextStream& AOut, bool ACheckFile);
} // namespace TDatabaseStart

} // namespace vendrix
