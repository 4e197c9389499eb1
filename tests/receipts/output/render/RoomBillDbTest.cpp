// A guest's room bill as it is printed: the guest, the room by its number, the
// arrival and the departure stand on it, the nights and every sale transferred
// to the room are its sold lines (a transfer says the folio it came from), and
// its total is what was paid. The figures are checked against a recount of what
// each case posted, in the bill's data and in the text of its PDF (pdftotext).
// The rooms are numbered with one to four digits, their keys unlike their
// numbers, in a register of two hotels, guests and a company.

#include "receipts/output/ReceiptOutputFixture.h"
#include "receipts/output/BillReportItem.h"
#include "reports/engine/ReportEngineFixture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// Numbers of the wares that the cases post. The nights and the card are inserted by SetUp below;
// the transfer and the beer are already in the data of the base fixture.
constexpr int kNight = 20;
constexpr int kCard = 12;
constexpr int kTransfer = 7;
constexpr int kBeer = 1;

// Fixture that builds a stay with a guest's and a company's folio, posts sales and payments to
// them and transfers sales between folios. The test then makes the receipt from those rows and
// compares it with its own count.
class RoomBill : public TReceiptOutputTest {
protected:
    void SetUp() override
    {
        TReceiptOutputTest::SetUp();
        // The Payment column separates the two: 0 for the stay, which is sold, and 4 for the card,
        // which pays. Posting reads it back to decide what to write.
        db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
                " Arrangement, BalanceAccountNumber, CountryNumber) VALUES"
                " (20, 1, 0, 2100, 'Overnight stay', 20, 0, 0, 0), (12, 2, 4, 3000, 'Card', 12, 0, 0, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, MarkAsDeleted, LASTNAME, HotelNumber)"
                " VALUES (2000, 7, 0, 'Fjellstua', 6), (60, 1, 0, 'Nilsen', 5), (61, 1, 0, 'Berg', 5),"
                " (62, 2, 0, 'Nordlys AS', 5), (63, 1, 0, 'Dahl', 6)");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber) VALUES (3, 'DBL', 'Double', 5)");
    }

    // Reservation AReference of hotel 5 with its head staying in the room of key
    // ARoomKey and number ARoomNumber from 15 to 17 May 2026, with a folio of its
    // guest address and one of its company's (the next number); gives the
    // folio of the address of type AFolioType.
    int Stay(int AReference, const char* AFirst, const char* ALast, int ARoomKey, int ARoomNumber, int AFolioType = 1)
    {
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, HOTELNUMBER, FkCustomerHotel,"
                               " ReservationType) VALUES (%1, 5, 1000, 0)")
                    .arg(AReference));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ArrivalDate, DepartureDate,"
                               " Status) VALUES (%1, 0, '20260515', '20260517', 5)")
                    .arg(AReference));
        // RoomNumber is the key that other tables refer to, while Number is what the guest knows.
        // Room 108 has the key 8, so a bill that showed the key would be caught.
        db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber)"
                               " VALUES (%1, %2, 5, 3)")
                    .arg(ARoomKey)
                    .arg(ARoomNumber));
        const int line = AReference * 10;
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
                               " RoomNumber) VALUES (%1, '20260515', '20260517', 1, %2)")
                    .arg(line)
                    .arg(ARoomKey));
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                               " VALUES (%1, %2, 0)")
                    .arg(line)
                    .arg(AReference));
        int folio = 0;
        // The guest's folio is inserted before the company's, and the test relies on this order
        // when it takes the company's folio as the guest's plus one.
        for (const int type : {1, 2}) {
            const int address = AReference * 10 + type;
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME)"
                                   " VALUES (%1, %2, '%3', '%4')")
                        .arg(address)
                        .arg(type)
                        .arg(type == 1 ? QLatin1String(AFirst) : QLatin1String(""),
                             type == 1 ? QLatin1String(ALast) : QLatin1String("Nordlys AS")));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                                   " REFERENCENUMBER) VALUES (%1, %2, 0, %3)")
                        .arg(address)
                        .arg(type)
                        .arg(AReference));
            db.Exec(QStringLiteral("INSERT INTO Folios (HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber,"
                                   " ReservationAddressNumber) VALUES (1000, 1, %1, 0, %2)")
                        .arg(AReference)
                        .arg(address));
            // The folio just inserted is found as the highest number, so this has to be read
            // before the next one is added.
            if (type == AFolioType)
                folio = Scalar(QStringLiteral("SELECT MAX(FolioNumber) FROM Folios"));
        }
        return folio;
    }

    void Posting(int AFolio, int AWare, int APieces, int AAmount, const QStringList& AMore = {})
    {
        // The caller's extra values come first, then the common ones. Each posting takes the next
        // global transaction number, starting at 1001.
        QStringList values = AMore;
        values << QStringLiteral("FolioNumber=%1").arg(AFolio) << QStringLiteral("WareNumber=%1").arg(AWare)
               << QStringLiteral("Pieces=%1").arg(APieces) << QStringLiteral("Price=%1").arg(AAmount)
               << QStringLiteral("GlobalTransactionNumber=%1").arg(++Gtn);
        // A ware that pays passes its payment kind on to the posting. For a sold ware the number
        // is 0 and the value is left out.
        if (const int payment = Scalar(QStringLiteral("SELECT Payment FROM Ware WHERE WareNumber = %1").arg(AWare)))
            values << QStringLiteral("Payment=%1").arg(payment);
        Post(values);
    }

    // A beer of AAmount sold at the bar on a sales folio of its own and
    // transferred to AFolio as the bar does it; gives the sales folio.
    int TransferredSale(int AFolio, int AAmount, const QString& ABarText)
    {
        // The sale is closed on its own folio: the beer is posted there and a transfer of the same
        // amount pays for it, naming the folio that takes over the debt.
        const int sale = NewFolio();
        Posting(sale, kBeer, 1, AAmount);
        Posting(sale, kTransfer, 1, AAmount,
                {QStringLiteral("TransferToFolioNumber=%1").arg(AFolio),
                 QStringLiteral("WareTextOverWrite=%1").arg(ABarText)});
        // The number is needed by the caller, because the line on the guest's bill names the folio
        // that the sale came from.
        return sale;
    }

    // Written with the default locale and two decimals, the form in which the amounts are looked
    // for in the PDF.
    static QString Amount(int AAmount) { return QLocale().toString(double(AAmount), 'f', 2); }

    int Gtn = 1000;
};

// "text|pieces|total" of a dataset's rows, one after the other.
std::string LinesOf(TDataSet& ALines)
{
    QStringList rows;
    // Walks the dataset itself, so its cursor stands at the end afterwards.
    for (ALines.First(); !ALines.Eof(); ALines.Next())
        rows << QStringLiteral("%1|%2|%3")
                    .arg(ALines.FieldByName(QStringLiteral("Text")).toString(),
                         ALines.FieldExists(QStringLiteral("Pcs"))
                             ? ALines.FieldByName(QStringLiteral("Pcs")).toString()
                             : QStringLiteral("-"),
                         TCurrency::VarToCurrencyDef(ALines.FieldByName(QStringLiteral("Total")), {}).ToString());
    return rows.join(QStringLiteral(" ; ")).toStdString();
}

} // namespace

TEST_F(RoomBill, TheRoomBillNamesTheStayAndSellsWhatWasTransferredToTheRoom)
{
    // The cases share one database, so each has its own reservation and room key. Between them
    // they cover no transfer, one, two in a row, and one that moves on to the company.
    const struct {
        const char* Case;
        int Reference;
        const char* First;
        const char* Last;
        int RoomKey;
        int Room;
        int Nights;
        int NightPrice;
        std::vector<int> Transferred; // sales transferred to the room, in turn
        bool MovedToCompany;          // the transfers moved on to the company's folio, which is billed
    } cases[] = {
        {"room 108, one drink from the bar", 610, "Emma", "Nilsen", 8, 108, 2, 650, {62}, false},
        {"room 1, nothing transferred", 611, "Ola", "Dahl", 11, 1, 1, 900, {}, false},
        {"room 1204, two drinks from the bar", 612, "Ingrid", "Berg", 40, 1204, 3, 500, {45, 17}, false},
        {"room 12, a drink moved on to the company's folio", 613, "Kari", "Lie", 3, 12, 1, 700, {30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const int guestFolio = Stay(c.Reference, c.First, c.Last, c.RoomKey, c.Room);
        // Stay returns the guest's folio; the company's was inserted directly after it.
        const int companyFolio = guestFolio + 1;
        const int billed = c.MovedToCompany ? companyFolio : guestFolio;
        // What the case sells, recounted here: the nights, then each transfer.
        QStringList sold;
        int total = 0;
        // When the company is billed, the nights aren't posted at all, so its bill has the moved
        // transfer as its only sold line.
        if (!c.MovedToCompany) {
            Posting(billed, kNight, c.Nights, c.NightPrice);
            sold << QStringLiteral("Overnight stay|%1|%2")
                        .arg(c.Nights)
                        .arg(TCurrency::FromInt(c.Nights * c.NightPrice).ToString());
            total += c.Nights * c.NightPrice;
        }
        for (const int amount : c.Transferred) {
            // A sale always goes to the guest's folio first, also in the case where the company
            // pays for it in the end.
            const int sale = TransferredSale(guestFolio, amount,
                                             QStringLiteral("Transfer to room %1, %2 %3")
                                                 .arg(c.Room)
                                                 .arg(QLatin1String(c.First), QLatin1String(c.Last)));
            if (c.MovedToCompany) {
                // Finds the line that the transfer left on the guest's folio. Lines already moved
                // away are excluded, so the one still standing there is the one to move.
                const int line = Scalar(
                    QStringLiteral("SELECT TransactionNumber FROM Transactions WHERE FolioNumber = %1"
                                   " AND Payment = 5 AND ShowOnBillFlag = 1 AND MovedDeleted = 0")
                        .arg(guestFolio));
                Call(QStringLiteral("PostMoveDeleteTransaction"),
                     {QStringLiteral("ATransactionNumberStr=%1").arg(line), "AUserIdNumber=1",
                      QStringLiteral("AMovedFolioNumber=%1").arg(companyFolio)});
            }
            // The expected text names the bar's sales folio, also after the move to the company,
            // and not the guest's folio in between.
            sold << QStringLiteral("Transfer from folio %1|1|%2").arg(sale).arg(TCurrency::FromInt(amount).ToString());
            total += amount;
        }
        // The card pays exactly what was recounted: for room 108 that is 2 nights at 650 and a
        // drink of 62, together 1362.
        Posting(billed, kCard, 1, total);

        TXStateGuard work(QStringLiteral("RoomBill.Make"));
        TFolioFX folio(work.State());
        folio.Properties().SetFolioNumber(billed);
        folio.Open();
        TReceiptMX manager(work.State());
        manager.Folio = &folio;
        ASSERT_TRUE(manager.MakeReceipt(7, 0));
        // The receipt is made first and its datasets are filled from it here; everything checked
        // below is read from them.
        ASSERT_TRUE(manager.InitReceipt(&manager.Receipt(), {}));

        TBasicClient& bill = manager.BillCD();
        EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestFirstName")).toString(), QLatin1String(c.First));
        EXPECT_EQ(bill.FieldByName(QStringLiteral("GuestLastName")).toString(), QLatin1String(c.Last));
        // The number on the door, not the key: 108 and not 8 in the first case.
        EXPECT_EQ(bill.FieldByName(QStringLiteral("RoomNumber")).toInt(), c.Room);
        EXPECT_EQ(bill.FieldByName(QStringLiteral("ArrivalDate")).toDate(), QDate(2026, 5, 15));
        EXPECT_EQ(bill.FieldByName(QStringLiteral("DepartureDate")).toDate(), QDate(2026, 5, 17));
        // The rows are compared as one text, so their order counts too: the nights first, then the
        // transfers in the order they were posted.
        EXPECT_EQ(LinesOf(manager.WareCD()), sold.join(QStringLiteral(" ; ")).toStdString());
        EXPECT_EQ(LinesOf(manager.PaymentCD()),
                  QStringLiteral("Card|-|%1").arg(TCurrency::FromInt(total).ToString()).toStdString());
        EXPECT_EQ(TCurrency::VarToCurrencyDef(bill.FieldByName(QStringLiteral("WaresResultPrice")), {}).ToString(),
                  TCurrency::FromInt(total).ToString());
        // Payments are kept with the opposite sign. For room 108 the wares come to 1362 and the
        // payment to minus 1362.
        EXPECT_EQ(TCurrency::VarToCurrencyDef(bill.FieldByName(QStringLiteral("PaymentResultPrice")), {}).ToString(),
                  (-TCurrency::FromInt(total)).ToString());

        // The printed bill.
        QTemporaryDir folder;
        bill.Edit();
        // The path has no ending; the file that was written is asked from the item afterwards.
        bill.SetFieldByName(QStringLiteral("MailFileName"), folder.filePath(QStringLiteral("bill")));
        bill.Post();
        manager.SetOutputDevice(pdFile);
        TBillReportItem item(manager);
        ASSERT_TRUE(item.DoPrintReport(false));
        const QString text = QString::fromUtf8(test::PdfText(item.FileName()));
        // Matches one whole line of the text, label on the left and value on the right with any
        // space between. The multiline option makes the anchors hold for each line, so room 1
        // isn't found in a line that says 108. Both parts are escaped because amounts contain a
        // dot.
        const auto line = [&](const QString& ALeft, const QString& ARight) {
            return QRegularExpression(QStringLiteral("^\\s*%1\\s+%2\\s*$")
                                          .arg(QRegularExpression::escape(ALeft), QRegularExpression::escape(ARight)),
                                      QRegularExpression::MultilineOption);
        };
        EXPECT_TRUE(text.contains(line(QStringLiteral("Guest"), QStringLiteral("%1 %2").arg(c.First, c.Last))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(line(QStringLiteral("Room"), QString::number(c.Room)))) << text.toStdString();
        EXPECT_TRUE(text.contains(line(QStringLiteral("Arrival"), QStringLiteral("2026-05-15"))));
        EXPECT_TRUE(text.contains(line(QStringLiteral("Departure"), QStringLiteral("2026-05-17"))));
        if (!c.MovedToCompany) {
            // Pieces and name stand together as the label, so the first case looks for "2
            // Overnight stay" and the amount of 1300.
            EXPECT_TRUE(
                text.contains(line(QStringLiteral("%1 Overnight stay").arg(c.Nights), Amount(c.Nights * c.NightPrice))))
                << text.toStdString();
        }
        for (const QString& row : sold) {
            // The nights were checked above; only transfers are taken apart here.
            if (!row.startsWith(QLatin1String("Transfer")))
                continue;
            const QString name = row.section(QLatin1Char('|'), 0, 0);
            // The third part of a row is its total. The transfers are whole amounts, so nothing is
            // lost when it becomes an integer.
            const int amount = TCurrency::FromString(row.section(QLatin1Char('|'), 2)).value().ToDouble();
            EXPECT_TRUE(text.contains(line(QStringLiteral("1 ") + name, Amount(amount)))) << text.toStdString();
        }
        EXPECT_TRUE(text.contains(line(QStringLiteral("Total"), Amount(total)))) << text.toStdString();
        EXPECT_TRUE(text.contains(line(QStringLiteral("Card"), Amount(total)))) << text.toStdString();
        // The wording that the bar gave its posting belongs to the sales folio and must not show
        // up on the guest's bill.
        EXPECT_FALSE(text.contains(QLatin1String("Transfer to room"))) << text.toStdString();
        // The receipt was made in this unit of work, and it is committed only after all the checks
        // of the case. A failing ASSERT leaves the test before this point.
        work.Commit();
    }
}

} // namespace vendrix
