// The loyalty programme's windows offscreen against the loyalty simulator, on the
// engine under test: the member lookup's checks, a loyalty card read into it and
// what it sends, the wait question answered No or Yes, the enrolment's checks, the
// partner sent by its code, the city of a zip code written with blanks, the
// special offers ticked or left, one enrolment at a time, an enrolment refused for
// its e-mail address offering the lookup, a member written into a reservation's
// guest address, an enrolment saved as a customer, the corporate lookup saving the
// chosen account as a company, and the customer search's member lookup, by keys,
// selecting the customer made of the member.

#include "FakeCustomerServices.h"
#include "LookupFixture.h"
#include "LoyaltySimulator.h"
#include "ReservationAddressFixture.h"
#include "customers/addresses/ReservationAddressComponent.h"
#include "customers/lookup/LookupServices.h"
#include "customers/lookup/ui/CustomerSearchForms.h"
#include "customers/lookup/ui/LoyaltyForms.h"
#include "customers/lookup/ui/LoyaltyReservationComponent.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "wares/CardTemplates.h"
#include "settings/HotelSetupTX.h"
#include "support/GoldenFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

using namespace loyalty;

// Runs AStep once a window of class T is the modal one, and closes it when the
// step left it open.
template <class T>
void WhenShown(std::function<void(T*)> AStep)
{
    // The timer has no parent and outlives this call: the window does not exist yet, and the test
    // goes on to a click or key press that blocks in the window's own event loop, where the ticks
    // arrive. So a step has to be registered before the call that opens its window, and whatever
    // it captures by reference must still exist when that window shows.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step = std::move(AStep)] {
        // A modal window of another class gives null here and the poll simply waits for the next
        // tick. That lets a step for an outer window register one for the window opened from it,
        // as the member lookup does for its result list.
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        // Stopped before the step runs, because the step may itself open a modal window whose
        // event loop would fire this timer again and run the step twice. The deletion is deferred
        // since this is the timer's own signal; Qt does not carry it out in a loop nested inside
        // the step, so the captured step stays alive until it returns.
        poll->stop();
        poll->deleteLater();
        // A step usually ends by pressing a button that closes the window and may destroy it; the
        // guard then turns null instead of dangling. A window still visible is closed, so that the
        // test does not hang in its event loop.
        QPointer<T> guard(window);
        step(window);
        if (guard && guard->isVisible())
            guard->close();
    });
    poll->start();
}

// The hotel's card templates as the key-card area will give them: a track
// ";6006...?" is a loyalty card whose number is the digits between.
class TLoyaltyCardTemplates : public ICardTemplates {
public:
    // Every track that is not a loyalty card, an empty one included, is reported as the other card
    // type, so the set returned is never empty.
    TCardTypeSet SuggestCardType(const QString& ACard, int) override
    {
        return IsLoyalty(ACard) ? TCardTypeSet{ctBestWesternReward} : TCardTypeSet{ctRidizavud};
    }
    int SuggestPK_CardTemplate(const QString& ACard, int, TCardType) override { return IsLoyalty(ACard) ? 1 : 0; }
    // Answers with the same template key as SuggestPK_CardTemplate: 1 for a loyalty card, 0 for no
    // template. The tags are emptied first, so a refused card leaves no number behind from an
    // earlier read.
    int GetTemplate(const QString& ACard, int, TCardType, bool, TCardTypeSet& ATypes,
                    QHash<QString, QString>& ATags) override
    {
        ATypes = SuggestCardType(ACard, 0);
        ATags.clear();
        if (!IsLoyalty(ACard))
            return 0;
        // Cuts the first and the last character: ";6006631234567890?" has 18 characters, and the
        // 16 from position 1 are "6006631234567890".
        ATags.insert(QStringLiteral("CardNumber"), ACard.mid(1, ACard.size() - 2));
        return 1;
    }

private:
    static bool IsLoyalty(const QString& ACard) { return ACard.startsWith(QStringLiteral(";6006")); }
};

// Fixture of the form tests: each test gets its own simulator, database rows and fake services.
// The forms reach the simulator through the address kept in the settings, ask their questions
// through Prompter, whose answers a test scripts beforehand, and leave their requests in the
// simulator to be read back afterwards.
class LoyaltyForms : public TLookupTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the settings and rows below go through db and Hotel(), which
        // this class takes from it.
        TLookupTest::SetUp();
        RegisterLookupForms();
        // A fatal failure in SetUp keeps the test body from running, which is wanted here: without
        // this address the forms would have no simulator to talk to. It is stored under 0, while
        // the loyalty switch below is stored for the one hotel.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsBWRwsAddress, Simulator.BaseAddress(), 0));
        THotelSetupTX::SetSettingBool(hsIsBestWestern, true, Hotel());
        // Cleared after both settings are written, so that a value cached earlier does not hide
        // them from the forms.
        THotelSetupTX::CacheClear(true);
        Channels->Properties[Hotel()] = {QStringLiteral("DK001"), 7};
        // Removed first so that the inserts of 45 and 47 cannot collide with rows already there.
        // Number 99 is not put back.
        db.Exec("DELETE FROM Countries WHERE CountryNumber IN (45, 47, 99)");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, ISO_3166_A3, CountryGroupNumber,"
                " MarkAsDeleted) VALUES (45, 'DK', 'Denmark', 'DNK', 0, 0)");
        db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, ISO_3166_A3, CountryGroupNumber,"
                " MarkAsDeleted) VALUES (47, 'NO', 'Norway', 'NOR', 0, 0)");
        // The only zip code added, and under 45 alone; the zip code test counts on 2900 having no
        // city under 47.
        db.Exec("INSERT INTO ZipCodes (ZipCode, CityName, CountryNumber) VALUES ('2900', 'Hellerup', 45)");
        // The country list is shared by the whole program, so it is reopened after the inserts;
        // rows read before them would lack the three-letter codes the tests expect to be sent.
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
    }
    // Not part of SetUp, so that a test can first look for members in a simulator that knows none.
    // The number and the e-mail address are the two keys the tests find this member by.
    void AddMember()
    {
        Simulator.AddMember({{QStringLiteral("MemberShipID"), QStringLiteral("6006630000000017")},
                             {QStringLiteral("SurName"), QStringLiteral("Lund")},
                             {QStringLiteral("GivenName"), QStringLiteral("Ida")},
                             {QStringLiteral("LoyalLevel"), QStringLiteral("GOLD")},
                             {QStringLiteral("BirthDate"), QStringLiteral("07/04/1980")},
                             {QStringLiteral("EmailAddress"), QStringLiteral("ida@example.org")}});
    }
    // An empty string stands for "nothing was said", which lets the case tables use an empty
    // message for input that passes.
    QString LastMessage() const { return Prompter.Messages.isEmpty() ? QString() : Prompter.Messages.last(); }
    // An enrolment every check passes.
    static void Fill(TbwrEnrollment& AForm)
    {
        // The tests of single fields call this first and then spoil one value, so every value here
        // has to pass Validate. "FDK" has the three characters wanted; "FD" is refused. No zip
        // code is set, so the city is the one given at the end.
        AForm.edFDI()->setEnabled(true);
        AForm.edFDI()->setText(QStringLiteral("FDK"));
        AForm.SetFirstname(QStringLiteral("Karen"));
        AForm.SetLastname(QStringLiteral("Blixen"));
        AForm.SetEmail(QStringLiteral("karen@example.org"));
        AForm.SetPhone(QStringLiteral("12345678"));
        AForm.SetAddress(1, QStringLiteral("Rungstedvej 111"));
        AForm.SetCountryNumber(45);
        AForm.SetCity(QStringLiteral("Rungsted"));
    }
    // Selects by the code, the first element of the list kept as each entry's data, and not by the
    // text shown. A code that no entry has leaves the selection as it was.
    static void ChoosePartner(TbwrEnrollment& AForm, const QString& ACode)
    {
        for (int at = 0; at < AForm.cbMilesPartner()->count(); ++at)
            if (AForm.cbMilesPartner()->itemData(at).toList().value(0).toString() == ACode)
                AForm.cbMilesPartner()->setCurrentIndex(at);
    }

    // Must stay above Simulator: members are built in the order of their declaration, and the
    // simulator is given this case's folder.
    TGoldenCase Golden{QStringLiteral("customers"), QStringLiteral("loyalty")};
    TLoyaltySimulator Simulator{Golden.Folder()};
    // The fixture keeps its own pointer besides the one handed to the installer, so that SetUp can
    // fill in the hotel's properties. Mails is kept likewise, for a test to read what was saved.
    std::shared_ptr<TFakeChannelAccounts> Channels = std::make_shared<TFakeChannelAccounts>();
    TServiceInstall<TChannelAccountService, IChannelAccountService> ChannelsInstalled{Channels};
    // The customer card's store of e-mail addresses, which a saved member's address goes to.
    std::shared_ptr<TFakeMailAddresses> Mails = std::make_shared<TFakeMailAddresses>();
    TServiceInstall<TMailAddressService, IMailAddressService> MailsInstalled{Mails};
    // No pointer is kept here: the card fake holds no state that a test would set or read.
    TServiceInstall<TCardTemplates, ICardTemplates> CardsInstalled{std::make_shared<TLoyaltyCardTemplates>()};
};

// Reservation 123 of the address tests, with the countries a member's three-letter
// code is looked up in.
class LoyaltyGuestAddress : public TReservationAddressDbTest {
protected:
    // The base fixture may or may not bring these countries along, so a missing one is inserted
    // and then both are updated. The insert can leave out the three-letter code because the update
    // writes it in either case.
    void SetUp() override
    {
        TReservationAddressDbTest::SetUp();
        for (const auto& [number, code, name, iso] :
             {std::tuple{45, "DK", "Denmark", "DNK"}, std::tuple{47, "NO", "Norway", "NOR"}}) {
            // The first arg() fills the lowest marker, %1, with the number; the two-argument arg()
            // then fills %2 and %3 in one pass.
            if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Countries WHERE CountryNumber = %1").arg(number)) == 0)
                db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryCode, CountryName,"
                                       " CountryGroupNumber, MarkAsDeleted) VALUES (%1, '%2', '%3', 0, 0)")
                            .arg(number)
                            .arg(QLatin1String(code), QLatin1String(name)));
            db.Exec(
                QStringLiteral("UPDATE Countries SET CountryCode = '%2', ISO_3166_A3 = '%3' WHERE CountryNumber = %1")
                    .arg(number)
                    .arg(QLatin1String(code), QLatin1String(iso)));
        }
        // Reopened after the updates, so that the lookup from three-letter to two-letter code sees
        // them.
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
    }
};

} // namespace

// Writes three members in turn into the same guest address and reads it back each time. As the
// cases share reservation 123, a later one also has to replace what the earlier left: the unknown
// country "XYZ" must empty the "NO" of the case before, and the missing middle name must remove
// "Marie".
TEST_F(LoyaltyGuestAddress, AMemberIsWrittenIntoTheGuestsAddress)
{
    // The first name is the given name, a blank and the middle name, so without a middle name the
    // blank stays at the end: "Ida ".
    const struct {
        const char* Middle;
        const char* Country;
        const char* FirstName;
        const char* CountryCode;
    } cases[] = {{"", "DNK", "Ida ", "DK"}, {"Marie", "NOR", "Ida Marie", "NO"}, {"", "XYZ", "Ida ", ""}};
    for (const auto& c : cases) {
        TbwrDetailDataset member;
        member.Append();
        member.Put(QStringLiteral("GivenName"), QStringLiteral("Ida"));
        member.Put(QStringLiteral("MiddleName"), QString::fromLatin1(c.Middle));
        member.Put(QStringLiteral("Surname"), QStringLiteral("Lund"));
        member.Put(QStringLiteral("Country"), QString::fromLatin1(c.Country));
        member.Put(QStringLiteral("CityName"), QStringLiteral("Odense"));
        member.Put(QStringLiteral("EmailAddress"), QStringLiteral("ida@example.org"));
        member.Put(QStringLiteral("PKBestWesternId"), 9);
        member.Post();
        // The write goes through a state of its own, dropped before the check. The values compared
        // below come from a TReservationAddress opened afterwards.
        TDbState* state = TXState::Get(QStringLiteral("LoyaltyGuestAddress"), nullptr, false);
        EXPECT_TRUE(TbwrReservationComponent::SaveBWRCustomerToReservation(state, member, 123, 7)) << c.Country;
        TXState::Drop(state, false);
        TReservationAddress address;
        address.Open(123, 7, atGuest);
        ASSERT_TRUE(address.GotoFirstAddress(atGuest, 7)) << c.Country;
        // The same number in all three rounds shows that the existing address is changed and no
        // further one is added.
        EXPECT_EQ(address.AddressNumber(), 1005) << "the guest's own address, edited";
        EXPECT_EQ(address.FirstName(), QString::fromLatin1(c.FirstName)) << c.Country;
        EXPECT_EQ(address.LastName(), QStringLiteral("Lund")) << c.Country;
        EXPECT_EQ(address.CountryCode(), QString::fromLatin1(c.CountryCode)) << c.Country;
        EXPECT_EQ(address.City(), QStringLiteral("Odense")) << c.Country;
        EXPECT_EQ(address.EMail(), QStringLiteral("ida@example.org")) << c.Country;
        // The member record's key, 9 above, is what ties the address to the member.
        EXPECT_EQ(address.FK_BestWestern(), 9) << c.Country;
    }
    // A dataset without a record is refused with false; no state is needed for that.
    TbwrDetailDataset none;
    EXPECT_FALSE(TbwrReservationComponent::SaveBWRCustomerToReservation(nullptr, none, 123, 7)) << "no member";
}

// Runs one form per row of the table, fills in the fields, and compares the verdict of Validate
// with the message shown. The rows for number and e-mail leave name and city empty and still pass
// or fail on their own field alone, which is what shows that the other options' criteria are not
// checked.
TEST_F(LoyaltyForms, TheLookupChecksOnlyTheCriteriaOfTheChosenOption)
{
    enum TOption { oMember, oEmail, oName };
    // Lengths are counted after trimming: " Lun " gives three characters and passes, " Lu " gives
    // two and is refused although it is four characters long as typed, and two blanks count as no
    // last name at all. A Rewards number needs 16 characters beginning with 600663;
    // "1600663234567890" has the length but holds those digits one place too late.
    const struct {
        const char* Why;
        TOption Option;
        const char* Text; // the number, the address or the first name
        const char* Last;
        const char* City;
        const char* Postal;
        const char* Message; // empty: passes
    } cases[] = {
        {"a Rewards number", oMember, "6006631234567890", "", "", "", ""},
        {"15 characters", oMember, "600663123456789", "", "", "", "Wrong format of Rewards number."},
        {"the prefix not at the start", oMember, "1600663234567890", "", "", "", "Wrong format of Rewards number."},
        {"an empty address list", oEmail, "", "", "", "", ""},
        {"not an address", oEmail, "ida@", "", "", "", "Email address not valid."},
        {"a name and a city", oName, "Ida", " Lun ", "Odense", "", ""},
        {"a two-letter last name", oName, "Ida", " Lu ", "Odense", "", "Last Name must be at least 3 characters long"},
        {"a wildcard in the first name", oName, "Id*", "Lund", "Odense", "", "First Name not valid."},
        {"a wildcard in the postal code", oName, "Ida", "Lund", "Odense", "50_0", "Postal code not valid."},
        {"no first name", oName, "", "Lund", "Odense", "", "First Name is required."},
        {"a blank last name", oName, "Ida", "  ", "Odense", "", "Last Name is required."},
        {"no city", oName, "Ida", "Lund", "", "", "City is required."},
    };
    for (const auto& c : cases) {
        TBWRLookup form;
        // Indexed by TOption, as is the array of fields below, so both have to keep the order of
        // the enum: number, e-mail address, name.
        QRadioButton* options[] = {form.rbMemberID(), form.rbEmailAddress(), form.rbNameCity()};
        options[c.Option]->setChecked(true);
        QLineEdit* first[] = {form.edMemberID(), form.edEmailAddress(), form.edFirstName()};
        // Checked before any text goes in: choosing the option is what opens its field.
        EXPECT_TRUE(first[c.Option]->isEnabled()) << c.Why;
        first[c.Option]->setText(QString::fromLatin1(c.Text));
        form.edLastName()->setText(QString::fromLatin1(c.Last));
        form.edCity()->setText(QString::fromLatin1(c.City));
        form.edPostal()->setText(QString::fromLatin1(c.Postal));
        Prompter.Messages.clear();
        const QString expected = QString::fromLatin1(c.Message);
        // Validate has to return true exactly when no message is expected, so a refusal without
        // words fails the case as much as a message on valid input.
        EXPECT_EQ(form.Validate(), expected.isEmpty()) << c.Why;
        EXPECT_EQ(LastMessage(), expected) << c.Why;
    }
    TBWRLookup form;
    // A loyalty card fills the number; another card is left for the other readers.
    form.rbNameCity()->setChecked(true);
    // The name option is chosen beforehand so that a change of option would show. False means the
    // card was not taken, and the form stays as it was.
    EXPECT_FALSE(form.OnCardReadFinish(QStringLiteral(";4711?")));
    EXPECT_TRUE(form.rbNameCity()->isChecked());
    // The number reaches the form through the installed card templates, which strip the ";" and
    // the "?" of the track; the form then switches to the number option by itself.
    EXPECT_TRUE(form.OnCardReadFinish(QStringLiteral(";6006631234567890?")));
    EXPECT_TRUE(form.rbMemberID()->isChecked());
    EXPECT_EQ(form.MemberId(), QStringLiteral("6006631234567890"));
    form.SetCity(QStringLiteral("No city found"));
    EXPECT_EQ(form.City(), QString()) << "the zip code register's answer for no city";
    // Setting an address does three things seen below: it chooses the e-mail option, thereby
    // closes the city field, and drops the surrounding blanks.
    form.SetEMail(QStringLiteral("  ida@example.org "));
    EXPECT_TRUE(form.rbEmailAddress()->isChecked());
    EXPECT_FALSE(form.edCity()->isEnabled());
    EXPECT_EQ(form.EMail(), QStringLiteral("ida@example.org"));
}

// Presses OK on forms with different criteria and reads the request the simulator received. The
// second half lets a lookup time out twice and answers the wait question No, then Yes, on the same
// form, so the member number entered once serves both.
TEST_F(LoyaltyForms, TheLookupSendsWhatTheCriteriaHoldAndSaysWhenNothingIsFound)
{
    const QString none = QStringLiteral("Sorry, no items meet the search criteria.");
    const struct {
        const char* Why;
        std::function<void(TBWRLookup&)> Criteria;
        const char* Operation;
        const char* Param;
        const char* Sent;
    } cases[] = {
        {"the state AL",
         [](TBWRLookup& AForm) {
             AForm.SetFirstName(QStringLiteral("Nobody"));
             AForm.SetLastName(QStringLiteral("Known"));
             AForm.SetCity(QStringLiteral("Mobile"));
             AForm.cbState()->setCurrentIndex(AForm.cbState()->findText(QStringLiteral("AL")));
         },
         "MemberLookupFromName", "StateCode", "AL"},
        {"no state",
         [](TBWRLookup& AForm) {
             AForm.SetFirstName(QStringLiteral("Nobody"));
             AForm.SetLastName(QStringLiteral("Known"));
             AForm.SetCity(QStringLiteral("Mobile"));
             // The "<NONE>" entry is a choice on the form alone; what is sent for it is an empty
             // state code.
             AForm.cbState()->setCurrentIndex(AForm.cbState()->findText(QStringLiteral("<NONE>")));
         },
         "MemberLookupFromName", "StateCode", ""},
        {"the country's three-letter code",
         [](TBWRLookup& AForm) {
             AForm.SetFirstName(QStringLiteral("Nobody"));
             AForm.SetLastName(QStringLiteral("Known"));
             AForm.SetCity(QStringLiteral("Oslo"));
             AForm.cbCountry()->setCurrentIndex(AForm.cbCountry()->findText(QStringLiteral("Norway")));
         },
         "MemberLookupFromName", "CountryNameCode", "NOR"},
        {"an empty e-mail address", [](TBWRLookup& AForm) { AForm.SetEMail(QString()); }, "MemberLookupFromEmail",
         "EmailAddress", ""},
    };
    for (const auto& c : cases) {
        TBWRLookup form;
        form.SetHotelCustomerNumber(Hotel());
        c.Criteria(form);
        Prompter.Messages.clear();
        form.bbOk()->click();
        // Read after the click has returned, so the last request of this operation is the one this
        // form made.
        EXPECT_EQ(Simulator.LastOf(QString::fromLatin1(c.Operation)).Params.value(QString::fromLatin1(c.Param)),
                  QString::fromLatin1(c.Sent))
            << c.Why;
        EXPECT_EQ(Prompter.Messages.size(), 1) << c.Why << ": the member is not known";
    }

    // A lookup that timed out, the wait answered No: nothing found, asked once.
    AddMember();
    // The number before the semicolon is the sequence number the service hands out with the
    // time-out; the repeat after Yes has to carry the same 5.
    Simulator.TimeOutNext(QStringLiteral("MemberLookupFromID"), QStringLiteral("5;TIMEOUT"));
    TBWRLookup form;
    form.SetHotelCustomerNumber(Hotel());
    form.SetMemberId(QStringLiteral("6006630000000017"));
    form.rbMemberID()->setChecked(true);
    Prompter.Messages.clear();
    Prompter.Answers = {mrNo};
    form.bbOk()->click();
    // Two messages in this order: the question, then the notice that nothing was found. After No
    // the form treats the lookup as empty and sends no second request.
    EXPECT_EQ(Prompter.Messages,
              (QStringList{QStringLiteral("Lookup not yet finish. Do you want to wait for a response?"), none}));
    EXPECT_EQ(Simulator.Sent(QStringLiteral("MemberLookupFromID")), 1);

    // Answered Yes: the repeat continues the sequence with the longer wait and finds
    // the member.
    Simulator.TimeOutNext(QStringLiteral("MemberLookupFromID"), QStringLiteral("5;TIMEOUT"));
    Prompter.Messages.clear();
    Prompter.Answers = {mrYes};
    QString listed;
    // Registered before the click, because the click does not return until the result window is
    // closed. The step selects nothing itself, so the number it reads is the row the window
    // preselects.
    WhenShown<TBWRLookupResult>([&](TBWRLookupResult* AResult) {
        listed = AResult->SelectedMemberId();
        AResult->close();
    });
    form.bbOk()->click();
    EXPECT_EQ(listed, QStringLiteral("6006630000000017"));
    EXPECT_EQ(Prompter.Messages,
              QStringList{QStringLiteral("Lookup not yet finish. Do you want to wait for a response?")});
    // With Yes the same click sends twice, the request that times out and its repeat; the last one
    // recorded is the repeat.
    const auto repeat = Simulator.LastOf(QStringLiteral("MemberLookupFromID"));
    EXPECT_EQ(repeat.Params.value(QStringLiteral("SequenceNmbr")), QStringLiteral("5"));
    EXPECT_EQ(repeat.Params.value(QStringLiteral("timeoutValue")), QStringLiteral("30"));
}

// Every row starts from a form that passes and changes one thing, so the message belongs to that
// change. Afterwards the partner codes handed to the service are read from Params, and an
// enrolment is left waiting and given up.
TEST_F(LoyaltyForms, TheEnrolmentChecksItsFieldsInOrderAndSendsThePartnersCode)
{
    // An empty e-mail address passes while a malformed one is refused. Entry 0 of the country box
    // stands for no country. Partner TC takes 25 characters, so 24 fail; with points chosen the
    // account is not looked at, and even "1" passes.
    const struct {
        const char* Why;
        std::function<void(TbwrEnrollment&)> Change;
        const char* Message; // empty: passes
    } cases[] = {
        {"every field filled", [](TbwrEnrollment&) {}, ""},
        {"an FDI of two characters", [](TbwrEnrollment& AForm) { AForm.edFDI()->setText(QStringLiteral("FD")); },
         "FDI: is required."},
        {"no given name", [](TbwrEnrollment& AForm) { AForm.SetFirstname(QString()); }, "Given: Name is required."},
        {"no surname", [](TbwrEnrollment& AForm) { AForm.SetLastname(QString()); }, "Sur: Name is required."},
        {"no e-mail address", [](TbwrEnrollment& AForm) { AForm.SetEmail(QString()); }, ""},
        {"not an e-mail address", [](TbwrEnrollment& AForm) { AForm.SetEmail(QStringLiteral("karen@")); },
         "Email address not valid."},
        {"no phone", [](TbwrEnrollment& AForm) { AForm.SetPhone(QString()); }, "Number: Phone is required."},
        {"no address line", [](TbwrEnrollment& AForm) { AForm.SetAddress(1, QString()); },
         "At least one address line is required."},
        {"no country", [](TbwrEnrollment& AForm) { AForm.cbCountryName()->setCurrentIndex(0); },
         "Country: is required."},
        {"no city", [](TbwrEnrollment& AForm) { AForm.SetCity(QString()); }, "City is required."},
        {"TACA with 24 characters",
         [](TbwrEnrollment& AForm) {
             AForm.rbMiles()->setChecked(true);
             ChoosePartner(AForm, QStringLiteral("TC"));
             AForm.edPartnerCodes()->setText(QString(24, QLatin1Char('7')));
         },
         "Wrong format of Miles partner account."},
        {"TACA with 25 characters",
         [](TbwrEnrollment& AForm) {
             AForm.rbMiles()->setChecked(true);
             ChoosePartner(AForm, QStringLiteral("TC"));
             AForm.edPartnerCodes()->setText(QString(25, QLatin1Char('7')));
         },
         ""},
        {"points skip the account",
         [](TbwrEnrollment& AForm) {
             // The partner and its short account are entered before points is chosen, so the row
             // shows that a value left in the fields does not block the enrolment.
             ChoosePartner(AForm, QStringLiteral("TC"));
             AForm.edPartnerCodes()->setText(QStringLiteral("1"));
             AForm.rbPoints()->setChecked(true);
         },
         ""},
    };
    for (const auto& c : cases) {
        TbwrEnrollment form;
        Fill(form);
        c.Change(form);
        Prompter.Messages.clear();
        const QString expected = QString::fromLatin1(c.Message);
        EXPECT_EQ(form.Validate(), expected.isEmpty()) << c.Why;
        EXPECT_EQ(LastMessage(), expected) << c.Why;
    }

    TbwrEnrollment form;
    Fill(form);
    form.rbMiles()->setChecked(true);
    EXPECT_TRUE(form.cbMilesPartner()->isEnabled());
    // The code is passed on whole, also one with a slash such as "AAA/CAA", and not the text of
    // the box, which the failure message prints for comparison.
    for (const char* code : {"AA", "AAA/CAA", "TK"}) {
        ChoosePartner(form, QString::fromLatin1(code));
        EXPECT_EQ(form.Params().PartnerCode, QString::fromLatin1(code))
            << "not " << form.cbMilesPartner()->currentText().toStdString();
    }
    EXPECT_FALSE(form.Params().Point);
    // The form is given the country as number 45; the service gets the three-letter code from the
    // country list.
    EXPECT_EQ(form.Params().CountryName_Code, QStringLiteral("DNK"));
    form.rbPoints()->setChecked(true);
    EXPECT_FALSE(form.cbMilesPartner()->isEnabled());

    // An enrolment that timed out, the wait answered No: Abort, no error code.
    Simulator.TimeOutNext(QStringLiteral("ProfileSet"), QStringLiteral("3;TIMEOUT"));
    TbwrEnrollment waited;
    waited.SetHotelCustomerNumber(Hotel());
    Fill(waited);
    Prompter.Messages.clear();
    Prompter.Answers = {mrNo};
    waited.bbOk()->click();
    EXPECT_EQ(Prompter.Messages,
              QStringList{QStringLiteral("Enrollment not yet finish. Do you want to wait for a response?")});
    // Abort with an empty error code tells a caller that the user gave up waiting; a refusal by
    // the service comes with its code instead. No record is kept, and the request is not sent
    // again.
    EXPECT_EQ(waited.ModalResult(), int(mrAbort));
    EXPECT_EQ(waited.ErrorCode(), QString());
    EXPECT_EQ(waited.ProfileSetResult()->RecordCount(), 0);
    EXPECT_EQ(Simulator.Sent(QStringLiteral("ProfileSet")), 1);
}

// A field the enrolment wants is named in its warning by what a person reads at
// it: its label, or the text it shows while empty.
TEST_F(LoyaltyForms, TheEnrolmentsWarningNamesTheFieldAsTheFormShowsIt)
{
    // Field is the object name findChild looks for, and Change makes exactly that field fail its
    // check.
    const struct {
        const char* Field;
        std::function<void(TbwrEnrollment&)> Change;
    } cases[] = {
        {"edFDI", [](TbwrEnrollment& AForm) { AForm.edFDI()->clear(); }},
        {"edNameGiven", [](TbwrEnrollment& AForm) { AForm.SetFirstname(QString()); }},
        {"edNameSur", [](TbwrEnrollment& AForm) { AForm.SetLastname(QString()); }},
        {"edEmailAddress", [](TbwrEnrollment& AForm) { AForm.SetEmail(QStringLiteral("karen@")); }},
        {"edPhoneNumber", [](TbwrEnrollment& AForm) { AForm.SetPhone(QString()); }},
        {"edAddressLine1", [](TbwrEnrollment& AForm) { AForm.SetAddress(1, QString()); }},
        {"cbCountryName", [](TbwrEnrollment& AForm) { AForm.cbCountryName()->setCurrentIndex(0); }},
        {"edCity", [](TbwrEnrollment& AForm) { AForm.SetCity(QString()); }},
    };
    for (const auto& c : cases) {
        TbwrEnrollment form;
        Fill(form);
        c.Change(form);
        auto* field = form.findChild<QWidget*>(QString::fromLatin1(c.Field));
        ASSERT_NE(field, nullptr) << c.Field;
        QString read;
        // The label belonging to a field is found through its buddy. A line edit without one is
        // named by its placeholder text instead.
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (label->buddy() == field)
                read = label->text();
        if (const auto* line = qobject_cast<QLineEdit*>(field); read.isEmpty() && line)
            read = line->placeholderText();
        // The mark of the shortcut key and the closing colon are no part of the name: a label
        // "&City:" would be compared as "City".
        read.remove(QLatin1Char('&'));
        read.remove(QRegularExpression(QStringLiteral(":\\s*$")));
        Prompter.Messages.clear();
        EXPECT_FALSE(form.Validate()) << c.Field;
        // Needed besides the next check, since every message contains an empty string and a field
        // without a name would pass there.
        EXPECT_FALSE(read.trimmed().isEmpty()) << c.Field << " shows no name";
        EXPECT_TRUE(LastMessage().contains(read.trimmed(), Qt::CaseInsensitive))
            << c.Field << ": \"" << LastMessage().toStdString() << "\" does not name \"" << read.toStdString() << '"';
    }
}

// Blanks are dropped wherever they stand, so " 2 9 0 0 " is looked up as "2900". A zip code
// unknown in the chosen country, or no country at all, leaves the city empty.
TEST_F(LoyaltyForms, TheCityIsThatOfTheZipCodeWithoutItsBlanks)
{
    const struct {
        const char* Zip;
        int Country;
        const char* City;
    } cases[] = {
        {"2900", 45, "Hellerup"}, {"29 00", 45, "Hellerup"}, {" 2 9 0 0 ", 45, "Hellerup"},
        {"9999", 45, ""},         {"2900", 47, ""},          {"2900", 0, ""},
    };
    for (const auto& c : cases) {
        TbwrEnrollment form;
        // The country goes in before the zip code, because the same 2900 is Hellerup under 45 and
        // nothing under 47.
        form.SetCountryNumber(c.Country);
        form.SetZipCode(QString::fromLatin1(c.Zip));
        EXPECT_EQ(form.City(), QString::fromLatin1(c.City)) << c.Zip << " in " << c.Country;
    }
}

TEST_F(LoyaltyForms, TheOffersTickedAreTheOnesRegisteredAndNoneWithoutOk)
{
    // Declared before the list that is given its address, so the rows are still there when the
    // list is destroyed.
    TRowSet offers(PromotionFields());
    for (int id = 11; id <= 15; ++id) {
        offers.Append();
        offers.SetFieldByName(QStringLiteral("PromoID"), id);
        offers.SetFieldByName(QStringLiteral("Selected"), false);
        offers.Post();
    }
    TbwrSpecialOffer list;
    list.SetPromotions(&offers);
    EXPECT_EQ(list.SelectedPromotionIdCSV(), QString());
    // Rows count from 0 and the ids from 11, so ticking rows 1 and 3 gives "12,14", in the order
    // of the rows.
    list.Tick(1, true);
    list.Tick(3, true);
    EXPECT_EQ(list.SelectedPromotionIdCSV(), QStringLiteral("12,14"));

    // The enrolment shows the member's offers; only OK registers the ticked one.
    const struct {
        const char* Why;
        bool Ok;
        int Registered;
    } cases[] = {{"closed", false, 0}, {"the first ticked, OK", true, 1}};
    for (const auto& c : cases) {
        // The simulator counts over the whole test, so each case looks at the difference.
        const int before = Simulator.Sent(QStringLiteral("BwrProfileSpecialOfferRegistration"));
        TbwrEnrollment form;
        form.SetHotelCustomerNumber(Hotel());
        Fill(form);
        form.SetEmail(QStringLiteral("%1@example.org").arg(c.Registered));
        form.cbPromotions()->setChecked(true);
        bool shown = false;
        // In the first case the step returns with the window still open and WhenShown closes it.
        // The enrolment itself still ends with OK and one record: leaving the offers gives up the
        // registration, not the membership.
        WhenShown<TbwrSpecialOffer>([&](TbwrSpecialOffer* AOffers) {
            shown = true;
            if (!c.Ok)
                return;
            AOffers->Tick(0, true);
            AOffers->btnOk()->click();
        });
        form.bbOk()->click();
        EXPECT_TRUE(shown) << c.Why;
        EXPECT_EQ(form.ModalResult(), int(mrOk)) << c.Why << ": " << form.ErrorText().toStdString();
        EXPECT_EQ(form.ProfileSetResult()->RecordCount(), 1) << c.Why;
        EXPECT_EQ(Simulator.Sent(QStringLiteral("BwrProfileSpecialOfferRegistration")) - before, c.Registered) << c.Why;
    }
    EXPECT_EQ(Simulator.LastOf(QStringLiteral("BwrProfileSpecialOfferRegistration"))
                  .Params.value(QStringLiteral("promoIdValue")),
              QStringLiteral("4711"));
}

// First a form already on screen makes Enroll return false at once, without a message or a result.
// Then the service refuses three enrolments: codes 622 and 623 lead to the question about a
// lookup, another code to a plain error message.
TEST_F(LoyaltyForms, AnEnrolmentRefusedForItsAddressOffersTheLookupAndOneEnrolmentIsOpenAtATime)
{
    TbwrEnrollment open;
    open.show();
    TbwrDetailDataset* result = nullptr;
    Prompter.Messages.clear();
    EXPECT_FALSE(TbwrReservationComponent::Enroll(nullptr, Hotel(), nullptr, result));
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(Prompter.Messages.isEmpty());
    // Closed before the cases below, which otherwise would be turned away by this open form.
    open.close();

    const QString offered = QStringLiteral("A BWR member whit this email address already exists\n"
                                           "Do you wish to perform a lookup?");
    const struct {
        const char* Code;
        QStringList Messages;
        bool LookupShown;
    } cases[] = {
        {"623", {offered}, true},
        {"622", {offered}, true},
        {"500", {QStringLiteral("Error: 500 Refused")}, false},
    };
    for (const auto& c : cases) {
        Simulator.FailNext(QStringLiteral("ProfileSet"), QString::fromLatin1(c.Code), QStringLiteral("Refused"));
        WhenShown<TbwrEnrollment>([](TbwrEnrollment* AForm) {
            Fill(*AForm);
            AForm->bbOk()->click();
        });
        bool lookupShown = false;
        // Registered only where the lookup is expected. A poll whose window never comes would live
        // on into the next case, holding a reference to a variable that is gone.
        if (c.LookupShown)
            WhenShown<TBWRLookup>([&](TBWRLookup* ALookup) {
                // The criteria are read before the window is closed: the lookup must open on the
                // e-mail option with the address and first name already typed into the enrolment.
                lookupShown = ALookup->rbEmailAddress()->isChecked()
                              && ALookup->EMail() == QStringLiteral("karen@example.org")
                              && ALookup->FirstName() == QStringLiteral("Karen");
                ALookup->bbClose()->click();
            });
        Prompter.Messages.clear();
        Prompter.Answers = {mrYes};
        result = nullptr;
        EXPECT_FALSE(TbwrReservationComponent::Enroll(nullptr, Hotel(), nullptr, result)) << c.Code;
        EXPECT_EQ(Prompter.Messages, c.Messages) << c.Code;
        EXPECT_EQ(lookupShown, c.LookupShown) << c.Code;
        // The caller owns the dataset it is handed, also after a refusal. The pointer is set to
        // null before each call, so deleting it is harmless when none came back.
        delete result;
    }
}

// Follows one member by keys from the search form through the lookup and its result list to a
// saved customer. The e-mail address typed into the search is the one criterion; the lookup takes
// it over, and the customer created ends up as the search's selection.
TEST_F(LoyaltyForms, TheSearchsMemberLookupByKeysSelectsTheCustomerMadeOfTheMember)
{
    AddMember();
    TCustomerSearchForm search;
    const auto* options = search.CustomerSearchOptions();
    ASSERT_NE(options, nullptr);
    int bwr = -1;
    // The position of the member lookup among the options is not fixed, so each entry is selected
    // in turn and asked for its mode. The loop leaves the last entry selected, hence the second
    // selection after it.
    for (int at = 0; at < options->ItemCount(); ++at) {
        search.CustomerSearchOptions()->SetItemIndex(at);
        if (options->SearchMode() == csmBWR)
            bwr = at;
    }
    ASSERT_GE(bwr, 0) << "the loyalty hotel offers the member lookup";
    search.CustomerSearchOptions()->SetItemIndex(bwr);
    search.show();
    QTest::keyClicks(search.Field(sfEmail), QStringLiteral("ida@example.org"));

    bool lookupShown = false;
    bool resultShown = false;
    WhenShown<TBWRLookup>([&](TBWRLookup* ALookup) {
        lookupShown = ALookup->rbEmailAddress()->isChecked();
        // Registered inside the step for the lookup and before the Return key, since that key
        // opens the result list and does not come back until the list is closed.
        WhenShown<TBWRLookupResult>([&](TBWRLookupResult* AResult) {
            resultShown = AResult->SelectedMemberId() == QStringLiteral("6006630000000017");
            QTest::keyClick(AResult, Qt::Key_Return);
        });
        QTest::keyClick(ALookup->edEmailAddress(), Qt::Key_Return);
    });
    // A space presses a button only when it has the focus. The key click returns after both
    // windows are closed, so everything below sees the finished result.
    search.OKButton()->setFocus();
    QTest::keyClick(search.OKButton(), Qt::Key_Space);
    EXPECT_TRUE(lookupShown);
    EXPECT_TRUE(resultShown);
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('\n')).toStdString();
    const int customer = Scalar(QStringLiteral("SELECT CustomerNumber FROM Customer WHERE LASTNAME = 'Lund' AND "
                                               "FIRSTNAME = 'Ida'"));
    EXPECT_GT(customer, 0) << "the member saved as a customer";
    EXPECT_EQ(search.CustomerNumberSelected(), customer);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BestWestern WHERE BWR_CustomerID = '6006630000000017'")), 1);
    EXPECT_EQ(Simulator.Sent(QStringLiteral("ProfileDetailsGet")), 1);
    // Fatal, because the two checks after it read the first element of the list.
    ASSERT_EQ(Mails->Saves.size(), 1);
    EXPECT_EQ(Mails->Saves.first().CustomerNumber, customer);
    EXPECT_EQ(Mails->Saves.first().Contents, QStringLiteral("ida@example.org"));
}

// Without a number and a name the form shows its message and sends nothing. With "Acme" two
// accounts match, and the second is chosen so that a result taken from the first row would be
// noticed.
TEST_F(LoyaltyForms, TheCorporateLookupWantsANumberOrANameAndSavesTheChosenAccountAsACompany)
{
    TBWCorporateLookup empty;
    empty.SetHotelCustomerNumber(Hotel());
    Prompter.Messages.clear();
    empty.bbOk()->click();
    EXPECT_EQ(Prompter.Messages,
              QStringList{QStringLiteral("Either corporate ID of corporate name must be filled out.")});
    EXPECT_EQ(Simulator.Sent(QStringLiteral("CorpLookup")), 0);

    Simulator.AddAccount(
        {QStringLiteral("12345678"), QStringLiteral("Acme A/S"), QStringLiteral("RC1"), QStringLiteral("12.5")});
    Simulator.AddAccount(
        {QStringLiteral("87654321"), QStringLiteral("Acme Two"), QStringLiteral("RC2"), QStringLiteral("0")});
    WhenShown<TBWCorporateLookup>([](TBWCorporateLookup* AForm) {
        EXPECT_EQ(AForm->CorporateName(), QStringLiteral("Acme"));
        WhenShown<TBWRLookupResult>([](TBWRLookupResult* AResult) {
            // Rows count from 0, so this is "Acme Two", number 87654321, the account the checks on
            // the database look for.
            AResult->Grid()->selectRow(1);
            QTest::keyClick(AResult, Qt::Key_Return);
        });
        AForm->bbOk()->click();
    });
    Prompter.Messages.clear();
    // Returns the number of the customer saved from the account, after the lookup and its result
    // list have both been closed by the steps above.
    const int customer = TLoyaltyLookup::Get()->LookupCorporate(nullptr, QStringLiteral("Acme"), Hotel());
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(customer, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CustomerTypeNumber FROM Customer WHERE CustomerNumber = %1").arg(customer)),
              int(ctCompany));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE LASTNAME = 'Acme Two' AND CustomerNumber = %1")
                         .arg(customer)),
              1)
        << "the account chosen, not the first";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BestWestern WHERE BWR_CustomerID = '87654321'")), 1);
}

// Enters through the hook the rest of the program uses, not through the form. The number returned
// has to be that of a customer carrying the names typed into the form, and a single request must
// have been sent for it.
TEST_F(LoyaltyForms, AnEnrolmentThroughTheHookSavesTheNewMemberAsACustomer)
{
    WhenShown<TbwrEnrollment>([](TbwrEnrollment* AForm) {
        Fill(*AForm);
        AForm->bbOk()->click();
    });
    Prompter.Messages.clear();
    const int customer = TLoyaltyLookup::Get()->Enroll(nullptr, Hotel());
    ASSERT_GT(customer, 0);
    // Exactly one message, the confirmation with the membership number and level the simulator
    // gave. Fatal, as the next line reads the first message.
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_EQ(Prompter.Messages.first(),
              QStringLiteral("Enrollment successfull.\nMembership ID: 600000001\nLoyalty level: BLUE"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = %1 AND LASTNAME = 'Blixen'"
                                    " AND FIRSTNAME = 'Karen'")
                         .arg(customer)),
              1);
    EXPECT_EQ(Simulator.Sent(QStringLiteral("ProfileSet")), 1);
}

} // namespace vendrix
