/*
 * In-memory versions of five service interfaces let customer code run with no other area behind
 * it. A test fills the public containers first, then runs the code, which reaches the fake through
 * the interface, and last reads the recorded calls. Lookups search those containers directly, so a
 * change made between two calls shows in the next answer. Database states passed in are ignored,
 * so a recorded write stays even when the caller's unit of work is rolled back. The fakes share no
 * data: a folio entered in one is unknown to the others.
 */
#pragma once
// Fakes of the services the customer register asks of higher areas, with the
// answers a test sets and a record of the writes. Install one for a scope with
// TServiceInstall<TFolioStoreService, IFolioStoreService> (and so on).

#include "customers/services/ChannelAccountService.h"
#include "customers/services/FolioStoreService.h"
#include "customers/services/MailAddressService.h"
#include "customers/services/OwnerSettlementService.h"
#include "customers/services/ReservationHeadService.h"
#include "core/OrvantaException.h"
#include "data/sets/DataSet.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <map>
#include <tuple>

namespace vendrix {

// Folios and transaction counts are separate containers that nothing keeps in step. A folio number
// can have a printed count without standing in Folios, so a test sets just the part its call
// reads.
class TFakeFolioStore : public IFolioStoreService {
public:
    struct Folio {
        int FolioNumber = 0;
        int ReferenceNumber = 0;
        int GuestNumber = 0;
        int AddressNumber = 0;
        bool Open = true;
    };
    QList<Folio> Folios;
    // Both counts are keyed by folio number and read through TransactionCount, which picks one of
    // the two by its flag.
    QHash<int, int> PrintedTransactions;                           // folio number → printed count
    QHash<int, int> UnprintedTransactions;                         // folio number → unprinted count
    QSet<int> AddressesLeftToBill;                                 // reservation addresses with unprinted transactions
    // The split bill comes first in the key, the reverse of the parameter order of GetGuestType.
    // An entry stored the other way round is not found.
    std::map<std::pair<int, int>, TSplitBillGuestType> GuestTypes; // (split bill, ware group)
    bool NotIncluded = false;

    QList<TBilledSaleLine> BilledSaleLines(TDbState&, int, const QDate&) override { return {}; }
    // The "any" values differ by filter: reference and address match everything at 0 or below, the
    // guest only below 0, because guest 0 is a real value. With reference 123, guest 0, address 0
    // and AOpenFolio true, the count covers the open folios of guest 0 in reservation 123, at
    // whatever address. With AOpenFolio false, open and closed folios both count.
    int FolioCount(TDbState*, int AReferenceNumber, int AGuestNumber, int AAddressNumber, bool AOpenFolio) override
    {
        int count = 0;
        for (const Folio& f : Folios)
            if ((AReferenceNumber <= 0 || f.ReferenceNumber == AReferenceNumber)
                && (AGuestNumber < 0 || f.GuestNumber == AGuestNumber)
                && (AAddressNumber <= 0 || f.AddressNumber == AAddressNumber) && (!AOpenFolio || f.Open))
                ++count;
        return count;
    }
    int TransactionCount(int AFolioNumber, bool APrinted) override
    {
        // Numbers of 0 and below give 0 even if the hash holds such a key. An unknown positive
        // number gives 0 as well, the default of QHash::value.
        if (AFolioNumber <= 0)
            return 0;
        return (APrinted ? PrintedTransactions : UnprintedTransactions).value(AFolioNumber);
    }
    // An address counts as fully printed unless the test listed it, so an empty set means nothing
    // is left to bill anywhere.
    bool AllPrintedForReservationAddress(int AAddressNumber) override
    {
        return !AddressesLeftToBill.contains(AAddressNumber);
    }
    bool GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill) override
    {
        // When no entry is found, AGuestType keeps the value the caller passed in. Only the result
        // tells whether it was written.
        const auto found = GuestTypes.find({ASplitBill, AWaregroup});
        if (found == GuestTypes.end())
            return false;
        AGuestType = found->second;
        return true;
    }
    bool WaregroupsNotIncludedInSplitbill() override { return NotIncluded; }
};

class TFakeMailAddresses : public IMailAddressService {
public:
    // Reads, saves and DecorateMail share this map, so a saved address is what the next read
    // returns. The kind is held as an int, to which TMailAddressType converts.
    std::map<std::pair<int, int>, QString> Addresses; // (customer, kind) → address
    struct Saved {
        int CustomerNumber;
        QString Contents;
        TMailAddressType Type;
    };
    QList<Saved> Saves;
    struct Decoration {
        int Attention;
        int Customer;
        TMailAddressTypeSet Types;
    };
    QList<Decoration> Decorations;

    // A kind without its own entry falls back to the maDefaultMail entry, and without that to a
    // null string. The caller can't tell from the result which of the two answered.
    QString GetMailAddress(int ACustomerNumber, TMailAddressType AMailAddressType) override
    {
        const auto found = Addresses.find({ACustomerNumber, AMailAddressType});
        if (found != Addresses.end())
            return found->second;
        const auto fallback = Addresses.find({ACustomerNumber, maDefaultMail});
        return fallback != Addresses.end() ? fallback->second : QString();
    }
    void Save(TDbState*, int ACustomerNumber, const QString& AContents, TMailAddressType AMailAddressType) override
    {
        // The call is recorded before the map changes, so clearing an address is recorded too,
        // with empty contents.
        Saves.append({ACustomerNumber, AContents, AMailAddressType});
        // Empty contents remove the entry instead of storing an empty one. A stored empty string
        // would be found by GetMailAddress and block its fallback to the default mail.
        if (AContents.isEmpty())
            Addresses.erase({ACustomerNumber, AMailAddressType});
        else
            Addresses[{ACustomerNumber, AMailAddressType}] = AContents;
    }
    // Adds a row for each kind asked that the customer has and the rows lack.
    void DecorateMail(TRowSet& AMailRows, int AAttention, int ACustomer, const QString&, const QString&,
                      TMailAddressTypeSet ATypes) override
    {
        // Recorded before any filtering, so a call that adds no row still appears.
        Decorations.append({AAttention, ACustomer, ATypes});
        for (int kind = 0; kind <= MailAddressTypeLast; ++kind) {
            if (!ATypes.Contains(static_cast<TMailAddressType>(kind)))
                continue;
            const auto found = Addresses.find({ACustomer, kind});
            // There is no fallback to the default mail here, unlike in GetMailAddress. A kind
            // already among the rows is skipped even when its address differs, so a second call
            // with the same kinds adds nothing.
            if (found == Addresses.end() || AMailRows.Locate(QStringLiteral("MailType"), {kind}))
                continue;
            AMailRows.Append();
            AMailRows.SetFieldByName(QStringLiteral("Mail"), found->second);
            AMailRows.SetFieldByName(QStringLiteral("MailType"), kind);
            AMailRows.Post();
        }
    }
};

class TFakeOwnerSettlement : public IOwnerSettlementService {
public:
    std::vector<TOwnerSettlementRoom> Rooms;
    std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool AOnlyWithOwner, const QString&,
                                                            const QString&) override
    {
        std::vector<TOwnerSettlementRoom> result;
        // Rooms keep the order the test gave them. A CustomerNumber of 0 or below means no owner,
        // and the two text filters have no effect.
        for (const TOwnerSettlementRoom& room : Rooms)
            if (!AOnlyWithOwner || room.CustomerNumber > 0)
                result.push_back(room);
        return result;
    }
    // Each call's rooms; Failure makes the next save raise it.
    std::vector<std::vector<TOwnerSettlementRoom>> Saves;
    QString Failure;
    void SaveOwnerSettlement(TDbState*, const std::vector<TOwnerSettlementRoom>& ARooms) override
    {
        // Raised before the rooms are recorded, so Saves holds only calls that succeeded. The text
        // is not cleared, so later saves fail too until the test empties it.
        if (!Failure.isEmpty())
            throw EOrvantaException(QString(), QString(), Failure);
        Saves.push_back(ARooms);
    }
};

class TFakeReservationHeads : public IReservationHeadService {
public:
    QHash<int, TReservationHead> Heads;
    std::map<std::tuple<int, int, int>, int> StayRooms; // (reference, guest, type) → room id
    std::optional<TReservationHead> Head(int AReferenceNumber) override
    {
        // An unknown reference gives no value rather than a default TReservationHead, so a caller
        // can tell it from a head whose fields are all at their defaults.
        if (!Heads.contains(AReferenceNumber))
            return std::nullopt;
        return Heads.value(AReferenceNumber);
    }
    int StayRoomId(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType) override
    {
        const auto found = StayRooms.find({AReferenceNumber, AGuestNumber, static_cast<int>(AAddressType)});
        // 0 stands for no room. All three parts of the key must match, so a room stored for one
        // address type doesn't answer for another.
        return found != StayRooms.end() ? found->second : 0;
    }
};

class TFakeChannelAccounts : public IChannelAccountService {
public:
    QHash<int, int> DefaultProducts;            // hotel customer → product
    QHash<int, QPair<QString, int>> Properties; // hotel customer → (code, requestor)
    QHash<QString, int> RateAliases;            // channel rate code → product
    int GetDefaultProductByCustomerNumber(int ACustomerNumber, TOTAFunctionKind) override
    {
        // The function kind plays no part: one product per hotel customer answers for all kinds,
        // and 0 means none is set.
        return DefaultProducts.value(ACustomerNumber, 0);
    }
    QString GetPropertyId(int AHotelCustomerNumber, int& ARequestorId) override
    {
        const auto found = Properties.constFind(AHotelCustomerNumber);
        // The requestor is written in both cases, so an unknown hotel overwrites the caller's
        // value with -1 and returns a null string.
        ARequestorId = found != Properties.constEnd() ? found->second : -1;
        return found != Properties.constEnd() ? found->first : QString();
    }
    // An unknown alias gives -1, not the 0 that GetDefaultProductByCustomerNumber uses for a
    // missing product. The alias kind and both numbers are ignored.
    int OTAToOrvanta(const QString& AAlias, TOTAAliasKind, int, int) override { return RateAliases.value(AAlias, -1); }
};

} // namespace vendrix
