// Cost of merging a letter and of filling its booking sections.
//
//   Merge100RoomsVsRaw: a letter with a few fields and a room table of 100 rows
//   merged by the letter engine (the template read as tokens, the marks found and
//   checked, the region repeated per row) against the same RTF written by string
//   concatenation from the same rows; "Ratio" is the merge's time over the
//   concatenation's. In memory only.
//
//   FillSections50LinesVsRaw: the hall, room and arrangement sections of a letter
//   without VAT specified
//   filled from a reservation of 50 hall lines (five halls, a meeting product), 50
//   room lines (two room types, mostly two equal lines a type and price: 26 groups) and 50
//   arrangement lines, against the same statements (composed by the same query
//   classes, prepared once on the program's client path, BenchRawClient.h) run and
//   read into rows: the hall lines, each hall line's sub-types, the participants,
//   the grouped and the single room lines, each group's room lines and its first
//   room's sub-types, and the arrangement lines. "Ratio" is the sections' time
//   over the raw statements'.
//
// SQLite in a temporary folder, or the PostgreSQL database that VENDRIX_BENCH_PG
// names in the pool's form; the schema is made there by the schema code.

#include "BenchDatabase.h"
#include "BenchRawClient.h"
#include "BenchRegister.h"
#include "conference/RegisterConference.h"
#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallSubTypeFX.h"
#include "conference/halls/ReservationMeetingXTabFX.h"
#include "core/RtfBridge.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "documents/letters/LetterBase.h"
#include "documents/letters/LetterSections.h"
#include "reservations/roomlines/RoomLineFX.h"
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/RegisterSchema.h"
#include "settings/HotelSetupTX.h"
#include "settings/RegisterSettings.h"
#include "wares/RegisterWares.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace vendrix {

namespace {

// Template and Raw both start from this header, so the two documents can only differ in what
// follows it.
const QByteArray kHead = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs22\r\n");
// Starts a table row of three cells. The trailing space ends the last control word; without it the
// cell's text would run on into \intbl.
const QByteArray kRowStart = QByteArrayLiteral("\\trowd\\trgaph70\\cellx2500\\cellx5000\\cellx7500\\pard\\intbl ");

// The text between the scan and endscan marks is one table row, repeated for each record of Room.
// Each of the two marks stands in a paragraph of its own. Raw writes neither the marks nor their
// \par but keeps the line breaks after them, so a change to the layout here has to be made in Raw
// too.
QByteArray Template()
{
    return kHead
           + "Dear <<Master.GuestFirstName>> <<Master.GuestLastName>>,\\par\r\n"
             "Reservation <<Master.ReferenceNumber>>.\\par\r\n<<scan Room>>\\par\r\n"
           + kRowStart + "<<Room.RoomType>>\\cell <<Room.Name>>\\cell\\qr <<Room.RoomPrice>>\\cell\\row\r\n"
           + "<<endscan>>\\par\r\nKind regards\\par}";
}

// Appends one Master row and 100 Room rows. It doesn't empty the sets first, so a second call on
// the same letter would add another 100 rooms.
void Fill(TLetterBase& ALetter)
{
    TRowSet& master = *ALetter.DataSet(QStringLiteral("Master"));
    master.Append();
    // The one value with a letter outside ASCII, so that both sides have a character to convert
    // and not just plain text to copy.
    master.SetFieldByName(QStringLiteral("GuestFirstName"), QStringLiteral("Åse"));
    master.SetFieldByName(QStringLiteral("GuestLastName"), QStringLiteral("Berg"));
    master.SetFieldByName(QStringLiteral("ReferenceNumber"), QStringLiteral("000412/001"));
    master.Post();
    TRowSet& rooms = *ALetter.DataSet(QStringLiteral("Room"));
    for (int i = 0; i < 100; ++i) {
        rooms.Append();
        rooms.SetFieldByName(QStringLiteral("RoomType"), i % 2 ? QStringLiteral("Double") : QStringLiteral("Single"));
        rooms.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Room %1").arg(100 + i));
        // Prices run from 890 to 989. They are stored as doubles, so writing them with two
        // decimals is part of the work on both sides.
        rooms.SetFieldByName(QStringLiteral("RoomPrice"), 890.0 + i);
        rooms.Post();
    }
}

QByteArray Text(const QString& AText)
{
    // The escape comes before the conversion to bytes, because toLatin1 can't represent characters
    // outside Latin-1.
    return TRtfBridge::EscapeText(AText).toLatin1();
}

// The same document by concatenation, from the same rows.
QByteArray Raw(TLetterBase& ALetter)
{
    TRowSet& master = *ALetter.DataSet(QStringLiteral("Master"));
    TRowSet& rooms = *ALetter.DataSet(QStringLiteral("Room"));
    // The price must be written with the letter's own locale, or the comparison with the merge
    // would fail on the decimal sign: a Danish locale writes 890 as 890,00.
    const QLocale& locale = ALetter.Locale();
    QByteArray out = kHead;
    out += "Dear " + Text(master.FieldByName(QStringLiteral("GuestFirstName")).toString()) + ' '
           + Text(master.FieldByName(QStringLiteral("GuestLastName")).toString()) + ",\\par\r\nReservation "
           + Text(master.FieldByName(QStringLiteral("ReferenceNumber")).toString()) + ".\\par\r\n";
    for (rooms.First(); !rooms.Eof(); rooms.Next()) {
        // The leading line break is the one that follows the scan mark in the template. It lies
        // inside the repeated region, so it comes back with every row and not just once before the
        // table.
        out += "\r\n" + kRowStart + Text(rooms.FieldByName(QStringLiteral("RoomType")).toString()) + "\\cell "
               + Text(rooms.FieldByName(QStringLiteral("Name")).toString()) + "\\cell\\qr "
               + Text(locale.toString(rooms.FieldByName(QStringLiteral("RoomPrice")).toDouble(), 'f', 2))
               + "\\cell\\row\r\n";
    }
    // The loop leaves the cursor past the last row of a set that the merge reads too; this puts it
    // back on the first row.
    rooms.First();
    out += "\r\nKind regards\\par}";
    return out;
}

void Merge100RoomsVsRaw(benchmark::State& ABench)
{
    TLetterBase letter(1, 1, nullptr, QStringLiteral("da"));
    Fill(letter);
    const QByteArray templateText = Template();
    // Compares the two documents byte for byte once, outside the timed part. A ratio means
    // something only if both sides produce the same text, so a difference ends the benchmark with
    // an error.
    if (letter.Engine().Merge(templateText, letter.DataSetList()) != Raw(letter)) {
        ABench.SkipWithError("the merge and the concatenation differ");
        return;
    }
    QByteArray sink;
    // The concatenation is the first side and the merge the second. Both assign to the same sink,
    // which is handed to DoNotOptimize afterwards so that the results count as used.
    Alternate(ABench, {[&] { sink = Raw(letter); }, {}},
              {[&] { sink = letter.Engine().Merge(templateText, letter.DataSetList()); }, {}});
    benchmark::DoNotOptimize(sink);
}

// InitDatabase writes this number as a plain 100 in its SQL, so the two must be changed together.
constexpr int kReference = 100;
constexpr int kLines = 50;
// Hall lines choose their hall with a literal 1 + i % 5 in InitDatabase. With a smaller value
// here, some lines would name halls that are not inserted.
constexpr int kHalls = 5;
// Room line i has type 1 + i % 2 and price 900 + (i - 1) / 4: two equal lines a
// group, but for the last two lines.
constexpr int kRoomGroups = 26;

void Exec(TDbState* AState, const QString& ASql)
{
    AState->Execute(ASql);
}

// Writes the rows in one transaction with fixed keys, so it is meant to run once on tables that
// don't hold these keys yet. The counts checked in FillSections50LinesVsRaw follow from the
// formulas in these statements.
void InitDatabase()
{
    TXStateGuard work(QStringLiteral("Bench.LetterSections"));
    TDbState* s = work.State();
    Exec(s, QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER)"
                           " VALUES (100, 0, 1)"));
    Exec(s, QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate,"
                           " DepartureDate, Adults, MARKETSEGMENT, POINTOFSALE)"
                           " VALUES (100, 0, 0, '20240110', '20240113', 2, 1, 1)"));
    Exec(s, QStringLiteral("INSERT INTO Products (ProductNumber, ProductName, Description, FixedPrice, DayProduct,"
                           " MarkAsDeleted, PriceOverWrite) VALUES (20, 'Bed and breakfast', 'Room', 0, 0, 0, 0),"
                           " (30, 'Day meeting', 'Meeting', 0, 0, 0, 0)"));
    Exec(s, QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text) VALUES (1, 'DBL', 'Double'),"
                           " (2, 'SGL', 'Single')"));
    // Room i gets type 1 + i % 2, the same formula as the booked type of room line i, so each line
    // books a room of its own type.
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber, Name, Description)"
                                 " SELECT i, 100 + i, 1 + i % 2, 'Room', 'A room' FROM n"));
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, BookedTypeNumber, RoomNumber,"
                                 " ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, NumberOfRooms, Adults,"
                                 " Children1, Children2, Price, TotalPrice, ProductNumber) SELECT 7000 + i, 1 + i % 2,"
                                 " i, '20240110', '15:00', '20240113', '11:00', 1, 2, 0, 0, 900 + (i - 1) / 4,"
                                 " 3 * (900 + (i - 1) / 4), 20 FROM n"));
    // Ties every room line to guest 0 of reservation 100, the pair that the raw statements and the
    // sections are given.
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber)"
                                 " SELECT 7000 + i, 100, 0 FROM n"));
    Exec(s, QStringLiteral("INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber,"
                           " ResourceType, SortNumber) VALUES (1, 'PL', 'Plenary', 1, 1, 1)"));
    Exec(s, BenchNumbers(kHalls)
                + QStringLiteral("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name,"
                                 " ConferenceRoomTypeNumber, Istable, MarkAsDeleted, HotelNumber)"
                                 " SELECT i, i, 'Hall', 1, 0, 0, 1 FROM n"));
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber,"
                                 " ConferenceRoomNumber, ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime,"
                                 " DepartureDate, DepartureTime, BookedConferenceRoomTypeNumber, NumberOfRooms,"
                                 " ProductNumber, Adults, Children1, Children2, Price, TotalPrice)"
                                 " SELECT 8000 + i, 1 + i % 5, 100, 0, '20240111', '09:00', '20240111', '17:00', 1,"
                                 " 1, 30, 10, 0, 0, 95, 950 FROM n"));
    Exec(s, QStringLiteral("INSERT INTO Waregroups (WareGroupNumber, Text, SortNumber, Payment)"
                           " VALUES (5, 'Food', 3, 0)"));
    Exec(s, QStringLiteral("INSERT INTO Ware (WareNumber, WareName, WareGroupNumber, SortNumber, Payment,"
                           " Arrangement, Price) VALUES (50, 'Breakfast', 5, 1, 0, 1, 10)"));
    // Even lines fall on the 11th and odd ones on the 12th, 25 a day. Two pieces at 10 give the
    // total of 20.
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO ArrangementLines (ArrangementLineNumber, Date, Time, WareNumber,"
                                 " WareText, Price, Pieces, TotalPrice, PacketItemNumber) SELECT 9000 + i,"
                                 " CASE WHEN i % 2 = 0 THEN '20240111' ELSE '20240112' END, '07:30', 50, 'Breakfast',"
                                 " 10, 2, 20, 5 FROM n"));
    Exec(s, BenchNumbers(kLines)
                + QStringLiteral("INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber,"
                                 " GuestNumber, PlusProductLineNumber) SELECT 9000 + i, 100, 0, 1 FROM n"));
    // The statements measured later run outside this guard, so the rows have to be committed to be
    // seen there.
    work.Commit();
    THotelSetupTX::CacheClear(true);
}

// One statement composed by its query class, prepared once, and run with its
// parameters; its rows are read into memory.
class TRawSection {
public:
    // ASetup chooses the select and sets its values on a query object that lives only for this
    // call. What stays is the statement made from its text, and its parameters. These are fixed
    // from then on, so another hall, type or room needs a section of its own.
    template <class TQuery, class TSetup>
    static std::unique_ptr<TRawSection> Of(TRawClient& AClient, TSetup ASetup)
    {
        TQuery q;
        ASetup(q);
        // Must follow the setup and precede the reading of the text and the parameters, which are
        // taken from the composed query.
        q.CreateSQL();
        auto out = std::make_unique<TRawSection>();
        out->FQuery = std::make_unique<TRawStatement>(AClient, q.SQLText());
        out->FParams = q.BoundParams();
        return out;
    }

    // Returns a reference to the section's own rows. The next Run of the same section clears them,
    // so a caller has to be done with them by then; running other sections does no harm.
    const std::vector<QVariantList>& Run()
    {
        // The parameter names are kept without the colon that the placeholders in the statement
        // carry.
        for (const auto& [name, value] : FParams)
            FQuery->bindValue(QLatin1Char(':') + name, value);
        // The qualification is needed: inside the class, the plain name would find this method and
        // not the free function.
        vendrix::Run(*FQuery);
        FRows.clear();
        const int columns = FQuery->columns();
        FColumns.clear();
        for (int c = 0; c < columns; ++c)
            FColumns << FQuery->columnName(c);
        while (FQuery->next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << FQuery->value(c);
            FRows.push_back(std::move(row));
        }
        FQuery->finish();
        return FRows;
    }

    // The column's index in the rows of the last run.
    int Column(const QString& AName) const
    {
        // Case is ignored because databases report names differently; PostgreSQL, for one, folds
        // unquoted names to lower case.
        for (qsizetype c = 0; c < FColumns.size(); ++c)
            if (FColumns[c].compare(AName, Qt::CaseInsensitive) == 0)
                return int(c);
        // Also the answer before the first run, when no names have been read. QVariantList::value
        // turns an index of -1 into an empty value, which toInt makes 0.
        return -1;
    }

private:
    std::unique_ptr<TRawStatement> FQuery;
    TSqlParams FParams;
    QStringList FColumns;
    std::vector<QVariantList> FRows;
};

// The raw statements of the three sections.
struct TRawSections {
    // Declared first, so it is built before the statements that are made with it and destroyed
    // after them.
    TRawClient Client{TXState::GetDefaultState()->Database()};
    std::unique_ptr<TRawSection> Halls;
    std::map<int, std::unique_ptr<TRawSection>> HallSubTypes; // by hall
    std::unique_ptr<TRawSection> Participants;
    std::unique_ptr<TRawSection> Groups;
    std::unique_ptr<TRawSection> Singles;
    std::map<int, std::unique_ptr<TRawSection>> RoomLines;    // by booked type
    std::map<int, std::unique_ptr<TRawSection>> RoomSubTypes; // by room
    std::unique_ptr<TRawSection> Arrangements;

    TRawSections()
    {
        Halls = TRawSection::Of<THallLineFX>(Client, [](THallLineFX& q) {
            q.SelectLetterExtended(0, false, false);
            q.Properties().SetReferenceNumber(kReference);
            q.Properties().SetGuestNo(0);
        });
        for (int hall = 1; hall <= kHalls; ++hall)
            HallSubTypes[hall] = TRawSection::Of<THallSubTypeXtabFX>(
                Client, [hall](THallSubTypeXtabFX& q) { q.OpenWithHallNumber(hall); });
        Participants = TRawSection::Of<TReservationMeetingXTabFX>(Client, [](TReservationMeetingXTabFX& q) {
            TNLCriteria criteria;
            criteria.NLCReferenceNumber = kReference;
            q.SelectForHallNameList(criteria);
        });
        Groups = TRawSection::Of<TRoomLinesFX>(Client, [](TRoomLinesFX& q) { q.SelectJoined(kReference, 0, false); });
        Singles = TRawSection::Of<TRoomLinesFX>(Client, [](TRoomLinesFX& q) { q.SelectForProduct(kReference, 0); });
        // These are the two types InitDatabase inserts. Run looks them up with at(), which throws
        // for a type that has no statement here.
        for (int type = 1; type <= 2; ++type)
            RoomLines[type] = TRawSection::Of<TRoomLineFX>(
                Client, [type](TRoomLineFX& q) { q.SelectLetterExtended(kReference, 0, 0, type); });
        for (int room = 1; room <= kLines; ++room)
            RoomSubTypes[room] = TRawSection::Of<TRoomSubTypeXTabFX>(
                Client, [room](TRoomSubTypeXTabFX& q) { q.SelectForLetter(room, 0); });
        Arrangements = TRawSection::Of<TArrangementLineFX>(
            Client, [](TArrangementLineFX& q) { q.SelectLetterExtended(1, kReference, 0, 0); });
    }

    // The rows read: hall lines, room groups and arrangement lines.
    std::tuple<int, int, int> Run()
    {
        // With 50 hall lines and 26 groups that all have room lines, one call runs 107 statements:
        // 1 for the hall lines, 50 for their sub-types, 1 each for participants, groups and single
        // lines, 26 for room lines, 26 for room sub-types and 1 for arrangements.
        const auto& halls = Halls->Run();
        const int hallColumn = Halls->Column(QStringLiteral("ConferenceRoomNumber"));
        // Runs once per line and not per hall, so each hall's statement runs ten times. A hall
        // without a statement is passed over.
        for (const QVariantList& line : halls)
            if (const auto it = HallSubTypes.find(line.value(hallColumn).toInt()); it != HallSubTypes.end())
                it->second->Run();
        Participants->Run();
        const auto& groups = Groups->Run();
        Singles->Run();
        const int typeColumn = Groups->Column(QStringLiteral("BookedTypeNumber"));
        for (const QVariantList& group : groups) {
            // The statement is chosen by type alone, so the 13 groups of one type run the same one
            // again, each time replacing the rows of the group before.
            TRawSection& lines = *RoomLines.at(group.value(typeColumn).toInt());
            const auto& rooms = lines.Run();
            // front() on an empty vector is undefined, so a group without room lines skips the
            // sub-types.
            if (!rooms.empty())
                RoomSubTypes.at(rooms.front().value(lines.Column(QStringLiteral("RoomNumber"))).toInt())->Run();
        }
        const int arrangementRows = int(Arrangements->Run().size());
        return {int(halls.size()), int(groups.size()), arrangementRows};
    }
};

void FillSections50LinesVsRaw(benchmark::State& ABench)
{
    TLetterBase letter(1, 1, nullptr, QStringLiteral("en"));
    // A small set holding just the key of the reservation; its posted row tells the sections which
    // reservation to fill from.
    TRowSet reservation(
        {{QStringLiteral("ReferenceNumber"), ftInteger, 0}, {QStringLiteral("GuestNumber"), ftInteger, 0}});
    reservation.Append();
    reservation.SetFieldByName(QStringLiteral("ReferenceNumber"), kReference);
    reservation.SetFieldByName(QStringLiteral("GuestNumber"), 0);
    reservation.Post();
    TRawSections raw;
    const auto counts = raw.Run();
    {
        TLetterSections sections(letter, reservation);
        sections.Fill();
        // Checks both sides before any timing: the raw counts of all three kinds, and the letter's
        // Meeting and Room sets. A mismatch means the two sides did different work, so no ratio is
        // reported.
        if (std::get<0>(counts) != kLines || std::get<1>(counts) != kRoomGroups || std::get<2>(counts) != kLines
            || letter.DataSet(QStringLiteral("Meeting"))->RecordCount() != kLines
            || letter.DataSet(QStringLiteral("Room"))->RecordCount() != kRoomGroups) {
            ABench.SkipWithError("the sections and the raw statements read other rows");
            return;
        }
    }
    Alternate(ABench, {[&] { benchmark::DoNotOptimize(raw.Run()); }, {}},
              {[&] {
                   // The object is built anew in each turn, so its construction is part of the
                   // measured time.
                   TLetterSections sections(letter, reservation);
                   sections.Fill();
               },
               {}});
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    // The order matters: the registrations and the pool come before the schema update, and the
    // update before InitDatabase, which inserts into the tables it makes. Both benchmarks are
    // registered before RunBenchmarks starts them.
    RegisterSchema();
    RegisterSettings();
    RegisterConference();
    RegisterWares();
    InitBenchPool();
    TDatabaseSchema::Update();
    InitDatabase();
    RegisterAlternating("Merge100RoomsVsRaw", Merge100RoomsVsRaw);
    RegisterAlternating("FillSections50LinesVsRaw", FillSections50LinesVsRaw);
    return RunBenchmarks(argc, argv);
}
