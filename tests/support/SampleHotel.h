#pragma once
// A sample hotel to try a sale on: a bar with PIN login, four coloured ware
// groups with 30 wares (price, VAT through the revenue accounts' rate slots, PLU,
// EAN-13; the pick and mix sold by weight), the payment wares cash, card, euro
// and transfer, a cashier with the till's rights only, bills as PDF files and a
// cash drawer opened on cash, PLU entry, a barcode scanner and reasons for
// deleted lines; no card terminal and no fiscal unit. Written in
// one unit of work through the owning areas' query classes, and only into a
// database a first start made: one without wares, postings or users beside the
// supervisor, so that no real hotel's data is ever mixed with it.

#include "core/Currency.h"
#include "core/DomainCheck.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace vendrix {

class TDbState;

class TSampleHotel {
public:
    // What a newcomer needs to log in; the PIN is known only here and to the
    // person who reads it once, the database keeps its hash.
    struct TWritten {
        QString LoginCode;
        QString Pin;
        int UserIDNumber = 0;
        int PK_Department = 0;
        int HotelNumber = 0;
        int HotelCustomerNumber = 0;
        int TerminalNumber = 0;
        QString TerminalName;
        int CashWareNumber = 0;
        int CardWareNumber = 0;
        int SupervisorUserIDNumber = 0;
        // The output VAT account and the reduced rate's VAT group, and the group
        // of the payment wares, for the wares of the hotel around the bar.
        int VatAccountNumber = 0;
        int ReducedVatGroup = 0;
        int PaymentGroupNumber = 0;
    };

    static constexpr int WareCount = 30;
    static QString DepartmentName() { return QStringLiteral("Bar"); }
    static QString CashierLoginCode() { return QStringLiteral("CASHIER"); }
    static QString WeighedWareName() { return QStringLiteral("Pick and mix"); }
    // The code a scale prints for AGrams of the weighed ware whose bar code
    // number is AArticle: 23, the article in six digits, the grams in four and
    // the EAN-13 check digit.
    static QString WeightCode(const QString& AArticle, int AGrams);
    // The cash drawer's kick (ESC p, pin 5, 50 ms on, 500 ms off) in the
    // printers' control-code notation.
    static QString DrawerControlCode() { return QStringLiteral("[p[1][25][250]"); }

    // Why the database takes no sample, in a sentence for the person who asked;
    // empty when it takes one.
    static QString Refusal(TDbState* AState);
    // Writes the sample with the output rules of the terminal ATerminalName (added
    // to Terminals when missing), committed as one unit of work. Nothing is written
    // when the database refuses it: ARefusal says why and the answer is empty.
    // Raises, with everything rolled back, when a write fails.
    static std::optional<TWritten> Write(const QString& ATerminalName, QString& ARefusal);
    // The hotel around the bar, for a newcomer who tries more than a sale: the
    // room types single, double, family room and bed with 20 rooms (the family
    // room a parent room whose two beds are rooms of their own, one double room
    // out of order from the business date on) and the bar's till as a cash box of
    // its own in the Norwegian mode, whose journal file goes to AExportFolder,
    // with six tables of the bar's table type laid on the business day and the
    // TableDays - 1 days after it.
    // Written after Write, through the room set-up's and the cash boxes' managers
    // and the table types' and tables' query classes, in units of work of their
    // own: a failure leaves the bar and what was written before it. Raises when a
    // write fails.
    struct THotelWritten {
        int RoomTypes = 0;
        int Rooms = 0;
        // The rooms' ids by their visible number.
        QMap<int, int> RoomIds;
        // The room types' numbers by their code.
        QMap<QString, int> RoomTypeIds;
        int ParentRoom = 0;
        QList<int> Beds;
        int OutOfOrderRoom = 0;
        int CashBox = 0;
        QString CashRegisterMarking;
        int TableType = 0;
        QList<int> Tables;
    };
    static constexpr int RoomCount = 20;
    static constexpr int TableDays = 14;
    static QString CompanyNumber() { return QStringLiteral("912345678"); }
    static THotelWritten WriteHotel(const TWritten& ABar, const QString& AExportFolder);
    // The guests of the hotel around the bar, written after WriteHotel: the
    // room ware and the gift certificate (its type, its number series, a ware
    // and a payment button that sell it and the payment that redeems it) in the
    // bar; a company with its agreement (payment terms and a room discount),
    // three guests and a bonus-points customer; a guest arriving today in 101,
    // one in house in 107 since yesterday whose folio holds the night's room
    // charge, one in house in 108 departing today with two nights on its folio;
    // the meeting rooms Fjord and Fjell with their set-ups, the company's
    // meeting in Fjord today; the ware TicketWareName, whose tickets print on
    // TicketPrinter, booked on the guest in 107's arrangement from 10:00 to
    // 11:00 today and the TicketDays - 1 days after, and the hotel's ticket
    // dialog shown before a guest's tickets print; follow-ups and calendar
    // notes for today and tomorrow; the category group "Guest interests" with
    // its categories; the link, letter and picture of the guest the cashier
    // looked up last and the course (WriteGuestRecords); the room bills of the
    // bar's till written as
    // PDF files, as its sales are. The folios are the room folios the posting
    // rule finds, the charges posted through the transaction manager in the
    // supervisor's name. Each step is a unit of work of its own. Raises when a
    // write fails.
    struct TStaysWritten {
        int RoomWare = 0;
        TCurrency NightPrice;
        int GiftTokenType = 0;
        // The ware of the gift certificate group (500), and the payment button
        // that sells one of the value typed on its pad.
        int GiftWare = 0;
        int GiftSaleWare = 0;
        int RedeemWare = 0;
        int TicketWare = 0;
        // The in-house guest's ticket lines, today's first.
        QList<int> TicketLines;
        int Company = 0;
        QList<int> Guests;
        int BonusCustomer = 0;
        TCurrency BonusPoints;
        int Arriving = 0;
        int InHouse = 0;
        int Departing = 0;
        int InHouseFolio = 0;
        int DepartingFolio = 0;
        int HallType = 0;
        QList<int> Halls;
        int Meeting = 0;
        int MeetingLine = 0;
        int FollowUps = 0;
        // The categories of the group "Guest interests".
        int Categories = 0;
        QList<QDate> CalendarNotes;
        // The guest the cashier looked up last (the customer search lists her
        // first), linked to the company, with the welcome letter in her journal
        // (its attachment number) and her picture on her card.
        int LinkedGuest = 0;
        int Letter = 0;
        // The product number of the course CourseName.
        int Course = 0;
    };
    static constexpr int TicketDays = 3;
    static QString TicketWareName() { return QStringLiteral("Spa entry"); }
    static TStaysWritten WriteStays(const TWritten& ABar, const THotelWritten& AHotel);
    // The records of the card of the guest the cashier looked up last and the
    // course, written by WriteStays after the guests: see TStaysWritten::LinkedGuest.
    static void WriteGuestRecords(TStaysWritten& AWritten);
    static QString WelcomeLetterName() { return QStringLiteral("Welcome letter.rtf"); }
    static QString CourseName() { return QStringLiteral("Wine tasting"); }
    // The rates of the hotel around the bar, written after WriteHotel: the day
    // colours Low, High and Event with their colour values and the hotel's online
    // colours; the colour of each day from the Monday of the business date's week
    // over RateWeeks weeks (Friday and Saturday High, tomorrow's conference day
    // Event, else Low); the room products "Room only" (sold on every colour) and
    // "Bed and breakfast" (breakfast BreakfastPrice a person a night, not on an
    // Event day), both sold by the hotel, with a rate for one adult and for two
    // for every room type every day of those weeks, Friday and Saturday dearer.
    // Through the colour manager, the day rows' and the products' query classes,
    // and the products' maintenance copying the first week over the others; each
    // step a unit of work of its own. Raises when a write fails.
    struct TRatesWritten {
        QDate Today;
        QDate FirstMonday;
        QDate FirstDay;
        QDate LastDay;
        // The colours' ids and colour values by name.
        QMap<QString, int> Colours;
        QMap<QString, int> ColourValues;
        int ColouredDays = 0;
        QList<int> Products;
    };
    static constexpr int RateWeeks = 6;
    static constexpr int BreakfastPrice = 150;
    static TRatesWritten WriteRates(const TWritten& ABar, const THotelWritten& AHotel);
    // A table booked tonight: Sofie Dahl for TableGuests at the bar's table
    // BookedTable from 19:00 to 21:00, confirmed, saved as the table booking
    // form's "OK" saves it. Raises when it is refused.
    struct TTableBookingWritten {
        int Reference = 0;
        // The table's hall number.
        int Table = 0;
    };
    static constexpr int BookedTable = 5;
    static constexpr int TableGuests = 4;
    static TTableBookingWritten WriteTableBooking(const TWritten& ABar, const THotelWritten& AHotel);
    // Yesterday's day at the bar, so that its Z report can be printed: the
    // receipts of BarDayReceipts rung up by the cashier at the bar's till at
    // their times of yesterday, paid in cash or by card and billed on yesterday's
    // business date (the hotel's date is yesterday's while they are written and
    // today's again after), each with its fiscal row and signature as the till
    // finishes a receipt; the till's fiscal use starts that day
    // (hsFiscalPrinterInstallDate), so the grand totals count from it. Written
    // after WriteHotel, through the transaction manager's postings, the receipt
    // manager and the fiscal rows' and signatures' writers, a unit of work per
    // receipt. Raises when a write fails.
    struct TBarLine {
        const char* Ware;
        int Pieces;
    };
    struct TBarReceipt {
        QTime At;
        std::vector<TBarLine> Lines;
        bool Card; // else cash
    };
    static const std::vector<TBarReceipt>& BarDayReceipts();
    struct TBarDayWritten {
        QDate Day;
        QList<int> Receipts;
        TCurrency Cash, Card;
    };
    static TBarDayWritten WriteBarDay(const TWritten& ABar, const THotelWritten& AHotel);
    // The planner's statistics of every table, refreshed in a short unit of work
    // of their own once the sample is loaded: a young database's plans otherwise
    // read whole tables until the server's own analysis comes round.
    static void RefreshStatistics();
    // Bills of the document kind AKind (a room's, an invoice's) go to PDF files
    // as the bar's do, at the terminal of AHotel, in the caller's unit of work.
    static void AddFileBills(TDbState* AState, TDocumentType AKind, const TWritten& AHotel);
    // Arrangement tickets go to the printer TicketPrinter through the template
    // TicketTemplate at the terminal of AHotel, in the caller's unit of work;
    // gives the ticket kind's printer type, which a ticket ware names.
    static QString TicketPrinter() { return QStringLiteral("Tickets"); }
    static QString TicketTemplate() { return QStringLiteral("Ticket"); }
    static int AddTicketPrinting(TDbState* AState, const TWritten& AHotel);
    // Sold gift certificates print with the bill on the printer
    // GiftCertificatePrinter, on the program's own certificate layout; the
    // first certificate sold is number FirstGiftCertificate. In the caller's
    // unit of work; gives the layout's template, which the certificate's type names.
    static QString GiftCertificatePrinter() { return QStringLiteral("Gift certificates"); }
    static QString GiftCertificateTemplate() { return QStringLiteral("ppGiftCertificateBill"); }
    static constexpr int FirstGiftCertificate = 1001;
    static int AddGiftCertificatePrinting(TDbState* AState, const TWritten& AHotel);
};

} // namespace vendrix
