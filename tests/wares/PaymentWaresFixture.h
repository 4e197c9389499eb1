#pragma once
// The wares fixture with what payment, fee and bonus wares join: hotels as
// customers, countries, card types and their wares, result accounts, folios with
// cards and their lines.

#include "WaresFixture.h"
#include "schema/defs/AccountsDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/CreditCardTypeDef.h"
#include "schema/defs/CreditCardTypeWareXTabDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/FolioCardXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "wares/WareTL.h"

namespace vendrix {

class TPaymentWaresTest : public TWaresTest {
protected:
    void SetUp() override
    {
        TWaresTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        const std::initializer_list<const TTableDef*> tables = {
            &c.Customer(), &c.Countries(), &c.CreditCardType(), &c.CreditCardTypeWareXTab(),
            &c.Accounts(), &c.Folios(), &c.FolioCardXTab()};
        for (const TTableDef* def : tables)
            db.CreateTable(*def);
    }

    // The process-wide lists made afresh, as in a new process on this database.
    void FreshLists()
    {
        RestartNexusForTests();
        pool = GetStateCollection();
        pool->Init(ptNormal, db.ConnectionString());
    }

    // A hotel of the chain: a customer of the hotels' kind.
    void Hotel(int AHotelNumber, int ACustomerNumber, const QString& AName)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, CustomerTypeNumber, LastName)"
                               " VALUES (:c, :h, 7, :n)"),
                Params({{"c", ACustomerNumber}, {"h", AHotelNumber}, {"n", AName}}));
    }

    // A payment ware of the kind, or a sale ware with a kind of ware (type).
    int PaymentWare(int AGroup, int ASortNumber, const QString& AName, TPaymentType APayment,
                    TWareTypeWare AType = wtWare)
    {
        return Ware(AGroup, ASortNumber, AName, QVariant(), QVariant(), APayment, AType);
    }

    void SetWare(int AWare, const char* AColumn, const QVariant& AValue)
    {
        db.Exec(QStringLiteral("UPDATE Ware SET %1 = :v WHERE WareNumber = :w").arg(QLatin1String(AColumn)),
                Params({{"v", AValue}, {"w", AWare}}));
    }

    void MarkDeleted(int AWare) { SetWare(AWare, "MarkAsDeleted", QStringLiteral("2024-03-01 10:00:00.000")); }

    void Country(int ANumber, const QString& AName, bool AEuro)
    {
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryName, CurrencyCode, MemberOfEUMoney, CountryGroupNumber)"
                               " VALUES (:n, :t, :c, :e, 1)"),
                Params({{"n", ANumber}, {"t", AName}, {"c", AName.left(3).toUpper()}, {"e", AEuro ? 1 : 0}}));
    }

    // A card type with its number; gives its key.
    int CardType(int AKey, int ANumber)
    {
        db.Exec(QStringLiteral("INSERT INTO CreditCardType (CreditCardTypeID, Number, Text) VALUES (:k, :n, :t)"),
                Params({{"k", AKey}, {"n", ANumber}, {"t", QStringLiteral("Card %1").arg(ANumber)}}));
        return AKey;
    }

    void CardWare(int ACardType, int AWare)
    {
        db.Exec(QStringLiteral("INSERT INTO CreditCardTypeWareXTab (CreditCardTypeID, WareNumber) VALUES (:k, :w)"),
                Params({{"k", ACardType}, {"w", AWare}}));
    }

    // A folio, with a card linked to it when asked; gives its number.
    int Folio(bool AWithCard)
    {
        db.Exec(QStringLiteral("INSERT INTO Folios (ReferenceNumber, OpenFolio) VALUES (0, 1)"));
        const int folio = Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
        if (AWithCard)
            db.Exec(QStringLiteral("INSERT INTO FolioCardXTab (FK_Card, FolioNumber, LogNumberCreate) VALUES (:c, :f, 1)"),
                    Params({{"c", folio * 10}, {"f", folio}}));
        return folio;
    }

    // One sale line of the ware on the folio.
    void Line(int AFolio, int AWare)
    {
        db.Exec(QStringLiteral(
                    "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber) VALUES (1, 1, '2024-03-01 10:00:00.000', 1, 1, :f, 1, 0, 1, 0, 1, 10,"
                    " '2024-03-01 10:00:00.000', 1, '', 1, :w)"),
                Params({{"f", AFolio}, {"w", AWare}}));
    }
};

} // namespace vendrix
