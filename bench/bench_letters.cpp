// Cost of merging a letter.
//
//   Merge100RoomsVsRaw: a letter with a few fields and a room table of 100 rows
//   merged by the letter engine (the template read as tokens, the marks found and
//   checked, the region repeated per row) against the same RTF written by string
//   concatenation from the same rows; "Ratio" is the merge's time over the
//   concatenation's.
//
// In memory only: the letter reads no database here.

#include "BenchRegister.h"
#include "core/RtfBridge.h"
#include "documents/letters/LetterBase.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace vendrix {

namespace {

const QByteArray kHead = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs22\r\n");
const QByteArray kRowStart = QByteArrayLiteral("\\trowd\\trgaph70\\cellx2500\\cellx5000\\cellx7500\\pard\\intbl ");

QByteArray Template()
{
    return kHead
           + "Dear <<Master.GuestFirstName>> <<Master.GuestLastName>>,\\par\r\n"
             "Reservation <<Master.ReferenceNumber>>.\\par\r\n<<scan Room>>\\par\r\n"
           + kRowStart + "<<Room.RoomType>>\\cell <<Room.Name>>\\cell\\qr <<Room.RoomPrice>>\\cell\\row\r\n"
           + "<<endscan>>\\par\r\nKind regards\\par}";
}

void Fill(TLetterBase& ALetter)
{
    TRowSet& master = *ALetter.DataSet(QStringLiteral("Master"));
    master.Append();
    master.SetFieldByName(QStringLiteral("GuestFirstName"), QStringLiteral("Åse"));
    master.SetFieldByName(QStringLiteral("GuestLastName"), QStringLiteral("Berg"));
    master.SetFieldByName(QStringLiteral("ReferenceNumber"), QStringLiteral("000412/001"));
    master.Post();
    TRowSet& rooms = *ALetter.DataSet(QStringLiteral("Room"));
    for (int i = 0; i < 100; ++i) {
        rooms.Append();
        rooms.SetFieldByName(QStringLiteral("RoomType"), i % 2 ? QStringLiteral("Double") : QStringLiteral("Single"));
        rooms.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Room %1").arg(100 + i));
        rooms.SetFieldByName(QStringLiteral("RoomPrice"), 890.0 + i);
        rooms.Post();
    }
}

QByteArray Text(const QString& AText)
{
    return TRtfBridge::EscapeText(AText).toLatin1();
}

// The same document by concatenation, from the same rows.
QByteArray Raw(TLetterBase& ALetter)
{
    TRowSet& master = *ALetter.DataSet(QStringLiteral("Master"));
    TRowSet& rooms = *ALetter.DataSet(QStringLiteral("Room"));
    const QLocale& locale = ALetter.Locale();
    QByteArray out = kHead;
    out += "Dear " + Text(master.FieldByName(QStringLiteral("GuestFirstName")).toString()) + ' '
           + Text(master.FieldByName(QStringLiteral("GuestLastName")).toString()) + ",\\par\r\nReservation "
           + Text(master.FieldByName(QStringLiteral("ReferenceNumber")).toString()) + ".\\par\r\n";
    for (rooms.First(); !rooms.Eof(); rooms.Next()) {
        out += "\r\n" + kRowStart + Text(rooms.FieldByName(QStringLiteral("RoomType")).toString()) + "\\cell "
               + Text(rooms.FieldByName(QStringLiteral("Name")).toString()) + "\\cell\\qr "
               + Text(locale.toString(rooms.FieldByName(QStringLiteral("RoomPrice")).toDouble(), 'f', 2))
               + "\\cell\\row\r\n";
    }
    rooms.First();
    out += "\r\nKind regards\\par}";
    return out;
}

void Merge100RoomsVsRaw(benchmark::State& ABench)
{
    TLetterBase letter(1, 1, nullptr, QStringLiteral("da"));
    Fill(letter);
    const QByteArray templateText = Template();
    if (letter.Engine().Merge(templateText, letter.DataSetList()) != Raw(letter)) {
        ABench.SkipWithError("the merge and the concatenation differ");
        return;
    }
    QByteArray sink;
    Alternate(ABench, {[&] { sink = Raw(letter); }, {}},
              {[&] { sink = letter.Engine().Merge(templateText, letter.DataSetList()); }, {}});
    benchmark::DoNotOptimize(sink);
}

} // namespace

} // namespace vendrix

int main(int argc, char** argv)
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    RegisterAlternating("Merge100RoomsVsRaw", Merge100RoomsVsRaw);
    return RunBenchmarks(argc, argv);
}
