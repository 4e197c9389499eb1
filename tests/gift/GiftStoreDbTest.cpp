// The gift certificate store on both engines: the rows each gift-certificate
// posting writes (issue, partial and full redeem, cancel, refusals that leave
// nothing), the expiry list and the redeem view of an issued, partly redeemed and
// expired certificate, the database's status function, the type filter, the
// series' highest issued number and the expiry date of a month without the issue
// day. Balances are checked against the amounts the test posted.

#include "GiftFixture.h"

#include "gift/GiftCertificateKL.h"
#include "gift/GiftCertificateMX.h"
#include "gift/GiftTokenTypeFX.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "numbers/UsedNumbersFX.h"

namespace vendrix {

namespace {

class GiftStore : public TGiftTest {};

struct TListed {
    QString Number;
    int Status = -1;
    double Balance = 0;
    int Type = 0;
    QString TypeText;
};

std::vector<TListed> Listed(TGiftTokenFX& AList)
{
    std::vector<TListed> rows;
    AList.Open();
    for (AList.First(); !AList.Eof(); AList.Next())
        rows.push_back({AList.FieldByName(QStringLiteral("GiftTokenNumber")).toString(),
                        AList.FieldByName(QStringLiteral("Status")).toInt(),
                        AList.FieldByName(QStringLiteral("Balance")).toDouble(),
                        AList.FieldByName(QStringLiteral("GiftTokenTypeId")).toInt(),
                        AList.FieldByName(QStringLiteral("GiftTokenTypeText")).toString()});
    return rows;
}

TEST_F(GiftStore, EachGiftPostingWritesItsRowsAndLeavesTheBalanceItsLinesGive)
{
    ASSERT_EQ(PostGift(kIssue, ptGiftCertificateIssue, 100, QStringLiteral("A100")), QStringLiteral("A100"));
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'A100' AND Status = 1")), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenExpire"), 1);
    EXPECT_EQ(Scalar("SELECT FK_GiftTokenTypeId FROM GiftTokenGiftTokenTypeXTab"), 1);
    // 12 months on the business date, the time of day kept.
    EXPECT_EQ(Text("SELECT ExpireDate FROM GiftTokenExpire").left(10), QStringLiteral("2028-01-31"));

    // The number's case does not matter; the rows share the certificate's spelling.
    ASSERT_EQ(PostGift(kRedeem, ptGiftCertificateRedeem, 30, QStringLiteral("a100")), QStringLiteral("A100"));
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'A100' AND Status = 6")), 1);
    EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(QStringLiteral("A100")), TCurrency::FromDouble(100 - 30));

    // More than is left, and then the rest: only the rest is written, as the last redeem.
    EXPECT_TRUE(PostGift(kRedeem, ptGiftCertificateRedeem, 70.01, QStringLiteral("A100")).isEmpty());
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'A100'")), 2);
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 70, QStringLiteral("A100")).isEmpty());
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'A100' AND Status = 2")), 1);
    EXPECT_EQ(TGiftTokenFX::GetGiftTokenAmount(QStringLiteral("A100")), TCurrency());

    // Refused: a redeemed certificate, an unknown one, a number issued twice, a
    // cancel of a redeemed one; each leaves no row and no line.
    const int lines = Count(QStringLiteral("1 = 1"));
    EXPECT_TRUE(PostGift(kRedeem, ptGiftCertificateRedeem, 1, QStringLiteral("A100")).isEmpty());
    EXPECT_TRUE(PostGift(kRedeem, ptGiftCertificateRedeem, 1, QStringLiteral("NONE")).isEmpty());
    EXPECT_TRUE(PostGift(kIssue, ptGiftCertificateIssue, 5, QStringLiteral("A100")).isEmpty());
    EXPECT_TRUE(PostGift(kCancel, ptGiftCertificateCancel, 100, QStringLiteral("A100")).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("1 = 1")), lines);
    EXPECT_EQ(GiftRows(), 3);

    // A cancel of an open certificate.
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 50, QStringLiteral("B50")).isEmpty());
    ASSERT_EQ(PostGift(kCancel, ptGiftCertificateCancel, 50, QStringLiteral("B50")), QStringLiteral("B50"));
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'B50' AND Status = 3")), 1);
    EXPECT_TRUE(PostGift(kRedeem, ptGiftCertificateRedeem, 10, QStringLiteral("B50")).isEmpty());

    // A chain-wide issue waits for the service (status 0); its redeem is the service's (5).
    ASSERT_FALSE(PostGift(kGlobalIssue, ptGiftCertificateIssue, 20, QStringLiteral("C20")).isEmpty());
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'C20' AND Status = 0")), 1);
    ASSERT_FALSE(PostGift(kGlobalRedeem, ptGiftCertificateRedeem, 15, QStringLiteral("X-ELSEWHERE")).isEmpty());
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = 'X-ELSEWHERE' AND Status = 5")), 1);
}

TEST_F(GiftStore, AnIssueWithoutNumberDrawsOneFromTheSeriesAndTheSeriesKnowsTheHighest)
{
    THotelSetupTX::SetSettingInt(hsGiftCertificateIdentityDigits, 6, 0);
    TIdentityFX::CreateOrUpdateIdentity(idtGiftCertificate, 41, -1, nullptr);
    const QString drawn = PostGift(kIssue, ptGiftCertificateIssue, 10, QString());
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.size(), 6);
    EXPECT_EQ(GiftRows(QStringLiteral("GiftTokenNumber = '") + drawn + QStringLiteral("'")), 1);
    // Numbers that are not whole numbers do not count; a chain-wide one counts by
    // its local number.
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 10, QStringLiteral("900")).isEmpty());
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 10, QStringLiteral("X9999")).isEmpty());
    db.Exec("UPDATE GiftToken SET GiftTokenNumber2 = GiftTokenNumber, GiftTokenNumber = '5000000'"
            " WHERE GiftTokenNumber = '900'");
    EXPECT_EQ(TGiftTokenFX::GetHighestUsed(1), 900);
    EXPECT_EQ(TUsedNumbersFX::GiftCertificateHighestUsed(-1), 900);
    EXPECT_EQ(TGiftTokenFX::GetHighestUsed(2), 0);
    // Without a number and without drawing one, nothing is posted.
    TCharge charge;
    Sale(charge, 1, -1, 10, kIssue);
    charge.Payment = ptGiftCertificateIssue;
    charge.DoNotGetNewGiftTokenId = true;
    EXPECT_FALSE(Post(charge));
}

TEST_F(GiftStore, TheExpiryListAndTheRedeemViewOfAnIssuedPartlyRedeemedAndExpiredCertificate)
{
    THotelSetupTX::SetSettingInt(hsGiftCertificateMonth, 1, 0);
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 80, QStringLiteral("P80")).isEmpty());
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 50, QStringLiteral("P80")).isEmpty());
    ASSERT_FALSE(PostGift(kUntypedIssue, ptGiftCertificateIssue, 25, QStringLiteral("N25")).isEmpty());
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 10, QStringLiteral("K10")).isEmpty());
    ASSERT_FALSE(PostGift(kCancel, ptGiftCertificateCancel, 10, QStringLiteral("K10")).isEmpty());
    // 31 January plus one month is the last day of February, on both engines.
    EXPECT_EQ(Text("SELECT MIN(ExpireDate) FROM GiftTokenExpire").left(10), QStringLiteral("2027-02-28"));
    EXPECT_EQ(TGiftCertificateMX::CalcExpireDate(QDateTime(QDate(2028, 1, 31), QTime(9, 30)), 1),
              QDateTime(QDate(2028, 2, 29), QTime(9, 30)));

    TGiftTokenFX list;
    list.SelectForExpired(QString(), QDate(), dsmAll, 1);
    std::vector<TListed> rows = Listed(list);
    // The cancelled one is gone; the partly redeemed one shows what is left.
    ASSERT_EQ(rows.size(), 2u);
    const auto find = [&](const QString& ANumber) {
        return *std::find_if(rows.begin(), rows.end(), [&](const TListed& ARow) { return ARow.Number == ANumber; });
    };
    EXPECT_EQ(find(QStringLiteral("P80")).Status, int(gcsRedeemPartly));
    EXPECT_DOUBLE_EQ(find(QStringLiteral("P80")).Balance, 80.0 - 50.0);
    EXPECT_EQ(find(QStringLiteral("N25")).Type, -1);
    EXPECT_EQ(find(QStringLiteral("N25")).TypeText, GiftCertificateNoTypeText());
    EXPECT_DOUBLE_EQ(find(QStringLiteral("N25")).Balance, 25.0);

    struct Case {
        const char* Why;
        QString Types;
        QDate Date;
        TDateSearchMode Mode;
        int Hotel;
        std::vector<QString> Numbers;
    };
    const std::vector<Case> cases = {
        {"no type passes a list holding -1", QStringLiteral("-1"), {}, dsmAll, 1, {QStringLiteral("N25")}},
        {"the local type", QStringLiteral("1"), {}, dsmAll, 1, {QStringLiteral("P80")}},
        {"the chain's type only", QStringLiteral("2"), {}, dsmAll, 1, {}},
        {"expiring on the day", {}, QDate(2027, 2, 28), dsmDate, -1, {QStringLiteral("P80"), QStringLiteral("N25")}},
        {"expiring on another day", {}, QDate(2027, 2, 27), dsmDate, -1, {}},
        {"expiring until a later day",
         QStringLiteral("1,-1"),
         QDate(2027, 3, 1),
         dsmUntil,
         1,
         {QStringLiteral("P80"), QStringLiteral("N25")}},
        {"another hotel's lines", {}, {}, dsmAll, 2, {}},
    };
    for (const Case& c : cases) {
        list.SelectForExpired(c.Types, c.Date, c.Mode, c.Hotel);
        std::vector<QString> numbers;
        for (const TListed& row : Listed(list))
            numbers.push_back(row.Number);
        std::sort(numbers.begin(), numbers.end());
        std::vector<QString> expected = c.Numbers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(numbers, expected) << c.Why;
    }

    // The database's status function at a moment before and after the expiry.
    struct StatusCase {
        const char* Number;
        QDateTime Moment;
        int Status;
    };
    const QDateTime before(QDate(2027, 2, 1), QTime(0, 0)), after(QDate(2027, 3, 1), QTime(0, 0));
    for (const StatusCase& c : std::vector<StatusCase>{{"P80", before, gcsRedeemPartly},
                                                       {"P80", after, gcsExpire},
                                                       {"N25", before, gcsIssue},
                                                       {"K10", after, gcsCancel},
                                                       {"NONE", before, gcsUnknown}}) {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(QStringLiteral("SELECT GiftTokenStatus(:Number, :Moment)"));
        q.CommandParams().Set(QStringLiteral("Number"), QString::fromLatin1(c.Number));
        q.CommandParams().Set(QStringLiteral("Moment"), TSqlDialect::SQLite().DateTimeParam(c.Moment));
        q.Open();
        EXPECT_EQ(q.FieldValue(0).toInt(), c.Status) << c.Number;
    }

    // After the expiry: the list says expired, with the balance left.
    SetSystemDate(QDate(2027, 3, 1));
    list.SelectForExpired(QString(), QDate(), dsmAll, 1);
    rows = Listed(list);
    EXPECT_EQ(find(QStringLiteral("P80")).Status, int(gcsExpire));
    EXPECT_DOUBLE_EQ(find(QStringLiteral("P80")).Balance, 30.0);

    // The redeem view of the certificate: the status-6 row first, then the issue
    // row again as expired, then the issue row.
    TGiftTokenFX view;
    view.SelectForRedeem(QStringLiteral("p80"));
    view.Open();
    std::vector<int> statuses;
    for (view.First(); !view.Eof(); view.Next()) {
        EXPECT_EQ(view.FieldByName(QStringLiteral("GiftTokenNumber")).toString(), QStringLiteral("P80"));
        statuses.push_back(view.FieldByName(QStringLiteral("Status")).toInt());
    }
    EXPECT_EQ(statuses, (std::vector<int>{gcsRedeemPartly, gcsExpire, gcsIssue}));
    // Narrowed by a row of the certificate: the same rows.
    const int issueRow = Scalar("SELECT Id FROM GiftToken WHERE GiftTokenNumber = 'P80' AND Status = 1");
    view.SelectForRedeem(QString(), issueRow);
    view.Open();
    EXPECT_EQ(view.RecordCount(), 3);
}

TEST_F(GiftStore, TypesStatusTextsAndTheCertificatesOfALine)
{
    EXPECT_EQ(TGiftTokenTypeFX::GetGiftTokenType(kGlobalIssue), 2);
    EXPECT_EQ(TGiftTokenTypeFX::GetGiftTokenType(kUntypedIssue), -1);
    EXPECT_EQ(TGiftTokenTypeFX::GetGlobalHotelId(2), 77);
    EXPECT_EQ(TGiftTokenTypeFX::GetGlobalHotelId(9), -1);
    EXPECT_EQ(TGiftTokenTypeFX::SharedGlobal().Client().RecordCount(), 1);
    // A type this program adds reaches the shared lists once they are read again.
    db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Chain 2', 3, 78)");
    TGiftTokenTypeFX::ReloadShared();
    EXPECT_EQ(TGiftTokenTypeFX::SharedGlobal().Client().RecordCount(), 2);
    EXPECT_EQ(TGiftTokenTypeFX::GetGlobalHotelId(3), 78);

    ASSERT_FALSE(PostGift(kGlobalIssue, ptGiftCertificateIssue, 20, QStringLiteral("G1")).isEmpty());
    EXPECT_EQ(TGiftTokenTypeFX::GetGlobalHotelIdByGiftTokenNumber(QStringLiteral("G1")), 77);
    EXPECT_EQ(TGiftTokenTypeFX::GetGlobalHotelIdByGiftTokenNumber(QStringLiteral("none")), -1);
    const int line = Scalar("SELECT TransactionNumber FROM Transactions WHERE Note = 'G1' AND ShowOnBillFlag = 1");
    TGiftTokenFX checkout;
    checkout.SelectForCheckout(line);
    checkout.Open();
    ASSERT_EQ(checkout.RecordCount(), 1);
    EXPECT_EQ(checkout.FieldByName(QStringLiteral("Text")).toString(), QStringLiteral("Chain"));
    EXPECT_EQ(TGiftTokenFX::NumberOfActiveGiftToken(1), 0);
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 20, QStringLiteral("L1")).isEmpty());
    EXPECT_EQ(TGiftTokenFX::NumberOfActiveGiftToken(1), 1);

    TGiftCertificateStatusSet set;
    set.Include(gcsRedeemPartly).Include(gcsIssue);
    EXPECT_EQ(TGiftTokenFX::StatusSetToCSV(set), QStringLiteral("1,6"));
    TGiftTokenFX byStatus;
    byStatus.SelectByStatusSet(set);
    byStatus.Open();
    EXPECT_EQ(byStatus.RecordCount(), 1);

    EXPECT_EQ(GiftCertificateStatusText(gcsRedeemPartly), QStringLiteral("Partly Redeemed"));
    EXPECT_EQ(GiftCertificateStatusText(9), QStringLiteral("Unknown"));
}

} // namespace

} // namespace vendrix
