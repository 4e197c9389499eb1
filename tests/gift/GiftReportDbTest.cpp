// The gift certificate report's selections on both engines: a certificate with
// its redeem rows one row each, certificates redeemed at another hotel ordered by
// the hotel pair, expired ones never redeemed, the type, user and hotel lists, and
// the prolongations.

#include "GiftFixture.h"

#include <map>

namespace vendrix {

namespace {

// Runs the report's queries on a small stock whose sums are known and compares rows, order and
// amounts. SetUp issues five certificates, redeems three of them completely, and then rewrites
// dates, hotels and one expiry by SQL. Report opens the selection through TGiftTokenFX and copies
// each row into a TReportRow, so the tests work on plain values after the query is closed. The
// prolongation test adds its own log rows and reads them through a second selection.
struct TReportRow {
    QString Number;
    int StatusRedeem = 0;
    double Price = 0;
    double PriceRedeem = 0;
    QString Group;
};

// The stock after SetUp: 100 redeemed in three parts at its own hotel, 200 and 500 redeemed at
// once elsewhere, 300 expired unused, 400 unused and still valid. The expected lists in the tests
// follow from these five cases, so a change here changes them all.
class GiftReport : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        for (const auto& [number, amount] : std::initializer_list<std::pair<const char*, double>>{
                 {"100", 100}, {"200", 40}, {"300", 60}, {"400", 25}, {"500", 30}})
            ASSERT_EQ(PostGift(kIssue, ptGiftCertificateIssue, amount, QLatin1String(number)), QLatin1String(number));
        // 100 is used up in steps, 20 + 30 + 50 = 100, while 200 and 500 go in one posting each.
        // No certificate is left partly redeemed.
        for (const auto& [number, amount] : std::initializer_list<std::pair<const char*, double>>{
                 {"100", 20}, {"100", 30}, {"100", 50}, {"200", 40}, {"500", 30}})
            ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, amount, QLatin1String(number)).isEmpty());
        // The lines of the business day; 200 was redeemed at hotel 3, 500 at hotel 2; 300 expired before the business date.
        db.Exec("UPDATE Transactions SET DateStamp = '2027-01-31 10:00:00.000'");
        // PostGift books an issue with -1 piece and a redeem with 1, so Pieces > 0 touches the
        // redeem line alone. The issue stays at hotel 1, which gives the certificate two different
        // hotels.
        db.Exec("UPDATE Transactions SET HotelCustomerNumber = 3 WHERE Note = '200' AND Pieces > 0");
        db.Exec("UPDATE Transactions SET HotelCustomerNumber = 2 WHERE Note = '500' AND Pieces > 0");
        db.Exec("UPDATE GiftTokenExpire SET ExpireDate = '2027-01-15 12:00:00.000' WHERE FK_GiftTokenId IN"
                " (SELECT Id FROM GiftToken WHERE GiftTokenNumber = '300')");
    }

    // The defaults describe the fixture's own sales: type 1, hotel 1, user 301. A test overrides
    // only the filter it is about, and an empty state set asks for no particular state.
    std::vector<TReportRow> Report(TGiftCertificateStatusSet ASet, TGiftCertificateSortOrder ASort = gcsoIssueDate,
                                   bool AOtherHotel = false, const QString& ANumber = QString(),
                                   const QString& ATypes = QStringLiteral("1"),
                                   const QString& AHotels = QStringLiteral("1"),
                                   const QString& AUsers = QStringLiteral("301"))
    {
        TGiftTokenFX q;
        q.SelectForGiftCertificateReport(ATypes, AHotels, AUsers, kFrom, kTo, ASet, ASort, AOtherHotel, ANumber);
        q.Open();
        std::vector<TReportRow> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back({q.FieldByName(QStringLiteral("GiftTokenNumber")).toString(),
                            q.FieldByName(QStringLiteral("StatusRedeem")).toInt(),
                            q.FieldByName(QStringLiteral("PriceOverwrite")).toDouble(),
                            q.FieldByName(QStringLiteral("PriceOverwriteRedeem")).toDouble(),
                            q.FieldByName(QStringLiteral("GroupNumber")).toString()});
        return rows;
    }

    // Keeps the order and the repeats of the report, since some tests check just these; a caller
    // that wants neither order nor ties to matter sorts the result itself.
    static QStringList Numbers(const std::vector<TReportRow>& ARows)
    {
        QStringList numbers;
        for (const TReportRow& row : ARows)
            numbers << row.Number;
        return numbers;
    }

    // The period takes in the business day 2027-01-31 and the expiry of 300 on 2027-01-15. The
    // other certificates expire on 2028-01-31, after its end, so they cannot appear as expired
    // within it.
    const QDate kFrom{2027, 1, 1};
    const QDate kTo{2027, 12, 31};
};

} // namespace

TEST_F(GiftReport, ACertificateRedeemedThreeTimesGivesThreeRowsEachWithItsIssuePrice)
{
    const std::vector<TReportRow> rows = Report({});
    // Three redeem rows for 100 and one row for each of the other four make 7. Certificates that
    // were not redeemed, 300 and 400, still get their row.
    EXPECT_EQ(Numbers(rows),
              (QStringList{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("200"),
                           QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500")}));
    std::map<QString, std::pair<double, double>> perNumber; // issue price seen, redeemed sum
    for (const TReportRow& row : rows) {
        // The issue price is repeated on each redeem row, so it is taken once and not added up:
        // summing it for 100 would give 300. Only the redeemed amounts are summed.
        perNumber[row.Number].first = row.Price;
        perNumber[row.Number].second += row.PriceRedeem;
    }
    // Recounted from what was sold and redeemed above.
    EXPECT_DOUBLE_EQ(perNumber[QStringLiteral("100")].first, 100);
    EXPECT_DOUBLE_EQ(perNumber[QStringLiteral("100")].second, 20 + 30 + 50);
    EXPECT_DOUBLE_EQ(perNumber[QStringLiteral("400")].second, 0);
    // The map holds just the last price seen for a number, so the earlier rows of 100 have to be
    // checked one by one.
    for (const TReportRow& row : rows) {
        if (row.Number == QStringLiteral("100")) {
            EXPECT_DOUBLE_EQ(row.Price, 100);
        }
    }
}

TEST_F(GiftReport, TheListsAndStatesChooseTheCertificates)
{
    struct Case {
        const char* Why;
        TGiftCertificateStatusSet Set;
        QString Number;
        QString Types, Hotels, Users;
        QStringList Expected; // sorted
    } const cases[] = {
        {"another type only", {}, {}, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("301"), {}},
        {"no hotel but the list's lead", {}, {}, QStringLiteral("1"), QString(), QStringLiteral("301"), {}},
        {"another user", {}, {}, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("999"), {}},
        {"every user",
         {},
         QStringLiteral("400"),
         QStringLiteral("1"),
         QStringLiteral("1"),
         QString(),
         {QStringLiteral("400")}},
        {"issued and never redeemed",
         {gcsIssue},
         {},
         QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("301"),
         {QStringLiteral("400")}},
        {"expired in the period",
         {gcsExpire},
         {},
         QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("301"),
         {QStringLiteral("300")}},
        {"expired by its number",
         {gcsExpire},
         QStringLiteral("300"),
         QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("301"),
         {QStringLiteral("300")}},
        {"a redeemed number is no expired one",
         {gcsExpire},
         QStringLiteral("100"),
         QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("301"),
         {}},
        {"redeemed to the end",
         {gcsRedeem},
         {},
         QStringLiteral("1"),
         QStringLiteral("1"),
         QStringLiteral("301"),
         {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("200"),
          QStringLiteral("500")}},
    };
    for (const Case& c : cases) {
        QStringList numbers = Numbers(Report(c.Set, gcsoGiftCertNumber, false, c.Number, c.Types, c.Hotels, c.Users));
        // The cases are about which certificates are chosen, so the order is taken out; repeats
        // stay, and 100 is still expected three times.
        numbers.sort();
        EXPECT_EQ(numbers, c.Expected) << c.Why;
    }
}

TEST_F(GiftReport, OnlyWithAnotherHotelKeepsThoseRedeemedElsewhereOrderedByTheHotelPair)
{
    // 100 was redeemed where it was issued, 300 and 400 not at all, so these three drop out.
    const std::vector<TReportRow> rows = Report({}, gcsoGiftCertNumber, true);
    // By number alone 200 would come before 500. The hotel pair goes first: issued at 1 and
    // redeemed at 2 gives group 12, which sorts before 13.
    ASSERT_EQ(Numbers(rows), (QStringList{QStringLiteral("500"), QStringLiteral("200")}));
    EXPECT_EQ(rows[0].Group, QStringLiteral("12"));
    EXPECT_EQ(rows[1].Group, QStringLiteral("13"));
}

TEST_F(GiftReport, TheProlongationsOfThePeriodOrByNumber)
{
    // The rows are inserted against the order of their dates, 400 on February 10 before 300 on
    // February 1, so a correct order cannot come from the insertion. The day for 100 lies before
    // the period.
    for (const auto& [number, day] : std::initializer_list<std::pair<const char*, const char*>>{
             {"400", "2027-02-10"}, {"300", "2027-02-01"}, {"100", "2026-12-01"}})
        db.Exec(QStringLiteral("INSERT INTO GiftTokenProlongLog (FK_GiftTokenId, FK_UserIdNumber, ProlongDate,"
                               " Old_ExpireDate, New_ExpireDate) SELECT Id, 301, '%2 10:00:00.000',"
                               " '2027-01-15 00:00:00.000', '2028-01-15 00:00:00.000' FROM GiftToken"
                               " WHERE GiftTokenNumber = '%1' AND Status = 1")
                    .arg(QLatin1String(number), QLatin1String(day)));
    // Type, hotel and period are the same for each call; the sort order, the number and the users
    // are what the checks vary. The rows come back as the database gave them, unsorted.
    const auto prolonged = [&](TGiftCertificateSortOrder ASort, const QString& ANumber, const QString& AUsers) {
        TGiftTokenFX q;
        q.SelectForGiftCertificateReportProlong(QStringLiteral("1"), QStringLiteral("1"), AUsers, kFrom, kTo, ASort,
                                                ANumber);
        q.Open();
        QStringList numbers;
        for (q.First(); !q.Eof(); q.Next())
            numbers << q.FieldByName(QStringLiteral("GiftTokenNumber")).toString();
        return numbers;
    };
    // With both filters empty, the period decides: 300 of February 1 comes before 400 of February
    // 10, and 100 from December 2026 is left out.
    EXPECT_EQ(prolonged(gcsoProlongDate, QString(), QString()),
              (QStringList{QStringLiteral("300"), QStringLiteral("400")}));
    // Without the prolong date the database's order: the same rows.
    QStringList unordered = prolonged(gcsoExpireDate, QString(), QStringLiteral("301"));
    // This sort order is not one the selection arranges prolongations by, so the test sorts the
    // rows itself before it compares them.
    unordered.sort();
    EXPECT_EQ(unordered, (QStringList{QStringLiteral("300"), QStringLiteral("400")}));
    // A number whatever the period; another user's prolongations none.
    EXPECT_EQ(prolonged(gcsoIssueDate, QStringLiteral("100"), QString()), QStringList{QStringLiteral("100")});
    EXPECT_TRUE(prolonged(gcsoProlongDate, QString(), QStringLiteral("999")).isEmpty());
}

} // namespace vendrix
