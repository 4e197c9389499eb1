#pragma once
// Gift certificates 100 (redeemed three times to the end), 200 (partly), 300 and
// 400 sold and redeemed at the one hotel on 31 January 2027, and the report over a
// year with that hotel checked.

#include "GiftFixture.h"
#include "ReportEngineFixture.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "gift/GiftTokenTypeFX.h"
#include "reports/GiftCertificateReportXX.h"
#include "support/RecordingPrompter.h"

#include <QTemporaryDir>
#include <map>

namespace vendrix {

class TGiftReportTest : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        TDialog::SetPrompter(&prompter);
        TGiftTokenTypeFX::ReloadShared();
        for (const auto& [number, amount] : kIssued)
            ASSERT_EQ(PostGift(kIssue, ptGiftCertificateIssue, amount, QLatin1String(number)), QLatin1String(number));
        for (const auto& [number, amount] : kRedeemed)
            ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, amount, QLatin1String(number)).isEmpty());
        db.Exec("UPDATE Transactions SET DateStamp = '2027-01-31 10:00:00.000'");
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TGiftTest::TearDown();
    }

    std::unique_ptr<TGiftCertificateReportXX> Report()
    {
        auto report = std::make_unique<TGiftCertificateReportXX>();
        report->SetFormComponents();
        report->SetFromDate(QDate(2027, 1, 1));
        report->SetToDate(QDate(2027, 12, 31));
        // The one hotel of the database, whatever its hotel number.
        report->HotelList.Entries = {
            {Scalar(QStringLiteral("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 1")),
             QStringLiteral("Hotel"), true}};
        return report;
    }

    // Per certificate: its rows, and its issue and redeem amounts as the totals add them.
    struct TSums {
        int Rows = 0;
        double Issue = 0;
        double Redeem = 0;
    };
    static std::map<QString, TSums> Sums(TGiftCertificateReportXX& AReport)
    {
        std::map<QString, TSums> sums;
        if (!AReport.RunData())
            return sums;
        TDataSet& rows = *AReport.Rows();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TSums& s = sums[rows.FieldByName(QStringLiteral("GiftTokenNumber")).toString()];
            ++s.Rows;
            s.Issue += rows.FieldByName(QStringLiteral("PriceOverwrite")).toDouble();
            s.Redeem += rows.FieldByName(QStringLiteral("PriceOverwriteRedeem")).toDouble();
        }
        return sums;
    }

    QString PdfOf(TReport& AReport, const QString& AName)
    {
        return test::PdfTextOf(AReport, folder.filePath(AName), QStringLiteral("Anna Berg 31.01.2027 kl. 15:00"));
    }

    static constexpr std::pair<const char*, double> kIssued[] = {{"100", 100}, {"200", 40}, {"300", 60}, {"400", 25}};
    static constexpr std::pair<const char*, double> kRedeemed[] = {{"100", 20}, {"100", 30}, {"100", 50}, {"200", 15}};
    TRecordingPrompter prompter;
    QTemporaryDir folder;
};

} // namespace vendrix
