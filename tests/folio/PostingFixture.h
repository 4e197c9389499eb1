#pragma once
// A small ledger and till for posting tests: the debtor, revenue, VAT, cash,
// deposit, discount and transfer accounts, a ware of each kind, three folios
// (folio 2 belongs to reservation 500, guest 0) and the settings store (VAT slot 1
// is 25 %). Procedures are called through TExtStoredProc in one unit of work.

#include "data/PoolFixture.h"
#include "data/sets/StoredProc.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "schema/OrvantaDef.h"
#include "folio/store/CurrencyRateFX.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/CountryCurrencyXTabDef.h"
#include "schema/defs/CountryDef.h"
#include "schema/defs/CurrencyDef.h"
#include "schema/defs/CurrencyRateDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/IdentityFieldsDef.h"
#include "schema/defs/TransactionTransactionXtabDef.h"
#include "schema/defs/TransactionsRelationDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "settings/SettingsFixture.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace vendrix {

class TPostingTest : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        const std::initializer_list<const TTableDef*> tables = {
            &c.Transactions(), &c.Folios(),  &c.Ware(), &c.Waregroups(), &c.Accounts(), &c.TransactionTransactionXtab(),
            &c.TransactionsRelation(), &c.IdentityFields(), &c.ReservationAddress(), &c.Currency(), &c.CurrencyRate(),
            &c.Country(), &c.CountryCurrencyXTab()};
        for (const TTableDef* def : tables)
            db.CreateTable(*def);
        THotelSetupTX::CacheClear(true);
        // Account, type, VAT account, VAT slot: result accounts (type 3) are of
        // balance kind 1, every other account of kind 2. 3100 takes wanted deposits
        // (type 8) against the receivable 3300, 3200 received ones (type 9).
        for (const auto& [number, type, vat, slot] : std::initializer_list<std::tuple<int, int, int, int>>{
                 {1000, 5, 0, 0}, {2000, 3, 2600, 1}, {2100, 3, 2600, 3}, {2600, 2, 0, 0}, {3000, 4, 0, 0},
                 {3100, 8, 0, 0}, {3200, 9, 0, 0}, {3300, 12, 0, 0}, {4000, 3, 2600, 1}, {5000, 7, 0, 0}})
            db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber,"
                                   " AccountText, Balance) VALUES (%1, %2, %3, %4, 'A%1', %5)")
                        .arg(number)
                        .arg(type)
                        .arg(vat)
                        .arg(slot)
                        .arg(type == 3 ? 1 : 2));
        // Group, its kind.
        for (const auto& [group, kind] : std::initializer_list<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 5}})
            db.Exec(QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                   " VALUES (%1, %2, %1, 'G%1')")
                        .arg(group)
                        .arg(kind));
        // Ware, group, payment type, account, name, balance account, country (of
        // its currency): 9 pays in a currency with a stored rate, 10 in one without.
        for (const auto& [ware, group, payment, account, name, balance, country] :
             std::initializer_list<std::tuple<int, int, int, int, const char*, int, int>>{
                 {1, 1, 0, 2000, "Beer", 0, 0}, {2, 2, 3, 3000, "Cash", 0, 0}, {3, 2, 10, 3200, "Deposit", 0, 0},
                 {4, 2, 11, 3100, "Wanted deposit", 3300, 0}, {5, 2, 12, 3200, "Received deposit", 0, 0},
                 {6, 3, 0, 4000, "Discount", 0, 0}, {7, 2, 5, 5000, "Transfer", 0, 0}, {8, 1, 0, 2100, "Book", 0, 0},
                 {9, 2, 6, 3000, "Euro", 0, 45}, {10, 2, 6, 3000, "Krone", 0, 46}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, BalanceAccountNumber, CountryNumber)"
                                   " VALUES (%1, %2, %3, %4, '%5', %1, 0, %6, %7)")
                        .arg(ware)
                        .arg(group)
                        .arg(payment)
                        .arg(account)
                        .arg(QLatin1String(name))
                        .arg(balance)
                        .arg(country));
        // The euro (country 45) at 745.50 from the first of May.
        db.Exec("INSERT INTO Currency (CurrencyCode) VALUES ('EUR')");
        db.Exec("INSERT INTO Country (FK_OldCountry) VALUES (45)");
        db.Exec("INSERT INTO CountryCurrencyXTab (FK_Country, FK_Currency) VALUES (1, 1)");
        {
            TXStateGuard work(QStringLiteral("PostingTest.Rate"));
            TCurrencyRateFX rate(work.State());
            rate.Insert();
            rate.Properties().SetFK_Currency(1);
            rate.Properties().SetFK_Log(1);
            rate.Properties().SetDateStamp(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
            rate.Properties().SetProduct(TCurrency::FromString(QStringLiteral("745.5")).value());
            rate.ExecSQL();
            work.Commit();
        }
        // Folio 2 is reservation 500's guest folio (address 1, of the guest).
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME) VALUES (1, 1, 'Guest')");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                " ReservationAddressNumber) VALUES (1000, 1, 500, 0, 1)");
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

    // Runs the lines of a golden input: a procedure name and its "Name=Value"
    // pairs split by ";", or "Folio" (with a reservation, guest and address type)
    // for one more folio of the hotel; "#" starts a comment. Gives each call and
    // its answer.
    QString RunInput(const QString& AInput)
    {
        QString out;
        for (const QString& line : AInput.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            if (line.section(QLatin1Char(' '), 0, 0) == QLatin1String("Folio")) {
                // "Folio ReferenceNumber=…;GuestNumber=…;AddressType=…", each optional.
                QMap<QString, int> values;
                for (const QString& pair : line.section(QLatin1Char(' '), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    values[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1).toInt();
                out += QStringLiteral("> %1\n< FolioNumber=%2\n")
                           .arg(line)
                           .arg(NewFolio(values.value(QStringLiteral("ReferenceNumber")),
                                         values.value(QStringLiteral("GuestNumber")),
                                         values.value(QStringLiteral("AddressType"))));
                continue;
            }
            const QString procedure = line.section(QLatin1Char(' '), 0, 0);
            const QStringList values = line.section(QLatin1Char(' '), 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            out += QStringLiteral("> ") + line + QLatin1Char('\n');
            out += QStringLiteral("< ") + Call(procedure, values).join(QLatin1Char(' ')) + QLatin1Char('\n');
        }
        return out;
    }

    // The value of one output of a call's answer; 0 when it has none.
    static int Output(const QStringList& AAnswer, const QString& AName)
    {
        const QStringList found = AAnswer.filter(QRegularExpression(QLatin1Char('^') + AName + QLatin1Char('=')));
        return found.isEmpty() ? 0 : found.first().section(QLatin1Char('='), 1).toInt();
    }

    // A further folio of the hotel, of a reservation guest whose address is of a
    // type when one is given; gives its number.
    int NewFolio(int AReference = 0, int AGuest = 0, int AAddressType = 0)
    {
        int address = 0;
        if (AAddressType > 0) {
            address = Scalar(QStringLiteral("SELECT MAX(AddressNumber) FROM ReservationAddress")) + 1;
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME)"
                                   " VALUES (%1, %2, 'Party')").arg(address).arg(AAddressType));
        }
        db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                               " ReservationAddressNumber) VALUES (1000, 1, %1, %2, %3)")
                    .arg(AReference)
                    .arg(AGuest)
                    .arg(address));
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
        QSqlQuery rates = db.Exec(QStringLiteral("SELECT TransactionNumber, ExchangeRateOverwrite FROM Transactions"
                                                 " WHERE ExchangeRateOverwrite IS NOT NULL ORDER BY TransactionNumber"));
        QStringList rated;
        while (rates.next())
            rated << QStringLiteral("%1>%2").arg(rates.value(0).toInt()).arg(rates.value(1).toDouble());
        if (!rated.isEmpty())
            out += QStringLiteral("Rates ") + rated.join(QLatin1Char(' ')) + QLatin1Char('\n');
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

} // namespace vendrix
