/*
 * Replaces one market segment by another wherever it is used and then marks the old one as
 * deleted, and supplies the SQL function ProductHotelNumber. InactivateSegment moves reservations
 * and customers through their FX classes and the product links through three fixed statements
 * whose order matters. Registration makes the procedure and the function known by name.
 */
#include "reservations/procedures/SegmentProcedures.h"

#include "core/OrvantaException.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerFX.h"
#include "schema/fx/BaseReservationsFX.h"

#include <sqlite3.h>

namespace vendrix {

namespace {

// Removes the old link of a product that already has the new segment. When 5 is replaced by 8, a
// product linked to both loses its link to 5, and one linked only to 5 is left for kMoveLinks.
const char* const kDropDoubleLinks =
    "/*InactivateSegment.DoubleLinks*/DELETE FROM ProductSegmentsXTab WHERE SegmentNumber = :OldSegment"
    " AND ProductNumber IN (SELECT Kept.ProductNumber FROM ProductSegmentsXTab Kept"
    " WHERE Kept.SegmentNumber = :NewSegment)";
const char* const kMoveLinks = "/*InactivateSegment.Links*/UPDATE ProductSegmentsXTab SET SegmentNumber = :NewSegment"
                               " WHERE SegmentNumber = :OldSegment";
const char* const kRetire =
    "/*InactivateSegment.Retire*/UPDATE Segments SET MarkAsDeleted = 1 WHERE Number = :OldSegment";

void Run(TDbState& AState, const char* ASql, int AOld, int ANew)
{
    TBaseQuery query(&AState);
    query.SetCommand(QString::fromLatin1(ASql));
    query.CommandParams().Set(QStringLiteral("OldSegment"), AOld);
    // kRetire does not name the new segment, so that parameter is set only for statements that
    // contain it.
    if (QString::fromLatin1(ASql).contains(QLatin1String(":NewSegment")))
        query.CommandParams().Set(QStringLiteral("NewSegment"), ANew);
    query.ExecSQL();
}

int InactivateSegment(TDbState& AState, TProcParams& AParams)
{
    const int oldSegment = AParams.ParamByName(QStringLiteral("OldSegment")).AsInteger();
    const int newSegment = AParams.ParamByName(QStringLiteral("NewSegment")).AsInteger();
    // With equal numbers kDropDoubleLinks would match every link of the segment and delete it, and
    // kRetire would then retire the segment still in use.
    if (oldSegment == newSegment)
        throw EOrvantaException(QStringLiteral("InactivateSegment"), QString(),
                                QStringLiteral("Segment %1 cannot take its own place").arg(oldSegment));
    TBaseReservationsFX reservations(&AState);
    // The value set before Edit() is the one to look for, the value set after it the one to write.
    reservations.Properties().SetMARKETSEGMENT(oldSegment);
    reservations.Edit();
    reservations.Properties().SetMARKETSEGMENT(newSegment);
    reservations.ExecSQL();

    TBaseCustomerFX customers(&AState);
    customers.Properties().SetSegmentNumber(oldSegment);
    customers.Edit();
    customers.Properties().SetSegmentNumber(newSegment);
    customers.ExecSQL();

    // Double links must go before the rest are moved, or a product with both segments would end up
    // with two links to the new one.
    for (const char* sql : {kDropDoubleLinks, kMoveLinks, kRetire})
        Run(AState, sql, oldSegment, newSegment);
    return 0;
}

// The SQLite side of the function; it must give the same answer as the SQL body in
// kProductHotelNumber.
void ProductHotelNumberSQLite(sqlite3_context* AContext, int, sqlite3_value**)
{
    sqlite3_result_int(AContext, 1);
}

const TSqlFunction kProductHotelNumber{
    QStringLiteral("ProductHotelNumber"), 3, &ProductHotelNumberSQLite,
    QStringLiteral(
        "/*ProductHotelNumber.Create*/CREATE OR REPLACE FUNCTION ProductHotelNumber(AProductNumber INTEGER,"
        " AHotelNumber TEXT, AFlag INTEGER) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $body$ SELECT 1 $body$")};

} // namespace

const TSqlFunction& ProductHotelNumberFunction()
{
    return kProductHotelNumber;
}

void RegisterReservationProcedures()
{
    TSqlFunctionRegistry::Register(kProductHotelNumber);
    TStoredProcRegistry::Register(QStringLiteral("InactivateSegment"),
                                  {TProcParam{QStringLiteral("OldSegment"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("NewSegment"), ftInteger, ptInput, {}}},
                                  &InactivateSegment);
}

} // namespace vendrix
