#pragma once
// The rows of a PostgreSQL read taken from the driver's whole result. Run
// forward-only, the driver asks the server for one row at a time, and libpq makes
// a result of its own for each row, copying the columns' description into it;
// run otherwise it receives every row in one result, as libpq's own clients do.
// Each value is then made here as the driver makes it (the same type, the same
// null), without going through the driver's row-by-row calls; a time stamp is
// read by hand where its text is the plain form, and the other kinds whose text
// the driver parses (dates, times, stamps with a zone, reals, bytes) are still
// asked of the driver.

#include <libpq-fe.h>

class QSqlQuery;

namespace vendrix {

class TRowSet;

// Loads every row of AQuery's result (run, not forward-only, on PostgreSQL) into
// ARows, which has AColumns fields; false, having loaded nothing, when the query
// holds no PostgreSQL result of AColumns columns.
bool LoadPostgresRows(QSqlQuery& AQuery, int AColumns, TRowSet& ARows);

// The same for a result of libpq's own (money read as exact text, as the reads
// ask for); false, having loaded nothing, also when a column or value is one the
// driver would have to read (see above).
bool LoadPostgresResult(const PGresult* AResult, int AColumns, TRowSet& ARows);

} // namespace vendrix
