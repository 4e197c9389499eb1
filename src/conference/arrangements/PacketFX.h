#pragma once
// The packets (table Packet with their items in PacketItem_New) and the ware
// link groups (WareLinkGroup). A packet belongs to a hotel when one of its items
// has a department link of type 1 to a department of that hotel. Hotel lists are
// whole numbers joined by ","; anything else in them is refused. The report's
// order is a list of its own column names, each optionally ASC or DESC.

#include "core/BooleanFunction.h"
#include "schema/fx/BasePacketFX.h"
#include "schema/fx/BaseWareLinkGroupFX.h"

namespace vendrix {

class TPacketFX : public TBasePacketFX {
public:
    explicit TPacketFX(TDbState* AState = nullptr);

    // Every packet, read once; EnablePacket reads it again.
    static TPacketFX& Shared();

    // Every packet ordered by Text; with ASearchStr only those whose name matches
    // it ("*" and "?" as wildcards with AAllowWildcards, else a prefix).
    void OpenPackets(bool AShowMarkAsDeleted, const QString& ASearchStr, bool AAllowWildcards);
    // As OpenPackets, with the column Hotels (the packet's hotel numbers joined by
    // ",") when AVisibleFields is empty or names ";Hotels;", and with a hotel list
    // only the packets in any (bfOR), every (bfAND) or none (bfNOT) of its hotels.
    void SelectWithHotels(const QString& AHotelNumberList, bool AShowMarkAsDeleted, TBooleanFunction ABooleanFunction,
                          const QString& ASearchStr, const QString& AVisibleFields, bool AAllowWildcards);
    void SelectOnlyActive();
    // The hotels (HotelNumber, Name, Checked) by name: checked those of the list.
    void SelectWithHotelsChecked(const QString& AHotelList);
    // Checked per item department link of type 1 of the packet: 1 when its
    // department is of the hotel, else 0 (a hotel can come with both).
    void SelectWithHotelsChecked(int APacketNumber);
    // Checked when the packet is in the hotel.
    void SelectWithHotelsCheckedFromPacket(int APacketNumber);
    // As SelectWithHotelsChecked(int) over every active packet of the product.
    void SelectWithHotelsCheckedFromProduct(int AProductNumber);
    // ASpecified: one row per item, else one per packet with items; Pris is the
    // sum of the items' prices but of charge kinds 2, 6 and 9.
    void SelectForPackageReport(const QString& AHotelNumberCSV, bool ASpecified, const QString& ASortOrder,
                                bool AIncludeDeleted);
    // Distinct (PacketNumber, HotelNumber); of one packet when APacketNumber > 0.
    void SelectHotelNumbers(int APacketNumber);

    // On the open rows without regard to case.
    bool Find(const QString& APacketName);
    bool FindNumber(int APacketNumber);
    // The items of the current row's packet.
    int GetPacketItemCount();

    // The name trimmed.
    static bool ExistsPacket(const QString& APacketName);
    // 0 when none.
    static int GetPacketNumber(const QString& APacketName);
    static QString GetPacketNameFromPacketNumber(int APacketNumber);
    static void EnablePacket(TDbState* AState, int APacketNumber);
    // The procedure CopyPacket on AXState from the current row's packet; the
    // shared list is read again after the unit commits.
    void CopyPacket(TDbState* AXState, int ADestPacketNumber, int APacketItemIdNumber, const QString& ANewName,
                    const QString& ANewDescription);

private:
    void SearchName(const QString& ASearchStr, bool AAllowWildcards);
    // APackets: a condition on I.PacketNumber over the bound :Number.
    void SelectWithHotelsCheckedBasic(const QString& AMethod, const QString& APackets, int ANumber);
};

class TWareLinkGroupFX : public TBaseWareLinkGroupFX {
public:
    explicit TWareLinkGroupFX(TDbState* AState = nullptr);

    // Every group by SortNumber, read once; UpdateRecurring reads it again.
    static TWareLinkGroupFX& Shared();

    // Whether the group exists and has a recurrence pattern above 0.
    static bool HasWareLinkRule(TDbState* AState, int AWareLinkNumber);
    // Every group of pattern AOldRecurringId gets ANewRecurringId.
    static void UpdateRecurring(TDbState* AState, int AOldRecurringId, int ANewRecurringId);
};

} // namespace vendrix
