// The SMS template dialog on a database of both engines, signed in as a user with
// the right to the SMS templates, with three reservation guests as receivers and
// the local gateway (tests/support/sms_gateway_sim.py): templates made, edited and
// deactivated in memory and written at the save alone, the preview of the first
// guest, the warning of a character outside the SMS alphabet, and the text sent
// to the three guests, one refused, ending in the send state.

#include "SmsHotel.h"
#include "support/ScriptedPrompter.h"
#include "support/SmsGatewaySim.h"
#include "types/AddressType.h"

#include "core/Passwords.h"
#include "customers/addresses/ContactCollectors.h"
#include "customers/CustomerFX.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "documents/TemplateFX.h"
#include "messaging/RegisterMessaging.h"
#include "messaging/SMSGroupSend.h"
#include "messaging/SMSProviders.h"
#include "messaging/SMSTagResolver.h"
#include "messaging/ui/RegisterMessagingForms.h"
#include "messaging/ui/SMSTemplateDialog.h"
#include "messaging/ui/SMSTemplateSendStateDialog.h"
#include "messaging/ui/TagInsidePopupWindow.h"
#include "rooms/RoomFX.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Works the template dialog by clicks and key strokes and checks what it shows, what reaches the
// database and what reaches the local gateway. SetUp stores three guests and a user with the
// right, points the SMS settings at the gateway, signs the user in and loads the resolver with the
// first guest. Dialog then opens the dialog on that resolver and the shared tags, and NewTemplate
// types a template into it. Questions go to Prompter, which keeps the messages and gives the
// answers set beforehand. TearDown lets go of prompter and resolver before the pool.
constexpr int kHotelCustomer = 900;

class SmsDialogsTemplates : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        AddSmsHotel(db);
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                " VALUES (1234, 900, 3, 0)");
        // Guests 2, 3 and 4 of reservation 1234; guest 3's first name makes the gateway refuse.
        const struct {
            int Guest;
            int Address;
            const char* FirstName;
            const char* Cell;
        } guests[] = {
            {2, 71, "Ok", "+45 20 30 56 78"}, {3, 72, "Fail", "+45 20 30 56 79"}, {4, 73, "Ok", "+45 20 30 56 80"}};
        // The head of the reservation, which gets no address and is not among the receivers.
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, AltResNo, GuestIsSmoker, ArrivalDate,"
                " ArrivalTime, DepartureDate, DepartureTime, TotalPrice, Adults) VALUES"
                " (1234, 0, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1)");
        // One pass writes a guest, its address and the tie between them, and adds the receiver.
        // The receivers so stand in the order 2, 3, 4, which makes guest 2 the one of the preview
        // and fixes the order of the send state's rows.
        for (const auto& g : guests) {
            db.Exec(
                QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, AltResNo,"
                               " GuestIsSmoker, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, TotalPrice,"
                               " Adults) VALUES (1234, %1, 5, '', 0, '20270105', '14:00', '20270108', '11:00', 0, 1)")
                    .arg(g.Guest));
            // The first arg fills %1, the lowest number left; the second takes two texts and fills
            // %2 and %3 in one go.
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME,"
                                   " EMAIL, Cell, PHONE, COUNTRYCODE, CountryNumber, ATTENTIONNAME, RoomDiscountRate)"
                                   " VALUES (%1, 1, '%2', 'Berg', '', '%3', '', 'DK', 7, '', 0)")
                        .arg(g.Address)
                        .arg(QLatin1String(g.FirstName), QLatin1String(g.Cell)));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                   " REFERENCENUMBER) VALUES (%1, 1, %2, 1234)")
                        .arg(g.Address)
                        .arg(g.Guest));
            Receivers.Items << TSMSResolverData{1234, g.Guest, int(atGuest), 0, 0};
        }
        // Kari may write SMS templates and send them to a group.
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'R', 'Reception', 3, 1, 0, 1)");
        // A user of group 4 may write templates only by a stored right, so the grant below is what
        // opens the dialog for editing.
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'KAJ', 'Kari',"
                               " 'Aas', '%1', 4, 1, 1, 0)")
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1"))));
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        GrantTemplates(alReadWrite);
        // Hotels and rooms are shared lists, so they are renewed after the rows were written by
        // plain SQL.
        TCustomerFX::ResetSharedHotels();
        TRoomFX::ReloadShared();
        RegisterMessaging();
        RegisterMessagingForms();
        // Without a running gateway there is no address or certificate file for the settings
        // below, so SetUp stops here.
        ASSERT_TRUE(FSim.Started()) << FSim.Error().toStdString();
        // The gateway is called over TLS and its certificate comes from an authority of its own,
        // which the HTTP side has to be told about before the first message.
        SMSHttp::SetCertificateAuthorities(FSim.CAFile());
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_ProviderName,
                                              QString::fromLatin1(TCopycatSMSServiceMX::kName), 0));
        // Sends the provider's calls to the local gateway in place of its public address.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsInterface_ShortMessageServices_RemoteHost, FSim.TlsBase(), 0));
        // Comes after the user, department and right are stored, since the login works from those
        // rows.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "KAJ", "Secret-1", 21, 3), erNone);
        TDialog::SetPrompter(&Prompter);
        FResolver = std::make_unique<TUniversalSMSTagResolver>(Tags);
        // The list has to be in place before LoadData, which takes an index into it; 0 is guest 2,
        // whose first name "Ok" the previews show.
        FResolver->DataList = &Receivers;
        FResolver->LoadData(0);
    }
    void TearDown() override
    {
        // The dialogs hold a bare pointer to a member of this fixture, so it is taken back before
        // the fixture goes.
        TDialog::SetPrompter(nullptr);
        FResolver.reset();
        GetLoginSMX()->Logout(false, false);
        SMSHttp::SetCertificateAuthorities(QString());
        THotelSetupTX::CacheClear(true);
        TCustomerFX::ResetSharedHotels();
        TPoolTest::TearDown();
    }

    // Leaves at most one row in the table of rights: the old ones are deleted first, and a
    // negative AAccess adds none. The kept rights are then dropped, so a change counts even for a
    // user already signed in. In these tests the one right decides both editing and sending to the
    // group.
    void GrantTemplates(int AAccess)
    {
        db.Exec("DELETE FROM PersonelAccess");
        if (AAccess >= 0)
            db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                                   " VALUES (301, %1, %2, %3)")
                        .arg(int(ppReception))
                        .arg(TSMSGroupSend::kAccessFunction)
                        .arg(AAccess));
        TPersonelAccessFX::Shared().Invalidate();
    }

    // The dialog is shown because the tests send it real mouse and key events and ask whether it
    // is visible. The caller owns it, while tags and resolver are only lent, so it has to be gone
    // before TearDown resets the resolver.
    std::unique_ptr<TCardManageSMSTemplateDialog> Dialog()
    {
        auto dialog = std::make_unique<TCardManageSMSTemplateDialog>();
        dialog->Prepare(&Tags, FResolver.get());
        dialog->show();
        return dialog;
    }

    // A new template named AName with the text ATyped, typed as a person does.
    static void NewTemplate(TSMSTemplateDialog& ADialog, const QString& AName, const QString& ATyped)
    {
        // The click adds the new line and makes it the current one, which is how its number is
        // found below.
        QTest::mouseClick(ADialog.InsertButton, Qt::LeftButton);
        const int line = ADialog.TemplateGrid->currentRow();
        ASSERT_GE(line, 0);
        ADialog.TemplateGrid->item(line, 0)->setText(AName);
        ADialog.TemplateMemo->setFocus();
        // Whatever the memo holds is selected, so the typing replaces it.
        ADialog.TemplateMemo->selectAll();
        // Real key strokes let the dialog's help with brackets take part: typing "[GFN" leaves
        // "[GFN]" in the memo. A text set by setPlainText would pass it by.
        QTest::keyClicks(ADialog.TemplateMemo, ATyped);
    }

    // The first column of the first row, or an invalid QVariant when there is no row, which Text
    // turns into an empty string.
    QVariant Value(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0) : QVariant();
    }
    QString Text(const QString& ASql) { return Value(ASql).toString(); }
    // Has no condition, so it suits a test with a single stored template.
    QString Blob() { return QString::fromUtf8(Value(QStringLiteral("SELECT Blob FROM Templates")).toByteArray()); }
    int Stored() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Templates WHERE TemplateGroup = 5")); }

    // A test puts its answers in before the click that asks, and reads the messages afterwards.
    TScriptedPrompter Prompter;
    TSMSResolverDataList Receivers;
    // Tags and Receivers stand before FResolver, which works on both, so they are destroyed after
    // it.
    const TCardManageSMSTags Tags;
    // It reads on a state of its own, which goes before the pool.
    std::unique_ptr<TUniversalSMSTagResolver> FResolver;
    TSmsGatewaySim FSim{QStringLiteral(VENDRIX_PROJECT_DIR "/tests/messaging/data/sms/gateway_replies.json")};
};

} // namespace

// Three runs of the dialog on the same table: one closed without saving, one saved by OK, and one
// that changes the stored template and saves by Apply. The database is read before and after each
// step that should or should not write.
TEST_F(SmsDialogsTemplates, TemplatesAreWrittenAtTheSaveAloneAndNothingOnClose)
{
    {
        auto dialog = Dialog();
        NewTemplate(*dialog, QStringLiteral("Keys ready"), QStringLiteral("Hello "));
        EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Hello "));
        EXPECT_TRUE(dialog->OKButton->isEnabled());
        // The template lives only in the dialog so far, even though OK is already enabled.
        EXPECT_EQ(Stored(), 0) << "nothing is written before the save";
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(Stored(), 0) << "Close discards";

    {
        auto dialog = Dialog();
        NewTemplate(*dialog, QStringLiteral("Keys ready"), QStringLiteral("Hello "));
        // "[" gives both brackets with the cursor between them.
        QTest::keyClicks(dialog->TemplateMemo, QStringLiteral("["));
        // Typed between the two brackets, so the closing one ends up behind the code.
        QTest::keyClicks(dialog->TemplateMemo, QStringLiteral("GFN"));
        EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Hello [GFN]"));
        EXPECT_EQ(Stored(), 0);
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
    ASSERT_EQ(Stored(), 1);
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Templates")), QStringLiteral("Keys ready"));
    // The dialog fills these columns itself: the test typed only a name and a text, yet the row
    // has kind 9, is active and has no country.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TemplateType FROM Templates")), 9);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Active FROM Templates")), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Templates WHERE CountryNumber IS NULL")), 1);
    EXPECT_EQ(Blob(), QStringLiteral("Hello [GFN]"));

    // Edited and deactivated in a second run, written by Save.
    {
        auto dialog = Dialog();
        // A new dialog reads its lines from the database, so this also shows that the save can be
        // read back.
        ASSERT_EQ(dialog->GridLines(), 1);
        EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Hello [GFN]"));
        // The cursor goes to the end first, so that the "!" lands behind the closing bracket.
        dialog->TemplateMemo->moveCursor(QTextCursor::End);
        QTest::keyClicks(dialog->TemplateMemo, QStringLiteral("!"));
        // Column 3 holds the check box for active. Like the text, the change stays in the dialog
        // until the save, as the next check shows.
        dialog->TemplateGrid->item(0, 3)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Active FROM Templates")), 1);
        QTest::mouseClick(dialog->ApplyButton, Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "Save keeps the dialog";
        // With nothing left to write, the button goes grey again.
        EXPECT_FALSE(dialog->ApplyButton->isEnabled());
        // Only the active ones are listed on request.
        EXPECT_EQ(dialog->ViewButton->text(), QStringLiteral("View only active"));
        // The caption names what the next click will do: "View only active" while all are listed,
        // "View all" while the list is cut down. The only template has just been made inactive, so
        // the short list is empty.
        QTest::mouseClick(dialog->ViewButton, Qt::LeftButton);
        EXPECT_EQ(dialog->ViewButton->text(), QStringLiteral("View all"));
        EXPECT_EQ(dialog->GridLines(), 0);
        QTest::mouseClick(dialog->ViewButton, Qt::LeftButton);
        EXPECT_EQ(dialog->GridLines(), 1);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Active FROM Templates")), 0);
    EXPECT_EQ(Blob(), QStringLiteral("Hello [GFN]!"));
    // None of the three runs asked or warned, not even the close that discarded a new template.
    EXPECT_TRUE(Prompter.Messages.isEmpty()) << Prompter.Messages.join(u'|').toStdString();
}

// Each refused save must leave the dialog open and the table empty. One dialog goes through all
// three tries, so the last one also shows that a refusal does not block a later save.
TEST_F(SmsDialogsTemplates, ASaveStopsAtAMissingNameOrAnUnansweredCharacterOutsideTheAlphabet)
{
    auto dialog = Dialog();
    NewTemplate(*dialog, QString(), QStringLiteral("Hi"));
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    // The whole list is compared, so a second message beside this one would fail too.
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Template name is missing")});
    EXPECT_EQ(Stored(), 0);

    // "ş" is not in the GSM alphabet: the counter warns, the save asks.
    Prompter.Messages.clear();
    // The missing name is now given, so the next save gets past the first check and reaches the
    // one for characters.
    dialog->TemplateGrid->item(dialog->TemplateGrid->currentRow(), 0)->setText(QStringLiteral("Teşekkür"));
    dialog->TemplateMemo->setFocus();
    // Put in at the cursor, behind the "Hi". Of its letters "ü" belongs to the GSM alphabet and
    // "ş" does not, so the warning names "ş".
    dialog->TemplateMemo->insertPlainText(QString::fromUtf8(" teşekkürler"));
    EXPECT_TRUE(dialog->LengthLabel->text().contains(QString::fromUtf8("\"ş\" is not in the standard SMS alphabet")))
        << dialog->LengthLabel->text().toStdString();
    Prompter.Answers = {mrNo};
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(
        Prompter.Messages.first().startsWith(QStringLiteral("A template contains non-standard SMS characters!")));
    // Answering No leaves the character in question selected in the memo, ready to be replaced.
    EXPECT_EQ(dialog->TemplateMemo->textCursor().selectedText(), QString::fromUtf8("ş"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Stored(), 0);
    // The text is unchanged; only the answer differs, and this time the template is stored with
    // its "ş".
    Prompter.Answers = {mrYes};
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Stored(), 1);
}

// Goes through the three ways of putting a tag in, one after the other in the same memo, so each
// expected text builds on the one before.
TEST_F(SmsDialogsTemplates, ThePreviewIsTheFirstGuestsAndTagsComeFromTheListThePopupAndTheHotKeys)
{
    auto dialog = Dialog();
    NewTemplate(*dialog, QStringLiteral("Welcome"), QStringLiteral("Dear "));
    // The list's line of [GFN].
    int line = -1;
    // Ends at the first line whose text closes with the code; what stands before the code does not
    // matter here.
    for (int i = 0; i < dialog->TagList->count() && line < 0; ++i)
        if (dialog->TagList->item(i)->text().endsWith(QStringLiteral("[GFN]")))
            line = i;
    ASSERT_GE(line, 0);
    dialog->TagList->setCurrentRow(line);
    // The button puts the tag in at the cursor with its brackets, and the preview follows at once.
    QTest::mouseClick(dialog->AddTagButton, Qt::LeftButton);
    EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Dear [GFN]"));
    // [GFN] is answered for the first receiver, guest 2, whose first name is "Ok".
    EXPECT_EQ(dialog->PreviewText->toPlainText(), QStringLiteral("Dear Ok"));
    EXPECT_TRUE(dialog->PreviewValid());
    EXPECT_TRUE(dialog->SendButton->isEnabled());

    // Ctrl held while 1 is typed: the first tag of the catalogue on release.
    dialog->TemplateMemo->moveCursor(QTextCursor::End);
    // The digit is only remembered while Ctrl is down; the tag goes in when Ctrl is let go.
    // Counting starts at 1, so 1 stands for Items(0).
    QTest::keyPress(dialog->TemplateMemo, Qt::Key_1, Qt::ControlModifier);
    QTest::keyRelease(dialog->TemplateMemo, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Dear [GFN][%1]").arg(Tags.Items(0).Tag));
    // Ctrl with 0 puts nothing in.
    QTest::keyPress(dialog->TemplateMemo, Qt::Key_0, Qt::ControlModifier);
    // No tag has the number 0, so letting go of Ctrl leaves the text as it was.
    QTest::keyRelease(dialog->TemplateMemo, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("Dear [GFN][%1]").arg(Tags.Items(0).Tag));

    // Ctrl+Space opens the pop-up; Enter puts its chosen tag in.
    QTest::keyClick(dialog->TemplateMemo, Qt::Key_Space, Qt::ControlModifier);
    // The pop-up is asked for as a pointer that can be null, hence the stop before it is used.
    ASSERT_NE(dialog->Popup(), nullptr);
    EXPECT_TRUE(dialog->Popup()->isVisible());
    EXPECT_EQ(dialog->Popup()->List->count(), Tags.Count());
    dialog->Popup()->List->setCurrentRow(1);
    // The key goes to the pop-up's list, not to the memo, where Enter would be a line break.
    QTest::keyClick(dialog->Popup()->List, Qt::Key_Return);
    EXPECT_FALSE(dialog->Popup()->isVisible());
    EXPECT_TRUE(dialog->TemplateMemo->toPlainText().endsWith(QStringLiteral("[%1]").arg(Tags.Items(1).Tag)));

    // A broken tag: the red "<Invalid tag>", and nothing to send.
    dialog->TemplateMemo->setPlainText(QStringLiteral("Dear [GFN"));
    // The text was set as a whole and not typed, so no closing bracket was added and the tag stays
    // open. Sending is shut off by the same broken preview.
    EXPECT_EQ(dialog->PreviewText->toPlainText(), QStringLiteral("<Invalid tag>"));
    EXPECT_FALSE(dialog->PreviewValid());
    EXPECT_FALSE(dialog->SendButton->isEnabled());
}

// The tags' pop-up opens by a right click as by Ctrl+Space, and neither way before
// a template is chosen: the text is not open for writing then.
TEST_F(SmsDialogsTemplates, TheTagsPopupOpensByTheMouseAsByTheKeysOnlyOnATemplateOpenForWriting)
{
    // The click goes to the viewport, the inner widget of a QPlainTextEdit that receives its mouse
    // events, while key strokes go to the memo itself.
    const auto rightClick = [](TSMSTemplateDialog& ADialog) {
        QTest::mouseClick(ADialog.TemplateMemo->viewport(), Qt::RightButton, {},
                          ADialog.TemplateMemo->viewport()->rect().center());
    };
    const auto ctrlSpace = [](TSMSTemplateDialog& ADialog) {
        ADialog.TemplateMemo->setFocus();
        QTest::keyClick(ADialog.TemplateMemo, Qt::Key_Space, Qt::ControlModifier);
    };
    struct Case {
        const char* Why;
        std::function<void(TSMSTemplateDialog&)> Ask;
        bool Chosen;
    };
    // Both ways of asking are tried with and without a chosen template, and the outcome may depend
    // on the choice alone.
    const Case cases[] = {
        {"a right click, no template chosen", rightClick, false},
        {"Ctrl+Space, no template chosen", ctrlSpace, false},
        {"a right click in a new template", rightClick, true},
        {"Ctrl+Space in a new template", ctrlSpace, true},
    };
    for (const Case& c : cases) {
        auto dialog = Dialog();
        // Nothing is stored in this test, so a new dialog has no line that could be chosen by
        // itself.
        ASSERT_EQ(dialog->GridLines(), 0);
        if (c.Chosen)
            NewTemplate(*dialog, QStringLiteral("Welcome"), QStringLiteral("Dear "));
        const QString before = dialog->TemplateMemo->toPlainText();
        c.Ask(*dialog);
        // The pop-up may not exist before it is first opened. Both no pop-up and a hidden one
        // count as not open.
        EXPECT_EQ(dialog->Popup() && dialog->Popup()->isVisible(), c.Chosen) << c.Why;
        if (dialog->Popup() && dialog->Popup()->isVisible()) {
            dialog->Popup()->List->setCurrentRow(0);
            QTest::keyClick(dialog->Popup()->List, Qt::Key_Return);
        }
        // With a template open the first tag follows the typed text, so "Dear " gains "[...]" at
        // its end; without one the memo is unchanged.
        EXPECT_EQ(dialog->TemplateMemo->toPlainText(),
                  c.Chosen ? before + QStringLiteral("[%1]").arg(Tags.Items(0).Tag) : before)
            << c.Why;
    }
}

// Sends over the real path to the local gateway. The three guests differ in first name, and guest
// 3's "Fail" is what the gateway refuses, so one run shows both outcomes.
TEST_F(SmsDialogsTemplates, TheTextGoesToEveryGuestAndTheSendStateTellsWhichFailed)
{
    auto dialog = Dialog();
    NewTemplate(*dialog, QStringLiteral("Welcome"), QStringLiteral("[GFN"));
    // The closing bracket was added behind the cursor, so End is needed to step over it; otherwise
    // the rest of the text would land inside the tag.
    QTest::keyClick(dialog->TemplateMemo, Qt::Key_End);
    QTest::keyClicks(dialog->TemplateMemo, QStringLiteral(" welcome to Hotel Nord"));
    ASSERT_EQ(dialog->TemplateMemo->toPlainText(), QStringLiteral("[GFN] welcome to Hotel Nord"));
    ASSERT_TRUE(dialog->SendButton->isEnabled());
    QStringList rows;
    QString state;
    // The send state shows when the messages have gone; the dialog's own loop runs
    // meanwhile, so the check looks again at every turn of it.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<TSMSTemplateSendStateDialog*>(w); shown && shown->isVisible()) {
                // Stopped before anything else, so that a further tick during the click below
                // cannot run this again.
                watch.stop();
                // State and rows are copied out while the window is still open; they are compared
                // after the send has returned.
                state = shown->ErrorLabel->text();
                for (int r = 0; r < shown->ResultGrid->rowCount(); ++r)
                    rows << shown->ResultGrid->item(r, 1)->text() + QLatin1Char(' ')
                                + shown->ResultGrid->item(r, 2)->text();
                // Closing the window is what lets the click on SendButton come back.
                QTest::mouseClick(shown->CloseButton, Qt::LeftButton);
                return;
            }
    });
    // The watch has to run before the click, which does not return until the send state has been
    // closed.
    watch.start();
    // The answer to the question of how many messages to send; without a Yes nothing would go out.
    Prompter.Answers = {mrYes};
    QTest::mouseClick(dialog->SendButton, Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Are you sure you want to send 3 SMS's?")});
    EXPECT_EQ(state, QStringLiteral("Some of your SMS's could no be sent."));
    // Column 1 is the phone number and column 2 the status, in the order of the receivers. The
    // refusal in the middle does not keep guest 4 from getting the text.
    EXPECT_EQ(rows, (QStringList{"20305678 OK", "20305679 Send error", "20305680 OK"}));
    // The refused message was sent as well: it is the gateway that says no, after the request.
    EXPECT_EQ(FSim.Requests().size(), 3);
    // Every message is logged, the two taken with state 0 and the refused one with slsSendFailed
    // below.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State = 0")), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE FK_ReferenceNumber = 1234 AND State = %1")
                         .arg(int(slsSendFailed))),
              1);
    // All three guests get a follow-up entry, the refused one included.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT GuestNumber) FROM ReservationFollowUpXTab"
                                    " WHERE ReferenceNumber = 1234")),
              3);
    EXPECT_EQ(Stored(), 0) << "sending saves no template";
}

// The right is asked at two different moments: editing is shut when the dialog opens, while
// sending is refused only once the button is pressed.
TEST_F(SmsDialogsTemplates, AUserWithoutTheRightSeesTheTemplatesButNeitherEditsNorSendsToTheGroup)
{
    db.Exec("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber, FK_KeySystemID)"
            " VALUES ('Keys', 5, 9, 0, 1, 3, -1)");
    {
        // The text is stored on a state of its own and committed, so that the dialog's own reading
        // finds it.
        TXStateGuard work(QStringLiteral("SmsDialogsTemplates.Template"));
        ASSERT_TRUE(TTemplateFX::SaveBlob(work.State(), Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates")),
                                          QByteArray("[GFN] hello")));
        work.Commit();
    }
    // Cuts the right given in SetUp down to reading. The user is already signed in, so it counts
    // only because the kept rights are dropped with it.
    GrantTemplates(alReadOnly);
    auto dialog = Dialog();
    ASSERT_EQ(dialog->GridLines(), 1);
    EXPECT_FALSE(dialog->InsertButton->isEnabled());
    EXPECT_FALSE(dialog->HasEditRights());
    EXPECT_TRUE(dialog->TemplateMemo->isReadOnly());
    // The preview needs no right to edit: the stored "[GFN] hello" is shown resolved for guest 2.
    EXPECT_EQ(dialog->PreviewText->toPlainText(), QStringLiteral("Ok hello"));
    ASSERT_TRUE(dialog->SendButton->isEnabled()) << "the send is offered, its right is asked when pressed";
    QTest::mouseClick(dialog->SendButton, Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages,
              QStringList{QStringLiteral("You have no right to send text messages to a group of guests.")});
    // The refusal comes before the gateway is called, not after a first message.
    EXPECT_TRUE(FSim.Requests().isEmpty());
    EXPECT_EQ(Stored(), 1);
}

// Writing templates needs the stored right or the groups Lumivert and Supervisor;
// a template of kind 10 nobody edits.
TEST_F(SmsDialogsTemplates, TheRightOrTheGroupLetsATemplateBeWrittenButNeverOneOfKindTen)
{
    // Inserting hangs on the user alone, editing on the user and the template's kind. The last row
    // shows the difference: a supervisor facing kind 10 may add a template but not change that
    // one.
    const struct {
        const char* Case;
        int UserGroup;
        int Access; // -1: no row
        int Kind;
        bool Inserts;
        bool Edits;
    } cases[] = {
        {"a user with the right", 4, int(alReadWrite), 9, true, true},
        {"a user with reading only", 4, int(alReadOnly), 9, false, false},
        {"a supervisor without a row", 2, -1, 9, true, true},
        {"a supervisor and kind 10", 2, -1, 10, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The user signs out before the group is changed and signs in again below, so that each
        // case works with its own group and right.
        GetLoginSMX()->Logout(false, false);
        db.Exec("DELETE FROM Templates");
        db.Exec(QStringLiteral("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber,"
                               " FK_KeySystemID) VALUES ('Keys', 5, %1, 0, 1, 3, -1)")
                    .arg(c.Kind));
        db.Exec(QStringLiteral("UPDATE Personel SET UserGroup = %1 WHERE UserIDNumber = 301").arg(c.UserGroup));
        GrantTemplates(c.Access);
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "KAJ", "Secret-1", 21, 3), erNone);
        auto dialog = Dialog();
        ASSERT_EQ(dialog->GridLines(), 1);
        EXPECT_EQ(dialog->InsertButton->isEnabled(), c.Inserts);
        // Text, type and name are locked together, so a template that may not be edited has no
        // open field among the three.
        EXPECT_EQ(!dialog->TemplateMemo->isReadOnly(), c.Edits);
        EXPECT_EQ(dialog->TypeCombo->isEnabled(), c.Edits);
        EXPECT_EQ(dialog->TemplateGrid->item(0, 0)->flags().testFlag(Qt::ItemIsEditable), c.Edits);
    }
}

// The check box of a line that is not the current one deactivates that line's
// template, not the current one.
TEST_F(SmsDialogsTemplates, ACheckBoxDeactivatesTheTemplateOfItsOwnLine)
{
    // The kinds 1 and 2 in Type_ tell the two rows apart in the last check.
    db.Exec("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber, FK_KeySystemID)"
            " VALUES ('Arrival', 5, 9, 1, 1, 3, -1), ('Departure', 5, 9, 2, 1, 3, -1)");
    auto dialog = Dialog();
    ASSERT_EQ(dialog->GridLines(), 2);
    // The first line is made current and the check box of the second is changed, so a dialog that
    // went by its current line would deactivate Arrival.
    dialog->TemplateGrid->setCurrentCell(0, 0);
    dialog->TemplateGrid->item(1, 3)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Only Departure may be inactive; the check after it makes sure that Arrival was left active.
    EXPECT_EQ(Text(QStringLiteral("SELECT Name FROM Templates WHERE Active = 0")), QStringLiteral("Departure"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Templates WHERE Active = 1 AND Type_ = 1")), 1);
}

} // namespace vendrix
