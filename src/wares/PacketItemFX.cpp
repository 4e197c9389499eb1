/*
 * Copies packet items from one packet to another on the caller's state. The item numbers are read
 * first, then each item gets an unused number and is inserted by a single statement that selects
 * from the old row. The returned pairs let the caller map old items to new ones.
 */
#include "wares/PacketItemFX.h"

#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

// With pOnly 0 every item of the packet is read; with 12 only item 12, and only if it belongs to
// that packet.
const QString kItems = QStringLiteral(
    "/*TPacketItemFX.CopyItems*/SELECT PacketItemNumber FROM PacketItem_New WHERE PacketNumber = :pFrom"
    " AND (:pOnly <= 0 OR PacketItemNumber = :pOnly) ORDER BY SortNumber, PacketItemNumber");
const QString kTaken = QStringLiteral(
    "/*TPacketItemFX.Taken*/SELECT COUNT(*) FROM PacketItem_New WHERE PacketItemNumber = :pNumber");
// The column list stands twice and must match in order; a column missing from both is not carried
// over to the copy.
const QString kCopy = QStringLiteral(
    "/*TPacketItemFX.Copy*/INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, Arrangement,"
    " ArrangementOverwrite, DebType, DepartmentServiceOverwrite, DepartureTime, IsMandatory, PostForfait,"
    " PriceOverwrite, SortNumber, TextOverwrite, Time) SELECT :pNew, :pTo, WareNumber, Arrangement,"
    " ArrangementOverwrite, DebType, DepartmentServiceOverwrite, DepartureTime, IsMandatory, PostForfait,"
    " PriceOverwrite, SortNumber, TextOverwrite, Time FROM PacketItem_New WHERE PacketItemNumber = :pOld");

} // namespace

std::vector<std::pair<int, int>> TPacketItemFX::CopyItems(TDbState& AState, int AFromPacket, int AToPacket,
                                                          int AOnlyItem)
{
    // Collecting the numbers before any insert keeps new rows out of the loop when both packets
    // are the same.
    std::vector<int> items;
    {
        TBaseQuery read(&AState);
        read.SetCommand(kItems);
        read.CommandParams().Set(QStringLiteral("pFrom"), AFromPacket);
        read.CommandParams().Set(QStringLiteral("pOnly"), AOnlyItem);
        for (read.Open(); !read.Eof(); read.Next())
            items.push_back(read.FieldValue(0).toInt());
    }
    std::vector<std::pair<int, int>> copied;
    for (int item : items) {
        // A series behind the rows written by other means skips their numbers.
        int number = 0;
        // If the series gives 41 and a row already has it, the count is 1 and the loop draws
        // again, until a number counts 0.
        for (;;) {
            number = TIdentityFX::GetNextAutoCreate(idtPacketItem, -1, &AState);
            TBaseQuery taken(&AState);
            taken.SetCommand(kTaken);
            taken.CommandParams().Set(QStringLiteral("pNumber"), number);
            taken.Open();
            if (taken.FieldValue(0).toInt() == 0)
                break;
        }
        TBaseQuery copy(&AState);
        copy.SetCommand(kCopy);
        copy.CommandParams().Set(QStringLiteral("pNew"), number);
        copy.CommandParams().Set(QStringLiteral("pTo"), AToPacket);
        copy.CommandParams().Set(QStringLiteral("pOld"), item);
        copy.ExecSQL();
        copied.emplace_back(item, number);
    }
    return copied;
}

} // namespace vendrix
