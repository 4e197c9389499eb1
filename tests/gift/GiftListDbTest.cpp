// The gift certificate list's controller on both engines: the type and expiry
// filters, and prolongation: nothing for 0 months, a local certificate's new expiry
// and log row without a call to the chain, a chain-wide one kept only when the
// chain agrees (a refusal or no answer puts the old date back and names it);
// cancellation lines of the balance on a leased sales folio of the list's own.

#include "GiftFixture.h"
#include "support/MiniHttpServer.h"

#include "data/sets/BasicClient.h"
#include "gift/GiftCertificateXX.h"
#include "gift/GiftTokenTypeFX.h"
#include "folio/store/FolioFX.h"

namespace vendrix {

namespace {

// Drives a TGiftCertificateXX against a real database and checks both its answers and the rows it
// leaves behind. SetUp sells four certificates of 40 through the posting call and then adjusts
// their rows by SQL, so the tests share one stock: L1 and L2 of the local type, C1 chain-wide, N1
// without a type. The tests load the list before they read, prolong or cancel, and a cancellation
// also needs CreateFolio first. Expiry and Logs read the tables directly, so a prolongation is
// judged by what was stored and not by the controller's own dataset.
class GiftList : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        // PostGift gives back the stored note, or an empty string for a refused line, so the
        // comparison also ends the set-up at the first posting that fails and the test body does
        // not run on half a stock.
        for (const auto& [ware, number] : std::initializer_list<std::pair<int, const char*>>{
                 {kIssue, "L1"}, {kIssue, "L2"}, {kGlobalIssue, "C1"}, {kUntypedIssue, "N1"}})
            ASSERT_EQ(PostGift(ware, ptGiftCertificateIssue, 40, QString::fromLatin1(number)),
                      QString::fromLatin1(number));
        // The chain answered the chain-wide issue.
        db.Exec("UPDATE GiftToken SET Status = 1 WHERE GiftTokenNumber = 'C1'");
        // Sold on 2027-01-31 with 12 months to run, the certificates expire on 2028-01-31. L2 gets
        // an earlier day so that the day filters have one row to tell apart, and a time of noon so
        // that a match by day has to ignore the time.
        db.Exec("UPDATE GiftTokenExpire SET ExpireDate = '2027-03-15 12:00:00.000' WHERE FK_GiftTokenId IN"
                " (SELECT Id FROM GiftToken WHERE GiftTokenNumber = 'L2')");
        // The type rows were inserted by plain SQL, which the shared type list has no way to
        // notice, so it is read again here before a test relies on it.
        TGiftTokenTypeFX::ReloadShared();
    }

    // Walks the controller's own dataset and so leaves its cursor at the end. The numbers are
    // sorted because the callers compare which certificates are shown, not their order.
    QStringList Numbers(TGiftCertificateXX& AList)
    {
        QStringList numbers;
        TBasicClient* rows = AList.List();
        for (rows->First(); !rows->Eof(); rows->Next())
            numbers << rows->FieldByName(QStringLiteral("GiftTokenNumber")).toString();
        numbers.sort();
        return numbers;
    }

    // Builds the row Prolong expects straight from the tables, with the type taken from the cross
    // table, so a certificate can be prolonged without being looked up in the loaded list.
    TGiftCertificateXX::TProlongRow Row(const char* ANumber)
    {
        const QString number = QString::fromLatin1(ANumber);
        return {Scalar(QStringLiteral("SELECT Id FROM GiftToken WHERE GiftTokenNumber = '%1'").arg(number)), number,
                Scalar(QStringLiteral("SELECT X.FK_GiftTokenTypeId FROM GiftTokenGiftTokenTypeXTab X INNER JOIN"
                                      " GiftToken G ON G.Id = X.FK_GiftTokenId WHERE G.GiftTokenNumber = '%1'")
                           .arg(number))};
    }

    // The first ten characters are the day, as in 2028-01-31; cutting there keeps the time of day
    // out of the comparisons.
    QString Expiry(const char* ANumber)
    {
        return Text(QStringLiteral("SELECT E.ExpireDate FROM GiftTokenExpire E INNER JOIN GiftToken G"
                                   " ON G.Id = E.FK_GiftTokenId WHERE G.GiftTokenNumber = '%1'")
                        .arg(QLatin1String(ANumber)))
            .left(10);
    }

    int Logs(const char* ANumber)
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM GiftTokenProlongLog L INNER JOIN GiftToken G"
                                     " ON G.Id = L.FK_GiftTokenId WHERE G.GiftTokenNumber = '%1'")
                          .arg(QLatin1String(ANumber)));
    }
};

} // namespace

TEST_F(GiftList, TheTypesAndTheExpiryDayNarrowTheListAndNoTypeCheckedShowsEveryType)
{
    struct Case {
        const char* Types;
        QDate Day;
        TDateSearchMode Mode;
        QStringList Shown;
    };
    // An empty type list filters nothing, while -1 stands for certificates without a type, so
    // "1,2" leaves N1 out. dsmUntil includes the day itself: 2028-01-31 shows all four, three
    // expiring that very day and L2 before it. dsmDate wants the exact day, so 2028-01-30 shows
    // none.
    const std::vector<Case> cases = {
        {"", QDate(), dsmAll, {"C1", "L1", "L2", "N1"}},
        {"1", QDate(), dsmAll, {"L1", "L2"}},
        {"1,2", QDate(), dsmAll, {"C1", "L1", "L2"}},
        {"-1", QDate(), dsmAll, {"N1"}},
        {"", QDate(2027, 3, 15), dsmDate, {"L2"}},
        {"", QDate(2027, 3, 15), dsmUntil, {"L2"}},
        {"", QDate(2028, 1, 31), dsmUntil, {"C1", "L1", "L2", "N1"}},
        {"", QDate(2028, 1, 30), dsmDate, {}},
    };
    TGiftCertificateXX list;
    // The same list is loaded again for each case, so a load has to replace the rows of the one
    // before; leftovers would show up in the last case, which expects none.
    for (const Case& c : cases) {
        ASSERT_TRUE(list.LoadData({gcsExpire}, QString::fromLatin1(c.Types), c.Day, c.Mode, 1));
        EXPECT_EQ(Numbers(list), c.Shown) << c.Types << " " << c.Day.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(GiftList, WithoutTheExpiredStateTheManagerReadsTheRowsOfTheStatesAsked)
{
    TGiftCertificateMX manager;
    // Before the first load there is no dataset at all, so a caller has to expect null here, and
    // ApplyData reports failure instead of an empty success.
    EXPECT_EQ(manager.GetDetailDataset(), nullptr);
    EXPECT_FALSE(manager.ApplyData()) << "nothing read yet";
    struct Case {
        TGiftCertificateStatusSet Set;
        QStringList Shown;
    };
    // Every certificate was issued; none was cancelled or redeemed.
    const std::vector<Case> cases = {
        {{gcsIssue}, {"C1", "L1", "L2", "N1"}},
        {{gcsCancel, gcsRedeem}, {}},
        {{gcsIssue, gcsExpire}, {"C1", "L1", "L2", "N1"}},
    };
    TGiftCertificateXX list;
    for (const Case& c : cases) {
        ASSERT_TRUE(list.LoadData(c.Set, QString(), QDate(), dsmAll, -1));
        EXPECT_EQ(Numbers(list), c.Shown) << TGiftTokenFX::StatusSetToCSV(c.Set).toStdString();
    }
    // List hands out the manager's dataset itself, not a copy: moving the cursor or editing
    // through one is seen through the other. Loading alone must not count as a modification.
    EXPECT_EQ(list.List(), list.MX()->GetDetailDataset());
    EXPECT_FALSE(list.Modified());
    EXPECT_TRUE(list.ValidateData());
}

TEST_F(GiftList, ALocalProlongationMovesTheExpiryAndLogsItAndZeroMonthsWriteNothing)
{
    TGiftCertificateXX list;
    ASSERT_TRUE(list.LoadData({gcsExpire}, QString(), QDate(), dsmAll, -1));
    // Prolong returns the numbers it could not prolong, so an empty result means no failure. Zero
    // months also gives an empty result although nothing is written, which is why the expiry and
    // the log are checked as well.
    EXPECT_TRUE(list.Prolong({Row("L2")}, 0).isEmpty());
    EXPECT_EQ(Expiry("L2"), QStringLiteral("2027-03-15"));
    EXPECT_EQ(Logs("L2"), 0);
    // No service is set: a call to the chain would fail.
    EXPECT_TRUE(list.Prolong({Row("L2"), Row("L1")}, 11).isEmpty());
    // The months are added to the certificate's own expiry, not to the system date: 2027-03-15
    // plus 11 months is 2028-02-15, and L1 goes from 2028-01-31 to 2028-12-31.
    EXPECT_EQ(Expiry("L2"), QStringLiteral("2028-02-15"));
    EXPECT_EQ(Expiry("L1"), QStringLiteral("2028-12-31"));
    EXPECT_EQ(Logs("L2"), 1);
    EXPECT_EQ(Scalar("SELECT FK_UserIdNumber FROM GiftTokenProlongLog WHERE FK_GiftTokenId = "
                     + QString::number(Row("L2").Id)),
              301);
    // The log row has to hold the expiry from before the change, since the expiry table itself now
    // has only the new day.
    EXPECT_EQ(
        Text("SELECT Old_ExpireDate FROM GiftTokenProlongLog WHERE FK_GiftTokenId = " + QString::number(Row("L2").Id))
            .left(10),
        QStringLiteral("2027-03-15"));
}

TEST_F(GiftList, AChainWideProlongationStaysOnlyWhenTheChainAgrees)
{
    // Wraps the result text in the chain's reply, so the cases differ only in "true" or "false"
    // while the HTTP status stays 200: a refusal is a well-formed answer, not a transport error.
    const auto answer = [](const QByteArray& AResult) {
        return Envelope("<ProlongGiftTokenResponse xmlns=\"http://tempuri.org/\"><ProlongGiftTokenResult>" + AResult
                        + "</ProlongGiftTokenResult></ProlongGiftTokenResponse>");
    };
    const QString before = Expiry("C1");
    TGiftCertificateXX list;
    ASSERT_TRUE(list.LoadData({gcsExpire}, QString(), QDate(), dsmAll, -1));
    {
        TMiniHttpServer server(200, answer("false"));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsGiftTokenServiceAddress, server.Address(), 0));
        // C1 comes first in the request and is refused, yet L1 after it must still be handled: the
        // result names C1 alone.
        EXPECT_EQ(list.Prolong({Row("C1"), Row("L1")}, 2), QStringList{QStringLiteral("C1")});
        EXPECT_TRUE(server.Request().contains("C1"));
    }
    EXPECT_EQ(Expiry("C1"), before);
    EXPECT_EQ(Logs("C1"), 0);
    // The local one beside it is prolonged all the same.
    EXPECT_EQ(Logs("L1"), 1);
    // Nobody answering is no agreement either.
    const QString nobody = TMiniHttpServer(200, QByteArray()).Address();
    // The temporary server ended with the statement that created it, so the stored address is well
    // formed but nothing listens there any more.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsGiftTokenServiceAddress, nobody, 0));
    EXPECT_EQ(list.Prolong({Row("C1")}, 2), QStringList{QStringLiteral("C1")});
    EXPECT_EQ(Expiry("C1"), before);
    TMiniHttpServer server(200, answer("true"));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsGiftTokenServiceAddress, server.Address(), 0));
    // Two months on the untouched 2028-01-31 give 2028-03-31. Had one of the failed attempts kept
    // its new date, the expiry would now lie later, and a log row from either would raise the
    // count above one.
    EXPECT_TRUE(list.Prolong({Row("C1")}, 2).isEmpty());
    EXPECT_EQ(Expiry("C1"), QStringLiteral("2028-03-31"));
    EXPECT_EQ(Logs("C1"), 1);
}

TEST_F(GiftList, ACancellationPostsTheBalanceBackOnALeasedSalesFolioOfItsOwn)
{
    using TOutcomes = QList<TGiftCertificateXX::TCancelOutcome>;
    // A redeem posting leaves L2 with 40 - 15.
    ASSERT_EQ(PostGift(kRedeem, ptGiftCertificateRedeem, 15, QStringLiteral("L2")), QStringLiteral("L2"));
    TGiftCertificateXX list;
    ASSERT_TRUE(list.LoadData({gcsExpire}, QString(), QDate(), dsmAll, -1));
    // Nothing is posted before the folio is leased.
    EXPECT_EQ(list.Cancel({{QStringLiteral("L1"), 1}}), TOutcomes{TGiftCertificateXX::coRefused});
    EXPECT_EQ(Count("Payment = 16"), 0);
    ASSERT_TRUE(list.CreateFolio());
    const int folio = list.FolioNumber();
    // Folio 1 is the one the fixture posts its sales on, so a higher number shows that the list
    // opened a folio of its own.
    ASSERT_GT(folio, 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Folios WHERE FolioNumber = %1 AND OpenFolio = 1"
                                    " AND ReferenceNumber = 0 AND HotelCustomerNumber = 1")
                         .arg(folio)),
              1);
    {
        // A second folio object stands in for another user. Its lock must fail while the list
        // holds the lease, and must succeed at the end of the test, once CloseFolio has given it
        // up.
        TFolioFX other;
        EXPECT_FALSE(other.Lock(folio));
    }
    // Taking it again keeps the folio.
    ASSERT_TRUE(list.CreateFolio());
    EXPECT_EQ(list.FolioNumber(), folio);

    struct Case {
        const char* Name;
        QList<TGiftCertificateXX::TCancelRow> Rows;
        TOutcomes Outcomes;
        // The cancellation lines on the folio afterwards, as number:price.
        QStringList Lines;
    };
    // The cases build on each other and cannot be reordered: Lines holds everything on the folio
    // so far, and "already cancelled" needs the L1 line from the case before. L2 gives 25 because
    // 15 of its 40 was redeemed, and a certificate with no balance adds no line.
    const std::vector<Case> cases = {
        {"nothing marked", {}, {}, {}},
        {"issued and partly redeemed",
         {{QStringLiteral("L1"), 1}, {QStringLiteral("L2"), 1}},
         {TGiftCertificateXX::coCancelled, TGiftCertificateXX::coCancelled},
         {"L1:40", "L2:25"}},
        {"already cancelled", {{QStringLiteral("L1"), 1}}, {TGiftCertificateXX::coNoBalance}, {"L1:40", "L2:25"}},
        {"no type takes the first redeem ware",
         {{QStringLiteral("N1"), -1}},
         {TGiftCertificateXX::coCancelled},
         {"L1:40", "L2:25", "N1:40"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.Cancel(c.Rows), c.Outcomes) << c.Name;
        QStringList lines;
        // ShowOnBillFlag = 1 limits the check to lines visible on the bill, and the order by note
        // makes the line list comparable. N1 has no type, so it takes ware 32, the lower of the
        // two redeem wares 32 and 42.
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT Note, PriceOverwrite, WareNumber FROM Transactions WHERE Payment = 16"
                           " AND ShowOnBillFlag = 1 AND FolioNumber = %1 ORDER BY Note")
                .arg(folio));
        while (q.next()) {
            lines << q.value(0).toString() + QLatin1Char(':') + QString::number(q.value(1).toDouble());
            // The redeem ware of the type names the line.
            EXPECT_EQ(q.value(2).toInt(), kRedeem) << c.Name;
        }
        EXPECT_EQ(lines, QStringList(c.Lines.begin(), c.Lines.end())) << c.Name;
        EXPECT_EQ(Count("Payment = 16 AND FolioNumber <> " + QString::number(folio)), 0) << c.Name;
    }
    // No chain service answers: the chain-wide line is reversed and the certificate stays open.
    EXPECT_EQ(list.Cancel({{QStringLiteral("C1"), 2}}), TOutcomes{TGiftCertificateXX::coRefused});
    // A line and its reversal add up to 0, as in 40 - 40. COALESCE is there because SUM over no
    // rows is null, not 0.
    EXPECT_EQ(Scalar("SELECT COALESCE(SUM(Pieces * PriceOverwrite), 0) FROM Transactions WHERE Payment = 16"
                     " AND Note = 'C1'"),
              0);
    // LoadData has not been called since the start, so the cancelled L1, L2 and N1 must have left
    // the list through the cancellations themselves. C1 was refused and stays.
    EXPECT_EQ(Numbers(list), QStringList{QStringLiteral("C1")});
    EXPECT_EQ(GiftRows("GiftTokenNumber = 'L1' AND Status = " + QString::number(int(gcsCancel))), 1);
    list.CloseFolio();
    EXPECT_EQ(list.FolioNumber(), 0);
    TFolioFX other;
    EXPECT_TRUE(other.Lock(folio));
}

TEST_F(GiftList, ACancellationWithoutARedeemWareOfItsTypeNeedsTheWrongTypeSetting)
{
    // Ware 32 turns into an issue ware, which leaves type 1 without a redeem ware. The redeem
    // wares now are 42 of the chain-wide type and the new 34 without a type; neither fits L1.
    db.Exec("UPDATE Ware SET Payment = 17 WHERE WareNumber = " + QString::number(kRedeem));
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement, FK_GiftTokenTypeId) VALUES (34, 2, 15, 3000, 'Gift 34', 34, 0, 0)");
    TGiftCertificateXX list;
    ASSERT_TRUE(list.LoadData({gcsExpire}, QString(), QDate(), dsmAll, -1));
    ASSERT_TRUE(list.CreateFolio());
    EXPECT_EQ(list.Cancel({{QStringLiteral("L1"), 1}}),
              QList<TGiftCertificateXX::TCancelOutcome>{TGiftCertificateXX::coNoWare});
    EXPECT_EQ(Count("Payment = 16"), 0);
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsGiftCertificateAllowRedeemOfWrongType, true, 0));
    // The same request works once the setting is on, so the coNoWare outcome before it left the
    // certificate open. With the type ignored, 34 is taken ahead of 42.
    EXPECT_EQ(list.Cancel({{QStringLiteral("L1"), 1}}),
              QList<TGiftCertificateXX::TCancelOutcome>{TGiftCertificateXX::coCancelled});
    // The lowest-numbered redeem ware left.
    EXPECT_EQ(Count("Payment = 16 AND ShowOnBillFlag = 1 AND WareNumber = 34 AND Note = 'L1'"), 1);
}

} // namespace vendrix
