// The sample hotel a newcomer tries a sale on, on a database a first start made:
// the bar's ware buttons and payment buttons as the till reads them, the euro with
// its rate, the cashier's PIN login at the bar and nowhere else, the PIN kept only
// as its hash, the drawer and bill rules of the terminal, a sale by button and by
// weight that cash pays to a balance of 0; a database that holds data of its own
// (or the sample already) is refused and left as it was; and the program prints
// the PIN once, which then logs in.

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "core/Validation.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "folio/store/CurrencyFX.h"
#include "folio/store/CurrencyRateFX.h"
#include "folio/store/EconomySMX.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/FolioFX.h"
#include "wares/PaymentData.h"
#include "forms/bases/FormsDbFixture.h"
#include "schema/OrvantaDef.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupFX.h"
#include "support/SampleHotel.h"
#include "types/PaymentType.h"
#include "wares/DepartmentFX.h"
#include "wares/WareFX.h"
#include "wares/WareTL.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

namespace vendrix {

namespace {

// Writes the sample hotel into the fixture's database and reads it back through the classes the
// till itself uses, with plain SQL beside them. The tests of the sample's content start with
// WriteSample and take their keys (department, user, PIN, terminal, cash ware) from the TWritten
// it returns. The refusal cases spoil the database first and compare row counts around a second
// look at Write, while the last test runs the program as a process and then points this process at
// its data folder. This terminal name ties the writing to the reading: the output rules are looked
// up under the name given to Write.
const QString kTerminal = QStringLiteral("SAMPLE-TILL");

// Weights the first twelve digits 1, 3, 1, 3 and so on, and compares what is missing to the next
// ten with the last digit. For 1234567890128 the sum is 92, so the check digit must be 10 - 2 = 8.
bool ValidEan13(const QString& ACode)
{
    // Exactly thirteen digits must be there before the loop and the check digit index into the
    // text; a shorter code would be read past its end.
    static const QRegularExpression digits(QStringLiteral("^\\d{13}$"));
    if (!digits.match(ACode).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += ACode.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10 == ACode.at(12).digitValue();
}

class SaleRoadSample : public TFormsDbTest {
public:
    // Uses EXPECT because the fatal ASSERT macros need a function that returns void. After a
    // refusal the caller gets a default TWritten, so the failure is reported here and the empty
    // optional is not dereferenced.
    TSampleHotel::TWritten WriteSample()
    {
        QString refusal;
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(kTerminal, refusal);
        EXPECT_TRUE(written) << refusal.toStdString();
        EXPECT_TRUE(refusal.isEmpty());
        return written.value_or(TSampleHotel::TWritten());
    }

    // The rows of every table the sample writes or reads, to see that a refused
    // run changed nothing.
    QMap<QString, int> Counts()
    {
        QMap<QString, int> counts;
        // The literals join into one string that is split at blanks. Each continued line therefore
        // begins with a blank; without it the last table of one line and the first of the next
        // would become one name.
        static const QStringList tables =
            QStringLiteral(
                "Ware Waregroups WareGroupsDepartmentsXtab WareDepartmentsXtab Departments Personel PersonelAccess"
                " PersonelDepartmentsXtab PersonelHotelXTab Accounts AccountVatGroup CountryGroups Countries Country"
                " CountryCurrencyXTab Currency CurrencyRate LogOrvanta Printers PrinterTypes PrinterSetupXTab"
                " PrinterTypeTemplateXtab Templates HotelSetup Terminals Transactions")
                .split(QLatin1Char(' '));
        for (const QString& table : tables)
            counts[table] = Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        return counts;
    }

    // Public, like Database below, because the lambdas of the refusal cases work on the fixture
    // from outside the class.
    void AddClerk() { AddUser(100, "CLERK", 4); }
    TTestDatabase& Database() { return db; }
};

TEST_F(SaleRoadSample, TheBarShowsThirtyWareButtonsInItsFourGroupsAndTheCashCardEuroAndTransferButtons)
{
    const TSampleHotel::TWritten sample = WriteSample();
    TWareFX buttons;
    buttons.SelectByVendrixDepartment();
    // The department is bound before the query opens; the sale test gives the till this same
    // selection as its ware list.
    buttons.SetAsInteger(QStringLiteral("FkDepartment"), sample.PK_Department);
    buttons.Client().Open();
    TBasicClient& rows = buttons.Client();

    int wares = 0;
    // The sets drop duplicates, so their sizes can be compared with the ware count: two wares
    // sharing a PLU would leave the PLU set one short.
    QSet<int> groups;
    QSet<QString> plus;
    QSet<QString> barcodes;
    QSet<int> payments;
    QStringList discounts;
    int weighed = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString name = rows.FieldByName(QStringLiteral("WareName")).toString();
        SCOPED_TRACE(name.toStdString());
        // The discount a cashier gives on chosen lines is posted on the hotel's
        // discount ware, of a discount group the till shows no button of.
        if (rows.FieldByName(QStringLiteral("WaregroupPayment")).toInt() == wgtProvision) {
            // Taken out before the payment test below, so that the discount ware counts neither as
            // a sold ware nor as a payment button.
            discounts << name;
            continue;
        }
        if (rows.FieldByName(QStringLiteral("WaregroupPayment")).toInt() != 0) {
            // Payment buttons are kept by payment type, so two buttons of one type would count
            // once.
            payments << TWareFX::GetPaymentType(rows.FieldByName(QStringLiteral("WareNumber")).toInt());
            continue;
        }
        ++wares;
        groups << rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt();
        EXPECT_GT(TCurrency::VarToCurrencyDef(rows.FieldByName(QStringLiteral("Price")), {}), TCurrency());
        EXPECT_NE(rows.FieldByName(QStringLiteral("Color")).toInt(), 0);
        plus << rows.FieldByName(QStringLiteral("PLUNumber")).toString();
        const QString barcode = rows.FieldByName(QStringLiteral("BarcodeNumber")).toString();
        barcodes << barcode;
        if (name == TSampleHotel::WeighedWareName()) {
            // The article number the till reads from a scale's code: 23, six
            // digits of the article, four of the grams and the check digit.
            ++weighed;
            // No leading zero is allowed, since the article comes back from the code as an
            // integer: 12 turns into the text 12 again, but 012 would not match itself.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d{0,5}$")).match(barcode).hasMatch())
                << barcode.toStdString();
            // A round trip: the code is built from the article and 250 grams, then taken apart
            // into prefix, article and grams, which must be what went in.
            const QString code = TSampleHotel::WeightCode(barcode, 250);
            int prefix = 0, article = 0, grams = 0;
            EXPECT_TRUE(TString::ModulusGtin13(code, prefix, article, grams)) << code.toStdString();
            EXPECT_EQ(prefix, 23);
            EXPECT_EQ(QString::number(article), barcode);
            EXPECT_EQ(grams, 250);
        } else {
            EXPECT_TRUE(ValidEan13(barcode)) << barcode.toStdString();
        }
    }
    EXPECT_EQ(wares, TSampleHotel::WareCount);
    EXPECT_EQ(groups.size(), 4);
    EXPECT_EQ(plus.size(), TSampleHotel::WareCount) << "every ware has a PLU of its own";
    // An empty PLU would count as one distinct value and could hide in the size check above.
    EXPECT_FALSE(plus.contains(QString()));
    EXPECT_EQ(barcodes.size(), TSampleHotel::WareCount) << "every ware has a bar code of its own";
    EXPECT_EQ(weighed, 1);
    // The parentheses keep the macro from taking the commas between the braces as separators of
    // its own arguments.
    EXPECT_EQ(payments, (QSet<int>{ptCash, ptCreditCard, ptCurrency, ptTransfer}));
    EXPECT_EQ(discounts, QStringList{QStringLiteral("Discount")});

    // The four groups are the bar's, each in a colour of its own.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT G.Color) FROM Waregroups G JOIN WareGroupsDepartmentsXtab X"
                                    " ON X.WareGroupNumber = G.WareGroupNumber AND X.Type = 1 AND X.FK_Department = %1"
                                    " WHERE G.Payment = 0")
                         .arg(sample.PK_Department)),
              4);
    // Every ware is sold on a revenue account with a VAT slot that has a rate, and
    // a VAT account to book it on.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Ware W JOIN Accounts A ON A.AccountNumber = W.ResultAccountNumber"
                     " JOIN Accounts V ON V.AccountNumber = A.VatAccountNumber AND V.AccountType = 2"
                     " JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber AND G.Payment = 0"
                     " WHERE W.Payment = 0 AND A.AccountType = 3"),
              TSampleHotel::WareCount);
    // The VAT slots that have a rate; the slots of the sold wares' revenue accounts are checked
    // against them one by one.
    const TVATValueNumbers rated = TEconomySMX::VATValueNumbers(false);
    QSqlQuery vatSlots = db.Exec("SELECT DISTINCT A.VATValueNumber FROM Ware W JOIN Accounts A"
                                 " ON A.AccountNumber = W.ResultAccountNumber WHERE W.Payment = 0");
    // Counted because the loop would also pass on an empty result without having checked a slot.
    int slotCount = 0;
    while (vatSlots.next()) {
        ++slotCount;
        EXPECT_TRUE(rated.Contains(vatSlots.value(0).toInt()))
            << "slot " << vatSlots.value(0).toInt() << " has no rate";
    }
    EXPECT_EQ(slotCount, 2) << "drinks and shop at the standard rate, food at the reduced one";
    // The weighed ware is priced by the gram, as a weight code posts it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Ware WHERE WareName = '%1' AND Units = 'g'")
                         .arg(TSampleHotel::WeighedWareName())),
              1);
}

TEST_F(SaleRoadSample, TheEuroWareNamesACurrencyWithARateFromTheBusinessDate)
{
    WriteSample();
    const int currency = TCurrencyFX::GetCurrencyNumberFromCode(QStringLiteral("EUR"));
    ASSERT_GT(currency, 0);
    // The euro payment ware stores a country number, not a currency number, so the currency found
    // by its code has to lead back to the same country.
    const int country = Scalar(
        QStringLiteral("SELECT CountryNumber FROM Ware WHERE Payment = %1").arg(int(ptCurrency)));
    EXPECT_EQ(TCurrencyFX::GetOldCountryNumber(currency), country);
    bool found = false;
    // Asks for the rate at midnight at the end of the business date, when the whole of that day
    // has passed. The found flag is checked apart from the amount, so a missing rate and a wrong
    // rate fail differently.
    const TCurrency rate = TCurrencyRateFX::GetCurrencyRate(
        currency, QDateTime(THotelSetupFX::ReadSystemDate().addDays(1), QTime(0, 0)), found, false);
    EXPECT_TRUE(found);
    EXPECT_EQ(rate, TCurrency::FromString(QStringLiteral("745.50")).value());
}

TEST_F(SaleRoadSample, TheCashierLogsInAtTheBarWithThePinAndMayStartOnlyTheTill)
{
    const TSampleHotel::TWritten sample = WriteSample();
    TLoginSMX* login = GetLoginSMX();
    EXPECT_EQ(login->GetUserNameFromPin(sample.Pin, sample.PK_Department), TSampleHotel::CashierLoginCode());
    // The lookup comes first because the next line asks the same shared reader about the
    // department it was set to.
    EXPECT_TRUE(TDepartmentFX::Shared().FindPKDepartmentNumber(sample.PK_Department));
    EXPECT_TRUE(TDepartmentFX::Shared().LoginByPin()) << "the bar logs in by PIN";

    // The sample's PIN may itself be 000000; then 000001 is tried, so the wrong PIN differs from
    // the right one in either case.
    const QString wrong = sample.Pin == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
    // Each case differs from the first in one thing, the module or the PIN, so the expected error
    // can be put down to that.
    struct Case {
        const char* What;
        TSelectorAreaFunctions Module;
        QString Pin;
        TLoginError Expected;
    } cases[] = {
        {"the till with the PIN", afExecVendrix, sample.Pin, erNone},
        {"the till with another PIN", afExecVendrix, wrong, erInvalidLogin},
        {"the hotel set-up", afExecHotelSetUp, sample.Pin, erNoAccess},
        {"the front desk", afExecBooking, sample.Pin, erNoAccess},
        {"the management", afExecManagement, sample.Pin, erNoAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(login->CanLogin(c.Module, sample.LoginCode, c.Pin, sample.PK_Department, sample.HotelNumber),
                  c.Expected);
    }
    // A real login after the mere checks above. It is fatal on failure because the lines below
    // read the user, department and group of the session it opens.
    ASSERT_EQ(login->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department, sample.HotelNumber),
              erNone);
    EXPECT_EQ(login->UserIDNumber(), sample.UserIDNumber);
    EXPECT_EQ(login->PK_Department(), sample.PK_Department);
    EXPECT_TRUE(login->LoginByPin());
    EXPECT_NE(login->UserGroup(), ugSupervisor);
}

TEST_F(SaleRoadSample, ThePinIsStoredAsItsHashAndNowhereInTheClear)
{
    const TSampleHotel::TWritten sample = WriteSample();
    // Must hold before the search below: the PIN goes unescaped into a pattern, and an empty one
    // would match text that has nothing to do with it.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}$")).match(sample.Pin).hasMatch())
        << sample.Pin.toStdString();
    QSqlQuery cashier = db.Exec(QStringLiteral("SELECT PinCodeHash, PasswordHash FROM Personel WHERE UserIDNumber = %1")
                                    .arg(sample.UserIDNumber));
    ASSERT_TRUE(cashier.next());
    const QString hash = cashier.value(0).toString();
    EXPECT_TRUE(TString::IsKeyedPinHash(hash));
    // The user number takes part in the check, so the hash is tested together with the user it was
    // stored for.
    EXPECT_TRUE(TString::CheckPin(hash, sample.UserIDNumber, sample.Pin).Match);
    EXPECT_TRUE(cashier.value(1).toString().isEmpty()) << "no password beside the PIN";

    // A clear PIN stands on its own; six digits inside a longer number (a bar
    // code) are another value.
    const QRegularExpression clear(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(sample.Pin));
    // Gathers table and column of each hit, so that a failure names the places and not merely that
    // there was one.
    QStringList found;
    // Walks the schema catalogue rather than a list kept here, so a table added to the catalogue
    // is searched without a change to this test.
    for (int i = 0; i < OrvantaDef().Count(); ++i) {
        const QString table = OrvantaDef().Items(i).TableName;
        QSqlQuery rows(db.Db());
        if (!rows.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            continue; // a catalogue table this database does not have
        while (rows.next())
            for (int column = 0; column < rows.record().count(); ++column)
                if (rows.value(column).toString().contains(clear))
                    found << table + QLatin1Char('.') + rows.record().fieldName(column);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char(' ')).toStdString();
}

TEST_F(SaleRoadSample, TheTerminalWritesBillsAsPdfAndKicksTheDrawerByItsControlCode)
{
    const TSampleHotel::TWritten sample = WriteSample();
    TOutputRuleClientMX rules;
    rules.OutputRuleCurrent().SetTerminalName4Client(kTerminal);
    // Fatal on failure, as the control code and printer name below are read from the rule this
    // call finds.
    ASSERT_TRUE(rules.CanNoSale());
    EXPECT_EQ(rules.EscapeNoSale, TSampleHotel::DrawerControlCode());
    EXPECT_EQ(rules.PrinterNameNoSale, QStringLiteral("cash-drawer"));
    EXPECT_EQ(rules.TerminalNumber(), sample.TerminalNumber);
    // A bill goes out as a PDF file, with the bill's template.
    ASSERT_TRUE(rules.SetupOutputKind(dtSale, pdNone, sample.HotelCustomerNumber));
    EXPECT_EQ(rules.OutputRule().Client().FieldByName(QStringLiteral("OutputDevice")).toInt(), int(pdFile));
    EXPECT_EQ(rules.OutputRuleCurrent().TemplateName(), QStringLiteral("Bill"));
    // The same rule is looked up in the tables, where exactly one row may join this terminal, the
    // sale document and the PDF device.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab R JOIN PrinterTypes T"
                                    " ON T.PkPrinterType = R.PrinterTypeNumber WHERE R.TerminalNumber = %1"
                                    " AND T.PrinterTypeNumber = %2 AND R.OutputDevice = %3")
                         .arg(sample.TerminalNumber)
                         .arg(int(dtSale))
                         .arg(int(pdFile))),
              1);
    // The drawer opens on a cash payment, and only on one.
    EXPECT_EQ(THotelSetupTX::Setting(hsOpenCashBoxPaymentTypeSet, 1), QString::number(ptCash));
    // The payment rule belongs to the cash ware on this terminal and must name a printer, which is
    // what a number above 0 stands for here.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM PrinterSetupXTab WHERE TerminalNumber = %1"
                                    " AND FkWarePayment = %2 AND PrinterNumber > 0")
                         .arg(sample.TerminalNumber)
                         .arg(sample.CashWareNumber)),
              1);
}

// Runs a whole sale without a window: log in, open a folio, post two wares, read the balance, pay.
// The two callbacks set below do what the screen would otherwise supply.
TEST_F(SaleRoadSample, ABarSaleByButtonAndByWeightIsPaidInCashToABalanceOfZero)
{
    const TSampleHotel::TWritten sample = WriteSample();
    ASSERT_EQ(
        GetLoginSMX()->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department, sample.HotelNumber),
        erNone);
    db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (%1, 1)")
                .arg(sample.HotelCustomerNumber));
    // The folio inserted just before has the highest number, so the maximum finds it without
    // asking the driver for the new key.
    const int folio = Scalar("SELECT MAX(FolioNumber) FROM Folios");
    const int coffee = Scalar("SELECT WareNumber FROM Ware WHERE WareName = 'Coffee'");
    const int weighed = Scalar(
        QStringLiteral("SELECT WareNumber FROM Ware WHERE WareName = '%1'").arg(TSampleHotel::WeighedWareName()));

    // Declared before the till, which keeps a pointer to it; locals are destroyed in reverse
    // order, so the list outlives the till. The same holds for the sample captured by reference
    // below.
    TWareFX buttons;
    buttons.SelectByVendrixDepartment();
    buttons.SetAsInteger(QStringLiteral("FkDepartment"), sample.PK_Department);
    buttons.Client().Open();
    TFolioItem item;
    item.CallFunction = QStringLiteral("test");
    item.FolioType = ftSales;
    item.GuestNumber = -1;
    item.FolioNumber = folio;
    TFolioMX till;
    till.SetFolioItem(item);
    ASSERT_GT(till.OpenFolioMX(), 0);
    till.DepartmentWareList = &buttons;
    // Fills the charge for the hotel's own customer before it is posted.
    till.BeforeTransaction = [&sample](TCharge* ACharge) {
        TTransactionTX::Charge(sample.HotelCustomerNumber, *ACharge, nullptr, false);
    };
    // Answers in place of the number pad: one piece, at the price and under the name of the ware
    // in the charge.
    till.OnNumberPad = [](TWareTransaction* ACharge) {
        ACharge->Pieces = 1;
        ACharge->Price = TCurrency::VarToCurrencyDef(
            ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
        ACharge->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
    };
    till.RefreshTransaction();

    till.CreateWare(coffee, true);
    // The overload for a scale's code: 23 is the prefix checked in the button test and 250 the
    // grams. At 149.00 a kilo that is 0.250 x 149.00 = 37.25, which with the coffee's 32.00 makes
    // 69.25.
    till.CreateWare(weighed, 1, 23, TCurrency::FromInt(250));
    TCurrency balance;
    ASSERT_TRUE(TFolioFX::GetBalance(balance, folio));
    EXPECT_EQ(balance, TCurrency::FromString(QStringLiteral("69.25")).value()) << "32.00 and 250 g at 149.00 a kg";
    EXPECT_EQ(
        Scalar(QStringLiteral(
                   "SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1 AND VATValue > 0 AND ShowOnBillFlag = 1")
                   .arg(folio)),
        2)
        << "both lines carry their VAT";

    // A reference to the till's own payment data, so what is set here is what ChargePayment reads;
    // it is cleared first to leave nothing from an earlier payment.
    TPaymentData& cash = till.PaymentDataFolio();
    cash.Clear();
    cash.Ware.WareNumber = sample.CashWareNumber;
    // The total stays at zero and yet the balance has to fall from 69.25 to 0, so this zero is not
    // the amount to be paid.
    cash.Total = TCurrency();
    EXPECT_TRUE(till.ChargePayment());
    ASSERT_TRUE(TFolioFX::GetBalance(balance, folio));
    EXPECT_EQ(balance, TCurrency());
}

// A database with data of its own, or with the sample already, is refused with a
// reason, and not a row of it changes.
struct TRefusalCase {
    // Names the case and, stripped to its letters, the test.
    const char* What;
    // Brings the fixture's database into the state that must be refused, before the rows are
    // counted.
    std::function<void(SaleRoadSample&)> Prepare;
    // The whole refusal text; it is compared for equality, so a change of wording in Write has to
    // be made here too.
    const char* Reason;
};

// Derives from the sample fixture so that a case's Prepare can be handed the running test itself.
class SaleRoadSampleRefusal : public SaleRoadSample, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(SaleRoadSampleRefusal, IsRefusedWithItsReasonAndChangesNothing)
{
    GetParam().Prepare(*this);
    // Counted after Prepare, so the rows the case adds itself are not taken for changes made by
    // the refused run.
    const QMap<QString, int> before = Counts();
    QString refusal;
    EXPECT_FALSE(TSampleHotel::Write(kTerminal, refusal));
    EXPECT_EQ(refusal, QLatin1String(GetParam().Reason));
    EXPECT_EQ(Counts(), before);
}

INSTANTIATE_TEST_SUITE_P(
    SaleRoadSample, SaleRoadSampleRefusal,
    ::testing::Values(
        TRefusalCase{"the sample written once", [](SaleRoadSample& t) { t.WriteSample(); },
                     "The database has wares already."},
        TRefusalCase{"a ware of the hotel's",
                     [](SaleRoadSample& t) {
                         // The group goes in before the ware that refers to it.
                         t.Database().Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text)"
                                           " VALUES (7, 0, 1, 'Own')");
                         t.Database().Exec(
                             "INSERT INTO Ware (WareGroupNumber, Payment, WareName, SortNumber, Arrangement)"
                             " VALUES (7, 0, 'Own ware', 1, 0)");
                     },
                     "The database has wares already."},
        TRefusalCase{"a posting",
                     [](SaleRoadSample& t) {
                         // The posting is inserted without adding a ware, so that the refusal
                         // gives the postings as its reason and not the wares.
                         t.Database().Exec(
                             "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                             " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, MovedDeleted,"
                             " OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                             " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                             " VALUES (1000, 1, '2026-05-17 10:00:00', 1, 1, 1, 1, 0, 1, 3, 1, 100,"
                             " '2026-05-17 10:00:00', 1, 'Cash', 1, 2)");
                     },
                     "The database has postings already."},
        TRefusalCase{"a user beside the supervisor", [](SaleRoadSample& t) { t.AddClerk(); },
                     "The database has users beside the supervisor."}),
    [](const ::testing::TestParamInfo<TRefusalCase>& AInfo) {
        QString name = QString::fromLatin1(AInfo.param.What);
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique: "a posting" becomes "aposting". New cases must still differ once blanks and
        // signs are gone.
        name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
        return name.toStdString();
    });

TEST_F(SaleRoadSample, TheProgramPrintsThePinOnceThatLogsInAndASecondRunEndsWithStatusOne)
{
    if (TTestDatabase::UsePostgres())
        GTEST_SKIP() << "the program writes into a data folder's embedded database";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Runs the program on the same data folder each time, so the second call meets what the first
    // one wrote. Both outputs are replaced on each run, and the exit code is returned for the
    // caller to judge.
    const auto run = [&folder](QString& AOut, QString& AErr) {
        QProcess program;
        program.start(QStringLiteral(SAMPLE_HOTEL_EXE), {folder.filePath(QStringLiteral("data"))});
        EXPECT_TRUE(program.waitForFinished(60000));
        AOut = QString::fromUtf8(program.readAllStandardOutput());
        AErr = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    };
    QString out;
    QString err;
    ASSERT_EQ(run(out, err), 0) << err.toStdString();
    // Reads the login code and the PIN from the program's own sentence, so its wording is part of
    // what is tested; both are needed for the login at the end.
    const QRegularExpressionMatch printed = QRegularExpression(QStringLiteral("as (\\w+) with the PIN (\\d{6})"))
                                                .match(out);
    ASSERT_TRUE(printed.hasMatch()) << out.toStdString();
    const QString code = printed.captured(1);
    const QString pin = printed.captured(2);

    QString again;
    ASSERT_EQ(run(again, err), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("nothing was changed"))) << err.toStdString();
    // Compares with the PIN of the first run, which is still held in pin.
    EXPECT_FALSE(again.contains(pin)) << "the PIN is shown only once";

    // The till on that data folder, with its keys: the printed PIN logs the
    // cashier in at the bar.
    struct THome {
        // Set before the constructor's body runs, so it holds the value from before the change.
        QByteArray Before = qgetenv("ORVANTA_HOME");
        explicit THome(const QString& AFolder)
        {
            qputenv("ORVANTA_HOME", QFile::encodeName(AFolder));
            // The keys are read anew after the folder has changed; otherwise the PIN would be
            // checked with the keys of the folder used before.
            TCipherKeys::Reload();
        }
        // Runs also when a fatal assertion leaves the test early, so later tests in this process
        // get their environment and keys back.
        ~THome()
        {
            // A null value means the variable was not set, which is different from set but empty,
            // so it is removed again rather than set to nothing.
            if (Before.isNull())
                qunsetenv("ORVANTA_HOME");
            else
                qputenv("ORVANTA_HOME", Before);
            TCipherKeys::Reload();
        }
    } home(folder.filePath(QStringLiteral("data")));
    // The order matters from here: the shared state is restarted, then connected to the program's
    // database, and the cached settings are dropped before the department and login are read from
    // it.
    RestartNexusForTests();
    GetStateCollection()->Init(ptNormal, QStringLiteral("Provider=sqlite;HostName=;Database=")
                                             + folder.filePath(QStringLiteral("data/vendrix.db")));
    THotelSetupTX::CacheClear(true);
    TDepartmentFX bar;
    // The name is set before opening, so the bar is found by name; its key has to come from this
    // database, as the program printed only the code and the PIN.
    bar.Properties().SetName(TSampleHotel::DepartmentName());
    bar.Open();
    ASSERT_FALSE(bar.Eof());
    const int department = bar.FieldByName(QStringLiteral("PK_Department")).toInt();
    EXPECT_EQ(GetLoginSMX()->GetUserNameFromPin(pin, department), code);
    EXPECT_EQ(GetLoginSMX()->Login(afExecVendrix, code, pin, department, 1), erNone);
}

} // namespace

} // namespace vendrix
