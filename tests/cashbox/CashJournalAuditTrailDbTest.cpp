// The audit trail the database keeps for the fiscal journal: which changes make a
// row, with which user, cash box and time, and what each row holds.

#include "CashJournalFixture.h"
#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"

namespace vendrix {

namespace {

class CashJournalAuditTrail : public TCashJournalTest {
protected:
    // Every audited change as "table user box time column key1 old>new", oldest first
    // (a change date by its day: the rest of its text is the engine's).
    QStringList Trail()
    {
        QSqlQuery q = db.Exec("SELECT AT.Table_Name, AT.FK_UserIdNumber, COALESCE(AT.FK_CashBox, -1), "
                              "AT.Modified_Date, d.Col_Name, d.Key1, d.Key2,"
                              " d.Old_Value, d.New_Value FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d"
                              " ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                              " ORDER BY AT.Audit_Log_Transaction_Id, d.Audit_Log_Data_Id");
        QStringList rows;
        while (q.next()) {
            const bool day = q.value(4).toString() == QLatin1String("ChangeDate");
            const auto value = [&](int AColumn) {
                return day ? q.value(AColumn).toString().left(10) : q.value(AColumn).toString();
            };
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6/%7 %8>%9")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toDateTime().toString(QStringLiteral("hh:mm")), q.value(4).toString(),
                             q.value(5).toString(), q.value(6).toString(), value(7), value(8));
        }
        return rows;
    }
};

} // namespace

TEST_F(CashJournalAuditTrail, EachAuditedChangeIsOneRowWithTheUnitsUserBoxAndTime)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    const int bar = AddBox("Bar", 10, "5566778899000102", 2);
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber, Price) VALUES (5, 1, 0, 3000, 'Beer', 5, 0, 0, 0, 40)");
    // Making a series is no print.
    for (const char* series : {"CASHBOXREPORTPRINTIDENTITY", "BILLIDENTITY"})
        Change(QStringLiteral("INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber,"
                              " IdentityField) VALUES ('2024-01-01 00:00:00.000', '%1', -1, 10, 3)")
                   .arg(QLatin1String(series)));

    context.CashBox = bar;
    // Drawer openings without a transaction, as the drawer button makes them.
    EXPECT_TRUE(TCashBoxMX::LogOpenTray(10, front));
    context.UserIdNumber = 8;
    context.Time = context.Time.addSecs(3600);
    EXPECT_TRUE(TCashBoxMX::LogOpenTray(10, front));
    {
        TXStateGuard work(QStringLiteral("CashJournalAuditTrail.Petty"));
        EXPECT_TRUE(TCashBoxFX::UpdatePettyCash(work.State(), bar, TCurrency::FromInt(250)));
        work.Commit();
    }
    Change("UPDATE Ware SET Price = 45 WHERE WareNumber = 5");
    Change("UPDATE Ware SET Price = 45, WareName = 'Lager' WHERE WareNumber = 5"); // no price change
    Change("UPDATE IdentityFields SET IdentityField = 4 WHERE DBTableName = 'CASHBOXREPORTPRINTIDENTITY'");
    Change("UPDATE IdentityFields SET IdentityField = 4 WHERE DBTableName = 'BILLIDENTITY'"); // not a print series
    {
        // A unit rolled back leaves no trail.
        TXStateGuard work(QStringLiteral("CashJournalAuditTrail.Undone"));
        work.State()->Execute(QStringLiteral("UPDATE Ware SET Price = 99 WHERE WareNumber = 5"));
    }

    QStringList trail = Trail();
    // The amounts' text is the engine's; compare them as numbers.
    for (QString& row : trail)
        row.replace(QStringLiteral(".0000"), QString()).replace(QStringLiteral(".00"), QString());
    const QString b = QString::number(bar), f = QString::number(front);
    EXPECT_EQ(trail,
              (QStringList{
                  "CashBox 7 " + f + " 10:00 OpenCount " + f + "/ 0>1",
                  "CashBox 8 " + f + " 11:00 OpenCount " + f + "/ 1>2",
                  "CashBox 8 " + b + " 11:00 Amount " + b + "/ >250",
                  "Ware 8 " + b + " 11:00 Price 5/ 40>45",
                  "IdentityFields 8 " + b + " 11:00 IdentityField CASHBOXREPORTPRINTIDENTITY/10 3>4",
                  // The row's change date goes with the print, changed or not.
                  "IdentityFields 8 " + b + " 11:00 ChangeDate CASHBOXREPORTPRINTIDENTITY/10 2024-01-01>2024-01-01",
              }))
        << trail.join('\n').toStdString();
}

TEST_F(CashJournalAuditTrail, EachUnitRecordsItsOwnUserOnTheDatabaseClockAfterAUnitRolledBack)
{
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, BalanceAccountNumber, CountryNumber, Price) VALUES (5, 1, 0, 3000, 'Beer', 5, 0, 0, 0, 40)");
    // A session keeps the values its committed units set; one rolled back leaves
    // the values before it, whichever user comes next.
    context.Time = QDateTime();
    const struct {
        int user;
        int price;
        bool commit;
    } units[] = {{8, 41, true}, {8, 42, true},  {9, 90, false}, {9, 43, true},
                 {8, 44, true}, {9, 91, false}, {8, 45, true}};
    for (const auto& unit : units) {
        context.UserIdNumber = unit.user;
        TXStateGuard work(QStringLiteral("CashJournalAuditTrail.Unit"));
        work.State()->Execute(QStringLiteral("UPDATE Ware SET Price = %1 WHERE WareNumber = 5").arg(unit.price));
        if (unit.commit)
            work.Commit();
    }
    QStringList users;
    QSqlQuery q = db.Exec("SELECT AT.FK_UserIdNumber, d.New_Value FROM Audit_Log_Transactions AT"
                          " INNER JOIN Audit_Log_Data d ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id"
                          " ORDER BY AT.Audit_Log_Transaction_Id");
    while (q.next())
        users << q.value(0).toString() + QLatin1Char(' ') + QString::number(q.value(1).toDouble());
    EXPECT_EQ(users, (QStringList{"8 41", "8 42", "9 43", "8 44", "8 45"}));
}

TEST_F(CashJournalAuditTrail, WithoutAProviderTheDatabaseClockAndUserZeroAreTaken)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    TAuditContext::SetProvider({});
    const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
    EXPECT_TRUE(TCashBoxMX::LogOpenTray(10, front));
    QSqlQuery q = db.Exec("SELECT FK_UserIdNumber, FK_CashBox, Modified_Date FROM Audit_Log_Transactions");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), front);
    EXPECT_GE(q.value(2).toDateTime(), before);
    EXPECT_LE(q.value(2).toDateTime(), QDateTime::currentDateTime().addSecs(5));
}

} // namespace vendrix
