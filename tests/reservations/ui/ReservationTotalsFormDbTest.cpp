// The reservation totals window offscreen on both engines: the display formats of
// the hotel's decimals, the deposit panel by the reservation's status, the per-pax
// and reservation-balance panels, and the window the folio client opens.

#include "ReservationUpdatesFixture.h"
#include "core/ServicePoint.h"
#include "data/DbState.h"
#include "data/SqlFunctions.h"
#include "folio/client/FolioCX.h"
#include "forms/TForm.h"
#include "reservations/ReservationFX.h"
#include "reservations/ui/RegisterReservationsForms.h"
#include "reservations/ui/TotalOnReservationForm.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Reservation 7 has two rows with the same dates, the head as guest 0 and a person as guest 1; the
// windows that are shown are opened on 7/1.
class ReservationTotals : public TReservationUpdatesTest {
protected:
    void SetUp() override
    {
        TReservationUpdatesTest::SetUp();
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, ReservationType) VALUES (7, 1, 0)");
        AddRow({7, 0, "20260610", "14:00", "20260612", "11:00"});
        AddRow({7, 1, "20260610", "14:00", "20260612", "11:00"});
        // The deposit difference's SQL function (SQLite connections have it already).
        TXStateGuard work(QStringLiteral("ReservationTotals.Functions"));
        // PostgreSQL gets the registry function whose name matches, ignoring case; the other
        // functions of the registry are not created here. The deposit difference read by the tests
        // needs it.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : TSqlFunctionRegistry::All())
                if (function.Name.compare(QLatin1String("DepositumDiff"), Qt::CaseInsensitive) == 0)
                    work.State()->Execute(QStringLiteral("/*ReservationTotals.Functions*/")
                                          + function.PostgreSQLCreate);
        // On PostgreSQL creating a function is part of the transaction, so other connections see
        // it only after this commit.
        work.Commit();
    }
    // Saves a picture of the window in a folder per engine, so that the runs on the two engines do
    // not overwrite each other's files. No check depends on it: the results of mkpath and save are
    // not used.
    static void Keep(QWidget& AForm, const QString& AName)
    {
        const QString folder = QStringLiteral(RESERVATIONS_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(ReservationTotals, TheHotelsDecimalsGiveTheDisplayFormats)
{
    const struct {
        int Decimals;
        const char* Format;
    } cases[] = {{0, ",0;-,0"}, {2, ",0.00;-,0.00"}, {3, ",0.000;-,0.000"}};
    for (const auto& c : cases) {
        // The setting is written before the window is built, and a new window is made for each
        // number of decimals, because the formats are checked on the window as constructed,
        // without show().
        THotelSetupTX::SetSettingInt(hsNumberOfDecimalsInPrices, c.Decimals, 0);
        TTotalOnReservationForm form;
        for (TTotalAmountEdit* edit : {form.ceBalance, form.ceTotalPrice, form.ceDue, form.ExtrasEdit,
                                       form.cxceTotalPerPax, form.cxceResBalance})
            EXPECT_EQ(edit->DisplayFormat(), QLatin1String(c.Format)) << edit->objectName().toStdString();
        EXPECT_EQ(form.ceTotalPriceExVat->DisplayFormat(), QStringLiteral(",0.00;-,0.00")) << "keeps its own";
        EXPECT_EQ(form.ceBalance->DecimalPlaces(), c.Decimals);
        // Units are ten-thousandths: 12345000 / 10000 = 1234.5. The expected text is made with the
        // default locale, so the test does not fix the separators of one country.
        form.ceBalance->SetValue(TCurrency::FromUnits(12345000)); // 1234.5
        EXPECT_EQ(form.ceBalance->text(), QLocale().toString(1234.5, 'f', c.Decimals));
    }
    EXPECT_EQ(TTotalOnReservationForm::DisplayFormatFor(0), QStringLiteral(",0;-,0"));
}

TEST_F(ReservationTotals, TheStatusPaxAndBalanceDecideThePanels)
{
    // The three panels depend on different inputs. The deposit panel follows the status: visible
    // for confirmed and provisional, hidden for the other three. The per-pax panel is visible with
    // a pax of 2 and hidden with 0, and the balance panel is visible for a balance other than 0, a
    // negative one such as -20 included.
    const struct {
        const char* What;
        TReservationStatus Status;
        int Pax;
        TCurrency ResBalance;
        bool Deposit, PerPax, Balance;
    } cases[] = {
        {"confirmed: the deposit difference", rsConfirmed, 0, TCurrency(), true, false, false},
        {"in house", rsInhouse, 0, TCurrency(), false, false, false},
        {"out of house", rsOutOfHouse, 2, TCurrency(), false, true, false},
        {"cancelled", rsCancelled, 0, TCurrency::FromInt(50), false, false, true},
        {"provisional with pax and a balance", rsProvisional, 2, TCurrency::FromInt(-20), true, true, true},
    };
    for (const auto& c : cases) {
        TTotalOnReservationForm form;
        form.TotalOnReferenceNumber = 7;
        form.TotalOnGuestNumber = 1;
        form.Status = c.Status;
        form.Pax = c.Pax;
        form.OverwriteTotalValue = TCurrency::FromInt(300);
        form.ResBalance = c.ResBalance;
        // The values are set before this call because the panels are read right after it, and
        // isVisible() is true only for a widget whose window is shown too.
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Reservation (7/1) totals"));
        EXPECT_EQ(form.PanelDepBalance->isVisible(), c.Deposit) << c.What;
        EXPECT_EQ(form.pnlTotalPerPax->isVisible(), c.PerPax) << c.What;
        EXPECT_EQ(form.pnlResBalance->isVisible(), c.Balance) << c.What;
        if (c.Deposit) {
            EXPECT_EQ(form.ceDue->Value(), TReservationFX::DepositumDiff(7, 1)) << c.What;
        }
        if (c.PerPax) {
            EXPECT_EQ(form.cxceTotalPerPax->Value(), TCurrency::FromInt(150)) << "300 for 2";
        }
        if (c.Balance) {
            EXPECT_EQ(form.cxceResBalance->Value(), c.ResBalance);
        }
        EXPECT_EQ(form.lblDepBalance->text(), QStringLiteral("Dep. balance:"));
        if (c.Status == rsProvisional)
            Keep(form, QStringLiteral("TTotalOnReservationForm"));
    }
}

TEST_F(ReservationTotals, TheFolioClientOpensItOverTheMainWindowsDocumentArea)
{
    RegisterReservationsForms();
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(1024, 768);
    main.show();
    // main lives on the stack, so the earlier main window is kept and put back before the test
    // ends; otherwise a pointer to a destroyed window would stay registered.
    QWidget* previous = TTForm::MainWindow();
    TTForm::SetMainWindow(&main);
    QString title;
    // The start values are the opposite of what is expected, so the test fails if the timer's
    // function never reaches the window.
    bool overArea = false;
    bool deposit = true;
    // Queued before the window opens: ShowTotalOnReservation does not return until the window
    // closes, so this function runs inside its event loop, reads what the checks need and clicks
    // OK.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TTotalOnReservationForm*>(QApplication::activeModalWidget());
        if (!form)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<TTotalOnReservationForm*>(top); found && found->isVisible())
                    form = found;
        ASSERT_TRUE(form);
        title = form->windowTitle();
        deposit = form->PanelDepBalance->isVisible();
        const QRect areaOnScreen(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        // Either the window's centre lies in the document area, edges included, or its horizontal
        // centre is within 2 pixels of the area's.
        overArea = areaOnScreen.contains(form->frameGeometry().center(), false)
                   || std::abs(form->frameGeometry().center().x() - areaOnScreen.center().x()) <= 2;
        form->OKBitBtn->click();
    });
    TTotalOnReservationRequest request;
    request.ReferenceNumber = 7;
    request.GuestNumber = 1;
    request.Status = rsInhouse;
    EXPECT_FALSE(TServicePoints::Unfilled().contains(QStringLiteral("folio/client: total on reservation window")))
        << "installed by the reservations' forms";
    ShowTotalOnReservation(request);
    TTForm::SetMainWindow(previous);
    EXPECT_EQ(title, QStringLiteral("Reservation (7/1) totals"));
    EXPECT_FALSE(deposit) << "in house";
    EXPECT_TRUE(overArea);
}

} // namespace vendrix
