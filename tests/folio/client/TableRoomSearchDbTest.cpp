// The till's table, room and reservation search entries on the folio client
// controller: a table's folio opens without a check-in when it has one; a check-in
// is committed before its folio opens (so a folio that does not open leaves the
// guest checked in); the guest count is written only after its dialog closed; the
// in-house room plan and the search windows are reused or left as the user chose.

#include "FakeTableBookings.h"
#include "FolioManagerFixture.h"
#include "MessageRecorder.h"
#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "receipts/InvoiceSearchHooks.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QLocale>

namespace vendrix {

namespace {

class TableRoomSearchDb : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        Tables = std::make_shared<TFakeTableBookings>();
        TTableBookings::Install(Tables);
        Host = std::make_shared<TFakeTableHost>();
        Client = std::make_unique<TFolioCX>(Host);
        // Table 5 with chairs 1 and 2 (its own key 55), and table 12 as a whole.
        Tables->Tables = {{5, 1, 55, 3, 1}, {5, 2, 55, 3, 1}, {12, 0, 120, 3, 1}};
    }
    void TearDown() override
    {
        Client.reset();
        Host.reset();
        TTableBookings::Install(nullptr);
        TFolioManagerTest::TearDown();
    }
    int Scalar(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }
    int ReservationStatus(int AReference)
    {
        return Scalar(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = 0")
                          .arg(AReference));
    }
    // The folios of the folio windows opened, in order.
    QList<int> OpenedFolios()
    {
        QList<int> folios;
        for (QObject* window : Host->MdiChildren())
            if (TFolioXX* controller = Host->FolioXXOf(window))
                folios << controller->FolioMX().FolioItem().FolioNumber;
        return folios;
    }
    QString Shown() const { return Prompter.Messages.join(QLatin1Char('|')); }

    TMessageRecorder Prompter;
    std::shared_ptr<TFakeTableBookings> Tables;
    std::shared_ptr<TFakeTableHost> Host;
    std::unique_ptr<TFolioCX> Client;
};

} // namespace

TEST_F(TableRoomSearchDb, TableRoomSearchATableWithAFolioOpensItWithoutACheckIn)
{
    const struct {
        const char* Why;
        bool FromOverview;
        TTableSelection Selection;
        TTableBookingLine Line;
        int LinkedFolio;
    } cases[] = {
        {"the overview's selected folio", true, {8, 0, 7, 70, 12}, {}, 0},
        {"the folio linked to the overview's line", true, {-1, 0, 7, 70, 12}, {}, 8},
        {"the day's line with its folio", false, {}, {120, 0, 8, 7, 70, 0}, 0},
        {"the day's line and the folio linked to it", false, {}, {120, 0, 0, 7, 70, 0}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Tables->CheckIns.clear();
        Tables->Folios.clear();
        Tables->Lines.clear();
        if (c.LinkedFolio)
            Tables->Folios[70] = c.LinkedFolio;
        if (c.FromOverview) {
            Host->Selection = c.Selection;
            Client->DoOpenTableFolio(&Host->Overview);
        } else {
            Tables->Lines = {c.Line};
            Client->CheckinRestaurantReservation(12, 0, 1);
        }
        EXPECT_TRUE(Tables->CheckIns.isEmpty());
        EXPECT_EQ(OpenedFolios(), QList<int>{8}) << Shown().toStdString();
        EXPECT_EQ(ReservationStatus(7), 0) << "nothing checked in";
        for (QObject* window : Host->MdiChildren())
            Host->Close(window);
    }
}

TEST_F(TableRoomSearchDb, TableRoomSearchRoomZeroWithTableAndChairChecksInThatChairAndOpensItsFolio)
{
    Host->Entry.TableNumber = 5;
    Host->Entry.ChairNumber = 2;
    Host->Entry.RoomNumber = 0;
    // Chair 1 of table 5 is booked too; only chair 2's line is checked in.
    Tables->Lines = {{55, 1, 0, 5, 71, 0}, {55, 2, 0, 7, 70, 0}};
    Tables->FolioAfterCheckIn = 8;
    Client->TableRoomExecute();
    ASSERT_EQ(Tables->CheckIns.size(), 1);
    EXPECT_EQ(std::get<0>(Tables->CheckIns[0]), 7);
    EXPECT_EQ(std::get<1>(Tables->CheckIns[0]), 70);
    EXPECT_TRUE(std::get<2>(Tables->CheckIns[0])) << "a walk-in is checked in from now";
    EXPECT_EQ(Tables->AskedDate, THotelSetupMX::SystemDate());
    EXPECT_EQ(ReservationStatus(7), 5) << "the check-in is committed";
    EXPECT_EQ(OpenedFolios(), QList<int>{8}) << Shown().toStdString();
}

TEST_F(TableRoomSearchDb, TableRoomSearchACheckInWhoseFolioDoesNotOpenStaysCommittedAndSaysSo)
{
    Tables->Lines = {{55, 2, 0, 7, 70, 0}};
    Tables->FolioAfterCheckIn = 999;
    Client->CheckinRestaurantReservation(5, 2, 1);
    ASSERT_EQ(Tables->CheckIns.size(), 1);
    EXPECT_EQ(ReservationStatus(7), 5) << "the check-in does not wait on the folio window";
    EXPECT_TRUE(OpenedFolios().isEmpty());
    EXPECT_FALSE(Prompter.Messages.isEmpty()) << "the open failure is reported";
}

TEST_F(TableRoomSearchDb, TableRoomSearchAFailedCheckInIsRolledBackAndOpensNothing)
{
    Tables->Lines = {{55, 2, 0, 7, 70, 0}};
    Tables->CheckInWorks = false;
    Client->CheckinRestaurantReservation(5, 2, 1);
    EXPECT_EQ(Tables->CheckIns.size(), 1);
    EXPECT_TRUE(OpenedFolios().isEmpty());
    EXPECT_EQ(ReservationStatus(7), 0);
}

TEST_F(TableRoomSearchDb, TableRoomSearchAnUnknownTableOrChairSaysItIsNotCreatedOnTheDay)
{
    const QString day = QLocale().toString(THotelSetupMX::SystemDate(), QLocale::ShortFormat);
    for (const auto& [table, chair] : {std::pair{6, 1}, std::pair{5, 3}}) {
        Prompter.Messages.clear();
        Client->CheckinRestaurantReservation(table, chair, 1);
        EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("The Table and/or Chair is not created at ") + day});
        EXPECT_TRUE(Tables->Created.isEmpty()) << "no reservation is made for it";
        EXPECT_TRUE(OpenedFolios().isEmpty());
    }
    EXPECT_EQ(Tables->AskedHotel, -1) << "only a central database filters by hotel";
}

TEST_F(TableRoomSearchDb, TableRoomSearchAWalkInWithoutBookingGetsANewReservationOnlyWhenTheBlockIsAccepted)
{
    Tables->NewReference = 7;
    Tables->NewLine = 70;
    Tables->Folios[70] = 8;
    const struct {
        const char* Why;
        int Code, Answer;
        bool Opens;
        const char* Message;
    } cases[] = {
        {"a blocking hall, Yes goes on", 1, mrYes, true,
         "A Hall which blocks all tables is booked\rAre you sure you wish to continue?"},
        {"a blocking hall, No stops", 1, mrNo, false,
         "A Hall which blocks all tables is booked\rAre you sure you wish to continue?"},
        {"the booking's own message", 2, mrOk, false, "The table is blocked"},
        {"nothing to ask", 0, mrOk, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        Prompter.Messages.clear();
        Prompter.Answer = c.Answer;
        Tables->AskOnCreate = c.Code;
        Tables->Created.clear();
        Client->CheckinRestaurantReservation(5, 2, 1);
        EXPECT_EQ(Tables->Created, QList<int>{55});
        if (c.Message) {
            EXPECT_EQ(Prompter.Messages.value(0), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(OpenedFolios().size(), c.Opens ? 1 : 0);
        for (QObject* window : Host->MdiChildren())
            Host->Close(window);
    }
}

TEST_F(TableRoomSearchDb, TableRoomSearchARoomOpensItsInHouseGuestThroughThePlanAndCancelOpensNothing)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsTableRoomEntryField, 2, 0));
    Host->Entry.RoomNumber = 101;
    Host->Inhouse = {{5, 0}, {5, 1}};
    Host->PlanChoice = -1;
    Client->TableRoomExecute();
    EXPECT_EQ(Host->PlanRoom, 101);
    EXPECT_EQ(Host->PlanShownWith, 2) << "two guests: the plan is shown";
    EXPECT_TRUE(OpenedFolios().isEmpty()) << "cancelled";

    Host->PlanChoice = 1;
    Client->TableRoomExecute();
    ASSERT_EQ(Host->MdiChildren().size(), 1) << Shown().toStdString();
    const TFolioItem& opened = Host->FolioXXOf(Host->MdiChildren().first())->FolioMX().FolioItem();
    EXPECT_EQ(opened.ReferenceNumber, 5);
    EXPECT_EQ(opened.GuestNumber, 1);

    Host->Inhouse.clear();
    Prompter.Messages.clear();
    Client->TableRoomExecute();
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Room not inhouse")});
    EXPECT_TRUE(Host->Searches.empty()) << "the plan, not the search, answers for the room";
}

TEST_F(TableRoomSearchDb, TableRoomSearchARoomWithoutThePlanRunsTheChangeSearchForIt)
{
    Host->Entry.RoomNumber = 101;
    Host->PressContinue = true;
    Client->TableRoomExecute();
    EXPECT_TRUE(Client->TableRoomContinue()) << "the continue toggle is kept";
    ASSERT_EQ(Host->Setups.size(), 1);
    EXPECT_EQ(Host->Setups[0].FindFunction, ffChange);
    EXPECT_EQ(Host->Setups[0].FunctionName, QStringLiteral("Change"));
    ASSERT_EQ(Host->SearchRuns.size(), 1);
    EXPECT_EQ(Host->SearchRuns[0].second, 101);
    Host->DialogOk = false;
    Client->TableRoomExecute();
    EXPECT_TRUE(Host->ContinueShown);
    EXPECT_EQ(Host->SearchRuns.size(), 1) << "a cancelled dialog does nothing";
}

TEST_F(TableRoomSearchDb, TableRoomSearchTheGuestCountIsWrittenOnlyAfterItsDialogClosed)
{
    DepartmentAsksGuestCount(true);
    Tables->Adults[70] = 0;
    Host->GuestCount = 4;
    QObject* window = Client->OpenFolioParam(QStringLiteral("test"), ftTable, 7, 0, 8, 70, 0, false, false);
    ASSERT_TRUE(window) << Shown().toStdString();
    EXPECT_EQ(Host->GuestCountAsked, 1);
    EXPECT_TRUE(Host->WriterFreeWhileAsked) << "no unit of work is open while the dialog is shown";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT Adults FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 70")), 4);

    // A line with its adults, or a cancelled dialog, writes nothing.
    db.Exec("UPDATE ReservationConferenceLine SET Adults = 2 WHERE ReservationConfLineNumber = 70");
    TFolioMX& manager = Host->FolioXXOf(window)->FolioMX();
    Tables->Adults[70] = 2;
    Client->DoEnterTableGuestCount(&manager);
    Tables->Adults[70] = 0;
    Host->GuestCount = 0;
    Client->DoEnterTableGuestCount(&manager);
    EXPECT_EQ(Host->GuestCountAsked, 2);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT Adults FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 70")), 2);
}

TEST_F(TableRoomSearchDb, TableRoomSearchATransferTheCreditDoesNotAllowSaysWhatIsAllowed)
{
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsCheckCreditAtTransfer, true, 0));
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditMaxType, 1, 0));
    db.Exec("UPDATE Reservations SET CREDITMAX = 200 WHERE ReferenceNumber = 5 AND GuestNumber = 1");
    QObject* folio = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 1, 0, -1, false, false);
    ASSERT_TRUE(folio) << Shown().toStdString();
    TPaymentData entry;
    entry.SetPrice(TCurrency::FromInt(500));
    entry.Text = QStringLiteral("Transfer");
    QObject* search = Client->FindReservation(ffTransfer, QStringLiteral(" - Transfer from folio 1"), -1, false, false,
                                              QStringLiteral("I"), false, &entry);
    ASSERT_TRUE(search);
    EXPECT_EQ(Host->FolioOwnerOf(search), folio) << "a transfer's search belongs to its folio window";
    EXPECT_FALSE(Host->Setups.back().StatusChangeAllowed);
    const QList<TSearchResultRow> rows{{5, 1, 101, rsInhouse, 0, QStringLiteral("Bo Lund"), true, 1}};
    Prompter.Messages.clear();
    Host->Setups.back().OnSearchResult(search, nullptr, ffTransfer, &rows);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("You are only allowed to transfer an amount of 200.00")});
    EXPECT_TRUE(Host->AddressTypeFor.isEmpty());
    EXPECT_TRUE(Host->ClosedWindows.contains(search)) << "the search has done its work";
    EXPECT_EQ(entry.Text, QStringLiteral("Transfer to room 101, Bo Lund"));
    EXPECT_EQ(entry.ReferenceNumber, 5);
    EXPECT_TRUE(entry.CardSwiped);

    // Within the credit the address type dialog of the target opens.
    entry.SetPrice(TCurrency::FromInt(150));
    Host->Active = folio;
    search = Client->FindReservation(ffTransfer, QString(), -1, false, false, QStringLiteral("I"), false, &entry);
    Host->Setups.back().OnSearchResult(search, nullptr, ffTransfer, &rows);
    EXPECT_EQ(Host->AddressTypeFor, QList<QObject*>{folio});

    const struct {
        TCurrency Allowed;
        const char* Text;
    } refusals[] = {
        {TCurrency::FromInt(-1), "You are not allowed to transfer the selected amount"},
        {TCurrency(), "Transfer not allowed"},
        {TCurrency::FromDouble(12.345), "You are only allowed to transfer an amount of 12.35"},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(TFolioCX::TransferRefusedText(r.Allowed), QString::fromUtf8(r.Text));
}

TEST_F(TableRoomSearchDb, TableRoomSearchASecondSearchOfAFunctionReusesItsWindow)
{
    QObject* first = Client->FindReservation(ffChange, QStringLiteral("Change"), -1, false, false, {}, false, nullptr);
    ASSERT_TRUE(first);
    QObject* again = Client->FindReservation(ffChange, QStringLiteral("Change"), -1, false, false, {}, false, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Host->SearchesMade, 1);
    EXPECT_EQ(Host->ListsFreed, QList<QObject*>{first}) << "its old reservation list goes";
    EXPECT_EQ(Host->Setups.size(), 2) << "the reused window takes the new criteria";

    QObject* other = Client->FindReservation(ffTableAdd, QString(), -1, false, false, {}, false, nullptr);
    ASSERT_TRUE(other);
    EXPECT_EQ(Host->SearchesMade, 2);
    EXPECT_EQ(Host->ClosedWindows, QList<QObject*>{first}) << "the other function's search is closed";
    ASSERT_EQ(Host->Searches.size(), 1u);
    EXPECT_EQ(Host->Searches[0].second, ffTableAdd);
    Host->ClosedWindows.clear();

    // Closing from a window the search owns waits for the main window's idle step.
    QObject* child = Host->Add(IFolioClientHost::ckOther, nullptr, other);
    Host->Active = child;
    Client->ReservationFindClose(nullptr);
    EXPECT_EQ(Client->SearchToCloseLater(), other);
    EXPECT_FALSE(Host->ClosedWindows.contains(other));
    Client->MainWindowIdleUpdate(QStringLiteral("TMainForm"));
    EXPECT_TRUE(Host->ClosedWindows.contains(other));
    EXPECT_EQ(Client->SearchToCloseLater(), nullptr);
}

TEST_F(TableRoomSearchDb, TableRoomSearchChangeAndTableAddResultsRefuseWhatTheyCannotDo)
{
    Tables->TableOnly = {7};
    const QList<TSearchResultRow> tableOnly{{7, 0, 0, rsConfirmed, 12, QStringLiteral("Walk-in"), false, 1}};
    Client->DoSearchResult(nullptr, nullptr, ffChange, &tableOnly, nullptr);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("To open table reservations use Invoice button.")});
    EXPECT_TRUE(OpenedFolios().isEmpty());

    const QList<TSearchResultRow> room{{5, 1, 101, rsInhouse, 0, QStringLiteral("Bo Lund"), false, 1}};
    Client->DoSearchResult(nullptr, nullptr, ffChange, &room, nullptr);
    EXPECT_EQ(OpenedFolios().size(), 1) << Shown().toStdString();

    Prompter.Messages.clear();
    const QList<TSearchResultRow> left{{5, 1, 101, rsOutOfHouse, 12, QString(), false, 1}};
    Client->DoSearchResult(nullptr, nullptr, ffTableAdd, &left, nullptr);
    Tables->TablesHotel = 2;
    Client->DoSearchResult(nullptr, nullptr, ffTableAdd, &room, nullptr);
    ASSERT_EQ(Prompter.Messages.size(), 2);
    EXPECT_TRUE(Prompter.Messages[0].endsWith(QStringLiteral("because of the reservation status")));
    EXPECT_TRUE(Prompter.Messages[1].endsWith(QStringLiteral("as the chosen reservation")));
}

TEST_F(TableRoomSearchDb, TableRoomSearchAnInvoiceResultOpensTheInvoiceSearchWithTheFoliosEntry)
{
    struct TSearchWindow : IInvoiceSearchWindow {
        void Show(TFolioMX* ATransferSource) override { Sources << ATransferSource; }
        QList<TFolioMX*> Sources;
    };
    const auto invoices = std::make_shared<TSearchWindow>();
    TInvoiceSearchWindow::Install(invoices);
    QObject* folio = Client->OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 1, 0, -1, false, false);
    ASSERT_TRUE(folio) << Shown().toStdString();
    TFolioMX& manager = Host->FolioXXOf(folio)->FolioMX();
    TPaymentData entry;
    entry.SetPrice(TCurrency::FromInt(75));
    entry.Text = QStringLiteral("To invoice");
    QObject* search = Client->FindReservation(ffTransfer2Invoice, QString(), -1, false, false, {}, false, &entry);
    ASSERT_TRUE(search);
    Host->Setups.back().OnSearchResult(search, nullptr, ffTransfer2Invoice, nullptr);
    EXPECT_EQ(invoices->Sources, QList<TFolioMX*>{&manager}) << "the folio's lines go to the chosen invoice";
    EXPECT_EQ(manager.PaymentDataFolio().Price(), TCurrency::FromInt(75)) << "the folio's entry takes the search's";
    EXPECT_TRUE(Host->ClosedWindows.contains(search));

    Client->DoSearchResult(nullptr, nullptr, ffInvoice, nullptr, nullptr);
    EXPECT_EQ(invoices->Sources.size(), 2);
    EXPECT_EQ(invoices->Sources.back(), nullptr) << "a plain invoice search";
}

} // namespace vendrix
