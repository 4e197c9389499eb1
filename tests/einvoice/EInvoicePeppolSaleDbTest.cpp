// Bills the sample hotel's bar makes as PEPPOL e-invoices, the way a cashier
// makes them: wares at three VAT rates posted to a folio through the folio
// controller, the folio billed to a company customer (address, organisation
// number, party number) paid on account, and the bill put out with the output
// device "e-invoice" through the receipt making and the receipt output, for a
// Norwegian and a Swedish hotel. Every file is checked against a recount of what
// the test sold, against the UBL 2.1 schema and the CEN, PEPPOL and national
// rules as published, against its golden copy (dates of the run fixed), and is
// written the same under a foreign locale.

#include "PeppolFileChecks.h"

#include "customers/AddressML.h"
#include "customers/CustomerFX.h"
#include "customers/EANFX.h"
#include "data/XState.h"
#include "einvoice/EInvoiceBase.h"
#include "einvoice/UblWriter.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/AccountFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "numbers/IdentityFX.h"
#include "receipts/OcrId.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/ReceiptCX.h"
#include "schema/fx/BaseCountriesFX.h"
#include "schema/fx/BaseCountryGroupsFX.h"
#include "settings/HotelSetupFX.h"
#include "support/GoldenFile.h"
#include "support/SampleHotel.h"
#include "support/SampleHotelRows.h"
#include "types/ChosenType.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <optional>
#include <ostream>

namespace vendrix {

namespace {

using namespace peppol_checks;

enum TCountry { cNorway = 1, cSweden = 2 };

// A ware of the bar's e-invoice group: its gross price in cents and its rate.
struct TWareOfRate {
    const char* Name;
    qint64 Cents;
    int Rate;
};

// The wares each hotel sells at its standard, a reduced and the zero rate; the
// prices are exact at their rate (gross = net × (100 + rate) / 100).
const TWareOfRate kNorwegianWares[] = {
    {"Wine", 50000, 25},
    {"Dinner", 28750, 15},
    {"Conference fee", 80000, 0},
};
const TWareOfRate kSwedishWares[] = {
    {"Vin", 50000, 25},
    {"Övernattning", 112000, 12},
    {"Konferensavgift", 80000, 0},
};

// One line sold: the ware (its index in the country's list) and the pieces,
// negative for a return.
struct TLine {
    int Ware;
    int Pieces;
};

// The customer's party number (its EAN row) and organisation number.
struct TCustomerIds {
    const char* Ean;
    const char* OrganisationNumber;
};

struct TSaleCase {
    const char* Name;
    TCountry Country;
    std::vector<TLine> Lines;
    TCustomerIds Customer;
    bool Giro = false;
    bool Attachment = false;
    // The customer's identifiers in the file: "scheme:id" of its endpoint and legal entity.
    const char* Endpoint = "";
    const char* Legal = "";
    // The code the bill is refused with before any file is written.
    TResultCodeFolio Refused = rcfNone;
};

// The recount of a bill from what the test sold, in cents, made positive as a
// credit note shows it.
struct TRecount {
    std::map<int, qint64> Net;
    std::map<int, qint64> Tax;
    qint64 Gross = 0;
};

TRecount Recount(const TWareOfRate* AWares, const std::vector<TLine>& ALines)
{
    TRecount r;
    for (const TLine& l : ALines) {
        const TWareOfRate& w = AWares[l.Ware];
        const qint64 gross = w.Cents * std::abs(l.Pieces);
        r.Gross += gross;
        r.Net[w.Rate] += gross * 100 / (100 + w.Rate);
    }
    for (auto& [rate, net] : r.Net)
        r.Tax[rate] = (net * rate + 50) / 100;
    return r;
}

QString Amount(qint64 ACents)
{
    return TUblWriter::Number(TCurrency::FromUnits(ACents * 100));
}

// A KID (Norwegian payment reference) ends in its modulus-10 (Luhn) check digit.
bool ValidKid(const QString& AKid)
{
    if (AKid.size() < 2)
        return false;
    int sum = 0;
    for (int i = int(AKid.size()) - 2, weight = 2; i >= 0; --i, weight = 3 - weight) {
        if (!AKid.at(i).isDigit())
            return false;
        const int product = AKid.at(i).digitValue() * weight;
        sum += product / 10 + product % 10;
    }
    return AKid.back().digitValue() == (10 - sum % 10) % 10;
}

// The dates of the run (issue, due and delivery dates) as fixed ones, and an
// embedded document's bytes as a mark, so that the golden file is the same on
// any day.
QByteArray Fixed(QByteArray AText, const QDate& ABusinessDate)
{
    AText.replace(ABusinessDate.toString(Qt::ISODate).toLatin1(), "2026-05-18");
    for (int days = 1; days <= 60; ++days)
        AText.replace(ABusinessDate.addDays(days).toString(Qt::ISODate).toLatin1(),
                      QDate(2026, 5, 18).addDays(days).toString(Qt::ISODate).toLatin1());
    static const QRegularExpression embedded(QStringLiteral("(<cbc:EmbeddedDocumentBinaryObject[^>]*>)[^<]*<"));
    return QString::fromUtf8(AText).replace(embedded, QStringLiteral("\\1(the bill as PDF)<")).toUtf8();
}

// A country's hotel, and whether the program runs under a foreign locale.
struct TRun {
    TCountry Country;
    bool ForeignLocale;
};

void PrintTo(const TRun& ARun, std::ostream* AOut)
{
    *AOut << (ARun.Country == cNorway ? "Norway" : "Sweden") << (ARun.ForeignLocale ? " under tr_TR" : "");
}

class EInvoicePeppolSale : public TFormsDbTest, public ::testing::WithParamInterface<TRun> {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QString refusal;
        const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(GetLoginSMX()->Terminal(), refusal);
        ASSERT_TRUE(written) << refusal.toStdString();
        sample = *written;
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, sample.LoginCode, sample.Pin, sample.PK_Department, sample.HotelNumber),
            erNone);
        businessDate = THotelSetupFX::ReadSystemDate();
    }

    void TearDown() override
    {
        TReceiptMX::SetOnBillExport({});
        wares.reset();
        TFormsDbTest::TearDown();
    }

    // The hotel in the country: its address, organisation number, party number,
    // bank account and creditor number; its VAT rates in the revenue accounts'
    // slots; the wares of the three rates and the payment on account in the bar;
    // e-invoices of the country written into the test's folder.
    void Hotel(TCountry ACountry)
    {
        const bool sweden = ACountry == cSweden;
        country = ACountry;
        countryWares = sweden ? kSwedishWares : kNorwegianWares;
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue2, sweden ? 12 : 15, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue3, 0, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, ACountry, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBillExportOIOXML, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsEInvoiceFilePath, folder.path(), sample.HotelCustomerNumber));
        {
            TXStateGuard work(QStringLiteral("EInvoicePeppolSale.Hotel"));
            TDbState* state = work.State();
            const auto addCountry = [&](const char* AName, const char* ACode, const char* ACurrency) {
                TBaseCountriesFX row(state, QStringLiteral("EInvoicePeppolSale"));
                row.Insert();
                row.Properties().SetCountryGroupNumber(countryGroup);
                row.Properties().SetCountryName(QLatin1String(AName));
                row.Properties().SetCountryCode(QLatin1String(ACode));
                row.Properties().SetISO_3166_A2(QLatin1String(ACode));
                row.Properties().SetCurrencyCode(QLatin1String(ACurrency));
                row.ExecSQL();
                return sample::IdentityOf(row, "country");
            };
            if (norway == 0) {
                TBaseCountryGroupsFX group(state, QStringLiteral("EInvoicePeppolSale"));
                group.Insert();
                group.Properties().SetGroupName(QStringLiteral("Nordic"));
                group.Properties().SetGroupCode(QStringLiteral("ND"));
                group.ExecSQL();
                countryGroup = sample::IdentityOf(group, "country group");
                norway = addCountry("Norway", "NO", "NOK");
                swedenCountry = addCountry("Sweden", "SE", "SEK");
            }
            const int hotelCountry = sweden ? swedenCountry : norway;

            TCustomerFX hotel(state);
            hotel.Properties().SetCustomerNumber(sample.HotelCustomerNumber);
            hotel.Edit();
            hotel.Properties().SetLASTNAME(sweden ? QStringLiteral("Hotell Norr AB") : QStringLiteral("Hotel Nord AS"));
            hotel.Properties().SetADDRESS1(sweden ? QStringLiteral("Storgatan 1") : QStringLiteral("Strandgata 12"));
            hotel.Properties().SetZipCodeOverwrite(sweden ? QStringLiteral("11122") : QStringLiteral("0150"));
            hotel.Properties().SetCityOverWrite(sweden ? QStringLiteral("Stockholm") : QStringLiteral("Oslo"));
            hotel.Properties().SetCountryNumber(hotelCountry);
            hotel.Properties().SetPHONENUMBER(sweden ? QStringLiteral("+46 8 123 45 67")
                                                     : QStringLiteral("+47 22 33 44 55"));
            hotel.Properties().SetCOMPANYNUMBER(sweden ? QStringLiteral("556677-8899") : QStringLiteral("923456783"));
            hotel.Properties().SetFLAGA(sweden ? QStringLiteral("ESSESESS") : QStringLiteral("DNBANOKK"));
            hotel.Properties().SetFLAGB(sweden ? QStringLiteral("SE4550000000058398257466")
                                               : QStringLiteral("12345678903"));
            hotel.Properties().SetExternDebitorNumber(12345678);
            ASSERT_GT(hotel.ExecSQL(), 0);
            // The Norwegian hotel's party number is its organisation number.
            TEANFX::Save(state, sample.HotelCustomerNumber, EANDefault,
                         sweden ? QStringLiteral("5566778899") : QStringLiteral("923456783"), QString());

            // Revenue at the standard, the reduced and the zero rate slot.
            const int first = sample::NextNumber<TAccountFX>(state, QStringLiteral("AccountNumber"), 5000);
            const int group2 = sample::NextNumber<TWareGroupFX>(state, QStringLiteral("WareGroupNumber"), 1);
            sample::AddWareGroup(state, group2, QStringLiteral("Invoiced"), 0, RGBColor(96, 96, 160),
                                 sample.PK_Department);
            int sort = 900;
            for (int i = 0; i < 3; ++i) {
                const TWareOfRate& w = countryWares[i];
                const int account = sample::AddAccount(state, first + i, QStringLiteral("Revenue %1 %").arg(w.Rate),
                                                       atWare, sample.VatAccountNumber, i + 1);
                sample::TWareRow row;
                row.Group = group2;
                row.Name = QString::fromUtf8(w.Name);
                row.Price = TCurrency::FromUnits(w.Cents * 100);
                row.Account = account;
                row.SortNumber = ++sort;
                wareNumbers[i] = sample::AddWare(state, row);
                sample::LinkToDepartment(state, wareNumbers[i], sample.PK_Department, sort);
            }
            sample::TWareRow onAccount;
            onAccount.Group = sample.PaymentGroupNumber;
            onAccount.Name = QStringLiteral("On account");
            onAccount.Payment = ptLedger;
            // The customers' ledger, beside the guests' debtor account.
            onAccount.Account = sample::AddAccount(state, first + 3, QStringLiteral("Customer ledger"), atPayment);
            onAccount.SortNumber = ++sort;
            ledgerWare = sample::AddWare(state, onAccount);
            sample::LinkToDepartment(state, ledgerWare, sample.PK_Department, sort);
            work.Commit();
        }
        THotelSetupTX::CacheClear(false);
        TCustomerFX::ResetSharedHotels();
        wares = std::make_unique<TWareFX>();
        wares->SelectByVendrixDepartment();
        wares->SetAsInteger(QStringLiteral("FkDepartment"), sample.PK_Department);
        wares->Client().Open();
        output.RegisterBillExport();
    }

    // The company the bill goes to: in Bergen, Norway, for either hotel.
    int Customer(const TCustomerIds& AIds)
    {
        TXStateGuard work(QStringLiteral("EInvoicePeppolSale.Customer"));
        TDbState* state = work.State();
        const int number = TIdentityFX::GetNext(idtCustomer, 1, -1, -1, QDateTime(), state);
        TCustomerFX customer(state);
        customer.Insert();
        customer.Properties().SetCustomerNumber(number);
        customer.Properties().SetCustomerTypeNumber(ctCompany);
        customer.Properties().SetLASTNAME(QStringLiteral("Nordlys Consulting"));
        customer.Properties().SetADDRESS1(QStringLiteral("Fjordveien 3"));
        customer.Properties().SetADDRESS2(QStringLiteral("Building B"));
        customer.Properties().SetZipCodeOverwrite(QStringLiteral("5003"));
        customer.Properties().SetCityOverWrite(QStringLiteral("Bergen"));
        customer.Properties().SetCountryNumber(norway);
        customer.Properties().SetPHONENUMBER(QStringLiteral("55 66 77 88"));
        customer.Properties().SetCOMPANYNUMBER(QLatin1String(AIds.OrganisationNumber));
        customer.Properties().SetPaymentAfterDays(14);
        customer.Properties().SetExternDebitorNumber(4711);
        customer.Properties().SetHotelNumber(sample.HotelNumber);
        customer.Properties().SetMARKASDELETED(false);
        customer.ExecSQL();
        if (*AIds.Ean)
            TEANFX::Save(state, number, EANDefault, QLatin1String(AIds.Ean), QString());
        work.Commit();
        return number;
    }

    // The folio of a new sale at the bar, loaded in a controller whose bills go
    // out as e-invoices through the receipt output.
    std::unique_ptr<TFolioXX> Sale()
    {
        const int folio = ++lastFolio;
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber,"
                               " GuestNumber) VALUES (%1, %2, 1, 0, 0)")
                    .arg(folio)
                    .arg(sample.HotelCustomerNumber));
        TFolioItem item;
        item.CallFunction = QStringLiteral("test");
        item.FolioType = ftSales;
        item.GuestNumber = -1;
        item.FolioNumber = folio;
        auto controller = TFolioXX::CreateNew(item);
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        controller->LoadData();
        TFolioMX& manager = controller->FolioMX();
        // The lease is taken in the background; until then the folio is read only.
        QDeadlineTimer deadline(30000);
        while (manager.PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(manager.PendingLockProbes(), 0);
        manager.DepartmentWareList = wares.get();
        manager.OnNumberPad = [this](TWareTransaction* ACharge) {
            ACharge->Pieces = pieces;
            ACharge->Price = TCurrency::VarToCurrencyDef(
                ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("Price")), {});
            ACharge
                ->WareTextOverwrite = ACharge->Ware->ActiveDataset().FieldByName(QStringLiteral("WareName")).toString();
        };
        controller->OnReceiptWrite = [this](TFolioXX* ASender, bool& AResult) {
            AResult = output.DoReceiptWrite(*ASender->ReceiptMX());
        };
        return controller;
    }

    // The case's sale billed to its customer on account; the name of the file
    // written (empty when the bill failed).
    QString Bill(const TSaleCase& ACase)
    {
        SCOPED_TRACE(ACase.Name);
        const int customer = Customer(ACase.Customer);
        auto controller = Sale();
        if (!controller)
            return {};
        TFolioMX& manager = controller->FolioMX();
        controller->OnCustomerSearch = [customer](TFolioXX* AController) {
            AController->FolioMX().PaymentDataFolio().CustomerNumber = customer;
        };
        controller->CustomerSearch();
        EXPECT_EQ(manager.FolioType(), ftInvoice) << "the sale bills to the customer's address";
        // The person the bill is for, as typed into the address panel.
        EXPECT_TRUE(controller->AddressML().UpdateAttention(QStringLiteral("Lars Hansen"), 0, -1));
        for (const TLine& l : ACase.Lines) {
            pieces = l.Pieces;
            manager.CreateWare(wareNumbers[l.Ware], true);
        }
        manager.SetOutputDeviceFolio(pdEInvoice);
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Clear();
        entry.Ware.WareNumber = ledgerWare;
        entry.CustomerNumber = customer;
        EXPECT_TRUE(controller->CreatePaymentXX(false)) << "paid on account";
        EXPECT_TRUE(manager.InBalance()) << ResultCodeFolioName(manager.StatusCode()).toStdString();
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);
        manager.SetFolioAction(faBill);
        controller->ExecuteFolioAction();
        if (manager.FolioActionOngoing() == faBillFinal)
            controller->ExecuteFolioAction();
        EXPECT_EQ(ResultCodeFolioName(manager.StatusCode()), ResultCodeFolioName(ACase.Refused))
            << controller->ErrorMessage.toStdString();
        QStringList written = QDir(folder.path()).entryList(QDir::Files);
        for (const QString& name : before)
            written.removeAll(name);
        EXPECT_EQ(written.size(), ACase.Refused == rcfNone ? 1 : 0) << written.join(QLatin1Char(' ')).toStdString();
        return written.value(0);
    }

    QByteArray Take(const QString& AName)
    {
        QFile file(QDir(folder.path()).filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << AName.toStdString();
        const QByteArray text = file.readAll();
        file.remove();
        return text;
    }

    TSampleHotel::TWritten sample;
    QDate businessDate;
    QTemporaryDir folder;
    TReceiptCX output;
    std::unique_ptr<TWareFX> wares;
    TCountry country = cNorway;
    const TWareOfRate* countryWares = kNorwegianWares;
    int wareNumbers[3] = {0, 0, 0};
    int ledgerWare = 0;
    int norway = 0;
    int swedenCountry = 0;
    int countryGroup = 0;
    int pieces = 1;
    int lastFolio = 9000;
};

// The customer-id forms: a 9-digit party number beside the organisation number
// or alone (Norway takes it as the organisation number), and a GLN beside the
// organisation number. The folio's check of the party number's length refuses a
// Norwegian GLN and a Swedish customer without a party number before any file.
const std::vector<TLine> kThreeRates = {{0, 1}, {1, 2}, {2, 1}};
const TCustomerIds kNorwegianCompany = {"987654325", "NO 987654325 MVA"};
const TCustomerIds kSwedishCompany = {"7300000000004", "556123-4567"};
const TSaleCase kCases[] = {
    {"no_invoice", cNorway, kThreeRates, kNorwegianCompany, false, false, "0192:987654325", "0192:987654325"},
    {"no_credit_note",
     cNorway,
     {{0, -1}, {1, -2}},
     kNorwegianCompany,
     false,
     false,
     "0192:987654325",
     "0192:987654325"},
    {"no_attachment", cNorway, {{1, 2}}, kNorwegianCompany, false, true, "0192:987654325", "0192:987654325"},
    {"no_giro", cNorway, kThreeRates, kNorwegianCompany, true, false, "0192:987654325", "0192:987654325"},
    {"no_entity_only", cNorway, {{1, 1}}, {"987654325", ""}, false, false, "0192:987654325", "0192:987654325"},
    {"no_gln_and_organisation",
     cNorway,
     {{1, 1}},
     {"7080000000005", "987654325"},
     false,
     false,
     "",
     "",
     rcfAddressEanFormat},
    {"se_invoice", cSweden, kThreeRates, kSwedishCompany, false, false, "0088:7300000000004", "0007:5561234567"},
    {"se_credit_note", cSweden, {{0, -2}}, kSwedishCompany, false, false, "0088:7300000000004", "0007:5561234567"},
    {"se_attachment", cSweden, {{1, 1}}, kSwedishCompany, false, true, "0088:7300000000004", "0007:5561234567"},
    {"se_organisation_only", cSweden, {{1, 1}}, {"", "556123-4567"}, false, false, "", "", rcfAddressEanFormat},
};

} // namespace

TEST_P(EInvoicePeppolSale, EachBillOfTheBarIsAValidFileWithTheRecountsAmountsAndTheGoldenOne)
{
    const TRun run = GetParam();
    std::optional<TForeignLocale> foreign;
    if (run.ForeignLocale) {
        // Numbers, dates and letters written otherwise by the workstation's
        // locale: the same golden files.
        foreign.emplace("tr_TR.UTF-8");
        ASSERT_TRUE(foreign->Available());
    }
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    Hotel(run.Country);
    for (const TSaleCase& sale : kCases) {
        if (sale.Country != run.Country)
            continue;
        SCOPED_TRACE(sale.Name);
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(
            hsInvoicePaymentIdentification, sale.Giro ? pitCustomerBillL1516 : pitNone, sample.HotelCustomerNumber));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEInvoiceEmbeddedPdf, sale.Attachment, 0));
        const QString name = Bill(sale);
        if (sale.Refused != rcfNone)
            continue;
        ASSERT_FALSE(name.isEmpty());
        const QByteArray text = Take(name);
        const bool credit = sale.Lines.front().Pieces < 0;

        // The amounts are the recount's.
        const TRecount r = Recount(countryWares, sale.Lines);
        TFileValues v = Read(text);
        EXPECT_EQ(v.Root, credit ? QStringLiteral("CreditNote") : QStringLiteral("Invoice"));
        qint64 net = 0;
        qint64 tax = 0;
        for (const auto& [rate, amount] : r.Net) {
            const QString percent = QString::number(rate);
            net += amount;
            tax += r.Tax.at(rate);
            ASSERT_EQ(v.TaxableByPercent.count(percent), 1u) << rate;
            EXPECT_EQ(v.TaxableByPercent.at(percent), Amount(amount)) << rate;
            EXPECT_EQ(v.TaxByPercent.at(percent), Amount(r.Tax.at(rate))) << rate;
        }
        EXPECT_EQ(v.TaxableByPercent.size(), r.Net.size());
        EXPECT_EQ(v.TaxTotal, Amount(tax));
        EXPECT_EQ(v.Totals[QStringLiteral("LineExtensionAmount")], Amount(net));
        EXPECT_EQ(v.Totals[QStringLiteral("TaxInclusiveAmount")], Amount(r.Gross));
        EXPECT_EQ(v.Totals[QStringLiteral("PayableAmount")], Amount(r.Gross));
        EXPECT_EQ(v.Lines, int(sale.Lines.size()));

        // The parties' identifiers and the payment means of the country.
        ASSERT_EQ(v.EndpointIds.size(), 2);
        ASSERT_EQ(v.LegalIds.size(), 2);
        EXPECT_EQ(v.EndpointIds.at(0),
                  run.Country == cNorway ? QStringLiteral("0192:923456783") : QStringLiteral("0007:5566778899"));
        EXPECT_EQ(v.EndpointIds.at(1), QLatin1String(sale.Endpoint));
        EXPECT_EQ(v.LegalIds.at(1), QLatin1String(sale.Legal));
        if (credit)
            EXPECT_EQ(v.PaymentMeansCode, QString()) << "a credit note has no payment means";
        else if (sale.Giro) {
            EXPECT_EQ(v.PaymentMeansCode, QStringLiteral("42"));
            EXPECT_TRUE(ValidKid(v.PaymentId)) << v.PaymentId.toStdString();
            EXPECT_EQ(v.Account, QStringLiteral("12345678"));
        } else if (run.Country == cNorway)
            EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                      QStringList({QStringLiteral("31"), QStringLiteral("12345678903"), QStringLiteral("DNBANOKK")}));
        else
            EXPECT_EQ(QStringList({v.PaymentMeansCode, v.Account, v.Branch}),
                      QStringList({QStringLiteral("30"), QStringLiteral("SE4550000000058398257466"),
                                   QStringLiteral("ESSESESS")}));
        if (sale.Attachment)
            EXPECT_TRUE(QByteArray::fromBase64(v.Attachment.toLatin1()).startsWith("%PDF"))
                << "the bill's PDF rides along";
        else
            EXPECT_EQ(v.Attachment, QString());

        const QString path = QDir(files.path()).filePath(QLatin1String(sale.Name) + QStringLiteral(".xml"));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
        }
        EXPECT_EQ(SchemaErrors(path, credit), QString());
        EXPECT_TRUE(TGoldenCase(QStringLiteral("einvoice"), QStringLiteral("sold"))
                        .Matches(Fixed(text, businessDate), QLatin1String(sale.Name) + QStringLiteral(".xml")));
    }
    // Every file against the CEN and PEPPOL rules, the national ones among them
    // (a foreign locale's files are the golden ones checked already).
    if (run.ForeignLocale)
        return;
    for (const char* stylesheet : {"CEN-EN16931-UBL.xslt", "PEPPOL-EN16931-UBL.xslt"}) {
        QString runError;
        const QStringList fatal = FatalAsserts(files.path(), QLatin1String(stylesheet), runError);
        EXPECT_TRUE(fatal.isEmpty()) << stylesheet << ":\n" << fatal.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(runError, QString()) << stylesheet;
    }
}

INSTANTIATE_TEST_SUITE_P(Hotels, EInvoicePeppolSale,
                         ::testing::Values(TRun{cNorway, false}, TRun{cSweden, false}, TRun{cNorway, true},
                                           TRun{cSweden, true}),
                         [](const ::testing::TestParamInfo<TRun>& AInfo) {
                             return std::string(AInfo.param.Country == cNorway ? "Norway" : "Sweden")
                                    + (AInfo.param.ForeignLocale ? "UnderTurkishLocale" : "");
                         });

} // namespace vendrix
