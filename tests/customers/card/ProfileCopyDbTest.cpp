// Copying profile values to linked customers: the dialog's choice and the texts
// it hands on, and the procedure CopyCustomerProfile, which copies only what was
// chosen to a target of a type the mask lets through, and leaves (and counts) a
// target whose lease a card holds.

#include "CustomerDbFixture.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CopyProfile.h"
#include "data/XState.h"
#include "session/LeaseService.h"

#include <QSqlQuery>
#include <QStringList>

namespace vendrix {

namespace {

using P = TCopyProfileXX;

// Fixture in which customer 600 is the source of each copy and 601 to 604 are possible targets.
// The source's values differ from the targets' (segment 7 against 1, flags A1 and B1 against x and
// y), so a copied column can be told from one left alone.
class ProfileCopy : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        // The company 600 and its downlinks: the guests 601, 602, 603 and the agency 604.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, SegmentNumber, FLAGA, FLAGB,"
                " IATANumber, MarkAsDeleted) VALUES (600, 2, 'Firm', 7, 'A1', 'B1', 'IA-9', 0)");
        for (int number : {601, 602, 603})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, SegmentNumber,"
                                   " FLAGA, FLAGB, IATANumber, MarkAsDeleted) VALUES (%1, 1, 'Guest', 1, 'x', 'y',"
                                   " 'old', 0)")
                        .arg(number));
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, SegmentNumber, MarkAsDeleted)"
                " VALUES (604, 3, 'Agency', 1, 0)");
        // Guest 601 has a note of its own while 602 and 603 have none. That lets a test tell
        // appending from replacing and see a note made where there was no row.
        db.Exec("INSERT INTO NoteContents (CustomerNumber, PageNumber, Contents) VALUES (600, 1, 'VIP'), (601, 1, "
                "'Quiet room')");
        db.Exec("INSERT INTO Category (CategoryNumber, Text, Description, SortNumber, MarkAsDeleted) VALUES"
                " (11, 'Golf', '', 0, 0)");
        db.Exec("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber, SortNumber) VALUES (11, 600, 3)");
    }
    void TearDown() override
    {
        // A test may have taken a lease on one of the guests, as the one for 602 does, so the
        // leases are given back before the base fixture ends.
        for (int number : {601, 602, 603})
            TLockedCustomersFX::Unlock(number);
        TCustomerDbTest::TearDown();
    }
    // "segment|flagA|flagB|IATA|note 1|categories" of a customer.
    QString Values(int ACustomer)
    {
        // Columns that are NULL read as empty text, so agency 604, inserted without flags, IATA
        // number, note or category, gives "1|||||0".
        QSqlQuery q = db.Exec(QStringLiteral("SELECT SegmentNumber, FLAGA, FLAGB, IATANumber FROM Customer"
                                             " WHERE CustomerNumber = %1")
                                  .arg(ACustomer));
        q.next();
        QStringList values{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        QSqlQuery note = db.Exec(
            QStringLiteral("SELECT Contents FROM NoteContents WHERE CustomerNumber = %1 AND PageNumber = 1")
                .arg(ACustomer));
        // A line break inside the note is turned into "/", so an appended note stays readable in
        // one line: "Quiet room" followed by "VIP" becomes "Quiet room/VIP". A customer without
        // page 1 gives an empty part.
        values << (note.next() ? note.value(0).toString().replace(QStringLiteral("\r\n"), QStringLiteral("/")) : "");
        QSqlQuery links = db.Exec(
            QStringLiteral("SELECT COUNT(*) FROM CategoryXTabCustomer WHERE CustomerNumber = %1").arg(ACustomer));
        values << (links.next() ? links.value(0).toString() : "");
        return values.join(QLatin1Char('|'));
    }
    // Runs the copy from customer 600 inside the caller's unit of work. The caller must commit the
    // state afterwards, and may pass the same state for several targets.
    static TProfileCopyCount Copy(TDbState* AState, int ATarget, const QString& AMask, const QString& AProfile)
    {
        return TCardProfileCopy::CopyProfileToLink(AState, ATarget, 600, AMask, AProfile, ctGuest, -1,
                                                   QStringLiteral("Clerk"), QStringLiteral("Firm"));
    }
};

} // namespace

TEST_F(ProfileCopy, TheDialogsChoiceGivesTheProfileTextAndRefusesNothingChosen)
{
    P dialog;
    dialog.SetCustomerTypeFrom(ctCompany);
    dialog.SetCustomerTypeTo(ctGuest);
    // Accept returns the text of the refusal, and an empty text means the choice is accepted.
    EXPECT_EQ(dialog.Accept(), P::NothingChosenText()) << "nothing chosen keeps the dialog open";
    EXPECT_EQ(dialog.ProfileText(), QString(18, QLatin1Char('0')));
    dialog.SetAppend(true);
    dialog.SetReplace(true);
    EXPECT_EQ(dialog.Notes(), P::ncReplace) << "replace after append leaves only replace";
    EXPECT_TRUE(dialog.Accept().isEmpty());
    // The text has 18 places, one digit for each value. The tenth holds the notes' choice, where 2
    // stands for replace.
    EXPECT_EQ(dialog.ProfileText(), QStringLiteral("000000000200000000"));
    dialog.SetValue(P::pvFlags, true);
    dialog.SetValue(P::pvAllotments, true);
    // Flags fill the first place and allotments the seventeenth, while the notes' 2 stays where it
    // was. ClearAll then sets the notes' digit back to 0 as well.
    EXPECT_EQ(dialog.ProfileText(), QStringLiteral("100000000200000010"));
    dialog.ClearAll();
    EXPECT_EQ(dialog.ProfileText(), QString(18, QLatin1Char('0')));

    struct TCase {
        TChosenType From;
        const char* Expected;
    };
    // Select all never ticks the categories; a sales channel leaves its six off.
    for (const TCase& c : {TCase{ctCompany, "111111111110111111"}, TCase{ctSalesChannel, "000001111110111110"}}) {
        SCOPED_TRACE(c.Expected);
        P all;
        all.SetCustomerTypeFrom(c.From);
        all.SelectAll();
        EXPECT_EQ(all.ProfileText(), QLatin1String(c.Expected));
        all.SetValue(P::pvProducts, true);
        EXPECT_EQ(all.Value(P::pvProducts), c.From != ctSalesChannel) << "a disabled box stays off";
    }
}

// The mask has six places in the order of the types from ctGuest to ctAgent, and a target sets
// just its own: ctAgency gives "001000". The boxes work the other way round: the target's own box
// is ticked but disabled, and the enabled ones are extra types the user may add.
TEST_F(ProfileCopy, TheTargetsTypePresetsTheCopyToGroupAndTheMask)
{
    struct TCase {
        TChosenType Target;
        TChosenTypeSet Enabled;
        const char* Mask;
    };
    const TCase cases[] = {
        {ctGuest, {}, "100000"},
        {ctCompany, {ctGuest}, "010000"},
        {ctAgency, {ctGuest, ctCompany, ctAgent}, "001000"},
        {ctCompanyCorp, {ctCompany, ctAgent}, "000100"},
        {ctAgencyCorp, {ctAgency}, "000010"},
        {ctAgent, {}, "000001"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Target));
        P dialog;
        dialog.SetCustomerTypeTo(c.Target);
        // The loop counts through the enum's values, so it relies on the six types from ctGuest to
        // ctAgent lying next to each other.
        for (int type = ctGuest; type <= ctAgent; ++type) {
            const auto t = TChosenType(type);
            EXPECT_EQ(dialog.CopyTo(t).Checked, t == c.Target) << type;
            EXPECT_EQ(dialog.CopyTo(t).Enabled, c.Enabled.Contains(t)) << type;
        }
        EXPECT_EQ(P::TargetTypeMask(false, c.Target), QLatin1String(c.Mask));
    }
    // A sales channel has no place in the mask, so nothing is let through. With true as the first
    // argument the target's type no longer matters and each place is 1.
    EXPECT_EQ(P::TargetTypeMask(false, ctSalesChannel), QStringLiteral("000000"));
    EXPECT_EQ(P::TargetTypeMask(true, ctGuest), QStringLiteral("111111"));
}

TEST_F(ProfileCopy, TheProcedureCopiesOnlyTheChosenValuesToATypeTheMaskLetsThrough)
{
    P chosen;
    chosen.SetValue(P::pvFlags, true);
    chosen.SetValue(P::pvCategories, true);
    chosen.SetAppend(true);
    TXStateGuard work(QStringLiteral("ProfileCopy.Run"));
    const TProfileCopyCount guest = Copy(work.State(), 601, QStringLiteral("111111"), chosen.ProfileText());
    // Choosing replace drops the append chosen before, while flags and categories stay ticked, so
    // the text for 602 and 604 is "100000000201000000".
    chosen.SetReplace(true);
    const TProfileCopyCount replaced = Copy(work.State(), 602, QStringLiteral("100000"), chosen.ProfileText());
    // An agency is not let through a guest's mask.
    const TProfileCopyCount agency = Copy(work.State(), 604, QStringLiteral("100000"), chosen.ProfileText());
    // The three copies share one unit of work and become lasting together here, before Values
    // reads the rows.
    work.Commit();
    EXPECT_EQ(guest.Links, 1);
    EXPECT_EQ(guest.Locks, 0);
    EXPECT_EQ(agency.Links, 0);
    EXPECT_EQ(replaced.Links, 1);
    // Guest 601 gets the flags and the category, and the source's note goes below its own. Segment
    // stays 1 and not 7, and IATA stays "old" and not "IA-9".
    EXPECT_EQ(Values(601), QStringLiteral("1|A1|B1|old|Quiet room/VIP|1")) << "segment and IATA not chosen";
    EXPECT_EQ(Values(602), QStringLiteral("1|A1|B1|old|VIP|1"));
    EXPECT_EQ(Values(603), QStringLiteral("1|x|y|old||0"));
    EXPECT_EQ(Values(604), QStringLiteral("1|||||0"));
    EXPECT_EQ(TCardProfileCopy::ProfileOneMessage(guest), QStringLiteral("Profile has been succesfully copied"));
}

TEST_F(ProfileCopy, ProfileAllOverThreeLinksOfWhichACardHoldsOneCopiesToTwoAndCountsOne)
{
    // The lease on 602 is taken under another holder's name before the copying starts, so the copy
    // meets a target already in use.
    ASSERT_TRUE(TLockedCustomersFX::TryLockCustomer(602, 301, QStringLiteral("Other")));
    P chosen;
    chosen.SetValue(P::pvMarketSegment, true);
    chosen.SetValue(P::pvIATANumber, true);
    int locks = 0;
    TProfileCopyCount held;
    {
        TXStateGuard work(QStringLiteral("ProfileCopy.All"));
        // The held target is reported in the count's Locks and does not end the unit: 601 before
        // it and 603 after it are still copied and committed.
        for (int target : {601, 602, 603}) {
            const TProfileCopyCount count = Copy(work.State(), target, QStringLiteral("111111"), chosen.ProfileText());
            locks += count.Locks;
            if (target == 602)
                held = count;
        }
        work.Commit();
    }
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(Values(601), QStringLiteral("7|x|y|IA-9|Quiet room|0"));
    EXPECT_EQ(Values(602), QStringLiteral("1|x|y|old||0")) << "held on another card";
    EXPECT_EQ(Values(603), QStringLiteral("7|x|y|IA-9||0"));
    // The first number is the links tried and the second those held, so 3 and 1 give "copied to 2"
    // and a second line for the one in use. Without locks the text says "all" in place of a
    // number.
    EXPECT_EQ(TCardProfileCopy::ProfileAllMessage(3, locks),
              QStringLiteral("Profile has been succesfully copied to 2 link(s)\r\n1 link(s) are in use by another "
                             "application"));
    EXPECT_EQ(TCardProfileCopy::ProfileAllMessage(3, 0),
              QStringLiteral("Profile has been succesfully copied to all link(s)"));
    EXPECT_EQ(TCardProfileCopy::ProfileOneMessage(held),
              QStringLiteral("Profile has been succesfully copied to 0 link(s)\r\n1 link(s) are in use by another "
                             "application"));
}

} // namespace vendrix
