// The check-out dialogs as the program reaches them, offscreen on guest 1 of
// reservation 500 (1 to 5 May, system date 2 May): the pre-charge's form for a
// pre-charge is the twin, "Precharge reservation", and Continue charges in the
// caller's unit; the folio's early check-out gets "Check-Out []"; the note window.
// Each is pictured.

#include "ReservationManagerFixture.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/StringFormat.h"
#include "customers/NoteWindow.h"
#include "customers/ui/FormNotes.h"
#include "data/sets/StoredProc.h"
#include "folio/controller/PreChargeForm.h"
#include "frontdesk/ui/CheckOutForm.h"
#include "frontdesk/ui/RegisterFrontdeskForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "schema/DatabaseSchema.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace vendrix {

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
        const auto in = [](const char* AName, TFieldType AType) {
            return TProcParam{QString::fromLatin1(AName), AType, ptInput, {}};
        };
        TStoredProcRegistry::Register(QStringLiteral("PostDays"),
                                      {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger),
                                       in("DayProduct", ftBoolean), in("PostFromDateStr", ftString),
                                       in("PostToDateStr", ftString), in("UserIDNumber", ftInteger),
                                       in("FK_TurnoverDepartment", ftInteger), in("ChargeAllDayProducts", ftBoolean),
                                       in("ChargeCancellationFee", ftBoolean), in("ChargeTables", ftBoolean)},
                                      [this](TDbState& AState, TProcParams& AParams) {
                                          charged << QStringLiteral("%1-%2").arg(
                                              AParams.ParamByName(QStringLiteral("PostFromDateStr")).Value.toString(),
                                              AParams.ParamByName(QStringLiteral("PostToDateStr")).Value.toString());
                                          chargedState = &AState;
                                          return 0;
                                      });
    }
    void TearDown() override
    {
        TStoredProcRegistry::Unregister(QStringLiteral("PostDays"));
        TReservationManagerTest::TearDown();
    }
    static void Keep(QWidget& AForm, const QString& AName)
    {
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
    TfrmCheckOutDBX* twin = nullptr;
    for (QWidget* window : QApplication::allWidgets())
        if (auto* found = qobject_cast<TfrmCheckOutDBX*>(window))
            twin = found;
    ASSERT_NE(twin, nullptr) << "a pre-charge gets the twin";
    twin->show();
    const QString number = TString::FormatCompleteNumber(500, 1, false, QLatin1Char('/'));
    EXPECT_EQ(twin->pnlCaption()->text(), QStringLiteral(" Precharge reservation [%1]").arg(number));
    twin->XX().TurnoverDepartment = 7;
    EXPECT_TRUE(twin->spbtnChargeTables()->isVisible());
    EXPECT_TRUE(twin->PayButton(coWholeStay)->isChecked());
    EXPECT_EQ(twin->sgAfter()->item(0, kcoDeparture)->text(), twin->sgBefore()->item(0, kcoDeparture)->text());
    EXPECT_EQ(twin->Memo()->toPlainText(), QStringLiteral("No note"));
    Keep(*twin, QStringLiteral("TfrmCheckOutDBX"));
    // "Tomorrow" recomputes the after row at once.
    twin->LeaveButton(coTomorrow)->click();
    EXPECT_NE(twin->sgAfter()->item(0, kcoDeparture)->text(), twin->sgBefore()->item(0, kcoDeparture)->text());
    twin->LeaveButton(coWholeStay)->click();
    twin->hide();
    form->InitPreChargeData();
    form->Continue();
    EXPECT_TRUE(form->ModalResultOk());
    EXPECT_EQ(charged, QStringList{QStringLiteral("20240502-20240505")});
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
    EXPECT_FALSE(dialog->spbtnChargeTables()->isVisible());
    // "Today" is down: the guest leaves on the system date.
    EXPECT_TRUE(dialog->LeaveButton(coToday)->isChecked());
    EXPECT_NE(dialog->sgAfter()->item(0, kcoDeparture)->text(), dialog->sgBefore()->item(0, kcoDeparture)->text());
    Keep(*dialog, QStringLiteral("TfrmCheckOut"));
    // The card reader is off while the note is typed, and back as it was after.
    TKeyboardReader* reader = TKeyboardReader::Instance();
    ASSERT_NE(reader, nullptr);
    reader->SetEnabled(true, QStringLiteral("PreChargeDialogForm"));
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(dialog->Memo(), &in);
    EXPECT_FALSE(reader->Enabled());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dialog->Memo(), &out);
    EXPECT_TRUE(reader->Enabled());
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
    EXPECT_FALSE(notes.SaveButton()->isVisible());
    notes.Memo()->setPlainText(QStringLiteral("Late arrival, early start"));
    Keep(notes, QStringLiteral("TFormNotes"));
    EXPECT_EQ(notes.Text(), QStringLiteral("Late arrival, early start"));
    EXPECT_TRUE(static_cast<bool>(TNoteWindows::Window.Get()));
}

} // namespace vendrix
