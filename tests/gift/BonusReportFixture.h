#pragma once
// A till whose customer 500 carries bonus card "777" on folio 1 and customer 600
// another on folio 2 (folio 3 has none): beer (earning twice its amount), a spa ware
// with 10 points of its own, a voucher that costs 50 points, sold from 10 to 26
// January 2027 with the expiry day on the 15th, and two manual rows of customer 500
// (the expiry day and the day after). The bonus card system and the card templates
// answer for "777" and a swiped ";777?".

#include "GiftFixture.h"
#include "ReportEngineFixture.h"
#include "core/Dialog.h"
#include "core/ServicePoint.h"
#include "data/sets/DataSet.h"
#include "folio/controller/BonusCardSystem.h"
#include "reports/BonusSystemReportXX.h"
#include "support/RecordingPrompter.h"
#include "wares/CardTemplates.h"

#include <QTemporaryDir>
#include <functional>

namespace vendrix {

// Cards "777" (customer 500) and "888" (no customer); a swiped ";777?" is a
// bonus card by its template.
class TFakeBonusReportCards : public TNoBonusCardSystem {
public:
    QString CardCodeGenerate(const QString& AHotelName, const QString& ACardId) override
    {
        return AHotelName + QLatin1Char('-') + ACardId;
    }
    QString GetBonusCardHotelNameHS() override { return QStringLiteral("SEA"); }
    QString ReformatCard(const QString& ACardString, int) override
    {
        return QStringLiteral("SEA-") + ACardString.mid(1, ACardString.size() - 2);
    }
    bool CustomerCardAssigned(const QString& ACardString, int& ACustomerNumber) override
    {
        ACustomerNumber = ACardString == QLatin1String("SEA-777") ? 500 : 0;
        return ACustomerNumber != 0;
    }
};

class TFakeBonusReportTemplates : public TNoCardTemplates {
public:
    int GetTemplate(const QString& ACardNumber, int, TCardType, bool, TCardTypeSet& ACardTypeSet,
                    QHash<QString, QString>& ATags) override
    {
        ACardTypeSet = {};
        ATags.clear();
        if (!ACardNumber.startsWith(QLatin1Char(';')))
            return 0;
        ACardTypeSet.Include(ctBonus);
        ATags.insert(QStringLiteral("CardNumber"), ACardNumber.mid(1, ACardNumber.size() - 2));
        return 1;
    }
};

class TBonusReportTest : public TGiftTest {
protected:
    static constexpr int kSpa = 61, kVoucher = 62;

    void SetUp() override
    {
        TGiftTest::SetUp();
        TDialog::SetPrompter(&prompter);
        db.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, FirstName, LastName) VALUES"
                " (500, 0, 'Berit', 'Bonus'), (600, 0, 'Carl', 'Card')");
        // Customer 500's card on folio 1, customer 600's on folio 2; folio 3 has none.
        db.Exec("INSERT INTO Card (CardString, LogNumber) VALUES ('SEA-777', 0), ('SEA-999', 0)");
        db.Exec("INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate) SELECT 500, PK_Card, 1"
                " FROM Card WHERE CardString = 'SEA-777'");
        db.Exec("INSERT INTO CustomerCardXTab (CustomerNumber, FK_Card, LogNumberCreate) SELECT 600, PK_Card, 1"
                " FROM Card WHERE CardString = 'SEA-999'");
        db.Exec("INSERT INTO FolioCardXTab (FolioNumber, FK_Card, LogNumberCreate) SELECT 1, PK_Card, 1"
                " FROM Card WHERE CardString = 'SEA-777'");
        db.Exec("INSERT INTO FolioCardXTab (FolioNumber, FK_Card, LogNumberCreate) SELECT 2, PK_Card, 1"
                " FROM Card WHERE CardString = 'SEA-999'");
        // A ware with points of its own, one paid in points, and the beer (ware 1)
        // earning by the ratio.
        for (const auto& [ware, name, plus, minus] : std::initializer_list<std::tuple<int, const char*, int, int>>{
                 {kSpa, "Spa", 10, 0}, {kVoucher, "Voucher", 0, 50}})
            db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber,"
                                   " WareName, SortNumber, Arrangement, BonusPointsPlus, BonusPointsMinus)"
                                   " VALUES (%1, 1, 0, 2000, '%2', %1, 0, %3, %4)")
                        .arg(ware)
                        .arg(QLatin1String(name))
                        .arg(plus)
                        .arg(minus));
        THotelSetupTX::SetSetting(hsBonusPointRatio, QStringLiteral("2"), 0);
        THotelSetupTX::SetSetting(hsBonusPointsExpiredDate, QStringLiteral("20270115"), 0);
        for (const TLine& line : kLines) {
            TCharge charge;
            Sale(charge, line.Folio, line.Pieces, line.Price, line.Ware);
            ASSERT_TRUE(Post(charge));
            db.Exec(QStringLiteral("UPDATE Transactions SET DateStamp = '%1' WHERE TransactionNumber = %2")
                        .arg(QLatin1String(line.Stamp))
                        .arg(charge.TransNrShowOnBillOnAdd));
        }
        for (const TManual& manual : kManual)
            db.Exec(QStringLiteral("INSERT INTO BonusPointsManual (CustomerNumber, HotelCustomerNumber, BonusPoints,"
                                   " DateStamp, Text) VALUES (%1, 1, %2, '%3', '%4')")
                        .arg(manual.Customer)
                        .arg(manual.Points)
                        .arg(QLatin1String(manual.Stamp), QLatin1String(manual.Text)));
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TGiftTest::TearDown();
    }

    struct TLine {
        int Folio, Ware, Pieces;
        double Price;
        const char* Stamp;
    };
    // The expiry day is 15 January: the line of the 10th has expired.
    static constexpr TLine kLines[] = {
        {1, 1, 2, 30, "2027-01-20 12:00:00.000"},       {1, kSpa, 1, 100, "2027-01-21 13:00:00.000"},
        {1, kVoucher, 1, 5, "2027-01-22 14:00:00.000"}, {1, 1, 1, 40, "2027-01-10 09:00:00.000"},
        {2, kSpa, 3, 100, "2027-01-25 10:00:00.000"},   {3, kSpa, 5, 100, "2027-01-26 10:00:00.000"}};
    struct TManual {
        int Customer, Points;
        const char* Stamp;
        const char* Text;
    };
    // Given on the expiry day (expired) and the day after (counted).
    static constexpr TManual kManual[] = {{500, 7, "2027-01-15 11:00:00.000", "Old gift"},
                                          {500, 25, "2027-01-16 11:00:00.000", "Birthday"}};

    // The points a line earns and spends, by the wares set up above.
    static double PointsOf(const TLine& ALine)
    {
        // A ware without points of its own earns twice its price (the ratio).
        const double earned = ALine.Ware == kSpa ? 10.0 * ALine.Pieces : ALine.Price * ALine.Pieces * 2;
        return earned - (ALine.Ware == kVoucher ? 50.0 * ALine.Pieces : 0.0);
    }

    std::unique_ptr<TBonusSystemReportXX> Report()
    {
        auto report = std::make_unique<TBonusSystemReportXX>();
        report->SetFormComponents();
        report->SetFromDate(QDate(2027, 1, 1));
        report->SetToDate(QDate(2027, 1, 31));
        report->HotelList.Entries = {
            {Scalar(QStringLiteral("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1")),
             QStringLiteral("Hotel"), true}};
        return report;
    }

    struct TRow {
        int Customer;
        QString Ware;
        int Pieces;
        double Points;
        bool operator==(const TRow&) const = default;
        friend void PrintTo(const TRow& ARow, std::ostream* AOut)
        {
            *AOut << ARow.Customer << ' ' << ARow.Ware.toStdString() << ' ' << ARow.Pieces << ' ' << ARow.Points;
        }
    };
    static std::vector<TRow> Rows(TBonusSystemReportXX& AReport)
    {
        std::vector<TRow> rows;
        if (!AReport.RunData())
            return rows;
        TDataSet& q = *AReport.Rows();
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back({q.FieldByName(QStringLiteral("CustomerNumber")).toInt(),
                            q.FieldByName(QStringLiteral("WareName")).toString(),
                            q.FieldByName(QStringLiteral("Pieces")).toInt(),
                            q.FieldByName(QStringLiteral("BonusPointsMinusTotal")).toDouble()});
        return rows;
    }
    // The expected rows: the carded lines (folios 1 and 2) and manual rows kept by AKeep.
    static std::vector<TRow> Expected(const std::function<bool(const TLine&)>& AKeepLine,
                                      const std::function<bool(const TManual&)>& AKeepManual)
    {
        std::vector<std::pair<QString, TRow>> keyed;
        for (const TLine& line : kLines)
            if (line.Folio != 3 && AKeepLine(line))
                keyed.push_back({QString::number(line.Folio == 1 ? 500 : 600) + QLatin1String(line.Stamp),
                                 {line.Folio == 1 ? 500 : 600,
                                  line.Ware == kSpa       ? QStringLiteral("Spa")
                                  : line.Ware == kVoucher ? QStringLiteral("Voucher")
                                                          : QStringLiteral("Beer"),
                                  line.Pieces, PointsOf(line)}});
        for (const TManual& manual : kManual)
            if (AKeepManual(manual))
                keyed.push_back({QString::number(manual.Customer) + QLatin1String(manual.Stamp),
                                 {manual.Customer, QLatin1String(manual.Text), 0, double(manual.Points)}});
        std::sort(keyed.begin(), keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
        std::vector<TRow> rows;
        for (const auto& [key, row] : keyed)
            rows.push_back(row);
        return rows;
    }
    static bool NotExpired(const char* AStamp) { return QLatin1String(AStamp) >= QLatin1String("2027-01-16"); }

    QString PdfOf(TReport& AReport, const QString& AName)
    {
        return test::PdfTextOf(AReport, folder.filePath(AName), QStringLiteral("Anna Berg 31.01.2027 kl. 15:00"));
    }

    TRecordingPrompter prompter;
    QTemporaryDir folder;
    TServiceInstall<TBonusCardSystem, IBonusCardSystem> cards{std::make_shared<TFakeBonusReportCards>()};
    TServiceInstall<TCardTemplates, ICardTemplates> templates{std::make_shared<TFakeBonusReportTemplates>()};
};

} // namespace vendrix
