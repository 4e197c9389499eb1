// The OTA log and the submit log read the same on both engines: the highest entry
// number, the documents of a log base, whether a hotel's interface runs by its
// newest exchange, the revision it wrote, a log base by its echo token, the
// support list, and the submit log's view per hotel or of all hotels.

#include "ChannelFixture.h"
#include "channel/link/DKStatSubmitLogFX.h"
#include "channel/link/OTALogFX.h"
#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

class ChannelLogs : public TChannelTest {
protected:
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("ChannelLogs.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"OTALog", "OTALogBase"});
            work.Commit();
        }
        // Odense: an old success and a newer error; Copenhagen: a warning.
        db.Exec("INSERT INTO OTALogBase (OTALogId, RootType, ActivityType, Status, FKOTAHotelCode, EchoToken)"
                " VALUES (1, 0, 0, 1, 'DK-ODE', 'ECHO-1'), (2, 0, 0, 3, 'DK-ODE', 'ECHO-2'),"
                " (3, 0, 0, 2, 'DK-CPH', 'ECHO-3'), (4, 0, 0, 1, 'DK-CPH', 'ECHO-3')");
        Entry(1, 0, "OTA_HotelAvailNotifRQ", "<A/>", 70, "sent");
        Entry(1, 1, "", "<not a document/>", 80, "r100");
        Entry(1, 2, "OTA_HotelAvailNotifRS", "<B/>", 70, "answered");
        Entry(1, 3, "", "", 80, "r101");
        Entry(3, 0, "", "", 80, "r200");
    }

    void Entry(int APK, int ASK, const char* ARoot, const char* AXml, int AKind, const char* AText)
    {
        db.Exec("INSERT INTO OTALog (PK, SK, Datestamp, Kind, State, Root, XML, Text)"
                " VALUES (:pk, :sk, :d, :k, 0, :r, :x, :t)",
                P({{"pk", APK},
                   {"sk", ASK},
                   {"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 5, 1), QTime(10, ASK)))},
                   {"k", AKind},
                   {"r", QString::fromLatin1(ARoot)},
                   {"x", QString::fromLatin1(AXml)},
                   {"t", QString::fromLatin1(AText)}}));
    }
};

} // namespace

TEST_F(ChannelLogs, TheOTALogSelects)
{
    EXPECT_EQ(TOTALogFX::GetMaxSK(1), 3);
    EXPECT_EQ(TOTALogFX::GetMaxSK(2), 0);
    EXPECT_EQ(TOTALogFX::GetXML(1), QStringLiteral("<A/>\n\r\n\r<B/>"));
    EXPECT_TRUE(TOTALogFX::GetXML(2).isEmpty());
    const std::pair<const char*, TYesNo> running[] = {{"DK-ODE", ynNo}, {"DK-CPH", ynYes}, {"XX", ynNo}};
    for (const auto& [code, expected] : running)
        EXPECT_EQ(TOTALogFX::GetOTAInterfaceRunning(QString::fromLatin1(code)), expected) << code;
    EXPECT_EQ(TOTALogFX::GetSubVersionRevision(QStringLiteral("DK-ODE")), QStringLiteral("r100"));
    EXPECT_EQ(TOTALogFX::GetSubVersionRevision(QStringLiteral("DK-CPH")), QStringLiteral("r200"));
    EXPECT_TRUE(TOTALogFX::GetSubVersionRevision(QStringLiteral("XX")).isEmpty());
    EXPECT_EQ(TOTALogBaseFX::GetPKFromEchoToken(QStringLiteral("ECHO-3")), 3);
    EXPECT_EQ(TOTALogBaseFX::GetPKFromEchoToken(QStringLiteral("NONE")), -1);

    TBaseQuery support(TXState::GetDefaultState());
    TOTALogFX::SelectForSupport(support, 1);
    support.Open();
    QList<int> entries;
    for (; !support.Eof(); support.Next())
        entries << support.FieldByName(QStringLiteral("SK")).toInt();
    EXPECT_EQ(entries, (QList<int>{3, 2, 1, 0}));
}

TEST_F(ChannelLogs, TheSubmitLogViewPerHotelAndOfAllHotels)
{
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
            " VALUES (7, 'DESK', 'Desk', 'Clerk', '')");
    {
        TXStateGuard work(QStringLiteral("ChannelLogs.SubmitLog"));
        TDKStatSubmitLogRow row;
        row.UserIdNumber = 7;
        row.LogType = DKsltDirectServiceBefore;
        row.HotelCustomerNumber = 10;
        row.XML = QStringLiteral("<request/>");
        TDKStatSubmitLogFX::Add(work.State(), row);
        row.HotelCustomerNumber = 20;
        row.ResultErrorDescription = QStringLiteral("refused");
        TDKStatSubmitLogFX::Add(work.State(), row);
        row.LogType = DKsltDirectServiceAfter;
        TDKStatSubmitLogFX::Add(work.State(), row);
        work.Commit();
    }
    struct TViewCase {
        int Hotel;
        TDKStatLogType Type;
        QList<int> Success;
    };
    const TViewCase cases[] = {
        {10, DKsltDirectServiceBefore, {1}},
        {0, DKsltDirectServiceBefore, {1, 0}},
        {20, DKsltDirectServiceAfter, {0}},
        {30, DKsltDirectServiceAfter, {}},
    };
    for (const TViewCase& c : cases) {
        TBaseQuery view(TXState::GetDefaultState());
        TDKStatSubmitLogFX::SelectForView(view, c.Hotel, c.Type);
        view.Open();
        QList<int> success;
        for (; !view.Eof(); view.Next()) {
            success << view.FieldByName(QStringLiteral("Success")).toInt();
            EXPECT_EQ(view.FieldByName(QStringLiteral("UserIdCode")).toString(), QStringLiteral("DESK"));
            EXPECT_EQ(view.FieldByName(QStringLiteral("Year")).toInt(), -1);
        }
        EXPECT_EQ(success, c.Success) << c.Hotel << " " << c.Type;
    }
}

} // namespace vendrix
