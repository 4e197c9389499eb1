// The card's contacts page as a person meets it: the customer's to-do list with
// its state icons, priorities and the buttons each row allows, "Done" and
// "Cancel" written at once and shown on the reloaded list, the customer log, the
// zoom over the card and the file export of the shown grid.

#include "controls/ui/GridTexts.h"
#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CardContactsPage.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrompter.h"
#include "data/SqlParams.h"
#include "types/FollowUpTypes.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

// Opens the customer card on seeded data, works its contacts and journal pages by keys and clicks,
// and checks the widgets, the database and the written files. SetUp gives customer 500 a set of
// follow-ups and log entries, and customer 501 a few of its own that must stay out of view. The
// tests share OpenCard to reach the contacts page and the static helpers to find cells by caption
// and click rows, while State reads a follow-up's state straight from its table. Rows must be
// seeded before the card opens, since the to-do list is not read again until a button changes a
// follow-up.
class CardContactsToDo : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        // Added only when missing, so a database that already has country 45 does not get it
        // twice.
        if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 45") == 0)
            db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                    " VALUES (45, 'DK', 'Denmark', 0, 0)");
        // Closed and opened again after the insert, so that what the shared object reads on
        // opening can include country 45.
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        for (int number : {500, 501})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                   " CountryNumber, MarkAsDeleted) VALUES (%1, 1, 'Berg', 'Anna', 45, 0)")
                        .arg(number));
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber IN (500, 501)");
        // User 900 is the creator of every follow-up made here, which is why the User column is
        // expected to read "Bo Lund"; the log entries name the same person by the code BL.
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash)"
                " VALUES (900, 'BL', 'Bo', 'Lund', 'x')");
        // Newest due date first: what each row shows and allows.
        FollowUp(9101, 500, futInternal, fusNew, 5, "2026-12-20 09:00:00", "Call \"Berg\", today");
        FollowUp(9102, 500, futDeposit, fusNew, 0, "2026-12-19 09:00:00", "Deposit 500");
        FollowUp(9103, 500, futLogCustomer, fusNew, 17, "2026-12-18 09:00:00", "Address changed");
        FollowUp(9104, 500, futCustomer, fusDone, 16, "2026-12-17 09:00:00", "Sent brochure");
        FollowUp(9105, 500, futDeposit, fusCanceledDeposits, 0, "2026-12-16 09:00:00", "Old deposit");
        FollowUp(9106, 500, futReservationXChancelled, fusNew, 0, "2026-12-15 09:00:00", "Cancelled stay");
        // This has the latest due date of the rows seeded here but belongs to customer 501. If the
        // list did not filter by customer, it would take row 0 and push every expected row down by
        // one.
        FollowUp(9107, 501, futInternal, fusNew, 1, "2026-12-21 09:00:00", "Another customer's");
        // The number fills both places marked %1, so entry 3 gets the time 10:03. Entry 2 belongs
        // to customer 501, which leaves customer 500 with entries 1 and 3.
        for (const auto& [number, link, text] : {std::tuple{1, 500, "Customer created"}, std::tuple{2, 501, "Other"},
                                                 std::tuple{3, 500, "Customer changed"}})
            db.Exec(QStringLiteral("INSERT INTO UniversalLog (Number, DateStamp, Time, UserId, Description, AText,"
                                   " SubType, Link) VALUES (%1, '20261201', '10:0%1', 'BL', '%2', 'x', 0, %3)")
                        .arg(number)
                        .arg(QLatin1String(text))
                        .arg(link));
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // Writes the follow-up and then the link that ties it to a customer. ADate is the due date
    // that orders the list; creator and creation time are fixed, so the Time and User columns read
    // the same in each row.
    void FollowUp(int ANumber, int ACustomer, TFollowUpType AType, TFollowUpState AState, int APriority,
                  const char* ADate, const char* ANote)
    {
        TSqlParams params;
        // The note is bound rather than pasted into the statement, because an apostrophe, as in
        // "Another customer's", would end the SQL literal early.
        params.Set(QStringLiteral("Note"), QString::fromUtf8(ANote));
        db.Exec(QStringLiteral("INSERT INTO FollowUp (FollowUpNumber, Type, State, Priority, Date, CreatedDate,"
                               " CreatedBy, Note) VALUES (%1, %2, %3, %4, '%5', '2026-12-01 08:15:00', 900, :Note)")
                    .arg(ANumber)
                    .arg(int(AType))
                    .arg(int(AState))
                    .arg(APriority)
                    .arg(QLatin1String(ADate)),
                params);
        db.Exec(QStringLiteral("INSERT INTO CustomerXTABFollowUP (CustomerNumber, FollowupNumber) VALUES (%1, %2)")
                    .arg(ACustomer)
                    .arg(ANumber));
    }
    // Returns null when the form cannot be created, and the callers assert on that, since a fatal
    // assertion cannot be used in a function that returns a value.
    std::unique_ptr<TKunde> OpenCard()
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        if (!card)
            return card;
        card->SetNewCustomer(false);
        card->SetCustomerNumber(500);
        card->SetAccessLevel(alReadWrite);
        // The zoom checks depend on this size: a lifted widget is expected to measure 742 by 542,
        // which is 158 less than the card each way.
        card->resize(900, 700);
        card->show();
        QApplication::processEvents();
        QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_C, Qt::AltModifier);
        return card;
    }
    // Looks through visible columns only, so a hidden column with the same caption is never taken;
    // gives -1 when there is no match.
    static int Column(const QTableView* AGrid, const QString& ACaption)
    {
        for (int c = 0; c < AGrid->model()->columnCount(); ++c)
            if (!AGrid->isColumnHidden(c) && AGrid->model()->headerData(c, Qt::Horizontal).toString() == ACaption)
                return c;
        return -1;
    }
    // The click goes to the viewport because visualRect gives viewport coordinates; sent to the
    // table itself it would be off by the headers.
    static void ClickRow(QTableView* AGrid, int ARow)
    {
        const QModelIndex cell = AGrid->model()->index(ARow, Column(AGrid, QStringLiteral("Description")));
        QTest::mouseClick(AGrid->viewport(), Qt::LeftButton, {}, AGrid->visualRect(cell).center());
    }
    static QString Text(const QTableView* AGrid, int ARow, const QString& ACaption)
    {
        return AGrid->model()->index(ARow, Column(AGrid, ACaption)).data().toString();
    }
    int State(int AFollowUp)
    {
        return Scalar(QStringLiteral("SELECT State FROM FollowUp WHERE FollowUpNumber = %1").arg(AFollowUp));
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CardContactsToDo, EachRowShowsItsStateAndAllowsWhatItsTypeAndStateAllow)
{
    auto card = OpenCard();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->ActivePage(), ctbVarious);
    TCardContactsPage& page = card->ContactsPage();
    QTableView* grid = page.cxGridToDo;
    // Expected rows, newest due date first, so row 0 is follow-up 9101 and row 5 is 9106. The
    // priorities 5, 0, 17 and 16 show as "A1", "High", "None" and "Low". A new internal follow-up
    // allows both buttons, a new deposit only Cancel, and the log entry and the finished rows
    // neither. The last row is still in state new, yet its type alone gives it the cancel icon.
    const struct {
        const char* Note;
        TFollowUpIcon Icon;
        const char* Priority;
        bool Cancel;
        bool Done;
    } rows[] = {
        {"Call \"Berg\", today", fuiQuestion, "A1", true, true}, {"Deposit 500", fuiQuestion, "High", true, false},
        {"Address changed", fuiNone, "None", false, false},      {"Sent brochure", fuiCheck, "Low", false, false},
        {"Old deposit", fuiCancel, "High", false, false},        {"Cancelled stay", fuiCancel, "High", false, false},
    };
    ASSERT_EQ(grid->model()->rowCount(), 6) << "the customer's own follow-ups only";
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(rows[row].Note);
        // The row is clicked first because the two buttons follow the selected row.
        ClickRow(grid, row);
        EXPECT_EQ(Text(grid, row, QStringLiteral("Description")), rows[row].Note);
        // The state is held as an icon number under the user role, so it is compared there and not
        // as text.
        EXPECT_EQ(grid->model()->index(row, Column(grid, QStringLiteral("State"))).data(Qt::UserRole).toInt(),
                  int(rows[row].Icon));
        EXPECT_EQ(Text(grid, row, QStringLiteral("Priority")), rows[row].Priority);
        // This is the creation time, 08:15, and not the due time of 09:00.
        EXPECT_EQ(Text(grid, row, QStringLiteral("Time")), "08:15");
        EXPECT_EQ(Text(grid, row, QStringLiteral("User")), "Bo Lund");
        EXPECT_EQ(page.bbCancelFollowUp->isEnabled(), rows[row].Cancel);
        EXPECT_EQ(page.bbFollowUpComplete->isEnabled(), rows[row].Done);
    }

    // The list is read once: a follow-up made meanwhile shows after the next "Done".
    FollowUp(9108, 500, futInternal, fusNew, 2, "2026-12-30 09:00:00", "Made elsewhere");
    // Leaving the page and coming back must not read the list again, so the count stays at six.
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(grid->model()->rowCount(), 6);

    ClickRow(grid, 0);
    QTest::mouseClick(page.bbFollowUpComplete, Qt::LeftButton);
    EXPECT_EQ(State(9101), int(fusDone));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FollowUp WHERE FollowUpNumber = 9101 AND CompletedBy IS NOT NULL"
                     " AND CompletedDate IS NOT NULL"),
              1);
    // The reload brings in 9108, whose due date of 30 December puts it at row 0. Follow-up 9101
    // moves to row 1 and the deposit 9102 to row 2, which is why the next click goes to row 2.
    ASSERT_EQ(grid->model()->rowCount(), 7);
    EXPECT_EQ(Text(grid, 0, QStringLiteral("Description")), "Made elsewhere");
    EXPECT_EQ(grid->model()->index(1, Column(grid, QStringLiteral("State"))).data(Qt::UserRole).toInt(), int(fuiCheck));

    // A wanted deposit is cancelled, not done.
    ClickRow(grid, 2);
    ASSERT_EQ(Text(grid, 2, QStringLiteral("Description")), "Deposit 500");
    QTest::mouseClick(page.bbCancelFollowUp, Qt::LeftButton);
    // Cancelling writes fusCanclled even for a deposit, not the fusCanceledDeposits that the
    // seeded "Old deposit" carries; both show the cancel icon.
    EXPECT_EQ(State(9102), int(fusCanclled));
    EXPECT_EQ(grid->model()->index(2, Column(grid, QStringLiteral("State"))).data(Qt::UserRole).toInt(),
              int(fuiCancel));
    // Checked without another click: the reload after the cancel must itself leave the button
    // disabled.
    EXPECT_FALSE(page.bbCancelFollowUp->isEnabled());
    EXPECT_EQ(State(9107), int(fusNew)) << "another customer's follow-up";
}

TEST_F(CardContactsToDo, TheLogAndReservationsShowTheCustomersRowsAndTheZoomLiftsTheShownGrid)
{
    auto card = OpenCard();
    ASSERT_NE(card, nullptr);
    TCardContactsPage& page = card->ContactsPage();
    QTest::mouseClick(page.pcVarious->tabBar(), Qt::LeftButton, {},
                      page.pcVarious->tabBar()->tabRect(TCardContactsPage::spReservations).center());
    ASSERT_EQ(page.pcVarious->currentIndex(), TCardContactsPage::spReservations);
    // The grid needs a model even with no reservations, because the captions come from the model's
    // headers.
    ASSERT_NE(page.cxGridReservations->model(), nullptr);
    EXPECT_EQ(page.cxGridReservations->model()->rowCount(), 0);
    EXPECT_GE(Column(page.cxGridReservations, QStringLiteral("Ref.")), 0) << "captions on an empty list";

    QTest::mouseClick(page.pcVarious->tabBar(), Qt::LeftButton, {},
                      page.pcVarious->tabBar()->tabRect(TCardContactsPage::spLog).center());
    QTableView* log = page.grdLog;
    ASSERT_NE(log->model(), nullptr);
    ASSERT_EQ(log->model()->rowCount(), 2);
    QStringList captions;
    // Walks the columns in the order they appear on screen and maps each back to its model column,
    // so moved columns are compared as the user sees them and hidden ones are left out.
    for (int visual = 0; visual < log->horizontalHeader()->count(); ++visual) {
        const int column = log->horizontalHeader()->logicalIndex(visual);
        if (!log->isColumnHidden(column))
            captions << log->model()->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(captions, QStringList({"Log no.", "Date", "Time", "User", "Action", "Description"}));
    // The log runs from oldest to newest here: row 0 is entry 1 and row 1 is entry 3.
    EXPECT_EQ(Text(log, 1, QStringLiteral("Action")), "Customer changed");
    EXPECT_EQ(Text(log, 0, QStringLiteral("Date")), QLocale().toString(QDate(2026, 12, 1), QLocale::ShortFormat));

    // No export of the log.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log.csv"));
    // The same kind, 4, writes a file when the to-do grid is shown, so the refusal comes from the
    // log being the shown grid. It must leave no file behind.
    EXPECT_FALSE(page.Save2File(file, 4));
    EXPECT_FALSE(QFile::exists(file));

    QTest::mouseClick(page.bbtnZoom, Qt::LeftButton);
    // Zooming moves the grid itself out of its tab and makes it a child of the card, rather than
    // showing a copy.
    EXPECT_EQ(log->parentWidget(), card.get());
    EXPECT_EQ(log->size(), QSize(742, 542));
    // Qt hides a widget when it gets a new parent, so the zoom has to show the grid again.
    EXPECT_TRUE(log->isVisible());
    QTest::mouseClick(page.bbtnZoom, Qt::LeftButton);
    EXPECT_EQ(log->parentWidget(), page.pcVarious->widget(TCardContactsPage::spLog));
    EXPECT_FALSE(page.Zoomed());
}

TEST_F(CardContactsToDo, TheToDoGridIsWrittenAsShownWithEveryValueQuoted)
{
    auto card = OpenCard();
    ASSERT_NE(card, nullptr);
    TCardContactsPage& page = card->ContactsPage();
    QTemporaryDir folder;
    const TGoldenCase golden(QStringLiteral("customers/card"), QStringLiteral("todo"));
    // These two kinds are compared byte for byte with stored files. The note with quotes and a
    // comma in it, from follow-up 9101, tests the quoting.
    for (const auto& [kind, name] : {std::pair{0, "todo.txt"}, std::pair{4, "todo.csv"}}) {
        const QString file = folder.filePath(QLatin1String(name));
        ASSERT_TRUE(page.Save2File(file, kind));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(golden.Matches(written.readAll(), QLatin1String(name)));
    }
    // For these kinds the test asks only that a file is written and is not empty; its content is
    // not compared.
    for (int kind : {1, 2, 3, 8}) {
        const QString file = folder.filePath(QStringLiteral("todo%1").arg(kind));
        EXPECT_TRUE(page.Save2File(file, kind));
        EXPECT_GT(QFile(file).size(), 0) << kind;
    }
    const QString none = folder.filePath(QStringLiteral("todo5"));
    // Kind 5 is refused, and the refusal must not create an empty file.
    EXPECT_FALSE(page.Save2File(none, 5));
    EXPECT_FALSE(QFile::exists(none));
}

} // namespace vendrix

namespace vendrix {

TEST_F(CardContactsToDo, TheJournalShowsTheLettersListWhenThereIsOneAndTheCardRefreshesIt)
{
    {
        // Without the letters the page stays empty and a refresh does nothing.
        auto card = OpenCard();
        ASSERT_NE(card, nullptr);
        QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_J, Qt::AltModifier);
        ASSERT_EQ(card->ActivePage(), ctbJournal);
        EXPECT_EQ(card->ContactsPage().frmAttachments(), nullptr);
        // The call by name succeeds even with no journal widget, so a caller need not know whether
        // there is one.
        EXPECT_TRUE(QMetaObject::invokeMethod(card.get(), "RefreshJournal"));
        QTest::mouseClick(card->ContactsPage().bbtnZoom, Qt::LeftButton);
        // With nothing to lift, the zoom button must leave the page in its normal state.
        EXPECT_FALSE(card->ContactsPage().Zoomed());
        // The same customer is opened again further down in this test, so the lock is released
        // here rather than waiting for TearDown.
        TLockedCustomersFX::Unlock(500);
    }
    int made = 0;
    int customer = 0;
    int refreshed = 0;
    int saved = 0;
    // The maker hands back the widget, a refresh callback and a save callback, in that order. The
    // label is given the page's parent, so Qt deletes it along with that parent. The counters are
    // declared before the card, so they still exist when the card closes and is destroyed.
    TCardContactsPage::JournalMaker().Install([&](QWidget* AParent, int ACustomer, bool) {
        ++made;
        customer = ACustomer;
        return TCardJournal{new QLabel(QStringLiteral("Letters"), AParent), [&refreshed] { ++refreshed; },
                            [&saved] { ++saved; }};
    });
    auto card = OpenCard();
    ASSERT_NE(card, nullptr);
    TCardContactsPage& page = card->ContactsPage();
    EXPECT_EQ(made, 0) << "made on the first showing of the page";
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_J, Qt::AltModifier);
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(static_cast<QWidget*>(card->pcCustomer), Qt::Key_J, Qt::AltModifier);
    // The journal page was shown twice, with the contacts page between, and the second showing
    // reuses the first widget.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(customer, 500);
    ASSERT_NE(page.frmAttachments(), nullptr);
    EXPECT_TRUE(page.frmAttachments()->isVisible());
    QMetaObject::invokeMethod(card.get(), "RefreshJournal");
    EXPECT_EQ(refreshed, 1);
    QTest::mouseClick(page.bbtnZoom, Qt::LeftButton);
    // The journal widget is lifted in the same way as a grid: it becomes a child of the card at
    // the same size, and the next click returns it to its tab.
    EXPECT_EQ(page.frmAttachments()->parentWidget(), card.get());
    EXPECT_EQ(page.frmAttachments()->size(), QSize(742, 542));
    QTest::mouseClick(page.bbtnZoom, Qt::LeftButton);
    EXPECT_EQ(page.frmAttachments()->parentWidget(), card->pcCustomer->widget(ctbJournal));
    // What the journal holds edited on the desk is written back as the card closes.
    EXPECT_EQ(saved, 0);
    // Closing the card is what runs the save callback, once; neither the refresh nor the zoom may
    // trigger it.
    card->close();
    EXPECT_EQ(saved, 1);
}

} // namespace vendrix
