/*
 * Maintains the links between arrangement lines and the room or hall booking lines that produced
 * them. The static methods run one statement each on the caller's state, apart from Add, which
 * looks before it inserts, and AddFromLineNumber, which copies links by reading them through an
 * instance of this class and passing them to Add. The select methods only prepare the object, and
 * the caller opens it. Two different numbers are in play throughout, the arrangement line and the
 * booking line, and parameter names do not always tell them apart.
 */
#include "conference/arrangements/ArrangementRoomXTabFX.h"

#include "conference/halls/HallReads.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TArrangementRoomXTabFX");

const QString kExists = QStringLiteral(
    "/*TArrangementRoomXTabFX.Exists*/SELECT COUNT(*) FROM ArrangementRoomXtab WHERE ArrangementLineNumber = :Line"
    " AND Linenumber = :BookingLine AND PacketItemNumber = :PacketItem AND PlusProductLineNumber = :PlusProduct");
const QString kInsert = QStringLiteral(
    "/*TArrangementRoomXTabFX.Add*/INSERT INTO ArrangementRoomXtab (ArrangementLineNumber, Linenumber,"
    " PacketItemNumber, PlusProductLineNumber) VALUES (:Line, :BookingLine, :PacketItem, :PlusProduct)");
// Changes the booking line in place on all its links, whatever arrangement line they belong to.
// Packet item and plus-product line stay as they were.
const QString kReplace = QStringLiteral(
    "/*TArrangementRoomXTabFX.Replace*/UPDATE ArrangementRoomXtab SET Linenumber = :NewLine"
    " WHERE Linenumber = :OldLine");
const QString kDeleteRecord = QStringLiteral(
    "/*TArrangementRoomXTabFX.DeleteRecord*/DELETE FROM ArrangementRoomXtab WHERE Linenumber = :BookingLine"
    " AND ArrangementLineNumber = :Line");
const QString kDeleteRecords = QStringLiteral(
    "/*TArrangementRoomXTabFX.DeleteRecords*/DELETE FROM ArrangementRoomXtab WHERE ArrangementLineNumber = :Line");
const QString kLineCount = QStringLiteral(
    "/*TArrangementRoomXTabFX.GetLineCount*/SELECT COUNT(*) FROM ArrangementRoomXtab"
    " WHERE ArrangementLineNumber = :Line");
const QString kPacketItemInUse = QStringLiteral(
    "/*TArrangementRoomXTabFX.IsPacketItemInUse*/SELECT COUNT(*) FROM ArrangementRoomXtab"
    " WHERE PacketItemNumber = :PacketItem");

// The parameter names fit both kExists and kInsert, so that Add checks for exactly the four values
// it then inserts.
TSqlParams LinkParams(int ALine, int ABookingLine, int APacketItem, int APlusProduct)
{
    return HallParams({{QStringLiteral("Line"), ALine},
                       {QStringLiteral("BookingLine"), ABookingLine},
                       {QStringLiteral("PacketItem"), APacketItem},
                       {QStringLiteral("PlusProduct"), APlusProduct}});
}

} // namespace

TArrangementRoomXTabFX::TArrangementRoomXTabFX(TDbState* AState) : TBaseArrangementRoomXtabFX(AState, kClass) {}

// Calling this twice with the same values leaves one link. A different packet item or plus-product
// line makes a further link between the same two lines.
void TArrangementRoomXTabFX::Add(TDbState* AState, int AArrangementLineNumber, int ALineNumber, int APacketItemNumber,
                                 int APlusProductLineNumber)
{
    if (!Exists(AState, AArrangementLineNumber, ALineNumber, APacketItemNumber, APlusProductLineNumber))
        HallExecute(AState, kInsert,
                    LinkParams(AArrangementLineNumber, ALineNumber, APacketItemNumber, APlusProductLineNumber));
}

void TArrangementRoomXTabFX::AddFromLineNumber(TDbState* AState, int AOldLineNumber, int ANewLineNumber)
{
    TArrangementRoomXTabFX links(AState);
    links.SelectByLineNumber(AOldLineNumber);
    links.Open();
    struct TLink {
        int Line, PacketItem, PlusProduct;
    };
    // All links are read before the first Add, since Add inserts into the very table this dataset
    // walks.
    QList<TLink> found;
    for (; !links.Eof(); links.Next())
        found << TLink{links.FieldByName(QStringLiteral("ArrangementLineNumber")).toInt(),
                       links.FieldByName(QStringLiteral("PacketItemNumber")).toInt(),
                       links.FieldByName(QStringLiteral("PlusProductLineNumber")).toInt()};
    for (const TLink& link : found)
        Add(AState, link.Line, ANewLineNumber, link.PacketItem, link.PlusProduct);
}

void TArrangementRoomXTabFX::Replace(TDbState* AState, int AOldLineNumber, int ANewLineNumber)
{
    HallExecute(AState, kReplace,
                HallParams({{QStringLiteral("NewLine"), ANewLineNumber}, {QStringLiteral("OldLine"), AOldLineNumber}}));
}

// The booking line comes first and the arrangement line second, the reverse of Add and Exists.
// Both are plain ints, so the compiler does not notice a swap. All links between the two lines go,
// whatever their packet item.
void TArrangementRoomXTabFX::DeleteRecord(TDbState* AState, int ALineNumber, int AArrangementLineNumber)
{
    HallExecute(
        AState, kDeleteRecord,
        HallParams({{QStringLiteral("BookingLine"), ALineNumber}, {QStringLiteral("Line"), AArrangementLineNumber}}));
}

// ALineNumber is the arrangement line here, whereas in DeleteRecord and SelectByLineNumber the
// same name means the booking line.
void TArrangementRoomXTabFX::DeleteRecords(TDbState* AXState, int ALineNumber)
{
    HallExecute(AXState, kDeleteRecords, HallParams({{QStringLiteral("Line"), ALineNumber}}));
}

bool TArrangementRoomXTabFX::Exists(TDbState* AState, int AArrangementLineNumber, int ALineNumber,
                                    int APacketItemNumber, int APlusProductLineNumber)
{
    return RoomScalarInt(AState, kExists,
                         LinkParams(AArrangementLineNumber, ALineNumber, APacketItemNumber, APlusProductLineNumber), 0)
           > 0;
}

// Counts link rows, not booking lines: one room linked for two packet items counts as 2. The
// result is 0 when the line has no link.
int TArrangementRoomXTabFX::GetLineCount(TDbState* AState, int AArrangementLineNumber)
{
    return RoomScalarInt(AState, kLineCount, HallParams({{QStringLiteral("Line"), AArrangementLineNumber}}), 0);
}

// Looks through the links of all reservations, not just one.
bool TArrangementRoomXTabFX::IsPacketItemInUse(TDbState* AXState, int APacketItemNumber)
{
    return RoomScalarInt(AXState, kPacketItemInUse, HallParams({{QStringLiteral("PacketItem"), APacketItemNumber}}), 0)
           > 0;
}

void TArrangementRoomXTabFX::SelectByLineNumber(int ALineNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByLineNumber"),
                    QStringLiteral("SELECT ArrangementLineNumber, Linenumber, PlusProductLineNumber, PacketItemNumber"
                                   " FROM ArrangementRoomXtab"));
    // Clearing first keeps a condition set earlier on this object from narrowing the rows.
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND Linenumber = %1").arg(ALineNumber));
}

void TArrangementRoomXTabFX::SelectForArrUpdate(int AReferenceNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // The join repeats a link for each person on the line. With three persons the same pair would
    // come three times without DISTINCT.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForArrUpdate"),
        QStringLiteral("SELECT DISTINCT R.Linenumber, A.ArrangementLineNumber FROM ArrangementLines A"
                       " INNER JOIN ArrangementRoomXtab R ON R.ArrangementLineNumber = A.ArrangementLineNumber"
                       " INNER JOIN ArrangementReservationsXtab X"
                       " ON X.ArrangementLineNumber = A.ArrangementLineNumber WHERE X.ReferenceNumber = %1")
            .arg(AReferenceNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY R.Linenumber"));
}

void TArrangementRoomXTabFX::SelectForMove(int ALineNumber)
{
    SetSelectMode(TSelectModeSet{smCustom});
    // Linenumber can name a room line or a hall line, so both tables are asked. UNION also drops
    // equal rows: two rooms with the same arrival and departure give one row. The single arg call
    // fills both places of %1.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForMove"),
                    QStringLiteral("SELECT L.ArrivalDate, L.DepartureDate FROM ReservationRoomline L"
                                   " INNER JOIN ArrangementRoomXtab R ON R.Linenumber = L.LINENUMBER"
                                   " WHERE R.ArrangementLineNumber = %1"
                                   " UNION SELECT H.ArrivalDate, H.DepartureDate FROM ReservationConferenceLine H"
                                   " INNER JOIN ArrangementRoomXtab R ON R.Linenumber = H.ReservationConfLineNumber"
                                   " WHERE R.ArrangementLineNumber = %1")
                        .arg(ALineNumber));
}

} // namespace vendrix
