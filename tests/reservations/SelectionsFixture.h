/*
 * Extends the base fixture's database so that selections can be tested against guests who owe or
 * are owed money. The suite step registers the SQL functions, the step before each test creates
 * tables and basic rows, and the helpers then add folios and postings. Owes joins them: one number
 * serves as address and folio, and a signed amount becomes a single debit or credit line. Keys
 * runs a selection and returns its guests as a set, so tests compare them without regard to order.
 */
#pragma once
// What the reservation selections of the jobs, the invoice view and guest mail
// read besides a folio's reservation: the settings store, folios with their
// lines on the debtors, halls, the hotel's customer row (101 of hotel 1) and the
// SQL functions the statements call, on both engines.

#include "FolioReservationFixture.h"
#include "folio/store/procedures/GetFolioBalance.h"
#include "reservations/procedures/InvoiceViewFunctions.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/HotelSetupDef.h"
#include "schema/defs/HotelSetupLogDef.h"
#include "schema/defs/HotelSetupValueDef.h"
#include "schema/defs/HotelSetupValueXTabDef.h"
#include "schema/defs/HotelSetup_DefaultValuesDef.h"
#include "schema/defs/LogOrvantaDef.h"
#include "schema/defs/TransactionsDef.h"
#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <set>
#include <utility>

namespace vendrix {

class TSelectionsTest : public TFolioReservationTest {
protected:
    static void SetUpTestSuite()
    {
        // Registered ahead of the base set-up, so the functions are known to whatever it opens.
        TSqlFunctionRegistry::Register(GetHotelSetupKeyValueFunction());
        TSqlFunctionRegistry::Register(GetFolioBalanceFunction());
        TSqlFunctionRegistry::Register(GetBalanceAddressTypeFunction());
        TFolioReservationTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        TFolioReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // The tables are created before the functions and rows that follow, since both may refer
        // to them.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.HotelSetup(), &c.HotelSetupValue(), &c.HotelSetupValueXTab(), &c.HotelSetupLog(),
                 &c.HotelSetup_DefaultValues(), &c.LogOrvanta(), &c.Folios(), &c.ConferenceRooms(), &c.Transactions(),
                 &c.Accounts(), &c.FolioRestResTableChairsXTab()})
            db.CreateTable(*def);
        // PostgreSQL needs the functions created inside the database itself, from the text each
        // one carries; on the other engine this step is skipped.
        if (TTestDatabase::UsePostgres()) {
            for (const TSqlFunction* function :
                 {&GetHotelSetupKeyValueFunction(), &GetFolioBalanceFunction(), &GetBalanceAddressTypeFunction()})
                db.Exec(function->PostgreSQLCreate);
            for (const TSqlFunction& function : InvoiceViewFunctions())
                db.Exec(function.PostgreSQLCreate);
        }
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
                " VALUES (101, 7, 1, 'Hotel')");
        // Posting books on this account number, 50.
        db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (50, 5, 'Debtors')");
        // The settings tables are new and empty at this point, so values cached by an earlier test
        // must not answer for them.
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TFolioReservationTest::TearDown();
    }

    void Folio(int AFolio, int AReference, int AGuest, int AAddress)
    {
        db.Exec("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber, ReservationAddressNumber, OpenFolio)"
                " VALUES (:f, :r, :g, :a, 1)",
                P({{"f", AFolio}, {"r", AReference}, {"g", AGuest}, {"a", AAddress}}));
    }
    // A folio line on the debtors: a sale debits them, a payment credits them.
    void Posting(int AFolio, bool ADebit, const QString& AAmount)
    {
        // Raised before use, so the first line is number 1. The line also names this number as its
        // original, which makes it its own origin.
        ++FGlobalNumber;
        const QVariant when = db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 9), QTime(12, 0)));
        // One piece at the overwritten price, so the line's amount is AAmount itself. Its
        // direction comes from the debit flag alone.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                " VALUES (50, 1, :w, :d, 1, :f, :g, 0, :g, 0, 1, :m, :w, 1, 'x', 1, 1)",
                P({{"w", when}, {"d", ADebit ? 1 : 0}, {"f", AFolio}, {"g", FGlobalNumber}, {"m", AAmount}}));
    }
    // The person's guest address (its number the folio's) and one folio on it
    // whose sales less payments are AOwed.
    void Owes(int AFolio, int AReference, int AGuest, double AOwed)
    {
        Address({AFolio, AReference, AGuest, 1, 1, "G", "Guest"});
        Folio(AFolio, AReference, AGuest, AFolio);
        // The sign picks the side and the amount is posted without it: 25.5 gives a debit of
        // "25.50", -25.5 a credit of "25.50". With 0 the folio exists but has no line.
        if (AOwed != 0)
            Posting(AFolio, AOwed > 0, QString::number(std::abs(AOwed), 'f', 2));
    }
    void CreatedAt(int AReference, const QDateTime& AWhen)
    {
        // No guest is named, so the date is set on each row of the reservation.
        db.Exec("UPDATE Reservations SET ReservationCreateDate = :w WHERE ReferenceNumber = :r",
                P({{"w", db.Dialect().DateTimeParam(AWhen)}, {"r", AReference}}));
    }

    // The (reference, guest) keys the selection gives.
    template <class TQuery>
    static std::set<std::pair<int, int>> Keys(TQuery& AQuery)
    {
        // The query is opened and closed here, so it is passed in unopened. A guest selected twice
        // appears once in the set, so duplicates don't show.
        AQuery.Open();
        std::set<std::pair<int, int>> keys;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            keys.insert({AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                         AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt()});
        AQuery.Close();
        return keys;
    }

private:
    // Starts again at 0 for each test, because GoogleTest builds a new fixture object for every
    // one.
    int FGlobalNumber = 0;
};

} // namespace vendrix
