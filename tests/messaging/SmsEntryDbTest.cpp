// The SMS sending entry on both engines, to a local gateway
// (tests/support/sms_gateway_sim.py): a message of a stored guest goes once, with
// one send-log row and one follow-up; the schedule holds a second one back unless
// forced; automatic kinds need automatic messages on (and the log says why), a
// manual kind does not; a failed send writes no send-log row. The program's hooks
// (the front-desk commands', the mailed bill's) send through it: a check-in that
// makes the guest's Tesa key sends the pin-code text after its unit of work; one
// the gateway refused goes at the next check-in, one it did not answer for only
// when forced.

#include "CheckinKeys.h"
#include "SmsHotel.h"
#include "support/RecordingLog.h"
#include "support/SmsGatewaySim.h"
#include "core/Log.h"
#include "customers/ContactCollectors.h"
#include "customers/CustomerFX.h"
#include "data/PoolFixture.h"
#include "documents/TemplateFX.h"
#include "messaging/LetterTemplates.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSGroupSend.h"
#include "messaging/SMSProviders.h"
#include "messaging/SMSServiceCL.h"
#include "messaging/SMSTagResolver.h"
#include "messaging/TextMessageHooks.h"
#include "receipts/output/PaymentLinks.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "core/Passwords.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QSignalSpy>

namespace vendrix {

namespace {

// Sends text messages of one stored reservation guest through the program's own entry points to a
// simulated gateway, then checks both ends: the requests the simulator recorded and the rows in
// ReservationSendLog, SMSLog and ReservationFollowUpXTab. SetUp seeds the hotel, the stay and two
// templates; a test then adds a schedule or changes a text before it sends. The first word of a
// text ("ok", "fail", "busy", "slow") picks the simulator's reply, so rewriting a template is how
// a test steers the outcome. Rooms, hotels, templates and access rights are also held in shared
// memory, so several direct SQL changes are followed by a reload. Customer 900 is the level at
// which the hotel's own settings are stored.
constexpr int kHotelCustomer = 900;

class SmsEntry : public TPoolTest {
protected:
    // The order matters: schema, then rows, then the shared hotels and rooms, so that these are
    // read from the new rows, and last the gateway settings, which need a running simulator.
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Hotel 3 (customer 900); reservation 1234, guest 2 in room 101 (no key puncher).
        AddSmsHotel(db);
        // The room has two numbers: 11 is the key that other tables refer to, 101 is the number of
        // the room itself. The room line below and the KeyPuncher update both go by 11.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, Name, HotelNumber, RoomTypeNumber) VALUES"
                " (11, 101, 'Fjordview', 3, 1)");
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (1234, 900, 3, 0)");
        // Two guest rows, 0 and 2. The address and the room line below are tied to guest 2, the
        // one the tests send to.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, AltResNo, GuestIsSmoker, ArrivalDate,"
                " ArrivalTime, DepartureDate, DepartureTime, TotalPrice, Adults) VALUES"
                " (1234, 0, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1),"
                " (1234, 2, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1)");
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, DepartureTime, NumberOfRooms,"
                " RoomNumber, Adults, Children1, Children2) VALUES (40, '20270105', '20270108', '11:00', 1, 11, 1, 0,"
                " 0)");
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (40, 1234, 2)");
        // The cell number is stored with spaces and PHONE is empty, so the tests see the number
        // normalised: '+45 20 30 56 78' reaches Copycat as 4520305678 and the send log as '+45
        // 20305678'. CountryNumber 7 comes back in the letter facts.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, EMAIL, Cell, PHONE,"
                " COUNTRYCODE, CountryNumber, ATTENTIONNAME, RoomDiscountRate) VALUES"
                " (71, 1, 'Anna', 'Berg', '', '+45 20 30 56 78', '', 'DK', 7, '', 0)");
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (71, 1, 2, 1234)");
        // Hotels and rooms are shared across the process; without these two calls a test could go
        // on with what was loaded before its rows existed.
        TCustomerFX::ResetSharedHotels();
        TRoomFX::ReloadShared();
        RegisterMessaging();
        // Stops here when the simulator did not start, as its address and certificate file are
        // needed right below.
        ASSERT_TRUE(FSim.Started()) << FSim.Error().toStdString();
        // The simulator's certificate is made for the run, so its authority has to be made known
        // before the first TLS request.
        SMSHttp::SetCertificateAuthorities(FSim.CAFile());
        Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(TCopycatSMSServiceMX::kName));
        Set(hsInterface_ShortMessageServices_RemoteHost, FSim.TlsBase());
        // Stored for customer 900, while Set() stores for 0. The test that turns automatic
        // messages off has to write at this same level.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSystemSMSActivated, true, kHotelCustomer));
        // The welcome of hotel 3 for rooms without key puncher, and an arrival text.
        Template(QStringLiteral("Welcome"), stCheckInSucces, "ok");
        Template(QStringLiteral("Arrival"), stArrival, "ok");
    }
    // Takes back the process-wide state before the base fixture ends, so that the next test does
    // not inherit this simulator's authority or these settings and hotels.
    void TearDown() override
    {
        SMSHttp::SetCertificateAuthorities(QString());
        THotelSetupTX::CacheClear(true);
        TCustomerFX::ResetSharedHotels();
        TPoolTest::TearDown();
    }

    // Returns void because ASSERT_TRUE can only stand in a void function. A failure leaves this
    // helper, not the test that called it.
    static void Set(TSetting ASetting, const QString& AValue)
    {
        ASSERT_TRUE(THotelSetupTX::SetSetting(ASetting, AValue, 0));
    }

    // Stores an active template of hotel 3. FK_KeySystemID -1 is the value that fits a room
    // without key puncher, which is what room 101 is after SetUp.
    void Template(const QString& AName, TSMSType AType, const char* AText)
    {
        db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber,"
                               " FK_KeySystemID) VALUES ('%1', %2, 0, %3, 1, 3, -1)")
                    .arg(AName)
                    .arg(int(tgSMSTemplate))
                    .arg(int(AType)));
        // The database gives the number, so it is read back by name. Names therefore have to be
        // unique within a test.
        const int number = Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = '%1'").arg(AName));
        // The text is saved apart from the row, in a unit of work of its own that is committed
        // before a send needs it.
        TXStateGuard work(QStringLiteral("SmsEntry.Template"));
        ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), number, QByteArray(AText)));
        work.Commit();
    }

    // Replaces the text of a template that is already stored, and with it the reply the gateway
    // will give. The row has to exist, as its number is looked up by name.
    void Text(const QString& AName, const char* AText)
    {
        const int number = Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = '%1'").arg(AName));
        TXStateGuard work(QStringLiteral("SmsEntry.Text"));
        ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), number, QByteArray(AText)));
        work.Commit();
    }

    // True does not prove that a message went: a send held back by its schedule is true as well.
    // Tests therefore count the requests besides checking the result.
    static bool Send(TSMSType AType, bool AForce = false)
    {
        return TSMSServiceCL::SendTextMessage(AType, 1234, 2, atGuest, AForce);
    }

    // Room 101 gets a key puncher; the pin-code text AText goes once per guest.
    void PinCodeOncePerGuest(const char* AText)
    {
        // The change goes straight to the table, so the shared rooms are reloaded after it;
        // otherwise the send would still see a room without key puncher.
        db.Exec("UPDATE Rooms SET KeyPuncher = 1 WHERE RoomNumber = 11");
        TRoomFX::ReloadShared();
        // FK_KeySystemID is left out here, unlike in Template(): its -1 is for rooms without key
        // puncher, and this room has just got one.
        db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber)"
                               " VALUES ('Pin code', %1, 0, %2, 1, 3)")
                    .arg(int(tgSMSTemplate))
                    .arg(int(stNewPinCode)));
        Text(QStringLiteral("Pin code"), AText);
        db.Exec(QStringLiteral("INSERT INTO TemplateSendSchedule (TemplateType, ScheduleType, RecurringType,"
                               " RecurringEvery) VALUES (%1, 1, 0, 0)")
                    .arg(int(stNewPinCode)));
    }

    // Counts the whole table, not one guest, so a test can also rely on it to show that nothing at
    // all was logged.
    int SendLogRows() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLog")); }
    // AState is one of the sls values. The filter on the reservation keeps rows of other messages,
    // or of no message, out of the count.
    int SMSLogRows(int AState)
    {
        return Scalar(
            QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State = %1").arg(AState));
    }
    // Counts the links of guest 2 to follow-ups. A failed send adds one too, so this is a count of
    // attempts rather than of messages received.
    int FollowUps()
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationFollowUpXTab WHERE ReferenceNumber = 1234"
                                     " AND GuestNumber = 2"));
    }

    // As a member it is built anew for each test, before SetUp, and outlives TearDown. The request
    // counts in the tests therefore start at zero.
    TSmsGatewaySim FSim{QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/sms/gateway_replies.json")};
};

} // namespace

// Three sends of the same kind: the counts of requests, send-log rows and follow-ups go 1, stay at
// 1, then go to 2 when forced.
TEST_F(SmsEntry, AMessageGoesOnceByItsScheduleUnlessForced)
{
    // Once per guest, no recurrence.
    db.Exec(QStringLiteral("INSERT INTO TemplateSendSchedule (TemplateType, ScheduleType, RecurringType,"
                           " RecurringEvery) VALUES (%1, 1, 0, 0)")
                .arg(int(stCheckInSucces)));
    ASSERT_TRUE(Send(stCheckInSucces));
    // An ASSERT, since first() below must not be called on an empty list.
    ASSERT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(FSim.Requests().first().Param("message"), QStringLiteral("ok"));
    EXPECT_EQ(FSim.Requests().first().Param("to"), QStringLiteral("4520305678"));
    EXPECT_EQ(SendLogRows(), 1);
    // The log keeps the country code with its plus sign, a space and then the number without
    // spaces, unlike the digits sent to the gateway.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLog WHERE FK_ReferenceNumber = 1234 AND"
                                    " FK_GuestNumber = 2 AND SendType = 1 AND Receiver = '+45 20305678'")),
              1);
    EXPECT_EQ(FollowUps(), 1);

    // Inside the schedule: nothing sent, and that is no failure.
    EXPECT_TRUE(Send(stCheckInSucces));
    EXPECT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 1);
    EXPECT_EQ(FollowUps(), 1);

    // Force passes over the schedule but not the bookkeeping: the message gets its own send-log
    // row and follow-up.
    EXPECT_TRUE(Send(stCheckInSucces, true));
    EXPECT_EQ(FSim.Requests().size(), 2);
    EXPECT_EQ(SendLogRows(), 2);
    EXPECT_EQ(FollowUps(), 2);
}

TEST_F(SmsEntry, AutomaticKindsNeedAutomaticMessagesOn)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSystemSMSActivated, false, kHotelCustomer));
    TRecordingLog log;
    // The global log is swapped for a local object, so it has to be put back before the test can
    // leave this scope. That is why the result is kept in a variable and checked only after the
    // log is restored.
    TAbstractLogBase* previous = GetGlobalLog();
    SetGlobalLog(&log);
    const bool automatic = Send(stCheckInSucces);
    SetGlobalLog(previous);
    EXPECT_FALSE(automatic);
    bool told = false;
    // The posted entries are of several types, and only a TStringListLog is searched. Its lines
    // are joined with spaces, so the phrase is found even when it runs over a line end.
    for (const auto& entry : log.Posted)
        if (const auto* lines = dynamic_cast<const TStringListLog*>(entry.get()))
            told = told || lines->StringList.join(QLatin1Char(' ')).contains(QLatin1String("System SMS not activated"));
    EXPECT_TRUE(told);
    // The refusal comes before the gateway is contacted: no request and no send-log row.
    EXPECT_EQ(FSim.Requests().size(), 0);
    EXPECT_EQ(SendLogRows(), 0);

    // A kind the front desk sends by hand goes all the same.
    EXPECT_TRUE(Send(stArrival));
    // The refused welcome left no request behind, so this one is the arrival text alone.
    EXPECT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 1);
}

TEST_F(SmsEntry, AFailedSendWritesNoSendLogRow)
{
    // The first word "fail" makes the simulator refuse the message.
    Text(QStringLiteral("Welcome"), "fail");
    EXPECT_FALSE(Send(stCheckInSucces));
    // The request did go out; it is the gateway's answer that makes the send fail.
    EXPECT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 0);
    // The gateway's log has the failed message, the follow-up says so.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State <> 0")), 1);
    EXPECT_EQ(FollowUps(), 1);
}

TEST_F(SmsEntry, NoActiveTemplateOfTheKindSendsNothing)
{
    db.Exec(QStringLiteral("UPDATE Templates SET Active = 0 WHERE Name = 'Welcome'"));
    // The template was switched off by plain SQL, so the cached templates have to be dropped or
    // the send could still find it active.
    TTemplateFX::TemplatesChanged();
    // Having no template is a failure and gives false, while a message held back by its schedule
    // gives true.
    EXPECT_FALSE(Send(stCheckInSucces));
    // The fixture adds no template of this kind, so this is the case of none at all beside the one
    // switched off.
    EXPECT_FALSE(Send(stReminder));
    EXPECT_EQ(FSim.Requests().size(), 0);
    EXPECT_EQ(SendLogRows(), 0);
}

TEST_F(SmsEntry, TheCommandsAndTheMailedBillSendThroughTheEntry)
{
    // The front-desk commands' hook sends to the guest address.
    ASSERT_TRUE(SendGuestTextMessage(int(stCheckInSucces), 1234, 2, false));
    ASSERT_EQ(FSim.Requests().size(), 1);
    // A mailed bill left unpaid: its text, and the invoice's link for the mail body.
    Template(QStringLiteral("Unpaid"), stInvoiceNotPaidPost, "ok");
    // Get() is called through right below, so the test stops here when no hook is installed.
    ASSERT_TRUE(TPaymentLinks::Installed());
    // Mind the order of the last two numbers: 98 before 5501 here, 5501 before 98 in
    // LedgerNotPaidLink.
    TPaymentLinks::Get()->SendInvoiceNotPaid(1234, 2, int(atGuest), false, 98, 5501);
    EXPECT_EQ(FSim.Requests().size(), 2);
    // The row is looked up by the number of this template, which tells the bill's text from the
    // welcome sent earlier in the test.
    const int unpaid = Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = 'Unpaid'"));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLog WHERE FK_TemplateNumber = %1").arg(unpaid)), 1);
    // Stored for the hotel's customer, the same one that is passed to LedgerNotPaidLink below.
    THotelSetupTX::SetSetting(hsOnlineURL_LedgerNotPaid, QStringLiteral("https://guest.example/ledger"),
                              kHotelCustomer);
    // Only the start is compared, which leaves the part of the link after the stored address open.
    EXPECT_TRUE(TPaymentLinks::Get()
                    ->LedgerNotPaidLink(5501, 98, kHotelCustomer, QStringLiteral("da"))
                    .startsWith(QStringLiteral("https://guest.example/ledger")));
}

TEST_F(SmsEntry, ACheckInThatMakesTheTesaKeySendsThePinCodeOnceByItsSchedule)
{
    PinCodeOncePerGuest("ok");
    // The result is about the check-in: it is true here and also at the second call, where no text
    // goes.
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    ASSERT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(FSim.Requests().first().Param("message"), QStringLiteral("ok"));
    EXPECT_EQ(FSim.Requests().first().Param("to"), QStringLiteral("4520305678"));
    EXPECT_EQ(SendLogRows(), 1);
    EXPECT_EQ(FollowUps(), 1);
    // A second check-in inside the schedule sends nothing.
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    EXPECT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 1);
    EXPECT_EQ(FollowUps(), 1);
}

TEST_F(SmsEntry, APinCodeTheGatewayRefusedGoesOnceAtTheNextCheckIn)
{
    // The gateway answers 503 once, then takes the messages (SMSTeknik: its rule
    // reads any reply without "0:" as a message number).
    Set(hsInterface_ShortMessageServices_ProviderName, QString::fromLatin1(TSMSTeknikServiceMX::kName));
    // "busy" picks the 503 reply that comes once. [KPC] is a tag; it has become the key code 2468
    // in the text that is sent.
    PinCodeOncePerGuest("busy - your key code is [KPC]");
    // The gateway's refusal does not fail the check-in; it shows only in the SMS log.
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    ASSERT_EQ(FSim.Requests().size(), 1);
    // A refused message has no send-log row and is logged as slsSendFailed. In that state the
    // once-per-guest schedule lets the next check-in send it.
    EXPECT_EQ(SendLogRows(), 0);
    EXPECT_EQ(SMSLogRows(slsSendFailed), 1);
    EXPECT_EQ(SMSLogRows(slsSent), 0);

    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    ASSERT_EQ(FSim.Requests().size(), 2);
    // SMSTeknik carries the text in "msg", Copycat in "message".
    EXPECT_EQ(FSim.Requests().last().Param("msg"), QStringLiteral("busy - your key code is 2468"));
    EXPECT_EQ(SendLogRows(), 1);
    EXPECT_EQ(SMSLogRows(slsSent), 1);

    // Sent: the schedule holds the next one back.
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    EXPECT_EQ(FSim.Requests().size(), 2);
    EXPECT_EQ(SMSLogRows(slsSent), 1);
}

TEST_F(SmsEntry, APinCodeTheGatewayDidNotAnswerForGoesAgainOnlyWhenForced)
{
    // The gateway has the request but answers after the bound.
    PinCodeOncePerGuest("slow - your key code is [KPC]");
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    ASSERT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 0);
    // As with a refused message there is no send-log row, so that table alone cannot tell the two
    // apart. The state in SMSLog does: a refused text goes again at the next check-in, this one
    // does not.
    EXPECT_EQ(SMSLogRows(slsOutcomeUnknown), 1);
    // The note is reached over the link table. It tells the front desk that the outcome is open,
    // so the wording at its end is checked.
    QSqlQuery note = db.Exec("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                             " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = 1234");
    ASSERT_TRUE(note.next());
    EXPECT_TRUE(note.value(0).toString().endsWith(
        QStringLiteral("Status: Not known - check at the gateway before sending again.")))
        << note.value(0).toString().toStdString();

    // It may have reached the guest: the next check-in does not send it again...
    EXPECT_TRUE(CheckinMakesTesaKey(1234, 2));
    EXPECT_EQ(FSim.Requests().size(), 1);
    EXPECT_EQ(SendLogRows(), 0);
    // ...someone who checked at the gateway may.
    EXPECT_FALSE(Send(stNewPinCode, true));
    // The text is still "slow", so the forced send gets no answer either and returns false, yet
    // the second request shows that it went out.
    EXPECT_EQ(FSim.Requests().size(), 2);
}

TEST_F(SmsEntry, AGroupOfThreeGuestsGetsItsTextsAndTheSendStateTellsWhichFailed)
{
    // Guests 3 and 4 of the reservation; guest 3's first name makes the gateway refuse.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, AltResNo, GuestIsSmoker, ArrivalDate,"
            " ArrivalTime, DepartureDate, DepartureTime, TotalPrice, Adults) VALUES"
            " (1234, 3, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1),"
            " (1234, 4, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1)");
    // The group text starts with the guest's first name, so 'Fail' and 'Ok' become the word that
    // picks the gateway's reply for that guest.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, EMAIL, Cell, PHONE,"
            " COUNTRYCODE, CountryNumber, ATTENTIONNAME, RoomDiscountRate) VALUES"
            " (72, 1, 'Fail', 'Dahl', '', '+45 20 30 56 79', '', 'DK', 7, '', 0),"
            " (73, 1, 'Ok', 'Lund', '', '+45 20 30 56 80', '', 'DK', 7, '', 0)");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (72, 1, 3, 1234), (73, 1, 4, 1234)");
    // Guest 2 is Anna in the fixture; she is renamed so that her text also starts with a word the
    // simulator answers with success.
    db.Exec("UPDATE ReservationAddress SET FIRSTNAME = 'Ok' WHERE AddressNumber = 71");
    const TMultiPurposeSMSTags tags;
    TUniversalSMSTagResolver resolver(tags);
    TSMSResolverDataList receivers;
    for (int guest : {2, 3, 4})
        receivers.Items << TSMSResolverData{1234, guest, int(atGuest), 0, 0};
    // The resolver is given a pointer, so the list of receivers has to live until the texts are
    // made.
    resolver.DataList = &receivers;
    ASSERT_EQ(resolver.GenerateCount(), 3);
    TCustomSMSTagResolverResults results;
    resolver.GenerateSMS(QStringLiteral("[GFN] welcome to Hotel Nord"), results);
    ASSERT_EQ(results.Count(), 3);
    // The job sends from this list and the outcome of each message is read from it afterwards, so
    // the list must outlive the job.
    TSMSSendJob job(kHotelCustomer, results);
    // Both spies are connected before Start(), or early signals from the worker could be missed.
    QSignalSpy progress(&job, &TSMSSendJob::Progress);
    QSignalSpy finished(&job, &TSMSSendJob::Finished);
    job.Start();
    // Waits in the event loop, up to 60 seconds, so that signals from the worker thread can
    // arrive.
    ASSERT_TRUE(finished.wait(60000));
    const auto state = TSMSMultipleSendState(finished.at(0).at(0).toInt());
    EXPECT_EQ(state, smssSomeBad);
    // Progress comes once per message, the refused one included.
    EXPECT_EQ(progress.size(), 3);
    EXPECT_EQ(FSim.Requests().size(), 3);

    EXPECT_EQ(TSMSGroupSend::StateText(state), QStringLiteral("Some of your SMS's could no be sent."));
    EXPECT_EQ(TSMSGroupSend::StateText(smssAllOK), QStringLiteral("All of your SMS's has been sent."));
    EXPECT_EQ(TSMSGroupSend::StateText(smssAllBad), QStringLiteral("None of your SMS's has been sent."));
    EXPECT_EQ(TSMSGroupSend::InfoText(&results), QStringLiteral("There was 1 SMS's that couldn't be sent."));
    // A missing result list is allowed and gives a fixed text.
    EXPECT_EQ(TSMSGroupSend::InfoText(nullptr), QStringLiteral("Detail status cannot be shown."));
    const QList<TSMSSendStateRow> rows = TSMSGroupSend::Rows(results);
    ASSERT_EQ(rows.size(), 3);
    QStringList seen;
    for (const TSMSSendStateRow& row : rows)
        seen << row.PhoneNumber + QLatin1Char(' ') + row.Status + QLatin1Char(' ') + row.Text;
    // The rows keep the order of the receivers and show the number without country code: '+45 20
    // 30 56 79' becomes 20305679, with the status of the refused message.
    EXPECT_EQ(seen,
              (QStringList{"20305678 OK Ok welcome to Hotel Nord", "20305679 Send error Fail welcome to Hotel Nord",
                           "20305680 OK Ok welcome to Hotel Nord"}));
    // Every message is in the gateway's log, and each guest has a follow-up.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State = 0")), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State = %1")
                         .arg(int(slsSendFailed))),
              1);
    // Counts distinct guests, so two follow-ups for one guest could not stand in for a missing
    // one.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT GuestNumber) FROM ReservationFollowUpXTab"
                                    " WHERE ReferenceNumber = 1234")),
              3);
}

TEST_F(SmsEntry, OnlyAUserWithAStoredRightSendsToAGroup)
{
    QString reason;
    EXPECT_FALSE(TSMSGroupSend::MaySend(reason)) << "nobody signed in";
    EXPECT_FALSE(reason.isEmpty());
    db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
            " MarkAsDeleted, Autocharge) VALUES (21, 'R', 'Reception', 3, 1, 0, 1)");
    db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                           " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'KAJ', 'Kari',"
                           " 'Aas', '%1', 4, 1, 1, 0)")
                .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
    // The user belongs to department 21, the one named at the login below.
    db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
    struct Case {
        const char* Name;
        int Access; // -1: no row
        bool May;
    };
    // The same user signs in with three stored rights. No row and read only are both refused;
    // sending needs write access.
    for (const Case& c : {Case{"no row", -1, false}, Case{"read only", int(alReadOnly), false},
                          Case{"read and write", int(alReadWrite), true}}) {
        SCOPED_TRACE(c.Name);
        // Takes away the row of the case before, so that the first case, and each later one,
        // starts without a right.
        db.Exec("DELETE FROM PersonelAccess");
        if (c.Access >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (301, %1, %2, %3)")
                        .arg(int(ppReception))
                        .arg(TSMSGroupSend::kAccessFunction)
                        .arg(c.Access));
        // The rights are cached and were changed by SQL; without this the login could go on with
        // those of the previous case.
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "KAJ", "Secret-1", 21, 3), erNone);
        EXPECT_EQ(TSMSGroupSend::MaySend(reason), c.May);
        // A refusal gives a reason and a permission gives none. The variable is reused, so MaySend
        // has to clear the text left by the read-only case.
        EXPECT_EQ(reason.isEmpty(), c.May);
        GetLoginSMX()->Logout(false, false);
    }
}

// Needs no database, hence no fixture. The function gives the index of the first character outside
// the standard set, or -1 when there is none.
TEST(SmsCharacters, OnlyTheDefaultAlphabetIsStandard)
{
    struct Case {
        const char* Text;
        int First;
    };
    // In "Price 10€" the characters before the sign take 0 to 7, so the answer is 8. Braces and
    // the tilde pass while | and € are reported. The index counts characters of the QString, not
    // UTF-8 bytes: "Teşekkürler" gives 2.
    for (const Case& c : {Case{"Hello [GFN], room 12!\r\n", -1}, Case{"Café ÆØÅ {}~ ¡£¤¥§¿", -1}, Case{"Price 10€", 8},
                          Case{"a|b", 1}, Case{"`x", 0}, Case{"Teşekkürler", 2}})
        EXPECT_EQ(FirstNonStandardSMSChar(QString::fromUtf8(c.Text)), c.First) << c.Text;
}

TEST_F(SmsEntry, TheGuestsLetterIsChosenByItsFactsAndQueuedOnlyWithAnActiveTemplate)
{
    // The facts come from the fixture's rows: country 7 from the address, status 5 from the
    // guest's reservation row.
    const TTemplateFacts facts = TLetterTemplateCL::ReadFacts(1234, 2);
    EXPECT_EQ(facts.CountryNumber, 7);
    EXPECT_EQ(facts.ReservationStatus, 5);
    EXPECT_EQ(facts.KeySystem, -1); // room 101 has no key puncher
    EXPECT_EQ(facts.PaymentMethod, 0);
    // A check-in letter of hotel 3 for keyed rooms, and one for rooms without a puncher.
    db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber,"
                           " ReservationStatus, FK_KeySystemID) VALUES ('A keyed', %1, 0, %2, 1, 3, -1, 4),"
                           " ('B no puncher', %1, 0, %2, 1, 3, -1, -1)")
                .arg(int(tgRes))
                .arg(int(temCheckin)));
    TTemplateFX::TemplatesChanged();
    const int noPuncher = Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = 'B no puncher'"));
    // 'A keyed' asks for key system 4 and the guest's room gives -1, so the second template is
    // chosen. ReservationStatus -1 does not shut out the guest's status 5.
    EXPECT_EQ(TLetterTemplateCL::GetTemplateNumber(temCheckin, 3, 1234, 2), noPuncher);
    // No letter template of this kind is stored, and the answer is 0. The call below, without a
    // kind and for an unknown reservation, gives -1 instead, so callers have to tell both from a
    // real number.
    EXPECT_EQ(TLetterTemplateCL::GetTemplateNumber(temCreation, 3, 1234, 2), 0);
    EXPECT_EQ(TLetterTemplateCL::GetTemplateNumber(temNone, 3, 9999, 1), -1);
    {
        TXStateGuard work(QStringLiteral("SmsEntry.Letters"));
        EXPECT_TRUE(TReservationSendLetterMX::SetDoSend(work.State(), 1234, 2, temCheckin, false));
        // Also true, though no template exists for this kind: nothing to queue is not an error.
        // The single row counted below shows that only the check-in letter was queued.
        EXPECT_TRUE(TReservationSendLetterMX::SetDoSend(work.State(), 1234, 2, temCreation, false));
        work.Commit();
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLetter")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TemplateMode FROM ReservationSendLetter WHERE DoSend = 1")),
              int(temCheckin));
}

} // namespace vendrix
