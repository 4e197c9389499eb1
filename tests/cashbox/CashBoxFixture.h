/*
 * Prepares a database for cash box tests and gives them helpers to fill it and read it back. The
 * settings fixture runs first, then the tables are created, the hotels get their company numbers,
 * and the first box and the fake fiscal unit are put in place. A test adds boxes and payments,
 * whose keys the helpers return, joins them with Relate and checks the joins with RelatedBoxes.
 * The unit member gives access to the state of the installed fake.
 */
#pragma once
// Three hotels (customers 10, 20 and 30; hotels 1, 2 and 3) of which the first two
// are one legal entity (company number "SE 556677-8899 01") and the third another,
// the cash box tables with the "System" box, the payments' tables and the
// cash-id series, and a fake fiscal unit installed as the process-wide one.

#include "FakeFiscalUnit.h"
#include "customers/CustomerFX.h"
#include "schema/defs/CashBoxDef.h"
#include "schema/defs/CashBoxPersonelXTabDef.h"
#include "schema/defs/CashBoxTerminalXTabDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/IdentityInvoiceDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/TransactionsRelationDef.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>

namespace vendrix {

class TCashBoxTest : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // All tables must exist before AddBox below writes the first box.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.CashBox(), &c.CashBoxPersonelXTab(), &c.CashBoxTerminalXTab(),
                                     &c.TransactionsRelation(), &c.Transactions(), &c.IdentityInvoice(),
                                     &c.IdentityFields()})
            db.CreateTable(*def);
        db.Exec("UPDATE Customer SET COMPANYNUMBER = 'SE 556677-8899 01' WHERE CustomerNumber IN (10, 20)");
        db.Exec("UPDATE Customer SET COMPANYNUMBER = '111222-3334' WHERE CustomerNumber = 30");
        // The "System" box has no register marking, and its cash index is -1. Its key is kept so
        // that tests can tell it from boxes they add.
        systemBox = AddBox("System", 10, "", -1);
        unit = InstallFakeFiscalUnit();
    }

    void Setting(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
    }

    // An empty marking is stored as NULL, and a deleted box gets a fixed deletion time where a
    // live one has NULL. The connection is built from the lower-cased name, so boxes with
    // different names get different connections.
    int AddBox(const QString& AName, int AHotel, const QString& AMarking, int ACashIndex, bool ADeleted = false)
    {
        db.Exec("INSERT INTO CashBox (Name, FK_CustomerHotel, CashRegisterMarking, CashIdentityIndex, OpenCount,"
                " ConnectionFCU, MarkAsDeleted) VALUES (:n, :h, :m, :i, 0, :c, :d)",
                P({{"n", AName},
                   {"h", AHotel},
                   {"m", AMarking.isEmpty() ? QVariant() : QVariant(AMarking)},
                   {"i", ACashIndex},
                   {"c", QStringLiteral("tcp://fcu-%1").arg(AName.toLower())},
                   {"d", ADeleted ? QVariant(QDateTime(QDate(2026, 1, 2), QTime(9, 0))) : QVariant()}}));
        return Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    }

    // A cash payment of hotel 10 posted at the time; its transaction number.
    int AddPayment(const QDateTime& AWhen)
    {
        // The given time goes into both date columns, so the payment has the same moment whichever
        // one is read.
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                " HotelCustomerNumber) VALUES (1000, 1, :d, 1, 1, 1, 1, 0, 1, 3, 1, 100, :d, 1, 'Cash', 7, 2, 10)",
                P({{"d", AWhen}}));
        return Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
    }

    void Relate(int APayment, int ABox)
    {
        db.Exec("INSERT INTO TransactionsRelation (FK_TransactionNumber, FK_CashBox) VALUES (:t, :b)",
                P({{"t", APayment}, {"b", ABox}}));
    }

    // Sorting by box key lets a test compare the whole list whatever order the relations were made
    // in. A payment without relations gives an empty list.
    QList<int> RelatedBoxes(int APayment)
    {
        QSqlQuery q = db.Exec("SELECT FK_CashBox FROM TransactionsRelation WHERE FK_TransactionNumber = :t"
                              " ORDER BY FK_CashBox",
                              P({{"t", APayment}}));
        QList<int> boxes;
        while (q.next())
            boxes << q.value(0).toInt();
        return boxes;
    }

    int systemBox = 0;
    std::shared_ptr<TFakeFiscalUnitState> unit;
};

} // namespace vendrix
