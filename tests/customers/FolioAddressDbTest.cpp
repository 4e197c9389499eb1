// The folio address list and its order, the address-type sets, the current-row
// rules (ledger check, posting texts, full names, member cards) and the link table
// of reservation guests, on a seeded reservation on both engines.

#include "core/Passwords.h"
#include "core/TextCipher.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "customers/ReservationAddressFixture.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/SqlDialect.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/SettingsTable.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVariant>

namespace vendrix {

namespace {

// The seeded addresses and the folio numbers (folioHead, folioGuest3 and so on) come from the base
// fixture. The tests below name those addresses by number, so a change to the seed shifts many
// expected lists at once.
class FolioAddresses : public TReservationAddressDbTest {
protected:
    // Guest, type, address and folio of each row, as the list shows them.
    static QStringList Rows(TDataSet& ARows)
    {
        // Walks the whole set in its own order, so comparing the result checks order as well as
        // content. The cursor ends past the last row, and a test that needs a current row must
        // find it again.
        QStringList out;
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            // Null is kept apart from 0: guest 0 is the head of the reservation, while a dash
            // marks an address that no guest is linked to. "0/2/1002/-" would read as the head's
            // company address 1002 without a folio.
            const QVariant guest = ARows.FieldByName(QStringLiteral("GUESTNUMBER"));
            const QVariant folio = ARows.FieldByName(QStringLiteral("FolioNumber"));
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(guest.isNull() ? QStringLiteral("-") : guest.toString())
                       .arg(ARows.FieldByName(QStringLiteral("ADDRESSTYPE")).toInt())
                       .arg(ARows.FieldByName(QStringLiteral("AddressNumber")).toInt())
                       .arg(folio.isNull() ? QStringLiteral("-") : folio.toString());
        }
        return out;
    }
    // Folio numbers are known only once the fixture has run, so expected rows are put together
    // from them instead of being written out.
    QString F(int AFolio) const { return QString::number(AFolio); }
};

TEST_F(FolioAddresses, AGuestsFolioListsTheGuestThenTheHeadThenUnlinkedFolioAddressesOncePerFolio)
{
    TReservationAddressFX q;
    // Opened for guest 3 of reservation 123. Address 1002 is expected twice because two folios use
    // it, and 1006 has no guest because it is reached through its folio alone.
    q.Setup4Folio(ftRoom, 0, 123, 3);
    q.Open4Folio();
    EXPECT_EQ(Rows(q.Client()),
              (QStringList{"3/1/1003/-", "3/3/1004/-", "0/1/1001/-", "0/2/1002/" + F(folioHead),
                           "0/2/1002/" + F(folioGuest3), "0/3/1009/-", "-/2/1006/" + F(folioOutside)}))
        << "guest 7 shares no room line with guest 3 and is not listed";

    // The rows just listed are split by guest and by folio. Guest 3 has types 1 and 3, the head 1,
    // 2 and 3. Only the head's type 2 row carries a folio, so TypeSetMainFolio holds the company
    // and TypeSetGuestFolio is empty.
    q.UpdateAddressTypeSet(q.Client(), 3);
    EXPECT_EQ(q.TypeSetGuest, (TAddressTypeSet{atGuest, atAgency}));
    EXPECT_EQ(q.TypeSetMain, (TAddressTypeSet{atGuest, atCompany, atAgency}));
    EXPECT_TRUE(q.TypeSetGuestFolio.IsEmpty());
    EXPECT_EQ(q.TypeSetMainFolio, (TAddressTypeSet{atCompany}));
    // For guest 0 the head is itself the guest, so its rows fill the guest sets and TypeSetMain is
    // emptied of what the call before left there.
    q.UpdateAddressTypeSet(q.Client(), 0);
    EXPECT_EQ(q.TypeSetGuest, (TAddressTypeSet{atGuest, atCompany, atAgency}));
    EXPECT_TRUE(q.TypeSetMain.IsEmpty());
    EXPECT_EQ(q.TypeSetGuestFolio, (TAddressTypeSet{atCompany}));

    // Reopened for another folio with the statement prepared once.
    q.Setup4Folio(ftInvoice, 1010, 0, 0);
    EXPECT_TRUE(q.Prepared4Folio());
    q.Open4Folio();
    EXPECT_EQ(Rows(q.Client()), QStringList{"0/6/1010/" + F(folioInvoice)});

    // Sales and table folios leave the list as it was.
    q.Setup4Folio(ftSales, 1002, 123, 0);
    // No Open4Folio comes between, so these are still the rows fetched for the invoice.
    EXPECT_EQ(Rows(q.Client()), QStringList{"0/6/1010/" + F(folioInvoice)});
}

TEST_F(FolioAddresses, AnInvoiceListsItsAddressWhetherItsFolioCarriesReservationZeroOrNone)
{
    // The order of the two passes matters. The first runs on the folio as seeded, the second
    // changes it for good, and the other way round both would run with reservation 0.
    for (bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "reservation 0, as the folio manager writes it" : "no reservation");
        if (zero)
            db.Exec(QStringLiteral("UPDATE Folios SET ReferenceNumber = 0, GuestNumber = 0 WHERE FolioNumber = %1")
                        .arg(folioInvoice));
        // A new object in each pass, so no rows or prepared statement carry over from the first.
        TReservationAddressFX q;
        q.Setup4Folio(ftInvoice, 1010, 0, 0);
        q.Open4Folio();
        EXPECT_EQ(Rows(q.Client()), QStringList{"0/6/1010/" + F(folioInvoice)});
    }
}

TEST_F(FolioAddresses, FindingANameLeavesTheCursorOnTheFirstRowOfTheTypeItWasOn)
{
    TReservationAddressFX q;
    q.Setup4Folio(ftRoom, 0, 123, 3);
    q.Open4Folio();
    // The list has two rows of the guest type, 1003 first and 1001 later. Starting on the later
    // one makes the move visible: after the company name is read the cursor is on 1003, not back
    // on 1001.
    ASSERT_TRUE(q.FindById(1001)); // the second guest row
    EXPECT_EQ(q.GetCompanyName(), "Firm");
    EXPECT_EQ(q.Properties().AddressNumber(), 1003) << "first guest row";
    // The list has no agent row, so the name is empty and the search leaves the cursor on 1003.
    EXPECT_EQ(q.GetAgentName(), "");
    EXPECT_EQ(q.Properties().AddressNumber(), 1003) << "no agent: the cursor stays";
    EXPECT_EQ(q.GetAgencyName(), "Travel Agency");

    // Read from the current row, which is a guest row again after the name lookups. FullName puts
    // the last name first.
    EXPECT_EQ(q.FullName(), "Berg, Anna");
    ASSERT_TRUE(q.FindGuestAddressByType(atCompany, 0));
    EXPECT_EQ(TReservationAddressFX::GetAddressFullName(&q.Client()), "Firm");
    // A null dataset is accepted and gives an empty name, so callers need no check of their own.
    EXPECT_EQ(TReservationAddressFX::GetAddressFullName(nullptr), "");
    EXPECT_TRUE(q.CheckEAN());
}

TEST_F(FolioAddresses, PostingTextsNameTheCustomerAndPhoneOfTheBillToAddress)
{
    // Two objects hold the same address and differ only in LINK, so any difference in the texts
    // comes from the customer link.
    TReservationAddressFX linked;
    linked.Properties().SetAddressNumber(1002); // customer 1007, phone 22 33
    linked.Client().Open();
    TReservationAddressFX unlinked;
    unlinked.Properties().SetAddressNumber(1002);
    unlinked.Client().Open();
    unlinked.Client().Edit();
    // A null LINK means no customer. The address then adds nothing for the customer, nor for
    // customer and phone together, although the row itself is still there.
    unlinked.Client().SetFieldByName(QStringLiteral("LINK"), QVariant());
    unlinked.Client().Post();
    // The appended part begins with its own blank, so "Ledger" becomes "Ledger 1007/22 33". With
    // nothing to add, no trailing blank may remain.
    const struct {
        TReservationAddressFX* Address;
        TLedgerPaymentInfo Info;
        const char* Appended;
    } cases[] = {
        {&linked, lpiPhoneAndCustomer, " 1007/22 33"},
        {&linked, lpiPhone, " 22 33"},
        {&linked, lpiCustomer, " 1007"},
        {&linked, lpiNone, ""},
        {&unlinked, lpiPhoneAndCustomer, ""},
        {&unlinked, lpiCustomer, ""},
    };
    for (const auto& c : cases) {
        QString ledger = QStringLiteral("Ledger");
        c.Address->DecorateLedger(ledger, c.Info);
        EXPECT_EQ(ledger, QStringLiteral("Ledger") + QLatin1String(c.Appended)) << c.Info;
        QString voucher = QStringLiteral("Ledger");
        // The cast carries the number of the ledger value over to the voucher's enum, so both
        // enums must give the same choices the same numbers. Reordering just one of them breaks
        // this comparison.
        c.Address->DecorateVoucher(voucher, static_cast<TVoucherPaymentInfo>(c.Info));
        EXPECT_EQ(voucher, ledger);
    }
    // With no open dataset there is no address to read, and the text must come back unchanged.
    TReservationAddressFX closed;
    QString text = QStringLiteral("x");
    closed.DecorateLedger(text, lpiPhone);
    EXPECT_EQ(text, "x");
}

TEST_F(FolioAddresses, TheLedgerNeedsACustomerAndWithTheSettingAFullAddress)
{
    TReservationAddressFX q;
    q.Properties().SetAddressNumber(1002);
    q.Client().Open();
    // Edits and posts one field of the current row, so the next check sees the new value as part
    // of a finished row.
    const auto set = [&](const char* field, const QVariant& value) {
        q.Client().Edit();
        q.Client().SetFieldByName(QLatin1String(field), value);
        q.Client().Post();
    };
    set("ADDRESS1", "Street 1");
    set("ZIPCODE", "0150");
    set("CITY", "");
    // Each case states both LINK and CITY because all of them work on the same row, and a value
    // left out would be inherited from the case before. Street and zip code stay filled
    // throughout, so the city is the only address part that can be lacking.
    const struct {
        const char* Case;
        int Link;
        const char* City;
        bool Force;
        bool SkipCity;
        bool Passes;
        TResultCodeFolioSet Codes;
    } cases[] = {
        {"customer, city empty", 1007, "", true, false, false, {rcfPaymentLedgerCity}},
        {"customer, city empty, city skipped", 1007, "", true, true, true, {}},
        {"no customer, address complete", 0, "Oslo", true, false, false, {rcfPaymentLedger}},
        {"no customer, setting off", 0, "", false, false, true, {}},
        {"customer, address complete", 1007, "Oslo", true, false, true, {}},
    };
    for (const auto& c : cases) {
        set("LINK", c.Link);
        set("CITY", QLatin1String(c.City));
        // Filled beforehand with a code that no case expects. The comparison below therefore also
        // proves that the call clears the set, even when the check passes.
        TResultCodeFolioSet codes{rcfGeneral};
        EXPECT_EQ(q.CanPostLedger(codes, c.Force, c.SkipCity), c.Passes) << c.Case;
        EXPECT_EQ(ResultCodeFolioSetToStr(codes), ResultCodeFolioSetToStr(c.Codes)) << c.Case;
        // The overload without codes looks at the customer only. In the first case (customer 1007,
        // no city, setting on) the full check refuses while this one passes; in the third (no
        // customer, setting on) both refuse.
        EXPECT_EQ(q.CanPostLedger(c.Force), !(c.Force && c.Link < 1)) << c.Case;
    }
}

TEST_F(FolioAddresses, OnADirectConnectionOnlyTheCustomerCounts)
{
    TXStateGuard state(QStringLiteral("DirectLedger"));
    ASSERT_TRUE(state.State()->DbUser);
    // Kept so that the entry can be put back at the end, as the user object belongs to the state
    // and not to this test.
    const QString before = state.State()->DbUser->Value(QStringLiteral("Direct"));
    state.State()->DbUser->SetValue(QStringLiteral("Direct"), QStringLiteral("1"));
    TReservationAddressFX q(state.State());
    q.Properties().SetAddressNumber(1001); // no customer, no address lines
    q.Open();
    TResultCodeFolioSet codes;
    // The setting is off, which lets an address without a customer pass in the test before this
    // one. With Direct set to 1 it is refused all the same, and only the missing customer is
    // reported, not the missing address lines.
    EXPECT_FALSE(q.CanPostLedger(codes, false, false));
    EXPECT_EQ(ResultCodeFolioSetToStr(codes), "rcfPaymentLedger");
    // Reached even when a check above fails, since EXPECT records the failure and carries on where
    // ASSERT would leave the test.
    state.State()->DbUser->SetValue(QStringLiteral("Direct"), before);
}

// Member cards are read in clear only by a user who may view protected data (the
// master login, or the right granted outright), with the keys of the
// installation's key file; anyone else, and nobody signed in, sees the mask,
// whatever key the text was enciphered with.
TEST_F(FolioAddresses, MemberCardsAreReadWithTheCurrentKeyThenTheLegacyKeyOnlyByAUserWithTheRight)
{
    // The keys of the installation's own key file, never the program's built-in ones.
    QTemporaryDir keyDir;
    ASSERT_TRUE(keyDir.isValid());
    const QString keyFile = keyDir.filePath(QStringLiteral("cipher.ini"));
    qputenv("ORVANTA_CIPHER_KEYFILE", keyFile.toUtf8());
    // Runs on every way out, including a failed ASSERT. The variable is removed before the reload,
    // otherwise the reload would pick up the test's key file again. Being declared after keyDir,
    // the guard is destroyed first, while the directory still exists.
    const auto restore = qScopeGuard([] {
        qunsetenv("ORVANTA_CIPHER_KEYFILE");
        TCipherKeys::Reload();
    });
    ASSERT_TRUE(TCipherKeys::CreateKeyFile(keyFile));
    // The file has to exist and the variable has to be set before this reload, so that Installed()
    // gives the keys just created.
    TCipherKeys::Reload();
    const TCipherKeys keys = TCipherKeys::Installed();
    // With equal keys the legacy card below would open with the current key, and the second
    // attempt would go untested.
    ASSERT_NE(keys.Current, keys.Legacy);
    // Shows that a text under the new key does not open with the built-in one, so a card read in
    // clear later must have used the installation's file.
    ASSERT_NE(DecryptText(EncryptText(QStringLiteral("7712345678"), keys.Current), TCipherKeys::Defaults().Current),
              QStringLiteral("7712345678"))
        << "the built-in key must not fit";
    // MIN gives no positive number on an empty table, and the next check then stops the test
    // before a user is made with a department that doesn't exist.
    const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
    ASSERT_GT(department, 0);
    db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                           " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'U301', 'F', 'U301',"
                           " '%1', 4, 1, 1, 0)")
                .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
    // The login below names this department and hotel 1, so the user is entered for both.
    db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, %1)")
                .arg(department));
    db.Exec("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) VALUES (301, 1)");
    // Covers the current key, the legacy key, a number stored without encipherment, which is read
    // as it stands, and an empty field.
    const struct {
        QString Stored;
        QString Read;
    } cards[] = {
        {EncryptText(QStringLiteral("7712345678"), keys.Current), QStringLiteral("7712345678")},
        {EncryptText(QStringLiteral("7787654321"), keys.Legacy), QStringLiteral("7787654321")},
        {QStringLiteral("4711"), QStringLiteral("4711")},
        {QString(), QString()},
    };
    // The viewers differ only in login and rights row. Read-only access is not enough, so the
    // limit lies between alReadOnly and alReadWrite.
    const struct {
        const char* Name;
        bool SignedIn;
        int Access; // of the right to view protected data; -1: no rights row
        bool Clear;
    } viewers[] = {
        {"nobody signed in", false, -1, false},
        {"a user without a rights row", true, -1, false},
        {"a user with read-only access", true, int(alReadOnly), false},
        {"a user granted the right", true, int(alReadWrite), true},
    };
    for (const auto& v : viewers) {
        SCOPED_TRACE(v.Name);
        // Every viewer starts signed out and without a rights row. Without this, the login or the
        // access of the viewer before would decide the result.
        GetLoginSMX()->Logout(false, false);
        db.Exec("DELETE FROM PersonelAccess WHERE UserIdNumber = 301");
        if (v.Access >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (301, %1, 1, %2)")
                        .arg(int(ppAll))
                        .arg(v.Access));
        // The rights were changed by plain SQL, which the shared rights object can't notice, so it
        // is told to drop what it holds before the login.
        TPersonelAccessFX::Shared().Invalidate();
        if (v.SignedIn) {
            ASSERT_EQ(
                GetLoginSMX()->Login(afExecVendrix, QStringLiteral("U301"), QStringLiteral("Secret-1"), department, 1),
                erNone);
        }
        for (const auto& c : cards) {
            TReservationAddressFX q;
            q.Properties().SetAddressNumber(1001);
            q.Client().Open();
            q.Client().Edit();
            q.Client().SetFieldByName(QStringLiteral("MemberCardNumber"), c.Stored);
            q.Client().Post();
            // An empty card stays empty for everyone, so the mask also tells that a number exists.
            // "4711" is masked for a user with read-only access although it was never enciphered:
            // the right decides, not the form of the stored text.
            const QString expected = c.Stored.isEmpty() || v.Clear ? c.Read : TSettingsTable::MaskText;
            EXPECT_EQ(q.MemberCardNumber(), expected) << c.Stored.toStdString();
        }
    }
    GetLoginSMX()->Logout(false, false);
    TReservationAddressFX closed;
    // With no open row the answer is empty, not the mask, although nobody is signed in at this
    // point.
    EXPECT_EQ(closed.MemberCardNumber(), "");
}

TEST_F(FolioAddresses, DataProtectionIsTheHiddenFlagOfGuestAddressesOnly)
{
    TReservationAddressFX q;
    q.Setup4Folio(ftRoom, 0, 123, 3);
    q.Open4Folio();
    ASSERT_TRUE(q.FindById(1003));
    EXPECT_FALSE(q.DataProtected());
    q.SetDataProtected(true);
    EXPECT_TRUE(q.DataProtected());
    // The setter must finish its own edit. A row left in edit state would make the caller post it.
    EXPECT_EQ(q.Client().State(), dsBrowse);
    ASSERT_TRUE(q.FindById(1004));
    // Address 1004 is the agency row. Setting the flag there raises no error, yet the address
    // still reads as not protected.
    q.SetDataProtected(true);
    EXPECT_FALSE(q.DataProtected()) << "an agency is never data protected";
}

TEST_F(FolioAddresses, TypeDigitsAnywhereInTheTextMakeTheSet)
{
    // Each character is taken by itself, so "17" is type 1 and type 7, not seventeen. In the next
    // line the comma and the 9 match no type and are passed over.
    EXPECT_EQ(TReservationAddressFX::CSV2AddressTypeSet("17"), (TAddressTypeSet{atGuest, atSalesChannel}));
    EXPECT_EQ(TReservationAddressFX::CSV2AddressTypeSet("2,9"), (TAddressTypeSet{atCompany}));
    EXPECT_TRUE(TReservationAddressFX::CSV2AddressTypeSet("").IsEmpty());
}

TEST_F(FolioAddresses, LookupsAnswerForOneGuestOrGiveTheirDefault)
{
    // Counts links of guests to addresses rather than addresses: the link table test below lists
    // the same eight.
    EXPECT_EQ(TReservationAddressFX::GetCount(123), 8);
    EXPECT_EQ(TReservationAddressFX::GetCustomerNumber(123, 0, atCompany), 1007);
    // The company is linked to guest 0 only. The lookup for guest 3 does not fall back to the head
    // and gives 0.
    EXPECT_EQ(TReservationAddressFX::GetCustomerNumber(123, 3, atCompany), 0);
    EXPECT_EQ(TReservationAddressFX::GetLastNameFromReservation(123, 5, atGuest), "Berg");
    EXPECT_EQ(TReservationAddressFX::GetReservationEmail(123, 0, atGuest), "head@example.com");
    EXPECT_EQ(TReservationAddressFX::GetReservationEmail(123, 9, atGuest), "");
    EXPECT_EQ(TReservationAddressFX::GetContactpersonName(4242), "");
    // A value no lookup would return, so an untouched variable can be told from one set to 0.
    int country = -5;
    EXPECT_EQ(TReservationAddressFX::GetLanguageCode(123, 9, atGuest, country), "");
    EXPECT_EQ(country, -5) << "written only when found";
    EXPECT_EQ(TReservationAddressFX::GetAddressFolioByOwnerId(77), 0);
    {
        // The block ends the unit of work before the lookup that follows, which is given no state
        // and so has to find committed data.
        TXStateGuard state(QStringLiteral("Owner"));
        TReservationAddressFX::UpdateHouseOwner(state.State(), 1002, 77);
        state.Commit();
    }
    // Address 1002 is on two folios, and the higher folio number is the one returned.
    EXPECT_EQ(TReservationAddressFX::GetAddressFolioByOwnerId(77), std::max(folioHead, folioGuest3));

    TReservationAddressFX addresses;
    // atNone puts no limit on the type. Guest 5 shares the room line of guest 3, so its address is
    // listed with those of guest 3.
    addresses.SelectAddresses(123, 3, atNone);
    addresses.Open();
    QStringList names;
    for (addresses.First(); !addresses.Eof(); addresses.Next())
        names << addresses.Properties().LASTNAME();
    EXPECT_EQ(names, (QStringList{"Berg", "Berg", "Travel Agency"})) << "guests 3 and 5 by type, then name";
}

// ---------------------------------------------------------------- the link table

TEST_F(FolioAddresses, TheHeadListsEveryGuestsLinksAndAGuestThoseOfItsRoomLine)
{
    // Returns guest and type of each link in the order of the query, so the lists below also check
    // the sort: by guest, then by type.
    const auto links = [](int guest) {
        TReservationAddressXTabFX q;
        q.SelectByReferenceNumber(123, guest, atNone);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1/%2").arg(q.Properties().GUESTNUMBER()).arg(q.Properties().AddressTypeNumber());
        return out;
    };
    EXPECT_EQ(links(0), (QStringList{"0/1", "0/2", "0/3", "3/1", "3/3", "5/1", "7/1", "7/4"}));
    EXPECT_EQ(links(3), (QStringList{"3/1", "3/3", "5/1"}));
    // Asking for guest 5 gives the same list as for guest 3, because the room line decides and not
    // the guest asked for.
    EXPECT_EQ(links(5), (QStringList{"3/1", "3/3", "5/1"}));

    EXPECT_EQ(TReservationAddressXTabFX::GetCorrespondingGuestNumberByAddressNumber(123, 3), 5);
    // -1 covers two situations: guest 7 is found but has no counterpart, and guest 9, in the next
    // check, has no guest address at all. 0 could not serve, being the number of the head.
    EXPECT_EQ(TReservationAddressXTabFX::GetCorrespondingGuestNumberByAddressNumber(123, 7), -1);
    EXPECT_EQ(TReservationAddressXTabFX::GetCorrespondingGuestNumberByAddressNumber(123, 9), -1) << "no guest address";
    EXPECT_EQ(TReservationAddressXTabFX::GetReservationAddressNumber(123, 7, atAgent), 1008);
    EXPECT_TRUE(TReservationAddressXTabFX::Exists(123, 5));
    EXPECT_FALSE(TReservationAddressXTabFX::Exists(123, 9));
}

TEST_F(FolioAddresses, ASecondLinkOfATypeForAGuestIsRefusedByTheKey)
{
    // The refused link gets a unit of work of its own. Resetting it without a commit discards the
    // failed insert, so the lookup afterwards reads the table as it was and still finds 1003.
    work = std::make_unique<TXStateGuard>(QStringLiteral("DuplicateLink"));
    EXPECT_THROW(Link(123, 3, atGuest, 1005), Exception);
    work.reset();
    EXPECT_EQ(TReservationAddressXTabFX::GetReservationAddressNumber(123, 3, atGuest), 1003);
}

TEST_F(FolioAddresses, DeletingAnAddressTakesItsLinksInTheCallersUnitOfWork)
{
    {
        TXStateGuard state(QStringLiteral("DeleteAddress"));
        // Links go first, then the address they point to, both on the caller's state. That is why
        // the rollback brings both back and the count is 8 again.
        TReservationAddressXTabFX::DeleteAddressNumber(state.State(), 1003);
        TReservationAddressFX::DeleteAddressNumber(state.State(), 1003);
        state.Rollback();
    }
    EXPECT_EQ(TReservationAddressFX::GetCount(123), 8);
    {
        TXStateGuard state(QStringLiteral("DeleteAddress"));
        TReservationAddressXTabFX::DeleteAddressNumber(state.State(), 1003);
        TReservationAddressFX::DeleteAddressNumber(state.State(), 1003);
        state.Commit();
    }
    // One address is deleted but the count falls by two, from 8 to 6, because two links led to
    // 1003.
    EXPECT_EQ(TReservationAddressFX::GetCount(123), 6);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationAddress WHERE AddressNumber = 1003"), 0);
}

TEST_F(FolioAddresses, TheMailListGivesEachLinkedAddressTheConfirmationAndDefaultMailOfCustomerAndContact)
{
    // The blanks around the first name are deliberate input for the name check further down.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, MailRuleConfirmations)"
            " VALUES (1007, 2, 'Firm', ' Ltd ', 1), (3002, 5, 'Holm', 'Eva', 0)");
    db.Exec("UPDATE ReservationAddress SET ContactpersonCustomerNumber = 3002 WHERE AddressNumber = 1002");
    // Customer 1007 gets three kinds of mail, of which the list shows types 5 and 0. The type 2
    // address must not appear or add a row. The contact 3002 has only a type 0 address.
    db.Exec("INSERT INTO MailAddresses (CustomerNumber, MailAddress, MailAddressType) VALUES"
            " (1007, 'confirm@firm.example', 5), (1007, 'info@firm.example', 0), (1007, 'bills@firm.example', 2),"
            " (3002, 'eva@firm.example', 0)");
    TReservationAddressXTabFX q;
    q.SelectMailAddresses(123);
    q.Open();
    // Eight links give eight rows, so joining the mail addresses neither multiplies a link with
    // several of them nor drops one with none.
    EXPECT_EQ(q.RecordCount(), 8) << "one row per link of the reservation";
    int firm = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("Link")).toInt() != 1007) {
            EXPECT_TRUE(q.FieldByName(QStringLiteral("MailAddress1")).isNull());
            EXPECT_TRUE(q.FieldByName(QStringLiteral("MailAddress2")).isNull());
            continue;
        }
        ++firm;
        // Only the outer blanks are trimmed after the names are joined. The blank stored behind
        // "Ltd" and the separator both stay, which makes the two blanks before "Firm".
        EXPECT_EQ(q.FieldByName(QStringLiteral("Name")).toString(), QStringLiteral("Ltd  Firm"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("MailRuleConfirmations")).toInt(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("EMail")).toString(), QString());
        EXPECT_EQ(q.FieldByName(QStringLiteral("MailAddress1")).toString(), QStringLiteral("confirm@firm.example"));
        EXPECT_EQ(q.FieldByName(QStringLiteral("MailAddress2")).toString(), QStringLiteral("info@firm.example"));
        EXPECT_TRUE(q.FieldByName(QStringLiteral("MailAddress3")).isNull()) << "the contact has no confirmation mail";
        EXPECT_EQ(q.FieldByName(QStringLiteral("MailAddress4")).toString(), QStringLiteral("eva@firm.example"));
    }
    // Also proves that the checks in the loop ran: if no row had link 1007, all of them would be
    // skipped without a failure.
    EXPECT_EQ(firm, 1) << "the company is linked to the head only";
}

} // namespace

} // namespace vendrix
