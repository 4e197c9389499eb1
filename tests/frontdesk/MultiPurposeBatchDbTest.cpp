// The working list's batch operations on the rows of a database (both engines),
// with the commands they run recorded: out-room and deallocation once per room
// line, the question asked only of several rows, group rows walked to their last
// record, the owner-hotel rule of the pre-charge, the Roger key removal of a
// row without a room and the tickets of the first selected guest.

#include "MultiPurposeBatchFixture.h"

#include "frontdesk/multipurpose/MultiPurposeBatch.h"
#include "session/output/PrintCX.h"

namespace vendrix {

namespace {

// Runs the working list's batch operations on real rows while recording functions stand in for the
// commands, so a test can compare which commands ran and in what order. A test creates the data
// with Stays, loads it with Load, builds a TMultiPurposeBatch on the list, hands it to Record and
// only then starts a batch with selected rows. The recorders write into the fixture's lists:
// questions into asked, messages into shown, commands and log warnings into ran. The fields
// answer, refusedLine and today steer what the recorders reply and are read when called, so a test
// may change them between two batches.
class MultiPurposeBatch : public TMultiPurposeBatchTest {
protected:
    // Persons 1 to 3 of reservation 100 share line 1 (room 5), 200/0 has line 2
    // (room 6), 300/0 line 3 without a room; all leave on the 10th.
    void Stays()
    {
        // Room id 5 carries the number 105 and id 6 the number 106, which the room lookup in
        // Record must match.
        Room(5, 105);
        Room(6, 106);
        Main(100);
        for (int guest = 1; guest <= 3; ++guest) {
            Res({100, guest, 5, QStringLiteral("20240608"), QStringLiteral("20240610")});
            Address({100, guest, QStringLiteral("G100/%1").arg(guest)});
            // The three persons link to the same line, which is what lets a test see that a line
            // is handled once and not once per person.
            Link(100, guest, 1);
        }
        Line({1, QStringLiteral("20240608"), QStringLiteral("20240610"), 5});
        Row(200, 0, QStringLiteral("20240608"), QStringLiteral("20240610"), 5);
        Line({2, QStringLiteral("20240608"), QStringLiteral("20240610"), 6});
        Link(200, 0, 2);
        Row(300, 0, QStringLiteral("20240608"), QStringLiteral("20240610"), 5);
        // Room id 0 means that the line has no room.
        Line({3, QStringLiteral("20240608"), QStringLiteral("20240610"), 0});
        Link(300, 0, 3);
    }
    // Five rows: the three persons of 100, then 200/0 and 300/0. Must run before All, which makes
    // one node per loaded record and would be empty otherwise.
    void Load() { ASSERT_EQ(LoadLeavingOnThe10th(list, mpfmDeparture), 5); }
    QList<TSelectedNode> All() const { return EveryRow(list); }
    QString Person() const
    {
        return QStringLiteral("%1/%2")
            .arg(list.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt())
            .arg(list.Rows().FieldByName(QStringLiteral("GuestNumber")).toInt());
    }
    // Every command recorded; the room list knows rooms 5 and 6.
    void Record(TMultiPurposeBatch& ABatch)
    {
        // A reference, so the recorders go into the batch itself. They capture the fixture, which
        // outlives a batch declared inside the test.
        TBatchCommands& c = ABatch.Commands;
        c.Ask = [this](const QString& AQuestion) {
            asked << AQuestion;
            return answer;
        };
        c.Inform = [this](const QString& AText) { shown << AText; };
        c.Warn = c.Inform;
        // 0 stands for a room that is not known: id 5 gives 105, id 6 gives 106, id 0 gives 0.
        c.RoomNumberOf = [](int ARoomId) { return ARoomId == 5 || ARoomId == 6 ? 100 + ARoomId : 0; };
        c.HotelOfRoom = [](int) { return 1; };
        c.SystemDate = [this] { return today; };
        c.OutRoom = [this](int AReference, int AGuest, int ALine) {
            ran << QStringLiteral("out %1/%2 line %3").arg(AReference).arg(AGuest).arg(ALine);
            return true;
        };
        c.OutRoomNewSelection = [](bool) {};
        c.Deallocate = [this](int AReference, int AGuest, int ALine) {
            ran << QStringLiteral("deallocate %1/%2 line %3").arg(AReference).arg(AGuest).arg(ALine);
            // False is a refusal. With refusedLine at its default of -1 no line number matches and
            // each deallocation succeeds.
            return ALine != refusedLine;
        };
        c.ChannelCheckOut = [this](int, int AReference, int AGuest) {
            ran << QStringLiteral("channel %1/%2").arg(AReference).arg(AGuest);
        };
        c.PrechargeStay = [this](int AReference, int AGuest, const QDate&, const QDate&) {
            ran << QStringLiteral("precharge %1/%2").arg(AReference).arg(AGuest);
        };
        c.NameListMissing = [](int, int) { return false; };
        c.RogerCards = [this](TTraverseMode, int AReference, int AGuest) {
            ran << QStringLiteral("roger %1/%2").arg(AReference).arg(AGuest);
            return true;
        };
        // Warnings go into the same list as the commands, so their place among them can be checked
        // too.
        c.LogWarning = [this](const QString& ASource, const QString& AText, const QString& AReservation) {
            ran << ASource + QStringLiteral(": ") + AText + QStringLiteral(" ") + AReservation;
        };
        c.LoginHotelNumber = [] { return 1; };
        c.KeySystem = [] { return 1; };
        ABatch.Refresh = [this] { ++refreshed; };
    }
    TMultiPurposeXX list;
    QStringList asked;
    QStringList shown;
    QStringList ran;
    bool answer = true;
    int refusedLine = -1;
    int refreshed = 0;
    // The day the guests of Stays leave, so by default their rows are due for out-room and not for
    // deallocation.
    QDate today{2024, 6, 10};
};

} // namespace

TEST_F(MultiPurposeBatch, OutRoomRunsOncePerRoomLineAndTellsTheChannel)
{
    Stays();
    Load();
    TMultiPurposeBatch batch(list, nullptr);
    Record(batch);
    batch.OutRoomClick(All());
    EXPECT_EQ(asked, QStringList{TMultiPurposeBatch::Question(tmOutRoom)}) << "asked once, before any row";
    EXPECT_EQ(ran, (QStringList{QStringLiteral("out 100/1 line 1"), QStringLiteral("channel 100/1"),
                                QStringLiteral("out 200/0 line 2"), QStringLiteral("channel 200/0")}))
        << "three persons on one line, one out-room; a row without a room neither";
    EXPECT_EQ(refreshed, 1);

    // The next batch handles the lines again.
    ran.clear();
    batch.OutRoomClick(All());
    EXPECT_EQ(ran.count(QStringLiteral("out 100/1 line 1")), 1) << ran.join(QLatin1Char(';')).toStdString();
}

TEST_F(MultiPurposeBatch, OutRoomOfARowLeavingTomorrowDeallocatesAndARefusalLetsTheBatchGoOn)
{
    Stays();
    Load();
    // One day before the departure on the 10th, so the rows take the deallocation path instead of
    // the out-room.
    today = QDate(2024, 6, 9);
    refusedLine = 1;
    TMultiPurposeBatch batch(list, nullptr);
    Record(batch);
    batch.OutRoomClick(All());
    // Compares the full record, so it also shows that deallocation sends nothing to the channel.
    EXPECT_EQ(ran, (QStringList{QStringLiteral("deallocate 100/1 line 1"), QStringLiteral("deallocate 200/0 line 2")}))
        << "refused on line 1, line 2 still deallocated";
}

TEST_F(MultiPurposeBatch, TheQuestionIsAskedOnlyOfSeveralRowsAndNoTouchesNothing)
{
    Stays();
    Load();
    TMultiPurposeBatch batch(list, nullptr);
    Record(batch);
    // One node, the record with index 3. The two commands counted below are its out-room and its
    // channel message.
    batch.OutRoomClick({TSelectedNode{3, {}}});
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(ran.size(), 2) << ran.join(QLatin1Char(';')).toStdString();

    ran.clear();
    answer = false;
    batch.OutRoomClick(All());
    // The single row above asked nothing, so this one question belongs to the second batch.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(refreshed, 1) << "no batch, no refresh";
}

TEST_F(MultiPurposeBatch, AGroupRowWalksEveryRecordOfItsGroupAndAFalseStepStopsTheWalk)
{
    // Needs no loaded rows: the walker works on record numbers alone. A node with index -1 is a
    // group, and its own list holds its records and sub-groups.
    QList<int> walked;
    TcxDBTableviewProcessSelected walker(
        {TSelectedNode{0, {}},
         TSelectedNode{-1, {TSelectedNode{1, {}}, TSelectedNode{-1, {TSelectedNode{2, {}}, TSelectedNode{3, {}}}}}},
         TSelectedNode{4, {}}});
    walker.OnProcessNode = [&](int ARecord, TTraverseMode, TTraverseObject*) {
        walked << ARecord;
        // Refuses at record 3, the last one of the inner group, so the refusal has to pass up
        // through both groups to keep record 4 from being walked.
        return ARecord != 3;
    };
    EXPECT_FALSE(walker.ProcessSelectedRows(tmSetLock, nullptr));
    EXPECT_EQ(walked, (QList<int>{0, 1, 2, 3})) << "the collapsed sub-group too; nothing after the refusal";
    // An empty selection counts as success, and no OnProcessNode is needed for it.
    EXPECT_TRUE(TcxDBTableviewProcessSelected({}).ProcessSelectedRows(tmSetLock, nullptr));
}

TEST_F(MultiPurposeBatch, APrechargeWithARowOfAnotherHotelChargesNothing)
{
    Stays();
    // 400/0 of hotel 2.
    Main(400, 0, 2);
    Res({400, 0, 5, QStringLiteral("20240608"), QStringLiteral("20240610")});
    Address({400, 0, QStringLiteral("G400/0")});
    // Hotel 2 gets a room type and a customer of its own for the foreign reservation.
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Text) VALUES (2, 2, 'Single')");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME)"
            " VALUES (102, 7, 2, 'Hotel Two')");
    Line({9, QStringLiteral("20240608"), QStringLiteral("20240610"), 0, 2});
    Link(400, 0, 9);
    // The five rows of Stays and 400/0 make six. Load is not used here because it insists on five.
    ASSERT_EQ(LoadLeavingOnThe10th(list, mpfmDeparture), 6);
    TMultiPurposeBatch batch(list, nullptr);
    Record(batch);
    // The recorder logs in as hotel 1. The one row of hotel 2 stops the whole batch, including the
    // five rows that could have been charged.
    batch.PrechargeClick(All());
    EXPECT_TRUE(ran.isEmpty()) << ran.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Action not allowed! Please log on the owner hotel to proceed.")});
    EXPECT_TRUE(asked.isEmpty()) << "the hotel is checked before the question";

    // Without it every row of the stay is charged after one question.
    shown.clear();
    QList<TSelectedNode> own;
    for (int row = 0; row < list.Rows().RecordCount(); ++row) {
        // HotelNumber is read from the current record, so the list has to be moved to each row
        // before the row is judged.
        list.Rows().SetRecNo(row);
        if (list.Rows().FieldByName(QStringLiteral("HotelNumber")).toInt() == 1)
            own << TSelectedNode{row, {}};
    }
    batch.PrechargeClick(own);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(ran.size(), 5) << ran.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MultiPurposeBatch, RemovingRogerKeysOfARowWithoutARoomLogsAndGoesOn)
{
    Stays();
    Load();
    TMultiPurposeBatch batch(list, nullptr);
    Record(batch);
    // 300/0 (no room) first, then 200/0.
    QList<TSelectedNode> rows;
    // Prepending and appending fix the order whatever order the list has. The row without a room
    // must come first, or the test could not show that the batch goes on after it.
    for (int row = 0; row < list.Rows().RecordCount(); ++row) {
        list.Rows().SetRecNo(row);
        if (Person() == QLatin1String("300/0"))
            rows.prepend(TSelectedNode{row, {}});
        else if (Person() == QLatin1String("200/0"))
            rows.append(TSelectedNode{row, {}});
    }
    batch.RunMode(rows, tmRemoveKey);
    EXPECT_EQ(ran,
              (QStringList{QStringLiteral("TformMultiPurpose.ProcessNode: Remove Key -> Roger. No Room assigned to "
                                          "reservation. Not able to remove key 300/0"),
                           QStringLiteral("roger 200/0")}));
}

// "Print tickets" asks for the tickets of the first selected guest, as the list
// that asked, from the first line on.
TEST_F(MultiPurposeBatch, PrintTicketsAsksForTheFirstSelectedGuest)
{
    Stays();
    Load();
    QObject owner;
    TMultiPurposeBatch batch(list, &owner);
    Record(batch);
    // Hides the fixture's list of the same name. The tickets asked for land here, while the
    // recorder set by Record still writes its questions to the member.
    QStringList asked;
    // Install hands back the function that was there before. It is kept because the new one refers
    // to variables of this test and must be taken out again before they are gone.
    const TArrangementTicketsPrint before = ArrangementTicketsPoint().Install(
        [&](QObject* ACaller, int AReference, const QDateTime& AStart, int AGuest) {
            // A valid start or a foreign caller adds words to the entry, so comparing it with the
            // plain "reference/guest" checks both at once.
            asked << QStringLiteral("%1/%2%3%4")
                         .arg(AReference)
                         .arg(AGuest)
                         .arg(AStart.isValid() ? QStringLiteral(" from a start") : QString(),
                              ACaller == &owner ? QString() : QStringLiteral(" by another"));
            return true;
        });
    // Selected from the last record back to the first, so the first selected guest differs from
    // the first one in the list.
    QList<TSelectedNode> rows;
    for (int row = list.Rows().RecordCount() - 1; row >= 0; --row)
        rows << TSelectedNode{row, {}};
    list.Rows().SetRecNo(rows.first().RecordIndex);
    const QString first = Person();
    batch.PrintTicketsClick(rows);
    // Nothing selected, nothing asked: the expected list below still holds a single entry.
    batch.PrintTicketsClick({});
    ArrangementTicketsPoint().Install(before);
    EXPECT_EQ(asked, QStringList{first});
}

} // namespace vendrix

namespace vendrix {

TEST_F(MultiPurposeBatch, TheInternetAccessCommandReadsTheCurrentRowAndItsOverrides)
{
    Stays();
    Load();
    ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {200, 0}));
    // The command reads the list's own rows, so the list must stand on the wanted row before a
    // value is asked for.
    TMultipurposeNewFirstSpotCommand command(list.Rows(), [](int ARoomId) { return ARoomId == 6 ? 106 : 0; });
    EXPECT_EQ(command.ReferenceNumber(), 200);
    // RoomNumber gives the room's id, 6, while Room gives the number found through the lookup,
    // 106, as text.
    EXPECT_EQ(command.RoomNumber(), 6);
    EXPECT_EQ(command.Room(), QStringLiteral("106"));
    EXPECT_EQ(command.LastName(), QStringLiteral("G200/0"));
    // The row's departure day and time (the list's statement gives the time of the
    // person or of its line, by engine).
    const QTime departs = QTime::fromString(list.Rows().FieldByName(QStringLiteral("DepartureTime")).toString().left(5),
                                            QStringLiteral("hh:mm"));
    // Without a readable time the expected value below would mean nothing, so the test ends here.
    ASSERT_TRUE(departs.isValid());
    EXPECT_EQ(command.CheckOutDateTime(), QDateTime(QDate(2024, 6, 10), departs));
    EXPECT_EQ(command.PhoneOverwrite(), command.PhoneNumber()) << "no override: the row's own";
    EXPECT_EQ(command.CheckOutDateTimeOverwrite(), command.CheckOutDateTime());
    command.SetPhoneOverwrite(QStringLiteral("+45 1234"));
    command.SetCheckOutDateTimeOverwrite(QDateTime(QDate(2024, 6, 11), QTime(9, 0)));
    EXPECT_EQ(command.PhoneOverwrite(), QStringLiteral("+45 1234"));
    EXPECT_EQ(command.CheckOutDateTimeOverwrite(), QDateTime(QDate(2024, 6, 11), QTime(9, 0)));
    // The command follows the list: another row, its values.
    ASSERT_TRUE(list.Rows().Locate(QStringLiteral("ReferenceNumber;GuestNumber"), {300, 0}));
    EXPECT_EQ(command.Room(), QStringLiteral("-1")) << "no room";
}

} // namespace vendrix
