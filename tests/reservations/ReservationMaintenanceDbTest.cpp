// Reservation number ranges per hotel and the clean-up of stored reservations:
// old reservations go with their rows and lines unless they have a folio, and
// stored cards of departed guests are cleared.

#include "ReservationUpdatesFixture.h"
#include "reservations/ReservationFX.h"

namespace vendrix {

namespace {

// Runs TReservationFX's number ranges, its deletion of old reservations and its clearing of stored
// cards on rows the tests insert themselves. Each test lists its cases in a table together with
// the expected outcome, calls the function and compares the answer or the remaining rows. The
// deletion test works relative to today's date, while the card test passes its own fixed date.
class ReservationMaintenance : public TReservationUpdatesTest {};

TEST_F(ReservationMaintenance, EachHotelOwnsItsMillionOfNumbers)
{
    // The highest number of hotel 2 has no cancellation number and the highest cancellation number
    // is hotel 1's, so neither can be mistaken for hotel 2's last cancellation.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, CancellationNumber, ReservationType) VALUES"
            " (2000005, 2, 14, 0), (2000002, 2, 3, 0), (1000001, 1, 40, 0), (3000000, 2, NULL, 0)");
    // A range starts at hotel * 1000000 + 1 and ends at (hotel + 1) * 1000000: hotel 2 has 2000001
    // to 3000000, and hotel 0 starts at 1.
    EXPECT_EQ(TReservationFX::ReservationRangeStart(2), 2000001);
    EXPECT_EQ(TReservationFX::ReservationRangeEnd(2), 3000000);
    EXPECT_EQ(TReservationFX::ReservationRangeStart(0), 1);
    // 2148 * 1000000 + 1 is 2148000001, above the largest 32-bit integer 2147483647. Hotel 2147 is
    // the last whose start still fits.
    EXPECT_THROW(TReservationFX::ReservationRangeStart(2148), std::exception) << "beyond the Integer range";
    const struct {
        const char* What;
        int Answer;
        int Expected;
    } cases[] = {
        {"hotel 2's range is used (its end included)", TReservationFX::ReservationRangeUsed(2), 1},
        {"hotel 3's range is not", TReservationFX::ReservationRangeUsed(3), 0},
        {"hotel 2's last number", TReservationFX::ReservationRangeStartExt(2), 3000000},
        {"a hotel without reservations: before its range", TReservationFX::ReservationRangeStartExt(4), 4000000},
        {"hotel 2's last cancellation number", TReservationFX::CancelationNumberUsed(2), 14},
        {"every hotel's for a negative hotel", TReservationFX::CancelationNumberUsed(-1), 40},
        {"a hotel without cancellations", TReservationFX::CancelationNumberUsed(3), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Answer, c.Expected) << c.What;
}

TEST_F(ReservationMaintenance, OldReservationsGoWithTheirRowsAndLinesUnlessTheyHaveAFolio)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsKeepMonthReservations, 12, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsMaximumDeletesReservations, 3, 0));
    // Thirteen and eleven months lie a month either side of the twelve that are kept, so the
    // length of a month cannot tip a case over the limit.
    const QString old = QDate::currentDate().addMonths(-13).toString(QStringLiteral("yyyyMMdd"));
    const QString recent = QDate::currentDate().addMonths(-11).toString(QStringLiteral("yyyyMMdd"));
    // Statuses holds one entry per guest. Reservation 11 stays because one of its guests has
    // status 5, 12 because it is recent, 13 because of its folio and 15 because of status 9.
    // Reservation 17 would qualify, but 10, 14 and 16 use up the maximum of three.
    const struct {
        int Reference;
        QList<int> Statuses;
        QString Departure;
        bool Folio;
        bool Deleted;
    } reservations[] = {
        {10, {6, 7}, old, false, true},    {11, {6, 5}, old, false, false}, {12, {8}, recent, false, false},
        {13, {7}, old, true, false},       {14, {6}, old, false, true},     {15, {9}, old, false, false},
        {16, {8, 8, 8}, old, false, true}, {17, {6}, old, false, false},
    };
    for (const auto& r : reservations) {
        db.Exec(QStringLiteral(
                    "INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (%1, 1, 0)")
                    .arg(r.Reference));
        for (int guest = 0; guest < r.Statuses.size(); ++guest)
            AddRow({r.Reference, guest, old, {}, r.Departure, {}, 0, 0, 0, r.Statuses[guest]});
        AddLine(r.Reference * 10, 11, old.toLatin1().constData(), r.Departure.toLatin1().constData(),
                {{r.Reference, 0}});
        if (r.Folio)
            db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, ReferenceNumber, GuestNumber) VALUES (%1, %1, 0)")
                        .arg(r.Reference));
    }
    // Line 100 is shared with reservation 11, which stays.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (100, 11, 1)");

    const TDeleteInfo info = TReservationFX::DeleteOldReservations(nullptr, ppVendrix);
    EXPECT_EQ(info.Deleted, 3) << "at most the maximum, the lowest first";
    QList<int> kept;
    // Counts what the deletion should report: 4 rows for reservation 10, whose line stays, 4 for
    // reservation 14 and 6 for reservation 16, together 14.
    int rows = 0;
    for (const auto& r : reservations) {
        if (!r.Deleted || r.Reference == 17)
            kept << r.Reference;
        else
            rows += 1 + r.Statuses.size() + 1 + (r.Reference == 10 ? 0 : 1); // main, rows, link, line
    }
    EXPECT_EQ(Ints("SELECT REFERENCENUMBER FROM ReservationMain ORDER BY REFERENCENUMBER"), kept);
    EXPECT_EQ(Ints("SELECT DISTINCT ReferenceNumber FROM Reservations ORDER BY ReferenceNumber"), kept);
    EXPECT_EQ(Ints("SELECT LINENUMBER FROM ReservationRoomline WHERE LINENUMBER IN (100, 140, 160)"), QList<int>{100})
        << "a line another reservation uses stays";
    EXPECT_EQ(info.TotalRowsAffected, rows);
    // The first run left just one qualifying reservation, so the maximum no longer matters.
    EXPECT_EQ(TReservationFX::DeleteOldReservations(nullptr, ppVendrix).Deleted, 1) << "17 at the next run";
}

TEST_F(ReservationMaintenance, StoredCardsOfDepartedGuestsAreCleared)
{
    // Measured against 5 June: guest 2 leaves on that very day and is cleared, guest 3 leaves a
    // day later and is not. Guest 1's departure has passed, but the in-house status keeps the
    // card.
    const struct {
        int Guest;
        QString Departure;
        int Status;
        bool Cleared;
    } rows[] = {
        {0, "20260601", rsOutOfHouse, true}, {1, "20260601", rsInhouse, false}, {2, "20260605", rsNone, true},
        {3, "20260606", rsCancelled, false}, {4, "20260601", rsNoShow, true},
    };
    for (const auto& r : rows)
        AddRow({5, r.Guest, "20260530", {}, r.Departure, {}, 0, 0, 0, r.Status});
    // Gives each row a card, so a NULL found afterwards comes from DeleteCCInfo.
    db.Exec("UPDATE Reservations SET CREDITCARDNUMBER = 'enc', ControlCode = 1");
    {
        TXStateGuard work(QStringLiteral("ReservationMaintenance.Cards"));
        EXPECT_TRUE(TReservationFX::DeleteCCInfo(work.State(), QDate(2026, 6, 5)));
        work.Commit();
    }
    QList<int> cleared;
    for (const auto& r : rows)
        if (r.Cleared)
            cleared << r.Guest;
    // Both columns must be NULL for a guest to count as cleared. The table lists guests in
    // ascending order, which matches the ORDER BY.
    EXPECT_EQ(Ints("SELECT GuestNumber FROM Reservations WHERE CREDITCARDNUMBER IS NULL AND ControlCode IS NULL"
                   " ORDER BY GuestNumber"),
              cleared);
}

} // namespace

} // namespace vendrix
