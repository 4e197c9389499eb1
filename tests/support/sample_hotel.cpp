// sample_hotel DATA_FOLDER: writes the sample hotel into the database of a data
// folder (its embedded one, or the PostgreSQL database its UserID.sys names), so
// that a newcomer can try a sale, and the hotel around the bar: its rooms, the
// bar's till as a cash box in the Norwegian mode, whose journal file goes to
// DATA_FOLDER/export, the bar's tables, and its guests: a company, guests
// arriving, in house with their room folios and departing, meeting rooms with a
// meeting booked, the in-house guest's spa tickets, a gift certificate, a
// bonus-points customer, follow-ups and calendar notes, a guest's card with its
// link, letter and picture, a course, and yesterday's bar day
// billed at the till. The database is made first
// as every start makes it, when the folder has none. A database with wares,
// postings or users beside the supervisor is refused with status 1 and left as it
// was. The cashier's random PIN is printed once here and stored only as its hash.

#include "app/CompositionRoot.h"
#include "core/Log.h"
#include "core/LogFile.h"
#include "core/Win32CL.h"
#include "data/EmbeddedDatabase.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "settings/DatabaseStart.h"
#include "core/Currency.h"
#include "support/SampleHotel.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <sys/stat.h>

namespace vendrix {

namespace {

int WriteSample(const QString& AFolder, QTextStream& AOut, QTextStream& AErr)
{
    // The data folder is the installation's home for this run: its database, its
    // keys and its logs.
    QDir().mkpath(AFolder);
    const QString folder = QDir(AFolder).absolutePath();
    qputenv("ORVANTA_HOME", QFile::encodeName(folder));
    // The database the folder's settings file (UserID.sys) names, found as the
    // program's start finds it; without one the folder's embedded database.
    GetStateCollection()->Init();
    TGetFilelogCommonParams logParams;
    logParams.AFileName = QStringLiteral("vendrix");
    logParams.AFileFormat = TFileNameFormat{fnsDate};
    GetFilelog(logParams);
    if (TDatabaseStart::CreateOrUpdate(AOut, false) != 0)
        return 1;
    QString refusal;
    const std::optional<TSampleHotel::TWritten> written = TSampleHotel::Write(TWin32CL::GetTerminal(QString(), true),
                                                                              refusal);
    if (!written) {
        AErr << refusal << " The sample hotel is written only into a new database; nothing was changed.\n";
        return 1;
    }
    const QString exportFolder = QDir(folder).filePath(QStringLiteral("export"));
    QDir().mkpath(exportFolder);
    const TSampleHotel::THotelWritten hotel = TSampleHotel::WriteHotel(*written, exportFolder);
    const TSampleHotel::TStaysWritten stays = TSampleHotel::WriteStays(*written, hotel);
    const TSampleHotel::TRatesWritten rates = TSampleHotel::WriteRates(*written, hotel);
    const TSampleHotel::TTableBookingWritten table = TSampleHotel::WriteTableBooking(*written, hotel);
    const TSampleHotel::TBarDayWritten barDay = TSampleHotel::WriteBarDay(*written, hotel);
    TSampleHotel::RefreshStatistics();
    AOut << "The sample hotel is written: department \"" << TSampleHotel::DepartmentName() << "\", "
         << TSampleHotel::WareCount << " wares, the payments cash, card, euro and transfer.\n"
         << hotel.RoomTypes << " room types and " << hotel.Rooms
         << " rooms: 101-106 single, 107-112 and 201-205 double (205 out of order for a week),"
            " the family room 301 with its beds 302 and 303.\n"
         << "The cash box \"Bar till\" (register marking " << hotel.CashRegisterMarking
         << ") in the Norwegian mode; its journal file goes to " << exportFolder << ".\n"
         << "The bar's tables 1-4 for two and 5-6 for four, laid for today and the " << TSampleHotel::TableDays - 1
         << " days after.\n"
         << "The wares \"Overnight stay\" (" << QString::number(stays.NightPrice.ToDouble(), 'f', 2)
         << " a night), \"Gift certificate\" (500.00) and the payments \"Gift certificate sale\" (the value"
            " typed) and \"Gift certificate redeem\"; certificates are numbered from "
         << TSampleHotel::FirstGiftCertificate << " and print with the bill on the printer \""
         << TSampleHotel::GiftCertificatePrinter() << "\".\n"
         << "The company Nordlys Consulting AS (30 days, 10 % off the rooms), the guests Ingrid Berg,"
            " Lars Hansen and Emma Nilsen, and Ola Nordmann with "
         << QString::number(stays.BonusPoints.ToDouble(), 'f', 0) << " bonus points.\n"
         << "Reservation " << stays.Arriving << ": Ingrid Berg arrives today in room 101.\n"
         << "Reservation " << stays.InHouse << ": Lars Hansen (Nordlys Consulting) is in house in room 107,"
         << " one night on his room folio " << stays.InHouseFolio << ".\n"
         << "Reservation " << stays.Departing << ": Emma Nilsen in room 108 departs today,"
         << " two nights on her room folio " << stays.DepartingFolio << ".\n"
         << "Lars Hansen has the \"" << TSampleHotel::TicketWareName() << "\" from 10:00 to 11:00 today and the "
         << TSampleHotel::TicketDays - 1 << " days after; his tickets print on the printer \""
         << TSampleHotel::TicketPrinter() << "\" from the ticket dialog (Res > Search, Print tickets).\n"
         << "The meeting rooms Fjord (U-shape for 16 or theatre for 40) and Fjell (U-shape for 12);"
            " reservation "
         << stays.Meeting << ": Nordlys Consulting meets in Fjord today from 09:00 to 16:00.\n"
         << stays.FollowUps << " follow-ups for today and tomorrow and " << stays.CalendarNotes.size()
         << " calendar notes.\n"
         << "The category group \"Guest interests\" with " << stays.Categories
         << " categories (Setup > Categories...).\n"
         << "Emma Nilsen's card (Action > Customer card...): linked to Nordlys Consulting AS, the letter \""
         << TSampleHotel::WelcomeLetterName() << "\" in her journal and her picture; the course \""
         << TSampleHotel::CourseName() << "\" for up to 12 guests on the cards' Courses page.\n"
         << "The day colours Low, High (Friday and Saturday) and Event (tomorrow) from "
         << rates.FirstDay.toString(Qt::ISODate) << " to " << rates.LastDay.toString(Qt::ISODate)
         << ", and the room products \"Room only\" and \"Bed and breakfast\" (breakfast "
         << TSampleHotel::BreakfastPrice
         << " a person, not on an Event day) with a rate for every room type"
            " every night of those "
         << TSampleHotel::RateWeeks << " weeks.\n"
         << "Reservation " << table.Reference << ": Sofie Dahl has the bar's table " << TSampleHotel::BookedTable
         << " for " << TSampleHotel::TableGuests << " tonight from 19:00 to 21:00.\n"
         << "Yesterday (" << barDay.Day.toString(Qt::ISODate) << ") the Bar till billed " << barDay.Receipts.size()
         << " receipts, " << QString::number(barDay.Cash.ToDouble(), 'f', 2) << " in cash and "
         << QString::number(barDay.Card.ToDouble(), 'f', 2)
         << " by card; its Z report prints from Reports > X/Z report... on that day.\n"
         << "Log in to " << TSampleHotel::DepartmentName() << " as " << written->LoginCode << " with the PIN "
         << written->Pin << " (shown only now).\n";
    return 0;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    // What the program creates is for its user only, as the till's own files are.
    ::umask(077);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vendrix"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "Usage: sample_hotel DATA_FOLDER\n";
        return 2;
    }
    RegisterProgramAreas();
    int result = 1;
    try {
        result = WriteSample(arguments.first(), out, err);
    } catch (const EDamagedDatabase& e) {
        out.flush();
        err << e.Message() << "\n";
    } catch (const std::exception& e) {
        out.flush();
        err << "The sample hotel was not written: " << QString::fromUtf8(e.what()) << "\n";
    }
    out.flush();
    DoneNexus();
    FreeGlobalLog();
    return result;
}
