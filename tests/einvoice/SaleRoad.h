#pragma once
// Bills of the sample hotel's bar made the way a cashier makes them, for the
// e-invoice tests of every country: wares at the country's VAT rates posted to a
// folio through the folio controller, the folio billed to a company customer
// (address, organisation number, party number) paid on account, and the bill put
// out with the output device "e-invoice" through the receipt making and the
// receipt output into the test's folder; the recount of what was sold, and the
// written file with the dates of the run fixed for its golden copy.

#include "PeppolFileChecks.h"

#include "customers/addresses/AddressML.h"
#include "customers/CustomerFX.h"
#include "customers/ean/EANFX.h"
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

namespace vendrix::sale_road {

enum TCountry { cDenmark = 0, cNorway = 1, cSweden = 2 };

// A ware of the bar's e-invoice group: its gross price in cents and its rate.
struct TWareOfRate {
    const char* Name;
    qint64 Cents;
    int Rate;
};

// The wares each hotel sells at its standard, a reduced and the zero rate; the
// prices are exact at their rate (gross = net × (100 + rate) / 100).
inline const TWareOfRate kNorwegianWares[] = {
    {"Wine", 50000, 25},
    {"Dinner", 28750, 15},
    {"Conference fee", 80000, 0},
};
inline const TWareOfRate kSwedishWares[] = {
    {"Vin", 50000, 25},
    {"Övernattning", 112000, 12},
    {"Konferensavgift", 80000, 0},
};

// The hotel of each e-invoice country (indexed by hsEinvoiceCountry): its
// address, organisation number, bank (the branch or BIC, the account), its party
// number, its reduced VAT rate and the wares it sells.
struct THotelOfCountry {
    const char* Name;
    const char* Street;
    const char* Zip;
    const char* City;
    const char* Phone;
    const char* CompanyNumber;
    const char* BankId;
    const char* BankAccount;
    const char* PartyNumber;
    int ReducedRate;
    const TWareOfRate* Wares;
};

// A Danish hotel has one rate beside the zero rate: its "reduced" slot is 25 %
// too. The coffee's 3 pieces of 33.33 (99.99) do not split evenly into net and VAT.
inline const TWareOfRate kDanishWares[] = {
    {"Vin", 50000, 25},
    {"Kaffe", 3333, 25},
    {"Konferencegebyr", 80000, 0},
};

inline const THotelOfCountry kHotels[] = {
    {"Hotel Havn A/S", "Nyhavn 17", "1051", "København K", "+45 33 12 34 56", "DK 12345674", "1234", "0001234567",
     "5790000000005", 25, kDanishWares},
    {"Hotel Nord AS", "Strandgata 12", "0150", "Oslo", "+47 22 33 44 55", "923456783", "DNBANOKK", "12345678903",
     "923456783", 15, kNorwegianWares},
    {"Hotell Norr AB", "Storgatan 1", "11122", "Stockholm", "+46 8 123 45 67", "556677-8899", "ESSESESS",
     "SE4550000000058398257466", "5566778899", 12, kSwedishWares},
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

inline TRecount Recount(const TWareOfRate* AWares, const std::vector<TLine>& ALines)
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

inline QString Amount(qint64 ACents)
{
    return TUblWriter::Number(TCurrency::FromUnits(ACents * 100));
}

// The file's VAT table and totals are the recount's; the recount's VAT in ATax.
inline void ExpectRecount(const peppol_checks::TFileValues& AValues, const TRecount& ARecount, qint64& ATax)
{
    qint64 net = 0;
    ATax = 0;
    for (const auto& [rate, amount] : ARecount.Net) {
        const QString percent = QString::number(rate);
        net += amount;
        ATax += ARecount.Tax.at(rate);
        ASSERT_EQ(AValues.TaxableByPercent.count(percent), 1u) << rate;
        EXPECT_EQ(AValues.TaxableByPercent.at(percent), Amount(amount)) << rate;
        EXPECT_EQ(AValues.TaxByPercent.at(percent), Amount(ARecount.Tax.at(rate))) << rate;
    }
    EXPECT_EQ(AValues.TaxableByPercent.size(), ARecount.Net.size());
    EXPECT_EQ(AValues.TaxTotal, Amount(ATax));
    EXPECT_EQ(AValues.Totals.at(QStringLiteral("LineExtensionAmount")), Amount(net));
    EXPECT_EQ(AValues.Totals.at(QStringLiteral("TaxInclusiveAmount")), Amount(ARecount.Gross));
    EXPECT_EQ(AValues.Totals.at(QStringLiteral("PayableAmount")), Amount(ARecount.Gross));
}

// A copy of a file in the folder the published checks run over, under the case's name.
inline QString Keep(const QTemporaryDir& AFolder, const char* AName, const QByteArray& AText)
{
    const QString path = QDir(AFolder.path()).filePath(QLatin1String(AName) + QStringLiteral(".xml"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(AText) == AText.size()) << AName;
    return path;
}

// The dates of the run (issue, due and delivery dates) as fixed ones, and an
// embedded document's bytes as a mark, so that the golden file is the same on
// any day.
inline QByteArray Fixed(QByteArray AText, const QDate& ABusinessDate)
{
    AText.replace(ABusinessDate.toString(Qt::ISODate).toLatin1(), "2026-05-18");
    for (int days = 1; days <= 60; ++days)
        AText.replace(ABusinessDate.addDays(days).toString(Qt::ISODate).toLatin1(),
                      QDate(2026, 5, 18).addDays(days).toString(Qt::ISODate).toLatin1());
    static const QRegularExpression embedded(QStringLiteral("(<cbc:EmbeddedDocumentBinaryObject[^>]*>)[^<]*<"));
    return QString::fromUtf8(AText).replace(embedded, QStringLiteral("\\1(the bill as PDF)<")).toUtf8();
}

class TSaleRoadTest : public TFormsDbTest {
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
        const THotelOfCountry& h = kHotels[ACountry];
        country = ACountry;
        countryWares = h.Wares;
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue1, 25, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue2, h.ReducedRate, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingFloat(hsVATValue3, 0, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsEinvoiceCountry, ACountry, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBillExportOIOXML, true, 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsEInvoiceFilePath, folder.path(), sample.HotelCustomerNumber));
        {
            TXStateGuard work(QStringLiteral("EInvoiceSale.Hotel"));
            TDbState* state = work.State();
            const auto addCountry = [&](const char* AName, const char* ACode, const char* ACurrency) {
                TBaseCountriesFX row(state, QStringLiteral("EInvoiceSale"));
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
                TBaseCountryGroupsFX group(state, QStringLiteral("EInvoiceSale"));
                group.Insert();
                group.Properties().SetGroupName(QStringLiteral("Nordic"));
                group.Properties().SetGroupCode(QStringLiteral("ND"));
                group.ExecSQL();
                countryGroup = sample::IdentityOf(group, "country group");
                norway = addCountry("Norway", "NO", "NOK");
                swedenCountry = addCountry("Sweden", "SE", "SEK");
                denmark = addCountry("Denmark", "DK", "DKK");
            }
            const int hotelCountry = ACountry == cSweden ? swedenCountry : ACountry == cDenmark ? denmark : norway;

            TCustomerFX hotel(state);
            hotel.Properties().SetCustomerNumber(sample.HotelCustomerNumber);
            hotel.Edit();
            hotel.Properties().SetLASTNAME(QString::fromUtf8(h.Name));
            hotel.Properties().SetADDRESS1(QString::fromUtf8(h.Street));
            hotel.Properties().SetZipCodeOverwrite(QLatin1String(h.Zip));
            hotel.Properties().SetCityOverWrite(QString::fromUtf8(h.City));
            hotel.Properties().SetCountryNumber(hotelCountry);
            hotel.Properties().SetPHONENUMBER(QLatin1String(h.Phone));
            hotel.Properties().SetCOMPANYNUMBER(QLatin1String(h.CompanyNumber));
            hotel.Properties().SetFLAGA(QLatin1String(h.BankId));
            hotel.Properties().SetFLAGB(QLatin1String(h.BankAccount));
            hotel.Properties().SetExternDebitorNumber(12345678);
            ASSERT_GT(hotel.ExecSQL(), 0);
            // The Norwegian hotel's party number is its organisation number.
            TEANFX::Save(state, sample.HotelCustomerNumber, EANDefault, QLatin1String(h.PartyNumber), QString());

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
        TXStateGuard work(QStringLiteral("EInvoiceSale.Customer"));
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

    // The case's bill put out with its payment identification and attachment
    // settings: the written file's text ("" when none was written).
    QByteArray Sold(const TSaleCase& ACase)
    {
        EXPECT_TRUE(THotelSetupTX::SetSettingInt(
            hsInvoicePaymentIdentification, ACase.Giro ? pitCustomerBillL1516 : pitNone, sample.HotelCustomerNumber));
        EXPECT_TRUE(THotelSetupTX::SetSettingBool(hsEInvoiceEmbeddedPdf, ACase.Attachment, 0));
        const QString name = Bill(ACase);
        return name.isEmpty() ? QByteArray() : Take(name);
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
    int denmark = 0;
    int countryGroup = 0;
    int pieces = 1;
    int lastFolio = 9000;
};

} // namespace vendrix::sale_road
