#pragma once
// A small ledger and till for posting tests: the debtor, revenue, VAT, cash,
// deposit, discount and transfer accounts, a ware of each kind, three folios
// (folio 2 belongs to reservation 500, guest 0) and the settings store (VAT slot 1
// is 25 %). Procedures are called through TExtStoredProc in one unit of work.

#include "data/PoolFixture.h"
#include "data/StoredProc.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/TransactionTransactionXtabDef.h"
#include "schema/defs/TransactionsRelationDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

class TPostingTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        const std::initializer_list<const TTableDef*> tables = {
            &c.Transactions(), &c.Folios(),  &c.Ware(), &c.Waregroups(), &c.Accounts(), &c.TransactionTransactionXtab(),
            &c.TransactionsRelation(), &c.IdentityFields()};
        for (const TTableDef* def : tables)
            db.CreateTable(*def);
        THotelSetupTX::CacheClear(true);
        // Account, type, VAT account, VAT slot.
        for (const auto& [number, type, vat, slot] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {1000, 5, 0, 0}, {2000, 3, 2600, 1}, {2100, 3, 2600, 3}, {2600, 2, 0, 0}, {3000, 4, 0, 0},
                 {3100, 8, 0, 0}, {3200, 9, 0, 0}, {4000, 3, 2600, 1}, {5000, 7, 0, 0}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber,"
                                   " AccountText) VALUES (%1, %2, %3, %4, 'A%1')")
                        .arg(number)
                        .arg(type)
                        .arg(vat)
                        .arg(slot));
        // Group, its kind.
        for (const auto& [group, kind] : std::initializer_list<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 5}})
            db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                   " VALUES (%1, %2, %1, 'G%1')")
                        .arg(group)
                        .arg(kind));
        // Ware, group, payment type, account, name.
        for (const auto& [ware, group, payment, account, name] :
             std::initializer_list<std::tuple<int, int, int, int, const char*>>{
                 {1, 1, 0, 2000, "Beer"}, {2, 2, 3, 3000, "Cash"}, {3, 2, 10, 3100, "Deposit"},
                 {4, 2, 11, 3200, "Wanted deposit"}, {5, 2, 12, 3100, "Received deposit"},
                 {6, 3, 0, 4000, "Discount"}, {7, 2, 5, 5000, "Transfer"}, {8, 1, 0, 2100, "Book"}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement) VALUES (%1, %2, %3, %4, '%5', %1, 0)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(QLatin1String(name)));
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber) "
                "VALUES (1000, 1, 500, 0)");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    }

    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Runs a procedure with "Name=Value" pairs on one committed unit of work and
    // gives its output and read-back values ("Name=Value", in declaration order).
    QStringList Call(const QString& AProcedure, const QStringList& AValues)
    {
        TXStateGuard work(QStringLiteral("PostingTest.Call"));
        TExtStoredProc proc(AProcedure, work.State());
        if (TProcParam* when = proc.Params().FindParam(QStringLiteral("PostForDatetime")))
            when->Value = QDateTime(QDate(2026, 5, 17), QTime(10, 0));
        for (const QString& pair : AValues) {
            const QString name = pair.section(QLatin1Char('='), 0, 0).trimmed();
            const QString value = pair.section(QLatin1Char('='), 1).trimmed();
            TProcParam& p = proc.ParamByName(name);
            if (p.DataType == ftBCD)
                p.Value = QVariant::fromValue(TCurrency::FromString(value).value());
            else if (p.DataType == ftString)
                p.Value = value;
            else
                p.Value = value.toInt();
        }
        proc.ExecProc();
        work.Commit();
        QStringList out;
        for (int i = 0; i < proc.Params().Count(); ++i) {
            const TProcParam& p = proc.Params().Items(i);
            // An output the procedure leaves empty is not part of its answer.
            if (p.ParamType == ptInput || (p.ParamType == ptOutput && p.IsNull()))
                continue;
            out << p.Name + QLatin1Char('=')
                       + (p.DataType == ftBCD ? p.AsCurrency().ToString() : p.Value.toString());
        }
        return out;
    }

    QStringList Post(const QStringList& AValues)
    {
        return Call(QStringLiteral("Postering"), AValues);
    }

    int Rows() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")); }

    // The value of one output of a call's answer; 0 when it has none.
    static int Output(const QStringList& AAnswer, const QString& AName)
    {
        const QStringList found = AAnswer.filter(QRegularExpression(QLatin1Char('^') + AName + QLatin1Char('=')));
        return found.isEmpty() ? 0 : found.first().section(QLatin1Char('='), 1).toInt();
    }

    // A further folio of the hotel; gives its number.
    int NewFolio()
    {
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        return Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
    }

    // CalcTotal of a folio's shown lines that are neither moved nor deleted.
    TCurrency ShownBalance(int AFolio)
    {
        TTransactionFX shown(TXState::GetDefaultState());
        shown.SelectSQL().Add(QStringLiteral("PostingTest"), QStringLiteral("ShownBalance"),
                              QStringLiteral("SELECT * FROM Transactions"));
        shown.Properties().SetFolioNumber(AFolio);
        shown.Properties().SetShowOnBillFlag(true);
        shown.Properties().SetMovedDeleted(false);
        shown.Open();
        return shown.CalcTotal({}, false);
    }

    // The links written: "from>to:type", in order.
    QString Links()
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT FK_TransactionNumber1, FK_TransactionNumber2, RelationType"
                                             " FROM TransactionTransactionXtab ORDER BY Id"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1>%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        return out.join(QLatin1Char(' '));
    }

    // The rows as the posting model describes them, one line each.
    QString Render()
    {
        QSqlQuery q = db.Exec(QStringLiteral(
            "SELECT TransactionNumber, GlobalTransactionNumber, OriginalGlobalTransactionNumber, FolioNumber,"
            " AccountNumber, Debit, PriceOverwrite, Pieces, Payment, ShowOnBillFlag, MovedDeleted, MovedFolioNr,"
            " VATValue, TextOverwrite FROM Transactions ORDER BY TransactionNumber"));
        QString out = QStringLiteral("Nr GTN OGTN Folio Account Side Amount Pcs Pay Shown Moved MovedTo VAT Text\n");
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < 14; ++i) {
                const QVariant v = q.value(i);
                if (i == 5)
                    f << (v.toInt() ? QStringLiteral("D") : QStringLiteral("C"));
                else if (i == 6 || i == 12)
                    f << (v.isNull() ? QStringLiteral("-") : TCurrency::VarToCurrencyDef(v, {}).ToString());
                else if (i == 9 || i == 10)
                    f << (v.toInt() ? QStringLiteral("1") : QStringLiteral("0"));
                else
                    f << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            out += f.join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        const QString links = Links();
        if (!links.isEmpty())
            out += QStringLiteral("Links ") + links + QLatin1Char('\n');
        QSqlQuery desks = db.Exec(QStringLiteral("SELECT FK_TransactionNumber, FK_CashBox FROM TransactionsRelation"
                                                 " ORDER BY FK_TransactionNumber"));
        QStringList tied;
        while (desks.next())
            tied << QStringLiteral("%1>%2").arg(desks.value(0).toInt()).arg(desks.value(1).toInt());
        if (!tied.isEmpty())
            out += QStringLiteral("Cash desks ") + tied.join(QLatin1Char(' ')) + QLatin1Char('\n');
        return out;
    }
};
