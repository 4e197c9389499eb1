// The notes and the window state of the folio controller: the reception note
// shown once per controller and written back only over the text that was read,
// the folio note beside it, the info panel of a billed folio, the payment
// buttons redrawn only when their state changed, and the cash box asked before
// the buttons are checked.

#include "FolioManagerFixture.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "customers/addresses/AddressML.h"
#include "folio/LeasePeer.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/ReservationLock.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendrix {

namespace {

// The blanks in front belong to the captions. The tests look sections up with these texts and
// compare them whole, so both must stay exactly as the controller writes them.
const QString kReception = QStringLiteral("  Reception note:");
const QString kFolioNote = QStringLiteral("  Folio note: (This may be shown on the bill)");

// A reservation lock that is always held by somebody else.
class TTakenReservationLock : public IReservationLock {
public:
    // The key is ignored, so no reservation can be taken while this is installed. Release has
    // nothing to undo because Take never grants a lock.
    TReservationLockAnswer Take(const TReservationLockKey&) override
    {
        TReservationLockAnswer answer;
        answer.Status = ecLockedByAnotherUser;
        answer.HolderUserIDNumber = 301;
        return answer;
    }
    void Release(const TReservationLockKey&) override {}
};

// A fiscal unit that exists and is active; the cash box decides.
class TReadyFiscalUnit : public IFiscalControlUnit {
public:
    // Success is answered without filling the response, so a test that installs this unit varies
    // only the cash desk number.
    bool IsReady(TFCUResponse&, const QString&, const QString&, const QString&) override { return true; }
    bool SendReceipt(TFCUResponse&, const QString&, const TFCUBillData&) override { return true; }
    bool SystemExists() override { return true; }
    bool Active() override { return true; }
    void Activate() override {}
    void Deactivate() override {}
    QString LastError() const override { return {}; }
    // Zero or a negative number keeps the hotel set before: after 3 and then 0, Hotel() still
    // gives 3.
    void SetHotel(int AHotelCustomerNumber) override
    {
        FHotel = AHotelCustomerNumber > 0 ? AHotelCustomerNumber : FHotel;
    }
    int Hotel() const override { return FHotel; }

private:
    int FHotel = 0;
};

// Opens controllers whose events are counted in the members below. The handlers hold a pointer to
// the fixture, so a controller must not outlive the test that opened it. The counters run on over
// several controllers of one test, and a test that expects a count per case sets them back itself.
class FolioViewState : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        // The button state belongs to the class, not to a controller, so it would carry over from
        // one test to the next. Cleared here, the first question of a test finds nothing
        // remembered and answers that a redraw is needed.
        TFolioXX::PaymentButtonStateClear();
    }

    void TearDown() override
    {
        TFolioXX::PaymentButtonStateClear();
        // The login object is reached through a global call, so a cash desk chosen by a test is
        // taken back here, before the base fixture goes down.
        GetLoginSMX()->UpdateCashDeskId(0);
        TFolioManagerTest::TearDown();
    }

    // A loaded controller on the folio (room folio 2 of reservation 5 unless
    // told) whose lock probe answered.
    std::unique_ptr<TFolioXX> Open(TFolioItem AItem = Item(ftRoom, 5, 0, 2))
    {
        auto controller = TFolioXX::CreateNew(AItem);
        // ASSERT_TRUE returns without a value and cannot stand in a function that gives back a
        // pointer. The failure is noted here, and the caller stops on the null result with its own
        // ASSERT_TRUE.
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        // The copy in Shown is taken before Edit runs, so it keeps what the controller offered,
        // while Edit changes the controller's own object in place, as a user typing into the
        // window would. A call without notes still counts as a show.
        controller->OnShowNote = [this](TFolioXX*, TFolioNotes* notes) {
            ++Shows;
            if (!notes)
                return;
            Shown = *notes;
            if (Edit)
                Edit(*notes);
        };
        controller->OnMessage = [this](TFolioXX*, TFolioXX::TViewMessage message, const QString&) {
            if (message == TFolioXX::vmNoteChanged)
                ++NoteChangedMessages;
            if (message == TFolioXX::vmFolioLock)
                ++FolioLockMessages;
        };
        // Loading comes after the handlers are set, so that the message with the lock probe's
        // answer is counted.
        controller->LoadData();
        QDeadlineTimer deadline(15000);
        // The probe's answer is delivered through the event loop, which nothing else turns in a
        // test. After 15 seconds the wait ends and the controller is returned as it stands,
        // leaving the verdict to the caller's checks.
        while (controller->FolioMX().PendingLockProbes() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return controller;
    }

    // Stores the note under guest 0 and page 1 of reservation 5, the keys StoredReceptionNote
    // reads by. AText is set between single quotes in the statement, so it must not contain one.
    void ReceptionNote(const QString& AText)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage,"
                               " FK_HotelCustomerNumber, Text) VALUES (5, 0, 1, 1, '%1')")
                    .arg(AText));
    }

    QString StoredReceptionNote()
    {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT Text FROM ReservationNotes WHERE ReferenceNumber = 5 AND GuestNumber = 0"
                                    " AND NotePage = 1"));
        q.Open();
        return q.FieldByName(QStringLiteral("Text")).toString();
    }

    static QStringList Captions(const TFolioNotes& ANotes)
    {
        QStringList captions;
        for (const TFolioNotes::TSection& section : ANotes.Sections)
            captions << section.Caption;
        return captions;
    }

    int Shows = 0;
    int NoteChangedMessages = 0;
    int FolioLockMessages = 0;
    TFolioNotes Shown;
    // Left empty, the note is shown and closed without a change.
    std::function<void(TFolioNotes&)> Edit;
};

TEST_F(FolioViewState, TheAddressPanelIsReadOnlyWhileAnotherTillHoldsTheFolio)
{
    TPeer other(db.ConnectionString(), QStringLiteral("ANNA"), QStringLiteral("BAR1"));
    // The held round comes first, so the unlock of the second round gives back the lock taken in
    // the first.
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held elsewhere" : "free");
        ASSERT_EQ(other.Ask(held ? QStringLiteral("lock 2") : QStringLiteral("unlock 2")).left(6),
                  held ? QStringLiteral("locked") : QStringLiteral("unlock"));
        // Set back before Open, because Open waits for the probe and the message arrives inside
        // it. One message is expected for a free folio as well as for a held one.
        FolioLockMessages = 0;
        auto controller = Open();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->FolioMX().FolioLocked(), held);
        EXPECT_EQ(FolioLockMessages, 1) << "the probe's answer is told";
        EXPECT_EQ(controller->AddressML().Editable(), !held);
        EXPECT_EQ(controller->InfoEnabled(), !held);
    }
}

TEST_F(FolioViewState, TheReceptionNoteIsShownOncePerController)
{
    ReceptionNote(QStringLiteral("Late arrival\r\nVIP"));
    auto controller = Open();
    ASSERT_TRUE(controller);
    // Only the first call shows the note. The second finds it shown already, and the call with
    // false neither hides it nor makes it due again, so NoteVisible stays true.
    controller->SetNoteVisible(true);
    controller->SetNoteVisible(true);
    controller->SetNoteVisible(false);
    EXPECT_EQ(Shows, 1);
    EXPECT_TRUE(controller->NoteVisible());
    EXPECT_EQ(Captions(Shown), QStringList{kReception});
    EXPECT_EQ(Shown.Sections.value(0).Lines, (QStringList{"Late arrival", "VIP"}));
    EXPECT_EQ(Shown.Delimiter, QLatin1Char(',')) << "the user may edit it";

    // The first controller is still alive here, so the memory of having shown the note is kept by
    // each controller and not by the folio.
    auto second = Open();
    ASSERT_TRUE(second);
    second->SetNoteVisible(true);
    EXPECT_EQ(Shows, 2) << "another window of the folio shows it again";
}

TEST_F(FolioViewState, AnEditedReceptionNoteIsWrittenOnlyOverTheTextThatWasShown)
{
    // In the last case the controller reads "Late arrival", the desk stores "Arrives at noon"
    // while the note is open, and the user adds a line. The stored text is no longer the one read,
    // so the desk's text stays and one message tells the user.
    const struct {
        const char* Why;
        bool Edits;
        bool ChangedMeanwhile;
        const char* Stored;
        int Told;
    } cases[] = {
        {"shown and closed", false, false, "Late arrival", 0},
        {"edited", true, false, "Late arrival\r\nWants a quiet room", 0},
        {"edited while the desk changed it", true, true, "Arrives at noon", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM ReservationNotes");
        ReceptionNote(QStringLiteral("Late arrival"));
        NoteChangedMessages = 0;
        // Runs inside SetNoteVisible, between the controller's read of the note and its write,
        // which is the only moment a change by the desk can collide. It refers to this round's
        // case, so each round sets it anew before showing a note.
        Edit = [&](TFolioNotes& notes) {
            // The note is shown without holding its row: another workstation may write it.
            if (c.ChangedMeanwhile)
                db.Exec("UPDATE ReservationNotes SET Text = 'Arrives at noon' WHERE ReferenceNumber = 5");
            if (c.Edits)
                notes.Find(kReception)->Lines << QStringLiteral("Wants a quiet room");
        };
        auto controller = Open();
        ASSERT_TRUE(controller);
        controller->SetNoteVisible(true);
        EXPECT_EQ(StoredReceptionNote(), QString::fromUtf8(c.Stored));
        EXPECT_EQ(NoteChangedMessages, c.Told);
    }
}

TEST_F(FolioViewState, TheFolioNotePopsUpBesideTheReceptionNoteAndWaitsForTheSave)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsFolioNotePopup, true, 1));
    db.Exec("UPDATE Folios SET Note = 'Pay by card' WHERE FolioNumber = 2");
    const struct {
        const char* Why;
        bool Reception;
        QStringList Captions;
    } cases[] = {
        {"with a reception note", true, {kReception, kFolioNote}},
        {"without one", false, {kFolioNote}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM ReservationNotes");
        if (c.Reception)
            ReceptionNote(QStringLiteral("Late arrival"));
        Shows = 0;
        Edit = [](TFolioNotes& notes) { notes.Find(kFolioNote)->Lines = QStringList{"Pay by invoice"}; };
        auto controller = Open();
        ASSERT_TRUE(controller);
        controller->SetNoteVisible(true);
        EXPECT_EQ(Shows, 1);
        EXPECT_EQ(Captions(Shown), c.Captions);
        // The edit lands in the open dataset and marks the folio modified, while the row in the
        // database still says "Pay by card". The test never saves, so the second round starts from
        // the same stored note.
        const TDataSet& folio = controller->FolioMX().Folio().ActiveDataset();
        EXPECT_EQ(folio.FieldByName(QStringLiteral("Note")).toString(), QStringLiteral("Pay by invoice"));
        EXPECT_TRUE(controller->FolioMX().GetModified()) << "written with the next save";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Folios WHERE FolioNumber = 2 AND Note = 'Pay by card'"), 1);
    }
}

TEST_F(FolioViewState, TheInfoPanelOfABilledFolioIsReadOnlyUnlessBillsMayBeEdited)
{
    // Posted once for all cases; a case bills this same line or leaves it open. The links are
    // deleted before the bills they point to.
    const TPosted posted = Posting(2, 1, 40);
    const struct {
        const char* Why;
        bool Billed;
        bool AllowBillEdit;
        bool LockedReservation;
        bool Enabled;
    } cases[] = {
        {"nothing billed", false, false, false, true},
        {"a billed line", true, false, false, false},
        {"a billed line, bills may be edited", true, true, false, true},
        {"somebody else has the reservation", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        if (c.Billed)
            Bill(1, {posted.Line});
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowBillEdit, c.AllowBillEdit, 1));
        if (c.LockedReservation)
            TReservationLockService::Install(std::make_shared<TTakenReservationLock>());
        auto controller = Open();
        ASSERT_TRUE(controller);
        // The folio itself is free in every case. In the last one nothing is billed and bills may
        // be edited, so only the refused reservation lock can disable the panel.
        ASSERT_FALSE(controller->FolioMX().FolioLocked()) << "the window holds the folio";
        EXPECT_EQ(controller->InfoEnabled(), c.Enabled);
        // Turning the setting round after the first answer shows that the answer is remembered. In
        // the second case it was false with editing forbidden, and it stays false once editing is
        // allowed.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowBillEdit, !c.AllowBillEdit, 1));
        EXPECT_EQ(controller->InfoEnabled(), c.Enabled) << "kept until cleared";
        // The controller goes before the lock service it was opened under is taken out.
        controller.reset();
        TReservationLockService::Install(nullptr);
    }
}

TEST_F(FolioViewState, TheAddressMailFollowsTheUnbilledLedgerAndVoucherLines)
{
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement) VALUES (11, 2, 2, 3000, 'Voucher', 11, 0)");
    // The lines on no bill choose the wanted mail, and the address's mails decide what is found.
    // In the third case the voucher mail is wanted but missing, so the invoice mail is taken. In
    // the last the voucher is billed and no longer counts, so the invoice mail is wanted, and its
    // absence leads to the default mail although a voucher mail exists.
    const struct {
        const char* Why;
        bool Voucher;
        bool Billed;
        std::vector<int> MailTypes;
        TMailAddressType Current;
    } cases[] = {
        {"nothing unbilled: the invoice mail",
         false,
         false,
         {maDefaultMail, maInvoiceMail, maVoucherMail},
         maInvoiceMail},
        {"an unbilled voucher: the voucher mail",
         true,
         false,
         {maDefaultMail, maInvoiceMail, maVoucherMail},
         maVoucherMail},
        {"an unbilled voucher, no voucher mail: the invoice mail",
         true,
         false,
         {maDefaultMail, maInvoiceMail},
         maInvoiceMail},
        {"a billed voucher, no invoice mail: the default mail",
         true,
         true,
         {maDefaultMail, maVoucherMail},
         maDefaultMail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        db.Exec("DELETE FROM AddressMail");
        db.Exec("DELETE FROM InvoiceTransactionXTab");
        db.Exec("DELETE FROM Invoice");
        db.Exec("DELETE FROM Transactions");
        for (int type : c.MailTypes)
            db.Exec(
                QStringLiteral("INSERT INTO AddressMail (FkAddress, Mail, MailType) VALUES (501, 'm%1@lund.dk', %1)")
                    .arg(type));
        if (c.Voucher) {
            const TPosted voucher = Posting(2, 1, 20, 11);
            if (c.Billed)
                Bill(1, {voucher.Line});
        }
        auto controller = Open();
        ASSERT_TRUE(controller);
        int scrolled = 0;
        // Set after Open, so scrolls during loading are not counted and the single direct call
        // below gives exactly one.
        controller->OnFolioAfterScroll = [&](TFolioXX*) { ++scrolled; };
        controller->AddressML().AddressMail().OpenMail(501);
        controller->DoFolioAfterScroll(&controller->FolioMX());
        EXPECT_EQ(controller->AddressML().AddressMail().CurrentMailType(), c.Current);
        EXPECT_EQ(scrolled, 1);
    }
}

TEST_F(FolioViewState, PaymentButtonsAreRedrawnOnlyWhenTheirStateChanged)
{
    // With cash as a fiscal payment type, its button depends on the drawer, which is what the step
    // with ynNo relies on.
    FiscalPaymentTypes() = TSetOfPaymentTypes{ptCash};
    auto controller = Open(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(controller);
    TFolioMX& manager = controller->FolioMX();
    // Each call writes the currently valid types into this set and answers whether anything
    // differs from the state remembered by the call before. A changed bonus payment number alone
    // is enough for true, and asking again with the same values gives false.
    TSetOfPaymentTypes set;
    EXPECT_TRUE(TFolioXX::PaymentEnabledUpdateNeeded(controller.get(), ynYes, set));
    EXPECT_TRUE(set == manager.ValidPaymentTypeSet);
    EXPECT_FALSE(set.IsEmpty());
    EXPECT_FALSE(TFolioXX::PaymentEnabledUpdateNeeded(controller.get(), ynYes, set)) << "the same set, link and bonus";

    manager.BonusPaymentNumber = 7;
    EXPECT_TRUE(TFolioXX::PaymentEnabledUpdateNeeded(controller.get(), ynYes, set)) << "another bonus payment";
    EXPECT_FALSE(TFolioXX::PaymentEnabledUpdateNeeded(controller.get(), ynYes, set));

    EXPECT_TRUE(TFolioXX::PaymentEnabledUpdateNeeded(controller.get(), ynNo, set)) << "the drawer went off";
    EXPECT_FALSE(set.Contains(ptCash));

    EXPECT_TRUE(TFolioXX::PaymentEnabledUpdateNeeded(nullptr, ynYes, set)) << "no folio: the buttons empty";
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(TFolioXX::PaymentEnabledUpdateNeeded(nullptr, ynYes, set));
}

TEST_F(FolioViewState, TheButtonsAreCheckedOnlyWithAValidCashBox)
{
    // Starts undefined so that the check proves the call wrote it. Without a controller the answer
    // is false and the drawer is off.
    TYesNo drawer = ynUndefined;
    EXPECT_FALSE(TFolioXX::IsUpdateCheckPossible(drawer, nullptr, false));
    EXPECT_EQ(drawer, ynNo);

    auto controller = Open(Item(ftSales, 0, -1, 1));
    ASSERT_TRUE(controller);
    // The answer is true in all three cases because there is a folio; only the drawer varies.
    // Without a fiscal unit a cash desk number of 0 does no harm, with one it turns the drawer
    // off, and number 4 turns it on again.
    const struct {
        const char* Why;
        bool FiscalUnit;
        int CashBox;
        TYesNo Drawer;
    } cases[] = {
        {"no fiscal unit", false, 0, ynYes},
        {"a fiscal unit, no cash box", true, 0, ynNo},
        {"a fiscal unit and a cash box", true, 4, ynYes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TFiscalDLL::Install(c.FiscalUnit ? std::make_shared<TReadyFiscalUnit>() : nullptr);
        GetLoginSMX()->UpdateCashDeskId(c.CashBox);
        drawer = ynUndefined;
        EXPECT_TRUE(TFolioXX::IsUpdateCheckPossible(drawer, controller.get(), false));
        EXPECT_EQ(drawer, c.Drawer);
    }
}

} // namespace

} // namespace vendrix
