// The reservation address component on the seeded reservation 123, on both
// engines: links lead and addresses follow, inserts are saved before deletes,
// the guest filter, copies to another guest, and a shared or billed address
// surviving the removal of one guest's link.

#include "customers/FakeCustomerServices.h"
#include "customers/addresses/ReservationAddressComponent.h"
#include "customers/ReservationAddressFixture.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

// Each test starts from the committed seed rows and a component on a state without an open
// transaction. The helpers below read the tables directly, so a test can tell a change pending in
// the component from one that has been saved.
class ReservationAddressComponent : public TReservationAddressDbTest {
protected:
    void SetUp() override
    {
        // The base class must run first: it seeds and commits reservation 123 before the component
        // can open it.
        TReservationAddressDbTest::SetUp();
        // Tests tell new addresses from seeded ones by number: the seed uses 1001 to 1010, and a
        // new address is expected at 5000 or above.
        TIdentityFX::CreateIdentity(idtAddress, -1, 5000, nullptr);
        // As a caller that saves at once: no open transaction, each apply commits.
        state = TXState::Get(QStringLiteral("ReservationAddressComponent"), nullptr, false);
        component = std::make_unique<TReservationAddress>(state);
    }
    void TearDown() override
    {
        // The component was built on this state's pointer, so it has to go before the state is
        // dropped.
        component.reset();
        TXState::Drop(state, false);
        TReservationAddressDbTest::TearDown();
    }
    int Stored(const QString& ASql) { return Scalar(ASql); }
    int AddressRows(int AAddress)
    {
        return Stored(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = %1").arg(AAddress));
    }
    // The reference is fixed to 123, so the link that one test adds under reservation 124 is not
    // counted here.
    int LinkRows(int AGuest, TAddressType AType)
    {
        return Stored(QStringLiteral("SELECT COUNT(*) FROM ReservationAddressXTab WHERE ReferenceNumber = 123"
                                     " AND GuestNumber = %1 AND AddressTypeNumber = %2")
                          .arg(AGuest)
                          .arg(int(AType)));
    }
    // Borrowed from TXState by SetUp and given back by Drop in TearDown, so a test must not delete
    // it.
    TDbState* state = nullptr;
    std::unique_ptr<TReservationAddress> component;
};

TEST_F(ReservationAddressComponent, OpeningWithoutReferenceStaysClosedAndSaysSoOnce)
{
    // A counter rather than a flag, so that a second notification would fail the test too.
    int missing = 0;
    component->OnSearchReferenceMissing = [&](TReservationAddress*) { ++missing; };
    component->Open(0, 0, atNone);
    EXPECT_FALSE(component->Active());
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(component->Count(), 0);
    EXPECT_EQ(component->LastName(), QString()) << "a closed component reads empty";
    EXPECT_FALSE(component->GotoFirstAddress(atGuest, 3));
}

TEST_F(ReservationAddressComponent, EveryLinkShowsItsOwnAddressAndASharedAddressIsLoadedOnce)
{
    const struct {
        int Guest;
        int Links;
        int Addresses;
    } cases[] = {
        {0, 8, 7}, // the whole reservation; guests 3 and 5 share 1003
        {3, 3, 2}, // guests 3 and 5 share a room line
        {7, 2, 2},
    };
    for (const auto& c : cases) {
        component->Open(123, c.Guest, atNone);
        ASSERT_TRUE(component->Active()) << c.Guest;
        EXPECT_EQ(component->Count(), c.Links) << c.Guest;
        EXPECT_EQ(component->AddressFX().Client().RecordCount(), c.Addresses) << c.Guest;
        // Moving the link cursor must bring the matching address along, so the number the
        // component reports is compared with the one in the link row itself.
        for (component->First(); !component->IsEOF(); component->Next())
            EXPECT_EQ(component->AddressNumber(), component->LinkFX().Client().FieldByName("ADDRESSNUMBER").toInt())
                << c.Guest << " guest " << component->GuestNumber();
        component->Close();
    }
}

TEST_F(ReservationAddressComponent, ASecondLinkOfTheSameTypeForOneGuestIsRefused)
{
    component->Open(123, 0, atNone);
    // Guest 3 already has a guest address, 1003. Offering a different one, 1005, makes no
    // difference, since guest and type together decide the refusal.
    EXPECT_THROW(component->Insert(3, 1005, atGuest), EOrvantaException);
    EXPECT_EQ(component->Count(), 8);
    EXPECT_FALSE(component->UpdatesPending());
    // This overload would create an address as well as a link. Guest 7 already has an agent, so
    // neither may stay behind as a pending change.
    EXPECT_THROW(component->Insert(7, atAgent), EOrvantaException) << "a new address too";
    EXPECT_FALSE(component->UpdatesPending());
    // Saving after both refusals shows in the table itself that no second link was left over.
    component->ApplyUpdates();
    EXPECT_EQ(LinkRows(3, atGuest), 1);
}

TEST_F(ReservationAddressComponent, InsertsWithoutGuestOrOnAClosedComponentRaiseTheirTexts)
{
    try {
        // The component is closed here as well, yet the text is about parameters, so that
        // complaint comes before the one about inactive datasets.
        component->Insert();
        FAIL();
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TReservationAddress.Insert: New Insert routine must be called with "
                                              "parameters!"));
    }
    try {
        component->Insert(3, atGuest);
        FAIL();
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TReservationAddress.Insert: Datasets not active!"));
    }
}

TEST_F(ReservationAddressComponent, ANewAddressIsSavedBeforeTheModeSwitchesToDeleting)
{
    component->Open(123, 0, atNone);
    // Guest 9 has no links in the seed, so this insert meets no existing guest address.
    component->Insert(9, atGuest);
    EXPECT_EQ(component->DSState(), dsInsert);
    component->SetLastName(QStringLiteral("Nine"));
    component->Post();
    // The number is known before the save. It is kept here because the next search moves the
    // cursor off the new row.
    const int added = component->AddressNumber();
    EXPECT_GE(added, 5000);
    EXPECT_EQ(AddressRows(added), 0) << "pending until saved";

    ASSERT_TRUE(component->GotoFirstAddress(atAgent, 7));
    // Delete first writes what is pending, then switches the apply mode. At this point guest 9's
    // address and link are in the tables, while guest 7's agent link is still there until the next
    // ApplyUpdates.
    component->Delete();
    EXPECT_EQ(component->ApplyMode(), amDelete);
    EXPECT_EQ(AddressRows(added), 1) << "the insert was written before the delete";
    EXPECT_EQ(LinkRows(9, atGuest), 1);
    EXPECT_EQ(LinkRows(7, atAgent), 1) << "the delete waits for the save";

    component->ApplyUpdates();
    EXPECT_EQ(LinkRows(7, atAgent), 0);
    EXPECT_EQ(AddressRows(1008), 0) << "nothing else referred to the agent's address";
    EXPECT_FALSE(component->UpdatesPending());
}

TEST_F(ReservationAddressComponent, ASharedOrBilledAddressSurvivesTheRemovalOfOneGuestsLink)
{
    auto folios = std::make_shared<TFakeFolioStore>();
    // One folio in the fake store names address 1002, which the company case below relies on.
    folios->Folios.append({1, 123, 0, 1002, true});
    TServiceInstall<TFolioStoreService, IFolioStoreService> install(folios);
    // Link writes through the fixture's seeding guard, which SetUp has already released, so a new
    // one is needed. It is committed before the cases run, because the component looks from
    // another state.
    work = std::make_unique<TXStateGuard>(QStringLiteral("OtherReservation"));
    Link(124, 1, atGuest, 1005);
    work->Commit();
    work.reset();
    // The cases share one database but remove different links, so none disturbs the next. For
    // guest 7 the reference that keeps 1005 belongs to reservation 124, which is not among the
    // links opened, so the loaded rows alone could not decide it.
    const struct {
        int OpenGuest;
        int Guest;
        TAddressType Type;
        int Address;
        bool Survives;
        const char* Why;
    } cases[] = {
        {0, 3, atGuest, 1003, true, "guest 5 still links it"},
        {0, 0, atCompany, 1002, true, "a folio bills to it"},
        {7, 7, atGuest, 1005, true, "another reservation links it"},
        {0, 0, atAgency, 1009, false, "nothing else refers to it"},
    };
    for (const auto& c : cases) {
        // A new component for each case, so that rows and filters from the case before cannot
        // influence the result.
        TReservationAddress addresses(state);
        addresses.Open(123, c.OpenGuest, atNone);
        ASSERT_TRUE(addresses.GotoFirstAddress(c.Type, c.Guest)) << c.Why;
        // Stops the test before the wrong address is deleted; otherwise the survival check would
        // look at an address that was not involved.
        ASSERT_EQ(addresses.AddressNumber(), c.Address) << c.Why;
        addresses.Delete();
        addresses.ApplyUpdates();
        EXPECT_EQ(LinkRows(c.Guest, c.Type), 0) << c.Why;
        EXPECT_EQ(AddressRows(c.Address), c.Survives ? 1 : 0) << c.Why;
    }
    EXPECT_EQ(LinkRows(5, atGuest), 1);
}

TEST_F(ReservationAddressComponent, TheGuestFilterIsSetOnceAndTheOtherGuestLookUpLeavesItOff)
{
    component->Open(123, 0, atNone);
    // The search narrows the links to guest 3 and leaves the filter on: two of the eight rows
    // remain, 1003 and 1004.
    ASSERT_TRUE(component->GotoFirstAddress(atAgency, 3));
    EXPECT_EQ(component->AddressNumber(), 1004);
    EXPECT_EQ(component->Filter(), QStringLiteral("GUESTNUMBER=3"));
    EXPECT_EQ(component->Count(), 2);
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 3)) << "the same guest again";
    EXPECT_TRUE(component->Filtered());
    EXPECT_EQ(component->Filter(), QStringLiteral("GUESTNUMBER=3"));
    EXPECT_EQ(component->AddressNumber(), 1003);
    // Guest 3 has a guest and an agency address but no agent, so the search reports failure.
    EXPECT_FALSE(component->GotoFirstAddress(atAgent, 3));

    // Guest 5's link to 1003 is hidden while the filter for guest 3 is on, so the look-up has to
    // take it off. Callers must expect to see the whole reservation afterwards.
    EXPECT_EQ(component->GetOtherGuestWithSameAddress(3, 1003), 5);
    EXPECT_FALSE(component->Filtered()) << "the guest filter is not put back";
    EXPECT_EQ(component->Count(), 8);
    // Within the reservation guest 7 alone links 1005, and -1 stands for no other guest.
    EXPECT_EQ(component->GetOtherGuestWithSameAddress(7, 1005), -1);
}

TEST_F(ReservationAddressComponent, CopiesGoToANewAddressOfTheGuestOnlyFromABrowsingRow)
{
    component->Open(123, 0, atNone);
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 7));
    component->Edit();
    EXPECT_FALSE(component->CopyAddressToGuest(9)) << "while the address is being edited";
    component->Cancel();
    EXPECT_FALSE(component->UpdatesPending());

    // The current row is guest 7's guest address, and guest 5 already has one (1003), so the copy
    // would be a second link of the same type.
    EXPECT_FALSE(component->CopyAddressToGuest(5)) << "guest 5 has a guest address";
    EXPECT_FALSE(component->UpdatesPending()) << "a failed copy leaves nothing to save";
    EXPECT_EQ(component->LinkFX().Client().AllRows().size(), 8u);

    // The row is looked up again rather than relying on where the failed copy left the cursor.
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 7));
    ASSERT_TRUE(component->CopyAddressToGuest(9));
    component->ApplyUpdates();
    EXPECT_EQ(LinkRows(9, atGuest), 1);
    // The copy must carry the name Seven under a number other than 1005. A mere link to the old
    // address would satisfy the link count above but not this.
    EXPECT_EQ(Stored(QStringLiteral("SELECT COUNT(*) FROM ReservationAddress RA JOIN ReservationAddressXTab X"
                                    " ON X.AddressNumber = RA.AddressNumber WHERE X.ReferenceNumber = 123"
                                    " AND X.GuestNumber = 9 AND RA.LASTNAME = 'Seven' AND RA.AddressNumber <> 1005")),
              1);
}

TEST_F(ReservationAddressComponent, FieldsAreWrittenOnlyWhileEditingAndTheAttentionNameCanBeSwitched)
{
    component->Open(123, 0, atNone);
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 7));
    component->SetLastName(QStringLiteral("Ignored"));
    EXPECT_EQ(component->LastName(), QStringLiteral("Seven")) << "browsing: the setter does nothing";
    // A name is turned round at its comma, and one without a comma stays as it is. In the second
    // case the switch is still on from the first when the name is set, yet it reads back unturned
    // once off, so the turning happens on reading.
    const struct {
        QString Stored;
        bool Switch;
        QString Read;
    } cases[] = {
        {QStringLiteral("Berg, Anna"), true, QStringLiteral("Anna Berg")},
        {QStringLiteral("Berg, Anna"), false, QStringLiteral("Berg, Anna")},
        {QStringLiteral("Anna Berg"), true, QStringLiteral("Anna Berg")},
    };
    component->Edit();
    for (const auto& c : cases) {
        component->SetAttentionName(c.Stored);
        component->SwitchFirstLastAttentionName = c.Switch;
        EXPECT_EQ(component->AttentionName(), c.Read) << c.Stored.toStdString();
    }
    component->SetCustomerLink(0);
    EXPECT_TRUE(component->AddressFX().Client().FieldByName("LINK").isNull()) << "below 1 clears the link";
    component->Cancel();
}

TEST_F(ReservationAddressComponent, TheCustomerFollowsTheCurrentLinkAndAnAssignedCustomerBecomesTheLink)
{
    // Address 1002 is seeded with link 1007, so this row gives the company a customer to open.
    // Customer 1100 is not linked by any seeded address and is assigned later.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) VALUES (1007, 2,"
            " 'Firm', 0)");
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) VALUES (1100, 1,"
            " 'Guest', 0)");
    component->Open(123, 0, atNone);
    ASSERT_TRUE(component->GotoFirstAddress(atCompany, 0));
    ASSERT_TRUE(component->Customer()->Active());
    EXPECT_EQ(component->Customer()->Properties().CustomerNumber(), 1007);
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 0));
    EXPECT_FALSE(component->Customer()->Active()) << "the head's guest address has no customer";

    int illegal = 0;
    component->OnIllegalState = [&](TReservationAddress*) { ++illegal; };
    // Called while already browsing, so the handler must stay silent; the same call during the
    // edit below raises it once.
    component->Browse();
    EXPECT_EQ(illegal, 0);
    component->Edit();
    TCustomerFX guest;
    guest.Properties().SetCustomerNumber(1100);
    guest.Open();
    // Assigning a customer writes its number into the address's link field, which is why the
    // address must be in edit first.
    component->SetCustomer(&guest);
    EXPECT_EQ(component->CustomerLink(), 1100);
    EXPECT_EQ(component->Customer()->Properties().CustomerNumber(), 1100);
    component->Browse();
    EXPECT_EQ(illegal, 1) << "the address is being edited";
    TDbState* other = TXState::Get(QStringLiteral("ReservationAddressOther"), nullptr, false);
    component->SetXState(other);
    EXPECT_EQ(component->XState(), state) << "no state change while open";
    component->Post();
    component->ApplyUpdates();
    // The component kept its own state when the other was offered, so the other can be dropped
    // while the component is still open.
    TXState::Drop(other, false);
    EXPECT_EQ(Stored(QStringLiteral("SELECT LINK FROM ReservationAddress WHERE AddressNumber = 1001")), 1100);
}

TEST_F(ReservationAddressComponent, AFailedSaveOfARemovedAddressListsTheLinksLoaded)
{
    component->Open(123, 7, atNone);
    ASSERT_TRUE(component->GotoFirstAddress(atGuest, 7));
    ASSERT_EQ(component->AddressNumber(), 1005);
    component->Delete();
    // Removes the row behind the component's back, so its pending delete finds no address 1005
    // when it is saved.
    db.Exec("DELETE FROM ReservationAddress WHERE AddressNumber = 1005"); // meanwhile, elsewhere
    try {
        component->ApplyUpdates();
        ADD_FAILURE() << "the removal of a vanished address went through";
    } catch (const EOrvantaException& e) {
        // The list starts with 1008, the link guest 7 has left, and not with the removed one. The
        // filter shown is the one GotoFirstAddress set. Only the start is compared, so further
        // text may follow.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("TReservationAddress.ApplyUpdates: Error saving AddressXTab! (Filtered: 1; Filter: "
                           "GUESTNUMBER=7)\rReferenceNumber: 123; GuestNumber: 7; AddressNumber: 1008; "
                           "AddressTypeNumber: 4;\r")))
            << e.what();
    }
}

} // namespace

} // namespace vendrix
