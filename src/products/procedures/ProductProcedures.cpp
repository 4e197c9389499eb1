/*
 * Moves and adds the links around the rate products and has a guest's room lines priced again.
 * Three stored procedures read their named parameters, work on the caller's TDbState and return 0.
 * The rule whether a product is linked to the hotels of a list is one SQL text with two uses: an
 * SQLite callback runs it, and the same text with other parameter marks is the body of a created
 * SQL function. RegisterProductProcedures() makes the function and the procedures known by name.
 */
#include "products/procedures/ProductProcedures.h"

#include "core/OrvantaException.h"
#include "data/sets/BaseQuery.h"
#include "data/SqlFunctions.h"
#include "data/sets/StoredProc.h"
#include "schema/fx/BaseCustomerFX.h"
#include "reservations/model/RoomBookingLine.h"
#include "schema/fx/BaseReservationsFX.h"

#include <sqlite3.h>

namespace vendrix {

namespace {

// The price grid has a row per day, so DISTINCT brings a product down to one new link, and NOT
// EXISTS passes over products the hotel already has, so a second run adds nothing. The CAST gives
// the parameter a type, as no column in the select list supplies one.
const char* const kLinkPricedProducts =
    "/*InsertProductHotelsFromRoomType.Links*/INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber)"
    " SELECT DISTINCT CAST(:HotelCustomerNumber AS INTEGER), Priced.ProductNumber FROM ProductPrice Priced"
    " WHERE Priced.RoomtypeNumber = :RoomTypeNumber AND NOT EXISTS (SELECT 1 FROM ProductHotelXTAB Linked"
    " WHERE Linked.ProductNumber = Priced.ProductNumber AND Linked.HotelCustomerNumber = :HotelCustomerNumber)";

const char* const kProductTypes = "/*InactivatePOS.ProductTypes*/UPDATE ProductTypes SET PointOfSaleNumber = :NewPOS"
                                  " WHERE PointOfSaleNumber = :OldPOS";
// Has to run before kMoveProductLinks. Say product 7 is linked to points of sale 1 (old) and 2
// (new), and product 8 only to 1: this drops 7's link to 1, then the move turns 8's link into 2.
// Moved first, 7 would be linked to 2 twice.
const char* const kDropDoubleProductLinks =
    "/*InactivatePOS.DoubleProductLinks*/DELETE FROM ProductPOSXtab WHERE PointOfSaleNumber = :OldPOS"
    " AND ProductNumber IN (SELECT Kept.ProductNumber FROM ProductPOSXtab Kept WHERE Kept.PointOfSaleNumber = :NewPOS)";
const char* const kMoveProductLinks =
    "/*InactivatePOS.ProductLinks*/UPDATE ProductPOSXtab SET PointOfSaleNumber = :NewPOS"
    " WHERE PointOfSaleNumber = :OldPOS";
// Segments need the same order: links the new code already has are dropped, then kMoveSegmentLinks
// carries over the rest.
const char* const kDropDoubleSegmentLinks =
    "/*InactivatePOS.DoubleSegmentLinks*/DELETE FROM SegmentPointOfSaleXTab WHERE PointOfSaleNumber = :OldPOS"
    " AND SegmentNumber IN (SELECT Kept.SegmentNumber FROM SegmentPointOfSaleXTab Kept"
    " WHERE Kept.PointOfSaleNumber = :NewPOS)";
const char* const kMoveSegmentLinks =
    "/*InactivatePOS.SegmentLinks*/UPDATE SegmentPointOfSaleXTab SET PointOfSaleNumber = :NewPOS"
    " WHERE PointOfSaleNumber = :OldPOS";
// The row itself stays and is only marked.
const char* const kRetire = "/*InactivatePOS.Retire*/UPDATE PointOfSales SET MarkAsDeleted = 1 WHERE Number = :OldPOS";

int InsertProductHotelsFromRoomType(TDbState& AState, TProcParams& AParams)
{
    TBaseQuery links(&AState);
    links.SetCommand(QString::fromLatin1(kLinkPricedProducts));
    links.CommandParams().Set(QStringLiteral("HotelCustomerNumber"),
                              AParams.ParamByName(QStringLiteral("HotelCustomerNumber")).AsInteger());
    links.CommandParams().Set(QStringLiteral("RoomTypeNumber"),
                              AParams.ParamByName(QStringLiteral("RoomTypeNumber")).AsInteger());
    links.ExecSQL();
    return 0;
}

int InactivatePOS(TDbState& AState, TProcParams& AParams)
{
    const int oldPOS = AParams.ParamByName(QStringLiteral("OldPOS")).AsInteger();
    const int newPOS = AParams.ParamByName(QStringLiteral("NewPOS")).AsInteger();
    // Checked before anything is written: with equal codes the two DELETE statements would take
    // each link for its own double and remove them all, and kRetire would mark the code that was
    // meant to stay.
    if (oldPOS == newPOS)
        throw EOrvantaException(QStringLiteral("InactivatePOS"), QString(),
                                QStringLiteral("Point of sale %1 cannot take its own place").arg(oldPOS));
    // The old code, set before Edit(), picks the rows; the new code, set after it, is the value
    // they take. The customers below are changed in the same way.
    TBaseReservationsFX reservations(&AState);
    reservations.Properties().SetPOINTOFSALE(oldPOS);
    reservations.Edit();
    reservations.Properties().SetPOINTOFSALE(newPOS);
    reservations.ExecSQL();

    TBaseCustomerFX customers(&AState);
    customers.Properties().SetPointOfSaleNumber(oldPOS);
    customers.Edit();
    customers.Properties().SetPointOfSaleNumber(newPOS);
    customers.ExecSQL();

    // The list is in order of execution: doubles go before each move, and the old code is retired
    // last.
    for (const char* sql : {kProductTypes, kDropDoubleProductLinks, kMoveProductLinks, kDropDoubleSegmentLinks,
                            kMoveSegmentLinks, kRetire}) {
        TBaseQuery query(&AState);
        query.SetCommand(QString::fromLatin1(sql));
        query.CommandParams().Set(QStringLiteral("OldPOS"), oldPOS);
        // kRetire names only :OldPOS, so the new code is bound just where the text asks for it.
        if (QString::fromLatin1(sql).contains(QLatin1String(":NewPOS")))
            query.CommandParams().Set(QStringLiteral("NewPOS"), newPOS);
        query.ExecSQL();
    }
    return 0;
}

// Whether the product is linked to every hotel number of the comma list (any
// product for an empty list): the linked hotels found in the list are as many as
// the list's numbers. Written once with SQLite's numbered parameters.
const char* const kProductHotelNumber =
    "/*ProductHotelNumber.Select*/SELECT CASE WHEN COALESCE(REPLACE(?2, ' ', ''), '') = '' THEN 1"
    " WHEN (SELECT COUNT(DISTINCT C.HotelNumber) FROM ProductHotelXTAB X"
    " INNER JOIN Customer C ON C.CustomerNumber = X.HotelCustomerNumber WHERE X.ProductNumber = ?1"
    " AND ',' || REPLACE(?2, ' ', '') || ',' LIKE '%,' || CAST(C.HotelNumber AS TEXT) || ',%')"
    " = LENGTH(REPLACE(?2, ' ', '')) - LENGTH(REPLACE(REPLACE(?2, ' ', ''), ',', '')) + 1 THEN 1 ELSE 0 END";

// Runs the rule on the connection that called the function. For the list '101, 102' the blank is
// removed, and 7 characters less 6 without the comma, plus 1, gives 2 numbers; the answer is 1
// when 2 different linked hotel numbers are found in it. The commas put around both sides keep
// hotel 10 from matching 101.
void ProductHotelNumberSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, kProductHotelNumber, -1, &statement, nullptr);
    // The text uses only ?1 and ?2, so the bind count is 2 and the third argument, the flag, is
    // never bound. A failed prepare or bind ends the loop and also skips the step.
    for (int i = 0; rc == SQLITE_OK && i < AArgc && i < sqlite3_bind_parameter_count(statement); ++i)
        rc = sqlite3_bind_value(statement, i + 1, AArgv[i]);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        sqlite3_result_int(AContext, sqlite3_column_int(statement, 0));
    else {
        // The order matters: sqlite3_result_error() sets the code to SQLITE_ERROR, so the actual
        // code has to be set after it.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
    // Reached on success and failure alike; after a failed prepare the pointer is null, which
    // sqlite3_finalize() accepts.
    sqlite3_finalize(statement);
}

int RecalculatePriceForReservation(TDbState& AState, TProcParams& AParams)
{
    TRoomBookingLine lines(&AState);
    lines.SetSearchReferenceNumber(AParams.ParamByName(QStringLiteral("ReferenceNumber")).AsInteger());
    lines.SetSearchGuestNumber(AParams.ParamByName(QStringLiteral("GuestNumber")).AsInteger());
    lines.Open();
    if (!lines.Active())
        return 0;
    for (lines.First(); !lines.IsEOF(); lines.Next()) {
        const TReservationStatus status = lines.StatusRL();
        // A skipped line keeps its price and total as they are; continue still goes through
        // lines.Next().
        if (status == rsOutOfHouse || status == rsCancelled || status == rsNoShow || lines.PeriodPriceOverwritten(1))
            continue;
        TCurrency day;
        TCurrency total;
        lines.CalculatePrices(day, total, -1);
        lines.Edit();
        lines.SetPrice(day);
        lines.SetTotalPrice(total);
        lines.Post();
    }
    // Called once, after the loop, for all the lines posted in it.
    lines.ApplyUpdates();
    return 0;
}

} // namespace

const TSqlFunction& ProductHotelLinkFunction()
{
    static const TSqlFunction function = [] {
        // PostgreSQL writes its parameters as $1 and $2, and the text has no question marks but
        // those of ?1 and ?2. The $body$ marks let its single quotes stand as they are, and arg()
        // does not search the inserted body, so the percent signs of its LIKE stay.
        const QString body = QString::fromLatin1(kProductHotelNumber).replace(QLatin1Char('?'), QLatin1Char('$'));
        return TSqlFunction{
            QStringLiteral("ProductHotelNumber"), 3, &ProductHotelNumberSQLite,
            QStringLiteral("/*ProductHotelNumber.Create*/CREATE OR REPLACE FUNCTION ProductHotelNumber(AProductNumber"
                           " INTEGER, AHotelNumber TEXT, AFlag INTEGER) RETURNS INTEGER LANGUAGE sql STABLE AS"
                           " $body$ %1 $body$")
                .arg(body)};
    }();
    return function;
}

void RegisterProductProcedures()
{
    // The rate products' rule in place of the reservation codes' stand-in.
    TSqlFunctionRegistry::Register(ProductHotelLinkFunction());
    // The names given here must match those the procedures ask ParamByName() for.
    TStoredProcRegistry::Register(QStringLiteral("InsertProductHotelsFromRoomType"),
                                  {TProcParam{QStringLiteral("RoomTypeNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("HotelCustomerNumber"), ftInteger, ptInput, {}}},
                                  &InsertProductHotelsFromRoomType);
    TStoredProcRegistry::Register(QStringLiteral("InactivatePOS"),
                                  {TProcParam{QStringLiteral("OldPOS"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("NewPOS"), ftInteger, ptInput, {}}},
                                  &InactivatePOS);
    TStoredProcRegistry::Register(QStringLiteral("RecalculatePriceForReservation"),
                                  {TProcParam{QStringLiteral("ReferenceNumber"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("GuestNumber"), ftInteger, ptInput, {}}},
                                  &RecalculatePriceForReservation);
}

} // namespace vendrix
