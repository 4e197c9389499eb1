// The SAF-T cash register file of a full day (CashDayFixture.h and, at Front, a
// card sale with a tip, a sale paid in euro and charged to a room, and a credit
// note of bill 500), every receipt signed as the till signs it: the file passes the
// published schema and a copy whose key rules name the namespace (which both of the
// tax administration's examples pass), declares every code it uses from the code
// lists, adds up per receipt with VAT recounted from what was sold, and its
// signature chain verifies with the openssl command.

#include "CashDayFixture.h"
#include "SafTFileFixture.h"
#include "SignatureCheck.h"
#include "cashbox/fiscal/EFiscalAudit_NO.h"
#include "cashbox/fiscal/ReceiptSignature.h"
#include "core/TextCipher.h"
#include "schema/defs/CountriesDef.h"
#include "support/OwnDataFolder.h"
#include "support/SchemaFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <sys/stat.h>

namespace vendrix {

namespace {

// The tax administration's published files, kept in the repository.
QString Reference(const QString& AName)
{
    return SchemaFile(QStringLiteral("saft-cash-register-no"), AName);
}

const QString kStrictSchema = QStringLiteral(VENDRIX_PROJECT_DIR)
                              + QStringLiteral(
                                  "/tests/cashbox/saft/Norwegian_SAF-T_Cash_Register_Schema_v_1.00_strict.xsd");

// xmllint's verdict on the file under the schema; empty when it is valid.
QString SchemaErrors(const QString& ASchema, const QString& AFile)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), ASchema, AFile});
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError()).left(4000);
}

// The first column of a code list (semicolon separated, a heading line).
QSet<QString> CodeList(const QString& AName)
{
    QFile file(Reference(AName));
    QSet<QString> codes;
    if (!file.open(QIODevice::ReadOnly))
        return codes;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (const QByteArray code = lines[i].split(';').value(0).trimmed(); !code.isEmpty())
            codes.insert(QString::fromLatin1(code));
    return codes;
}

QList<QDomElement> Children(const QDomElement& AParent, const QString& AName)
{
    QList<QDomElement> children;
    for (QDomElement e = AParent.firstChildElement(AName); !e.isNull(); e = e.nextSiblingElement(AName))
        children << e;
    return children;
}

QList<QDomElement> All(const QDomDocument& ADocument, const QString& AName)
{
    QList<QDomElement> all;
    const QDomNodeList nodes = ADocument.elementsByTagName(AName);
    for (int i = 0; i < nodes.size(); ++i)
        all << nodes.at(i).toElement();
    return all;
}

QString Child(const QDomElement& AParent, const char* AName)
{
    return AParent.firstChildElement(QLatin1String(AName)).text();
}

qint64 Ore(const QString& AText)
{
    return std::llround(AText.toDouble() * 100.0);
}

// VAT in a price of the rate, to the øre.
qint64 VatIn(qint64 APriceOre, double ARate)
{
    return std::llround(double(APriceOre) * ARate / (100.0 + ARate));
}

class SafTComplete : public TCashDayTest {
protected:
    void SetUp() override
    {
        TCashDayTest::SetUp();
        MakeJournalTables(db);
        signReceipts = true;
        // The hotel's address and the cashier's role.
        if (!TableExists(QStringLiteral("Countries")))
            db.CreateTable(OrvantaDef().Countries());
        db.Exec("INSERT INTO Countries (CountryCode, CountryName, CountryGroupNumber) VALUES ('NO', 'Norge', 1)");
        db.Exec(
            QStringLiteral("UPDATE Customer SET ADDRESS1 = 'Bryggen 1', ADDRESS2 = 'Kontor', ZipCodeOverwrite = '5003',"
                           " CityOverWrite = 'Bergen', CountryNumber = %1 WHERE CustomerNumber = %2")
                .arg(Scalar(QStringLiteral("SELECT MAX(CountryNumber) FROM Countries")))
                .arg(kHotel));
        db.Exec("UPDATE Personel SET UserGroup = 2 WHERE UserIDNumber = 7");
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES (13, 2, 9, 3000, 'Tips', 13, 0, 0, 0)");
        MakeDay();
        box = front;
        // 14:00 folio 7: a beer of 100, the card (a BankAxept) charged 120 with a tip of 20,
        // a pre-bill before.
        At(14, 0);
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        Line(7, 1, 1, "100", 700, front);
        Line(7, 12, 1, "120", 701, front);
        Line(7, 13, -1, "20", 702, front);
        // The terminal's card row of the payment; the bar's card was read as a VISA.
        db.Exec("INSERT INTO BillCardInfo (TransactionNumber, CardTypeText, ResearchNumber, Status) SELECT"
                " TransactionNumber, 'BankAxept', 4711, 2 FROM Transactions WHERE GlobalTransactionNumber = 701"
                " AND ShowOnBillFlag = 1");
        db.Exec("INSERT INTO TransactionCard (GlobalTransactionNumber, Card) VALUES (303, 'VISA')");
        Bill(7, idtPrebill);
        bill505 = Bill(7, idtBill, 6, front);
        // 14:10 folio 8: a beer of 50 and a book of 60, 20 paid in euro, 90 charged to a room.
        At(14, 10);
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        Line(8, 1, 1, "50", 800, front);
        Line(8, 8, 1, "60", 801, front);
        Line(8, 9, 1, "20", 802, front);
        Line(8, 7, 1, "90", 803, front, kHotel, {QStringLiteral("TransferToFolioNumber=2")});
        bill506 = Bill(8, idtBill, 7, front);
        // 14:20 folio 9: the credit note of bill 500, its beer paid back in cash.
        At(14, 20);
        db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
        Line(9, 1, -1, "10", 900, front);
        Line(9, 2, -1, "10", 901, front);
        bill507 = Bill(9, idtBill, 8, front);
        db.Exec(
            QStringLiteral("UPDATE Invoice SET FkInvoiceRelated = %1 WHERE PkInvoice = %2").arg(bill500).arg(bill507));
        THotelSetupTX::SetSetting(hsSEVersionNumber, QStringLiteral("5.1"), 0);
    }

    // The hotel's file of the day, from the electronic journal's datasets.
    QByteArray File(int AHotel = kHotel)
    {
        TJournalDatasets datasets;
        datasets.Open(SaftJournalFilter(day, day));
        TEFiscalAudit_NO writer;
        writer.StartDate = day;
        writer.EndDate = day;
        writer.Now = [] { return QDateTime(QDate(2026, 5, 18), QTime(8, 0, 5)); };
        writer.UserIdNumber = 7;
        writer.SignedInHotelCustomerNumber = AHotel;
        writer.SignedInHotelName = QStringLiteral("Fjordhotel");
        return writer.FileText(AHotel, datasets.Journal(), datasets.Receipts(), datasets.Payments(), datasets.Wares());
    }

    QString Saved(const QByteArray& AText, const QString& AName)
    {
        QFile file(home.FilePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
        return file.fileName();
    }

    static QDomDocument Document(const QByteArray& AText)
    {
        QDomDocument document;
        EXPECT_TRUE(bool(document.setContent(AText)));
        return document;
    }

    // Each receipt of each register in the file's order, whether its signature
    // verifies with the openssl command against the exported public key over the
    // text made of the previous receipt's signature and its own figures, and the
    // chain is unbroken up to it.
    QMap<QString, bool> ChainVerified(const QByteArray& AText)
    {
        QMap<QString, bool> verified;
        const QDomDocument document = Document(AText);
        for (const QDomElement& reg : All(document, QStringLiteral("cashregister"))) {
            QString previous = QStringLiteral("0");
            bool unbroken = true;
            for (const QDomElement& receipt : Children(reg, QStringLiteral("cashtransaction"))) {
                const QString signature = Child(receipt, "signature");
                const QString text = QStringList{previous,
                                                 Child(receipt, "transDate"),
                                                 Child(receipt, "transTime"),
                                                 Child(receipt, "nr"),
                                                 Child(receipt, "transAmntIn"),
                                                 Child(receipt, "transAmntEx")}
                                         .join(QLatin1Char(';'));
                unbroken = unbroken
                           && SignatureVerifies(home.FilePath(QString()), text, signature,
                                                Child(receipt, "keyVersion").toInt());
                verified.insert(Child(receipt, "nr"), unbroken);
                previous = signature;
            }
        }
        return verified;
    }

    // The signing keys go to the test's own data folder.
    const TOwnDataFolder home;
    const QDate day{2026, 5, 17};
    int bill505 = 0, bill506 = 0, bill507 = 0;
};

using SafTCompleteSignature = SafTComplete;

} // namespace

TEST_F(SafTComplete, TheFileAndBothExamplesPassThePublishedSchemaAndTheNamespaceStrictCopy)
{
    const QString published = Reference(QStringLiteral("Norwegian_SAF-T_Cash_Register_Schema_v_1.00.xsd"));
    ASSERT_FALSE(published.isEmpty()) << "the published schema beside the checkout";
    struct Case {
        const char* Name;
        QString File;
    };
    const Case cases[] = {
        {"2016 example", Reference(QStringLiteral("ExampleFile_SAF-T_Cash_Register_999999999_20161125210734.xml"))},
        {"2021 example", Reference(QStringLiteral("ExampleFile_SAF-T_Cash_Register_999999999_20210330104000.xml"))},
        {"Fjordhotel's file", Saved(File(), QStringLiteral("own.xml"))},
        {"Sjohotel's file", Saved(File(kOtherHotel), QStringLiteral("other.xml"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SchemaErrors(published, c.File), QString());
        EXPECT_EQ(SchemaErrors(kStrictSchema, c.File), QString());
    }
    // The hotel's address, as the street and the postal address of the company, of
    // the sender and of the location; the cashier's role.
    const QDomDocument document = Document(File());
    QStringList addresses;
    for (const char* kind : {"streetAddress", "postalAddress"})
        for (const QDomElement& address : All(document, QLatin1String(kind)))
            addresses << address.parentNode().nodeName() + QLatin1Char(' ') + QLatin1String(kind) + QLatin1Char(' ')
                             + QStringList{Child(address, "streetname"), Child(address, "postalCode"),
                                           Child(address, "city"), Child(address, "country")}
                                   .join(QLatin1Char('/'));
    EXPECT_EQ(addresses, (QStringList{"auditfileSender streetAddress Bryggen 1/5003/Bergen/NO",
                                      "company streetAddress Bryggen 1/5003/Bergen/NO",
                                      "location streetAddress Bryggen 1/5003/Bergen/NO",
                                      "auditfileSender postalAddress Bryggen 1/5003/Bergen/NO",
                                      "company postalAddress Bryggen 1/5003/Bergen/NO"}));
    EXPECT_EQ(Child(All(document, QStringLiteral("employeeRole")).value(0), "roleType"), QStringLiteral("Manager"));
    // The strict copy applies the key rules the published one names without the
    // namespace: an X and a Z report of one id, an undeclared event code.
    QByteArray broken = File();
    broken.replace("<reportID>Z1</reportID>", "<reportID>X1</reportID>");
    ASSERT_TRUE(broken.contains("<reportID>X1</reportID>"));
    EXPECT_EQ(SchemaErrors(published, Saved(broken, QStringLiteral("broken.xml"))), QString());
    EXPECT_TRUE(SchemaErrors(kStrictSchema, Saved(broken, QStringLiteral("broken.xml"))).contains("reportIDKey"));
    broken = File();
    broken.replace("<eventType>13005</eventType>", "<eventType>13006</eventType>");
    EXPECT_TRUE(SchemaErrors(kStrictSchema, Saved(broken, QStringLiteral("broken.xml"))).contains("eventBasicIDRef"));
}

TEST_F(SafTComplete, EveryCodeTheFileUsesIsDeclaredInBasicsAndListedByTheTaxAdministration)
{
    const QDomDocument document = Document(File());
    QHash<QString, QDomElement> basics;
    for (const QDomElement& basic : All(document, QStringLiteral("basic")))
        basics.insert(Child(basic, "basicID"), basic);
    const QSet<QString> types = CodeList(QStringLiteral("codelists/BasicType.csv"));
    ASSERT_FALSE(types.isEmpty());
    // Each used code by the basic type it must be of.
    struct Use {
        const char* Element;
        const char* Type;
    };
    const Use uses[] = {{"eventType", "13"}, {"transType", "11"}, {"paymentType", "12"}, {"lineType", "05"},
                        {"raiseType", "10"}, {"dscTp", "08"},     {"artGroupID", "04"}};
    QSet<QString> usedTypes;
    for (const Use& use : uses)
        for (const QDomElement& element : All(document, QLatin1String(use.Element))) {
            SCOPED_TRACE(use.Element);
            const QString id = element.text();
            ASSERT_TRUE(basics.contains(id)) << id.toStdString();
            EXPECT_EQ(Child(basics.value(id), "basicType"), QLatin1String(use.Type)) << id.toStdString();
            usedTypes.insert(QLatin1String(use.Element));
        }
    // The day has them all.
    EXPECT_EQ(usedTypes.size(), int(std::size(uses)));
    for (const QDomElement& basic : basics) {
        const QString type = Child(basic, "basicType");
        const QString predefined = Child(basic, "predefinedBasicID");
        SCOPED_TRACE(Child(basic, "basicID").toStdString());
        EXPECT_TRUE(types.contains(type));
        if (!predefined.isEmpty()) {
            EXPECT_TRUE(predefined.startsWith(type));
            EXPECT_TRUE(CodeList(QStringLiteral("codelists/PredefinedBasicID-%1.csv").arg(type)).contains(predefined));
        }
    }
    // The codes the day's receipts and events must carry.
    const auto typeOf = [&](int ABill) {
        for (const QDomElement& receipt : All(document, QStringLiteral("cashtransaction")))
            if (Child(receipt, "nr") == QString::number(ABill))
                return receipt;
        return QDomElement();
    };
    const auto predefinedOf = [&](const QString& AId) { return Child(basics.value(AId), "predefinedBasicID"); };
    EXPECT_EQ(predefinedOf(Child(typeOf(500), "transType")), QStringLiteral("11001"));
    EXPECT_EQ(predefinedOf(Child(typeOf(502), "transType")), QStringLiteral("11006")) << "a return";
    EXPECT_EQ(predefinedOf(Child(typeOf(506), "transType")), QStringLiteral("11015")) << "cash and a room charge";
    EXPECT_EQ(predefinedOf(Child(typeOf(507), "transType")), QStringLiteral("11009")) << "a credit note";
    EXPECT_EQ(Child(typeOf(507), "refID"), QStringLiteral("500"));
    EXPECT_EQ(Child(typeOf(505), "receiptProformaNum"), QStringLiteral("1"));
    EXPECT_EQ(Child(typeOf(500), "receiptProformaNum"), QStringLiteral("0"));
    EXPECT_EQ(Child(typeOf(500), "receiptCopyNum"), QStringLiteral("1"));
    QStringList payments;
    for (int bill : {501, 505, 506})
        for (const QDomElement& payment : Children(typeOf(bill), QStringLiteral("payment")))
            payments << predefinedOf(Child(payment, "paymentType")) + QLatin1Char(' ') + Child(payment, "curCode");
    EXPECT_EQ(payments, (QStringList{"12001 NOK", "12003 NOK", "12002 NOK", "12001 EUR", "12006 NOK"}));
    EXPECT_EQ(Children(typeOf(501), QStringLiteral("payment")).size(), 2);
    EXPECT_EQ(Child(Children(typeOf(505), QStringLiteral("payment")).value(0), "paymentRefID"), QStringLiteral("4711"));
    QStringList events;
    for (const QDomElement& event : All(document, QStringLiteral("event")))
        events << predefinedOf(Child(event, "eventType"));
    EXPECT_TRUE(events.contains(QStringLiteral("13008")) && events.contains(QStringLiteral("13009")));
    EXPECT_FALSE(events.contains(QStringLiteral("13019"))) << "a petty cash change is no withdrawal";
}

TEST_F(SafTComplete, EachReceiptAddsUpAndItsVatIsThatOfWhatItSold)
{
    // What each bill of Fjordhotel sold: the lines' prices (øre) and VAT rates as
    // the wares are set up (beer 25 %, book free of VAT), its discount, its tip.
    struct Sold {
        int Bill;
        QList<std::pair<qint64, double>> Lines;
        qint64 Discount;
        qint64 Tip;
    };
    const Sold sold[] = {
        {500, {{1000, 25}}, 0, 0},     {501, {{2000, 25}, {3000, 0}}, 0, 0},
        {502, {{-3000, 0}}, 0, 0},     {504, {{2500, 25}, {2500, 25}}, -500, 0},
        {505, {{10000, 25}}, 0, 2000}, {506, {{5000, 25}, {6000, 0}}, 0, 0},
        {507, {{-1000, 25}}, 0, 0},
    };
    const QDomDocument document = Document(File());
    QHash<QString, QDomElement> receipts;
    for (const QDomElement& receipt : All(document, QStringLiteral("cashtransaction")))
        receipts.insert(Child(receipt, "nr"), receipt);
    EXPECT_EQ(receipts.size(), int(std::size(sold)));
    for (const Sold& bill : sold) {
        SCOPED_TRACE(bill.Bill);
        const QDomElement receipt = receipts.value(QString::number(bill.Bill));
        ASSERT_FALSE(receipt.isNull());
        qint64 total = bill.Discount + bill.Tip;
        std::map<double, qint64> vatByRate;
        QList<std::pair<qint64, qint64>> expectedLines, lines;
        for (const auto& [price, rate] : bill.Lines) {
            total += price;
            vatByRate[rate] += VatIn(price, rate);
            expectedLines << std::pair{price, VatIn(price, rate)};
        }
        if (bill.Discount != 0)
            vatByRate[25] += VatIn(bill.Discount, 25);
        qint64 fileLines = 0, fileVat = 0;
        for (const QDomElement& line : Children(receipt, QStringLiteral("ctLine"))) {
            const QDomElement vat = line.firstChildElement(QStringLiteral("vat"));
            lines << std::pair{Ore(Child(line, "lineAmntIn")), Ore(Child(vat, "vatAmnt"))};
            fileLines += Ore(Child(line, "lineAmntIn"));
            fileVat += Ore(Child(vat, "vatAmnt"));
            EXPECT_EQ(Ore(Child(line, "lineAmntEx")), Ore(Child(line, "lineAmntIn")) - Ore(Child(vat, "vatAmnt")));
            EXPECT_EQ(Child(line, "amntTp"), Ore(Child(line, "lineAmntIn")) < 0 ? "D" : "C");
        }
        EXPECT_EQ(lines, expectedLines);
        qint64 discounts = 0, raises = 0, paid = 0;
        for (const QDomElement& discount : Children(receipt, QStringLiteral("discount")))
            discounts += Ore(Child(discount, "dscAmnt"));
        for (const QDomElement& raise : Children(receipt, QStringLiteral("raise")))
            raises += Ore(Child(raise, "raiseAmnt"));
        for (const QDomElement& payment : Children(receipt, QStringLiteral("payment")))
            paid += Ore(Child(payment, "paidAmnt"));
        EXPECT_EQ(discounts, bill.Discount);
        EXPECT_EQ(raises, bill.Tip);
        EXPECT_EQ(Ore(Child(receipt, "transAmntIn")), total);
        EXPECT_EQ(fileLines + discounts + raises, total);
        EXPECT_EQ(paid, total);
        EXPECT_EQ(Child(receipt, "amntTp"), total < 0 ? "D" : "C");
        // The receipt's VAT by rate: that of its lines and its discount, each
        // rate with its standard tax code among the company's VAT codes.
        std::map<double, qint64> fileByRate;
        qint64 vatTotal = 0;
        for (const QDomElement& vat : Children(receipt, QStringLiteral("vat"))) {
            fileByRate[Child(vat, "vatPerc").toDouble()] += Ore(Child(vat, "vatAmnt"));
            vatTotal += Ore(Child(vat, "vatAmnt"));
        }
        EXPECT_EQ(fileByRate, vatByRate);
        EXPECT_EQ(vatTotal, fileVat + (bill.Discount != 0 ? VatIn(bill.Discount, 25) : 0));
        EXPECT_EQ(Ore(Child(receipt, "transAmntEx")), total - vatTotal);
    }
    QMap<QString, QString> standard;
    for (const QDomElement& code : All(document, QStringLiteral("vatCodeDetail")))
        standard.insert(Child(code, "vatCode"), Child(code, "standardVatCode"));
    EXPECT_EQ(standard, (QMap<QString, QString>{{"0", "5"}, {"25", "3"}}));
    const QSet<QString> listed = CodeList(QStringLiteral("standard-tax-codes/Standard_Tax_Codes.csv"));
    for (const QString& code : standard)
        EXPECT_TRUE(listed.contains(code)) << code.toStdString();
}

TEST_F(SafTCompleteSignature, TheChainVerifiesWithOpensslAndAChangedAmountBreaksItFromThatReceiptOn)
{
    // The key pair was made at the first receipt, for its owner only.
    const QString keyFile = TReceiptSignature::KeyFile(1);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile).constData(), &st), 0) << keyFile.toStdString();
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(keyFile).absolutePath(), QFileInfo(TCipherKeys::KeyFilePath()).absolutePath());
    EXPECT_TRUE(TReceiptSignature::PublicKeyPem(1).startsWith("-----BEGIN PUBLIC KEY-----"));

    // A pre-bill with a fiscal row stays out of the chain: it is no sale.
    db.Exec(
        QStringLiteral("INSERT INTO ReceiptFiscal (FkInvoice, CashId, CashRegisterMarking, ExternalNumber,"
                       " ManufactIdFCU) SELECT %1, 0, CashRegisterMarking, '', '' FROM CashBox WHERE PK_CashBox = %2")
            .arg(prebill)
            .arg(front));
    {
        TXStateGuard work(QStringLiteral("SafTComplete.Prebill"));
        EXPECT_FALSE(TReceiptSignature::Sign(work.State(), prebill));
        work.Commit();
    }
    const QMap<QString, bool> all{{"500", true}, {"502", true}, {"504", true}, {"505", true},
                                  {"506", true}, {"507", true}, {"501", true}};
    const QByteArray text = File();
    EXPECT_EQ(text.count("<keyVersion>1</keyVersion>"), all.size());
    EXPECT_EQ(ChainVerified(text), all);
    // Front's second receipt (the refund 502) counted one krone more.
    db.Exec(QStringLiteral("UPDATE Transactions SET PriceOverwrite = 31 WHERE GlobalTransactionNumber = 200"
                           " AND TransactionNumber = (SELECT MIN(TransactionNumber) FROM Transactions"
                           " WHERE GlobalTransactionNumber = 200)"));
    QMap<QString, bool> broken = all;
    for (const char* bill : {"502", "504", "505", "506", "507"})
        broken[QLatin1String(bill)] = false;
    EXPECT_EQ(ChainVerified(File()), broken);
}

TEST_F(SafTCompleteSignature, ALostKeyStartsANewVersionAndTheOldReceiptsKeepTheirs)
{
    const QByteArray before = File();
    ASSERT_TRUE(QFile::remove(TReceiptSignature::KeyFile(1)));
    // The next receipt: a beer paid cash at Front.
    At(15, 0);
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    Line(10, 1, 1, "10", 1000, front);
    Line(10, 2, 1, "10", 1001, front);
    Bill(10, idtBill, 9, front);
    EXPECT_TRUE(QFileInfo::exists(TReceiptSignature::KeyFile(2)));
    const QByteArray after = File();
    EXPECT_EQ(after.count("<keyVersion>1</keyVersion>"), before.count("<keyVersion>1</keyVersion>"));
    EXPECT_EQ(after.count("<keyVersion>2</keyVersion>"), 1);
    // The old signatures are those they were.
    const QDomDocument old = Document(before);
    for (const QDomElement& signature : All(old, QStringLiteral("signature")))
        EXPECT_TRUE(after.contains(signature.text().toLatin1()));
    // The new receipt is signed under the new key.
    const QDomDocument document = Document(after);
    QString last;
    for (const QDomElement& receipt : All(document, QStringLiteral("cashtransaction")))
        if (Child(receipt, "nr") == QLatin1String("508"))
            last = Child(receipt, "keyVersion");
    EXPECT_EQ(last, QStringLiteral("2"));
}

} // namespace vendrix
