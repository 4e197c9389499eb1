// The persons of a reservation in memory: loading with their lines and notes,
// the closed defaults, the writers that store NULL for 0, new persons, the order
// of the write-back and the card number.

#include "MainReservationFixture.h"

#include <functional>

namespace vendrix {

// Takes the persons of a reservation from loading to write-back on the fixture's rows. OpenPersons
// gives a loaded set on the unit of work kept in work; changes are made between Edit or Insert and
// Post, and SavePersons writes them, after which StoredRow reads the table. Tests that change a
// global setting clear the setup cache before they use a set, or the old value could still be
// read. Tests that loop over cases and open a set in each one reset work at the end of the round.
class MainReservationPersons : public TMainReservationTest {};

TEST_F(MainReservationPersons, LoadsTheRowsByLineAndGuestWithTheHeadNotesAndAddresses)
{
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.Active());
    QList<QPair<int, int>> order;
    for (set.First(); !set.IsEOF(); set.Next()) {
        order.append({set.InternalLineNumber(), set.GuestNumber()});
        EXPECT_FALSE(set.MarkedForBW()) << set.GuestNumber();
    }
    const QList<QPair<int, int>> expected{{1, 0}, {3, 2}, {3, 3}, {4, 1}};
    EXPECT_EQ(order, expected);
    set.First();
    EXPECT_EQ(set.GuestNumber(), 0) << "the first row is current after loading";
    EXPECT_EQ(set.NotePage(1), QStringLiteral("Late arrival"));
    ASSERT_TRUE(set.GotoGuest(2));
    EXPECT_EQ(set.NotePage(2), QStringLiteral("Allergic to nuts"));
    // Page 1 was filled for guest 0, so the note pages follow the current row.
    EXPECT_TRUE(set.NotePage(1).isEmpty());
    EXPECT_TRUE(set.Address().Active());
    // Guest 2 is current here, so the count goes by the guest number passed in and not by the
    // current row.
    EXPECT_EQ(set.NumberOfRoomlinesOnGuest(0), 2);
    EXPECT_EQ(set.NumberOfRoomlinesOnGuest(3), 1);
}

TEST_F(MainReservationPersons, AHotelWithoutTheHeadsLinesStillLoadsTheHead)
{
    // The set is built by hand because the hotel has to be set before Open. It takes its state
    // from the unit of work, which must therefore exist first.
    if (!work)
        work = std::make_unique<TXStateGuard>(QStringLiteral("MainReservationPersons"));
    persons = std::make_unique<TReservationPerson>(work->State());
    persons->SetSearchReferenceNumber(500);
    persons->SetSearchHotelNumber(2);
    persons->Open();
    ASSERT_TRUE(persons->Active());
    // Of the four persons only guest 0 is left: the hotel narrows the other rows, but the head is
    // loaded whichever hotel is asked for.
    EXPECT_EQ(persons->Count(), 1);
    EXPECT_EQ(persons->GuestNumber(), 0);
}

TEST_F(MainReservationPersons, AClosedSetReadsItsFixedDefaults)
{
    // Status has no fixed default: even a closed set takes it from this setting, and clearing the
    // cache makes the new value count.
    StoreGlobal(hsDefaultResStatus, int(rsGuaranteed));
    THotelSetupTX::CacheClear(true);
    TReservationPerson closed;
    struct Case {
        const char* Name;
        int Read;
        int Expected;
    };
    // The defaults are not uniform, and callers can tell them apart: no product is 0, while no
    // campaign code and no line number are -1. The values are cast to int so that enums, flags and
    // numbers fit one table.
    const Case cases[] = {
        {"Status", int(closed.Status()), int(rsGuaranteed)},
        {"StatusBeforeCheckIn", int(closed.StatusBeforeCheckIn()), int(rsGuaranteed)},
        {"CallSetInterface", int(closed.CallSetInterface()), 1},
        {"AutoConfirmed", closed.AutoConfirmed(), 1},
        {"GuestIsSmoker", int(closed.GuestIsSmoker()), int(ssUnknown)},
        {"DiscountCustomerType", int(closed.DiscountCustomerType()), int(atGuest)},
        {"BWEmail", closed.BWEmail(), -1},
        {"BWEmail3rdParty", closed.BWEmail3rdParty(), -1},
        {"FK_CampaignCode", closed.FK_CampaignCode(), -1},
        {"GuaranteeType", int(closed.GuaranteeType()), int(gcNone)},
        {"ProductNumber", closed.ProductNumber(), 0},
        {"Adults", closed.Adults(), 0},
        {"RoomKey", closed.RoomKey(), 0},
        {"InternalLineNumber", closed.InternalLineNumber(), -1},
        {"GetHighestGuestNumber", closed.GetHighestGuestNumber(), -1},
        {"GotoGuest", int(closed.GotoGuest(0)), 0},
        {"Count", closed.Count(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Read, c.Expected) << c.Name;
    EXPECT_TRUE(closed.CreditCardNumber().isEmpty());
    EXPECT_TRUE(closed.NotePage(1).isEmpty());
}

TEST_F(MainReservationPersons, OpeningWithoutAReferenceIsRefusedAndSaysSo)
{
    TReservationPerson nothing;
    int told = 0;
    nothing.OnSearchReferenceMissing = [&](TReservationPerson*) { ++told; };
    // The refusal comes as one call of the handler and a set that stays closed, not as an
    // exception, so a caller has to check Active.
    nothing.Open();
    EXPECT_FALSE(nothing.Active());
    EXPECT_EQ(told, 1);
}

TEST_F(MainReservationPersons, ANullProductReadsZeroOrNoProduct)
{
    db.Exec("UPDATE Reservations SET ProductNumber = NULL, GuestIsSmoker = NULL WHERE GuestNumber = 0");
    TReservationPerson& set = OpenPersons();
    EXPECT_EQ(set.ProductNumber(), 0);
    EXPECT_EQ(set.GuestIsSmoker(), ssUnknown);
    // The switch works when the field is read, not when the row is loaded: the same row gives 0
    // before it and -1 after it without being opened again.
    set.ProductNumberNullIsNulProduct = true;
    EXPECT_EQ(set.ProductNumber(), -1);
}

TEST_F(MainReservationPersons, WritingZeroStoresNullWhereTheColumnIsOptional)
{
    // Each column tested below first gets a value, so a NULL found afterwards can only come from
    // the write.
    db.Exec("UPDATE Reservations SET METHODOFPAYMENT = 3, PURPOSECODE = 4, TemplateNumber = 5, Day2 = 2,"
            " SplitBillNumber1 = 1, FirstPrice1 = 10, TotalPrice2 = 20, ProductNumber = 11, ProductNumber2 = 12,"
            " FK_CampaignCode = 6, Project = '2024-05-01 00:00:00' WHERE GuestNumber = 1");
    struct Case {
        const char* Column;
        std::function<void(TReservationPerson&)> Write;
    };
    // The numbered writers take the index first and the value second: SetDay(2, 0) clears Day2.
    // Project holds a date, so an invalid QDateTime takes the place of 0.
    const std::vector<Case> cases{
        {"METHODOFPAYMENT", [](TReservationPerson& p) { p.SetMethodOfPayment(0); }},
        {"PURPOSECODE", [](TReservationPerson& p) { p.SetPurposeCode(0); }},
        {"TemplateNumber", [](TReservationPerson& p) { p.SetTemplateNumber(0); }},
        {"Day2", [](TReservationPerson& p) { p.SetDay(2, 0); }},
        {"SplitBillNumber1", [](TReservationPerson& p) { p.SetSplitBillNumber(1, 0); }},
        {"FirstPrice1", [](TReservationPerson& p) { p.SetFirstPrice(1, TCurrency()); }},
        {"TotalPrice2", [](TReservationPerson& p) { p.SetPeriodTotalPrice(2, TCurrency()); }},
        {"ProductNumber", [](TReservationPerson& p) { p.SetProductNumber(0); }},
        {"ProductNumber2", [](TReservationPerson& p) { p.SetPeriodProductNumber(2, 0); }},
        {"FK_CampaignCode", [](TReservationPerson& p) { p.SetFK_CampaignCode(0); }},
        {"Project", [](TReservationPerson& p) { p.SetProject(QDateTime()); }},
    };
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(1));
    set.Edit();
    for (const Case& c : cases)
        c.Write(set);
    set.Post();
    SavePersons();
    for (const Case& c : cases)
        EXPECT_TRUE(StoredRow(1, QString::fromLatin1(c.Column)).isNull()) << c.Column;
}

TEST_F(MainReservationPersons, WritesOutsideEditAreIgnored)
{
    TReservationPerson& set = OpenPersons();
    // A write without Edit is dropped without an error, and it does not set the stay mark either.
    set.SetAdults(5);
    set.SetGroupName(QStringLiteral("Choir"));
    EXPECT_EQ(set.Adults(), 1);
    EXPECT_TRUE(set.GroupName().isEmpty());
    EXPECT_FALSE(set.PersonStayChanged());
}

TEST_F(MainReservationPersons, InsertGivesTheNextGuestItsDefaults)
{
    // Set to 0 because a closed set reads 1 for AutoConfirmed; the 0 expected in the new row below
    // thus follows the setting.
    StoreGlobal(hsAutoConfirmationDefaultValue, 0);
    THotelSetupTX::CacheClear(true);
    TReservationPerson& set = OpenPersons();
    set.Insert();
    // The highest guest loaded is 3, so the new one is 4. The number is given by Insert itself and
    // can be read before Post.
    EXPECT_EQ(set.GuestNumber(), 4);
    EXPECT_EQ(set.SendState(), rInsert);
    set.Post();
    SavePersons();
    struct Case {
        const char* Column;
        int Expected;
    };
    for (const Case& c : {Case{"Status", int(rsConfirmed)}, Case{"CallSetInterface", 1}, Case{"RoomKey", 0},
                          Case{"AutoPlusProduct", 0}, Case{"AutoConfirmed", 0}, Case{"Adults", 0}})
        EXPECT_EQ(StoredRow(4, QString::fromLatin1(c.Column)).toInt(), c.Expected) << c.Column;
}

TEST_F(MainReservationPersons, InsertOnAnEmptyReservationGivesGuestZero)
{
    // A reservation without persons still opens as active, and numbering then starts at 0, the
    // guest number of a head.
    TReservationPerson& set = OpenPersons(600);
    ASSERT_TRUE(set.Active());
    ASSERT_EQ(set.Count(), 0);
    set.Insert();
    EXPECT_EQ(set.GuestNumber(), 0);
}

TEST_F(MainReservationPersons, InsertOnAFilteredSetIsRefused)
{
    TReservationPerson& set = OpenPersons();
    // The filter lets every row through, so the refusal depends on a filter being on and not on
    // rows being hidden.
    set.FilterSetAndEnable([](const QVariantList&) { return true; }, true);
    try {
        set.Insert();
        FAIL() << "a filtered set took a new person";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TReservationPerson.Insert: Dataset is filtered!"));
    }
    // The refusal comes before a row is added, so the four persons are still the whole set.
    EXPECT_EQ(set.Count(), 4);
}

TEST_F(MainReservationPersons, EditCutsPricesToWholeUnitsWithoutDecimals)
{
    ChangeGlobal(TSettingsTable::Record(hsNumberOfDecimalsInPrices).SearchKey, QStringLiteral("0"));
    THotelSetupTX::CacheClear(true);
    struct Case {
        double Stored;
        double Read;
    };
    // The cut goes towards zero: 99.99 becomes 99 where rounding would give 100, and -12.5 becomes
    // -12 where rounding down would give -13.
    for (const Case& c : {Case{99.99, 99}, Case{-12.5, -12}, Case{40, 40}}) {
        db.Exec(
            QStringLiteral("UPDATE Reservations SET Price = %1, FirstPrice1 = %1 WHERE GuestNumber = 2").arg(c.Stored));
        TReservationPerson& set = OpenPersons();
        ASSERT_TRUE(set.GotoGuest(2));
        set.Edit();
        EXPECT_EQ(set.Price(), Money(c.Read)) << c.Stored;
        EXPECT_EQ(set.FirstPrice(1), Money(c.Read)) << c.Stored;
        // Drops the cut prices again. Ending the unit of work next lets go of what it holds before
        // the following case updates the same row through db.
        set.Cancel();
        work.reset();
    }
}

TEST_F(MainReservationPersons, TheStayMarkBelongsToOneSetAndOnlyToChanges)
{
    TReservationPerson& first = OpenPersons();
    // The second set shares both the reservation and the unit of work, so a mark kept by either of
    // these would show up in it.
    TReservationPerson other(work->State());
    other.SetSearchReferenceNumber(500);
    other.Open();
    first.Edit();
    // The writers compare with the current value, so setting a field to what it already holds does
    // not count as a change of the stay.
    first.SetArrivalDate(first.ArrivalDate());
    first.SetAdults(first.Adults());
    EXPECT_FALSE(first.PersonStayChanged()) << "the same values again";
    first.SetAdults(2);
    EXPECT_TRUE(first.PersonStayChanged());
    EXPECT_FALSE(other.PersonStayChanged()) << "another reservation's set";
    first.Cancel();
}

TEST_F(MainReservationPersons, ADeleteWritesNotesBeforePersonsAndAnInsertPersonsFirst)
{
    // A note another writer stored meanwhile makes the note write fail; what is
    // written before it stays, what comes after it is not written.
    struct Case {
        const char* Name;
        bool Delete;
        int PersonsAfter;
    };
    // On delete the notes go first and fail, so guest 3 is never removed and 4 persons remain. On
    // insert the new guest 4 is written before the notes fail, which makes 5.
    for (const Case& c : {Case{"delete", true, 4}, Case{"insert", false, 5}}) {
        SCOPED_TRACE(c.Name);
        TReservationPerson& set = OpenPersons();
        // A change of mode writes what is pending; nothing is yet.
        set.SetApplyMode(c.Delete ? amDelete : amInsert);
        ASSERT_TRUE(set.GotoGuest(3));
        StoreOtherWritersNote(3);
        set.SetNotePage(1, QStringLiteral("Quiet room"));
        if (c.Delete) {
            set.Delete();
        } else {
            set.Insert();
            set.Post();
        }
        // The failure is expected in both cases; what matters is which rows were written before
        // it.
        try {
            set.ApplyUpdates();
        } catch (const Exception&) {
        }
        // Committing after the failure keeps the part already written. A rollback would leave 4
        // persons in both cases and hide the order.
        work->Commit();
        work.reset();
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = 500")),
                  c.PersonsAfter)
            << c.Name;
        // Puts the rows back for the next case. Guest 4 exists only after the insert.
        db.Exec("DELETE FROM ReservationNotes WHERE GuestNumber = 3");
        db.Exec("DELETE FROM Reservations WHERE GuestNumber = 4");
    }
}

TEST_F(MainReservationPersons, NotePagesAreWrittenWithTheReservation)
{
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(1));
    // Note pages need no Edit on the person, unlike the person's own fields.
    set.SetNotePage(3, QStringLiteral("Wheelchair"));
    set.SetNotePage(4, QString());
    EXPECT_TRUE(set.NoteDate4().isValid());
    EXPECT_TRUE(set.NotesExists(0));
    SavePersons();
    QSqlQuery q = db.Exec("SELECT NotePage, Text FROM ReservationNotes WHERE ReferenceNumber = 500 AND GuestNumber = 1"
                          " ORDER BY NotePage");
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    // The emptied page 4 is not left out: it is stored with the text N/A, and it already had a
    // date before the save.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("3=Wheelchair"), QStringLiteral("4=N/A")}));
}

TEST_F(MainReservationPersons, TheCardNumberReadsMaskedAndIsStoredEnciphered)
{
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(1));
    set.Edit();
    set.SetCreditCardNumber(QStringLiteral("4111111111111234"));
    set.Post();
    // The mask keeps the length and shows only the last four digits. The full number comes from
    // CreditCardForPayment alone, so code that displays or prints a card should read this one.
    EXPECT_EQ(set.CreditCardNumber(), QStringLiteral("************1234"));
    EXPECT_EQ(set.CreditCardForPayment(), QStringLiteral("4111111111111234"));
    SavePersons();
    const QString stored = StoredRow(1, QStringLiteral("CREDITCARDNUMBER")).toString();
    // An empty column would pass the next check as well, so it is ruled out first.
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QStringLiteral("4111111111111234")));
}

TEST_F(MainReservationPersons, FirstArrivalAndLastDepartureSpanTheRows)
{
    // Guest 3 gets both the earliest arrival and the latest departure while guest 2 is current, so
    // the two results can only come from a pass over all rows.
    db.Exec("UPDATE Reservations SET ArrivalDate = '20240429', DepartureDate = '20240507' WHERE GuestNumber = 3");
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(2));
    EXPECT_EQ(set.GetFirstArrivalDate(), QDateTime(QDate(2024, 4, 29), QTime(14, 0)));
    EXPECT_EQ(set.GetLastDepartureDate(), QDateTime(QDate(2024, 5, 7), QTime(11, 0)));
    EXPECT_EQ(set.GuestNumber(), 2) << "the current row stays";
}

TEST_F(MainReservationPersons, RoomLinesFollowThePerson)
{
    TReservationPerson& set = OpenPersons();
    ASSERT_TRUE(set.GotoGuest(1));
    EXPECT_TRUE(set.RoomlinesExists());
    EXPECT_EQ(set.RoomLine().LineNumber(), 4);
    ASSERT_TRUE(set.GotoGuest(3));
    EXPECT_TRUE(set.RoomlinesExists());
    EXPECT_EQ(set.RoomLine().LineNumber(), 3);
    EXPECT_EQ(set.PricingRoomTypeNumber(), 11);
}

} // namespace vendrix
