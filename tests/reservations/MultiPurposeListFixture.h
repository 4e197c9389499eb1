/*
 * Prepares the database for the list's tests and runs the list's statement for them. The suite
 * setup registers the SQL function, and each test's setup then adds the extra tables, the server
 * functions on PostgreSQL, and the room type and hotel rows. A test fills in its reservations
 * first and then calls List, which opens a new query and returns its rows as texts in the order
 * the statement gives them. The expected lists therefore check the order of the rows as well as
 * their content.
 */
#pragma once
// The front desk's list on a database: the reservation search's tables and
// those the list's statement joins, one hotel with a double room type, rows with
// their guest addresses and the list's rows as "reference/guest" texts.

#include "ReservationSearchFixture.h"
#include "reservations/procedures/FullNote.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/CardDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/GuestTypesDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ProductExtendedDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/PurposeCodesDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/ReservationGroupDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/SplitbillDef.h"
#include "schema/defs/WareDef.h"
#include "schema/procedures/ReservationExternalReference.h"

#include <functional>

namespace vendrix {

class TMultiPurposeListTest : public TReservationSearchTest {
protected:
    // Static, so it hides the base version instead of overriding it; the base setup has to be
    // called here by hand or it would not run for this suite.
    static void SetUpTestSuite()
    {
        TReservationSearchTest::SetUpTestSuite();
        TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
    }
    void SetUp() override
    {
        TReservationSearchTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // These come on top of the tables the base setup has made; a table newly joined by the
        // list's statement has to be added here too.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Allotments(), &c.Card(), &c.ExternalReference(), &c.Folios(), &c.GuestTypes(), &c.Personel(),
                 &c.PointOfSales(), &c.ProductExtended(), &c.ProjectCodes(), &c.PurposeCodes(),
                 &c.ReservationExternalRefXtab(), &c.ReservationGroup(), &c.ReservationReservationXtab(), &c.Segments(),
                 &c.Splitbill(), &c.Ware()})
            db.CreateTable(*def);
        // PostgreSQL runs the functions on the server, so their create statements are executed in
        // the test database.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : {GetReservationExternalReferenceFunction(), FullNoteFunction()})
                db.Exec(function.PostgreSQLCreate);
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Text) VALUES (1, 1, 'Double')");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
                " VALUES (101, 7, 1, 'Hotel One')");
    }

    // A row with its guest address; a head gets its main row.
    void Row(int AReference, int AGuest, const QString& AArrival,
             const QString& ADeparture = QStringLiteral("20240612"), int AStatus = 0, int AAdults = 1)
    {
        // Only guest 0 inserts the main row, so a reservation needs its head added, and added
        // once, before its persons mean anything.
        if (AGuest == 0)
            Main(AReference);
        Res({AReference, AGuest, AStatus, AArrival, ADeparture, {}, {}, AAdults});
        Address({AReference, AGuest, QStringLiteral("G%1/%2").arg(AReference).arg(AGuest)});
    }
    QStringList List(const std::function<void(TSelectMultiPurposeParams&)>& ASetup, const char* AColumn = nullptr)
    {
        TSelectMultiPurposeParams params;
        // The defaults are set before ASetup runs, so a test can replace any of them, even the
        // status set with an empty one.
        params.Clear();
        params.ReservationStatusSet = TReservationStatusSet{rsConfirmed};
        ASetup(params);
        TReservationFX q;
        q.SelectForMultiPurposePlan(params);
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next()) {
            QString row = QStringLiteral("%1/%2")
                              .arg(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                              .arg(q.FieldByName(QStringLiteral("GuestNumber")).toInt());
            // With a column the text becomes for example "200/1=2", without one it stays "200/1".
            if (AColumn)
                row += QLatin1Char('=') + q.FieldByName(QString::fromLatin1(AColumn)).toString();
            rows << row;
        }
        return rows;
    }
    // A day of June 2024 at midnight, as Qt turns an invalid time beside a valid date into 00:00:
    // D(10) matches the rows' "20240610".
    static QDateTime D(int ADay) { return QDateTime(QDate(2024, 6, ADay), QTime()); }
};

} // namespace vendrix
