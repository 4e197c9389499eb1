// The check-out dialogs as the program reaches them, offscreen on guest 1 of
// reservation 500 (1 to 5 May, system date 2 May): the pre-charge's form for a
// pre-charge is the twin, "Precharge reservation", and Continue charges in the
// caller's unit; the folio's early check-out gets "Check-Out []"; the note window.
// Each is pictured.

#include "ReservationManagerFixture.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/StringFormat.h"
#include "customers/notes/NoteWindow.h"
#include "customers/ui/FormNotes.h"
#include "core/ServicePoint.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "folio/client/CheckoutServices.h"
#include "folio/client/FolioCX.h"
#include "folio/client/FolioClientHost.h"
#include "folio/controller/PreChargeForm.h"
#include "frontdesk/ui/CheckOutForm.h"
#include "frontdesk/ui/RegisterFrontdeskForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "schema/DatabaseSchema.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>

namespace vendrix {

// Shows the check-out dialogs that the pre-charge and the folio reach through their factories, and
// follows what Continue or Save writes and on whose unit. The fixture replaces the stored
// procedure PostDays with a function that notes the days asked for and the state it was called on.
// Tests create a form, set reservation, guest and use, call InitSearch, and then find the real
// window among the application's widgets. The derived fixture lets the replacement write rows
// instead, so that a refused departure can be seen to take them back.
class PreChargeDialogForm : public TReservationManagerTest {
protected:
    void SetUp() override
    {
        TReservationManagerTest::SetUp();
        TXStateGuard tables(QStringLiteral("PreChargeDialogForm.Tables"));
        TDatabaseSchema::CreateTables(
            tables.State(), {QStringLiteral("System"), QStringLiteral("Products"), QStringLiteral("Personel")});
        tables.Commit();
        db.Exec("UPDATE ReservationRoomline SET ArrivalDate = '20240501', DepartureDate = '20240505' WHERE LINENUMBER"
                " = 4");
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240502')");
        THotelSetupTX::SystemDateReload();
        pricing = Pricing();
        RegisterFrontdeskForms();
        RegisterCustomersForms();
        // Builds one input parameter without a value; PostDays has inputs alone.
        const auto in = [](const char* AName, TFieldType AType) {
            return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
        };
        // The function captures this fixture, so TearDown has to unregister it before the fixture
        // is gone.
        TStoredProcRegistry::Register(QStringLiteral("PostDays"),
                                      {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger),
                                       in("DayProduct", ftBoolean), in("PostFromDateStr", ftString),
                                       in("PostToDateStr", ftString), in("UserIDNumber", ftInteger),
                                       in("FK_TurnoverDepartment", ftInteger), in("ChargeAllDayProducts", ftBoolean),
                                       in("ChargeCancellationFee", ftBoolean), in("ChargeTables", ftBoolean)},
                                      [this](TDbState& AState, TProcParams& AParams) {
                                          // Charging from 2 to 5 May is noted as
                                          // "20240502-20240505".
                                          charged << QStringLiteral("%1-%2").arg(
                                              AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value.toString(),
                                              AParams.ParamByName(QStringLiteral("PostToDateStr")).Value.toString());
                                          // Just the address is kept, to compare with the caller's
                                          // state; it is not read through later.
                                          chargedState = &AState;
                                          return 0;
                                      });
    }
    void TearDown() override
    {
        // The registry outlives the test. Unregistering by name also removes the version that the
        // derived fixture puts in its place.
        TStoredProcRegistry::Unregister(QStringLiteral("PostDays"));
        TReservationManagerTest::TearDown();
    }
    static void Keep(QWidget& AForm, const QString& AName)
    {
        // The folder depends on the database in use, so pictures from both can be compared side by
        // side.
        const QString folder = QStringLiteral(FRONTDESK_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }

    std::shared_ptr<TManagerRatePricing> pricing;
    QStringList charged;
    TDbState* chargedState = nullptr;
};

TEST_F(PreChargeDialogForm, APreChargeShowsTheTwinAndChargesInTheCallersUnit)
{
    TXStateGuard folio(QStringLiteral("PreChargeDialogForm.Folio"));
    std::unique_ptr<IPreChargeForm> form = TPreChargeForms::Get()->Create(folio.State());
    form->SetReferenceNumber(500);
    form->SetGuestNumber(1);
    form->SetUseFormAs(ufaPreCharge);
    form->SetUsedBy(ppVendrix);
    ASSERT_TRUE(form->InitSearch());
    form->SetGuestLeave(coWholeStay);
    form->SetGuestPay(coWholeStay);
    // The interface gives no access to its window, so the window is looked up by type.
    // allWidgets() also lists windows not yet shown, which this one is until show() below.
    TfrmCheckOutDBX* twin = nullptr;
    for (QWidget* window : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmCheckOutDBX*>(window))
            twin = found;
    ASSERT_NE(twin, nullptr) << "a pre-charge gets the twin";
    twin->show();
    const QString number = TString::FormatCompleteNumber(500, 1, false, QLatin1Char('/'));
    EXPECT_EQ(twin->pnlCaption()->text(), QStringLiteral(" Precharge reservation [%1]").arg(number));
    twin->XX().TurnoverDepartment = 7;
    // isVisible() is true just for a widget whose window is shown too, so this check needs the
    // show() above.
    EXPECT_TRUE(twin->spbtnChargeTables()->isVisible());
    EXPECT_TRUE(twin->PayButton(coWholeStay)->isChecked());
    // Paying and leaving are both set to the whole stay, so the departure after the change equals
    // the one before it.
    EXPECT_EQ(twin->sgAfter()->item(0, kcoDeparture)->text(), twin->sgBefore()->item(0, kcoDeparture)->text());
    EXPECT_EQ(twin->Memo()->toPlainText(), QStringLiteral("No note"));
    Keep(*twin, QStringLiteral("TfrmCheckOutDBX"));
    // "Tomorrow" recomputes the after row at once.
    twin->LeaveButton(coTomorrow)->click();
    EXPECT_NE(twin->sgAfter()->item(0, kcoDeparture)->text(), twin->sgBefore()->item(0, kcoDeparture)->text());
    // The whole stay has to be chosen again before charging: the expected charge runs to 5 May,
    // not to tomorrow, 3 May.
    twin->LeaveButton(coWholeStay)->click();
    twin->hide();
    form->InitPreChargeData();
    form->Continue();
    EXPECT_TRUE(form->ModalResultOk());
    // The charge starts at the system date, 2 May, and not at the arrival on 1 May. One entry in
    // the list also means that PostDays ran once.
    EXPECT_EQ(charged, QStringList{QStringLiteral("20240502-20240505")});
    // The same state object means that the charge is kept or rolled back together with the
    // caller's own work.
    EXPECT_EQ(chargedState, folio.State());
}

TEST_F(PreChargeDialogForm, TheEarlyCheckOutGetsTheCheckOutDialog)
{
    TXStateGuard folio(QStringLiteral("PreChargeDialogForm.Folio"));
    std::unique_ptr<IPreChargeForm> form = TPreChargeForms::Get()->Create(folio.State());
    form->SetReferenceNumber(500);
    form->SetGuestNumber(1);
    form->SetUseFormAs(ufaCheckout);
    ASSERT_TRUE(form->InitSearch());
    TfrmCheckOut* dialog = nullptr;
    for (QWidget* window : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmCheckOut*>(window))
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->pnlCaption()->text(),
              QStringLiteral("Check-Out [%1]").arg(TString::FormatCompleteNumber(500, 1, false, QLatin1Char('/'))));
    // The counterpart of the pre-charge, where this button is visible. The dialog is shown by now,
    // so the button itself must be hidden.
    EXPECT_FALSE(dialog->spbtnChargeTables()->isVisible());
    // "Today" is down: the guest leaves on the system date.
    EXPECT_TRUE(dialog->LeaveButton(coToday)->isChecked());
    // Nothing was clicked: "Today" alone moves the departure from 5 May to 2 May.
    EXPECT_NE(dialog->sgAfter()->item(0, kcoDeparture)->text(), dialog->sgBefore()->item(0, kcoDeparture)->text());
    Keep(*dialog, QStringLiteral("TfrmCheckOut"));
    // The card reader is off while the note is typed, and back as it was after.
    TKeyboardReader* reader = TKeyboardReader::Instance();
    ASSERT_NE(reader, nullptr);
    // The reader is switched on first; if it were off already, the check after the focus event
    // would prove nothing.
    reader->SetEnabled(true, QStringLiteral("PreChargeDialogForm"));
    QFocusEvent in(QEvent::FocusIn);
    // The focus events are sent by hand, so the test does not depend on an offscreen window
    // getting the focus. sendEvent returns after the event is handled, and the reader can be
    // checked at once.
    QApplication::sendEvent(dialog->Memo(), &in);
    EXPECT_FALSE(reader->Enabled());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dialog->Memo(), &out);
    EXPECT_TRUE(reader->Enabled());
    // The reader is one shared instance, so it is switched off again under the same name for the
    // tests that follow.
    reader->SetEnabled(false, QStringLiteral("PreChargeDialogForm"));
    dialog->hide();
}

TEST_F(PreChargeDialogForm, TheNoteWindowGivesItsTextBack)
{
    TFormNotes notes;
    notes.SetCaption(QStringLiteral("Page 1"));
    notes.SetText(QStringLiteral("Late arrival"));
    notes.SetSaveButtonVisible(false);
    notes.show();
    // Checked after show(), for before it the button would count as invisible whatever
    // SetSaveButtonVisible did.
    EXPECT_FALSE(notes.SaveButton()->isVisible());
    notes.Memo()->setPlainText(QStringLiteral("Late arrival, early start"));
    Keep(notes, QStringLiteral("TFormNotes"));
    EXPECT_EQ(notes.Text(), QStringLiteral("Late arrival, early start"));
    // Asks just whether a note window is registered, without opening one.
    EXPECT_TRUE(static_cast<bool>(TNoteWindows::Window.Get()));
}

// The room folio's early check-out with the check-out dialog shown: the folio's
// lines (the days posted) and its follow-up and statistics row are written on the
// check-out's unit, here as rows of their own; the guest's row refuses a new
// departure until the test lets it.
class CheckOutDialogWriteRoad : public PreChargeDialogForm, public IClientReservationFollowUps {
protected:
    void SetUp() override
    {
        // The base class goes first: it registers the PostDays whose parameter list is taken over
        // below.
        PreChargeDialogForm::SetUp();
        // The shortened stay's wanted deposits are recounted from the follow-ups.
        TXStateGuard tables(QStringLiteral("CheckOutDialogWriteRoad.Tables"));
        TDatabaseSchema::CreateTables(tables.State(),
                                      {QStringLiteral("FollowUp"), QStringLiteral("ReservationFollowUpXTab")});
        tables.Commit();
        db.Exec("CREATE TABLE EarlyFolioLines (Nights VARCHAR(20))");
        db.Exec("CREATE TABLE EarlyFollowUps (Note VARCHAR(40))");
        // The fixture's stand-in gives the parameters.
        const std::vector<TProcParam> params = TStoredProcRegistry::Find(QStringLiteral("PostDays"))->Params;
        // Registering the name again puts this version in place of the noting one. It writes on
        // the state it is given, so its row shares the fate of the check-out's unit.
        TStoredProcRegistry::Register(QStringLiteral("PostDays"), params, [](TDbState& AState, TProcParams& AParams) {
            Insert(&AState, QStringLiteral("EarlyFolioLines (Nights)"),
                   AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value.toString());
            return 0;
        });
    }
    bool CreateReservationFollowUp(TDbState* AState, int, int, int, const QString& ANote, int, int, int) override
    {
        // Written on the caller's state like the folio line, so a rollback there takes the note
        // back as well.
        Insert(AState, QStringLiteral("EarlyFollowUps (Note)"), ANote);
        return true;
    }
    // Static, so that the PostDays function can call it without capturing the fixture. ATable
    // holds the table and its column, as in "EarlyFollowUps (Note)", and becomes part of the
    // statement, while the value goes in as a parameter.
    static void Insert(TDbState* AState, const QString& ATable, const QString& AValue)
    {
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("/*CheckOutDialogWriteRoad.Insert*/INSERT INTO %1 VALUES (:pValue)").arg(ATable));
        q.CommandParams().Set(QStringLiteral("pValue"), AValue);
        q.ExecSQL();
    }
    int Count(const char* ATable)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(ATable)));
        // A query without a row gives -1, which cannot be mistaken for an empty table's 0.
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The folio's early check-out of guest 1; AOnShown runs on the dialog shown.
    bool EarlyCheckOut(const std::function<void(TfrmCheckOut&)>& AOnShown)
    {
        bool shown = false;
        // Queued before the call because EarlyCheckOut does not return until the dialog is closed;
        // the timer fires once the dialog's own event loop runs. AOnShown has to close the dialog,
        // or the call would go on waiting.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TfrmCheckOut*>(top); dialog && dialog->isVisible()) {
                    shown = true;
                    // Set before AOnShown, which may press Save straight away.
                    dialog->XX().TurnoverDepartment = 7;
                    AOnShown(*dialog);
                    return;
                }
        });
        TFolioCX client(std::shared_ptr<IFolioClientHost>{});
        const bool result = client.EarlyCheckOut(nullptr, 500, 1);
        // Without this check, a check-out that never opened its dialog could pass for one that was
        // cancelled.
        EXPECT_TRUE(shown);
        return result;
    }
};

TEST_F(CheckOutDialogWriteRoad, ARefusedEarlyCheckOutLeavesTheFolioAndItsFollowUpUnwritten)
{
    // The test framework owns this fixture, so the shared pointer gets a deleter that does
    // nothing.
    std::shared_ptr<IClientReservationFollowUps> followUps(this, [](IClientReservationFollowUps*) {});
    TServiceInstall<TClientReservationFollowUps, IClientReservationFollowUps> install(followUps);
    TRecordingPrompter prompter;
    // The recording prompter lives on this test's stack, so the previous one is kept and set again
    // at the end.
    TDialogPrompter* previous = TDialog::Prompter();
    TDialog::SetPrompter(&prompter);
    // PostgreSQL needs a function for its trigger, while SQLite raises the error in the trigger's
    // body. Both fire just when the departure date changes, so other updates of the guest's row go
    // through.
    if (TTestDatabase::UsePostgres()) {
        db.Exec("CREATE FUNCTION RefuseDeparture() RETURNS trigger LANGUAGE plpgsql AS $b$ BEGIN"
                " RAISE EXCEPTION 'the departure was refused'; END $b$");
        db.Exec("CREATE TRIGGER RefuseDeparture BEFORE UPDATE ON Reservations FOR EACH ROW WHEN"
                " (NEW.DepartureDate <> OLD.DepartureDate) EXECUTE FUNCTION RefuseDeparture()");
    } else {
        db.Exec("CREATE TRIGGER RefuseDeparture BEFORE UPDATE ON Reservations WHEN NEW.DepartureDate <>"
                " OLD.DepartureDate BEGIN SELECT RAISE(ABORT, 'the departure was refused'); END");
    }
    bool stayedOpen = false;
    EXPECT_FALSE(EarlyCheckOut([&](TfrmCheckOut& ADialog) {
        // click() returns after the save was tried, so the next line sees whether the refusal left
        // the dialog open. Cancel then closes it, which lets EarlyCheckOut return false.
        ADialog.SaveButton()->click();
        stayedOpen = ADialog.isVisible();
        ADialog.CancelButton()->click();
    }));
    EXPECT_TRUE(stayedOpen) << "the dialog stays open after a refusal";
    // Fatal, because front() may not be called on an empty list.
    ASSERT_FALSE(prompter.Messages.isEmpty());
    EXPECT_TRUE(prompter.Messages.front().startsWith(QStringLiteral("The reservation could not be changed.")))
        << prompter.Messages.front().toStdString();
    // Zero rows in both tables show that the refused departure left neither the folio line nor the
    // note behind.
    EXPECT_EQ(Count("EarlyFolioLines"), 0);
    EXPECT_EQ(Count("EarlyFollowUps"), 0);

    // The cause gone, the same road writes all of it.
    db.Exec(TTestDatabase::UsePostgres() ? "DROP TRIGGER RefuseDeparture ON Reservations"
                                         : "DROP TRIGGER RefuseDeparture");
    EXPECT_TRUE(EarlyCheckOut([](TfrmCheckOut& ADialog) { ADialog.SaveButton()->click(); }));
    // The count covers both attempts: 0 rows from the refused one and 1 from this one.
    EXPECT_EQ(Count("EarlyFolioLines"), 1);
    EXPECT_EQ(Count("EarlyFollowUps"), 1);
    TDialog::SetPrompter(previous);
}

} // namespace vendrix
