#pragma once
// The channel code mappings (OTAAliases): one channel code of one kind for one
// requestor, standing for a local key (a room type, a product, a country, ...).
// Six text columns hold attributes whose meaning depends on the kind; rows whose
// FK_ReferenceID names a room-type mapping are the local room types prioritised
// under that channel room type. Codes compare without regard to case.

#include "customers/services/ChannelAccountService.h"
#include "schema/fx/BaseOTAAliasesFX.h"

#include <QString>
#include <array>
#include <memory>

namespace vendrix {

class TDbState;
class TBaseQuery;
class TqxObserver;

// The local reservation status a booking status maps to when none matches.
inline constexpr int kOTAStatusNone = 9;

class TOTAAliasesFX : public TBaseOTAAliasesFX {
public:
    // The six attribute texts of a mapping, Aux1 first.
    using TAuxes = std::array<QString, 6>;

    explicit TOTAAliasesFX(TDbState* AState = nullptr);
    ~TOTAAliasesFX() override;

    // The local key of the channel code AAlias of the kind for the requestor; with
    // AReference -1 any reference, else only rows of that reference (0: the
    // ordinary mappings, also those whose reference is empty). -1 when unmapped.
    // The first row by PK_ID wins when several match.
    static int OTAToOrvanta(const QString& AAlias, TOTAAliasKind AKind, int ARequestorID, int AReference);
    // The channel code of the local key; empty when unmapped. AReference as above.
    static QString OrvantaToOTA(int AID, TOTAAliasKind AKind, int ARequestorID, int AReference);
    // The local display text of a local key of the kind (a room type's Type, a
    // product's name, ...); empty for a missing row and for kinds without one.
    static QString GetLookup(int ALookupID, TOTAAliasKind AKind, int ARequestorID);
    // The statement GetLookup runs for the kind (parameter Number); empty for a
    // kind without display text.
    static QString LookupStatement(TOTAAliasKind AKind);
    // The local list a mapping's key is picked from: the key, the column that
    // names a row and the column that describes it (empty when the list has none).
    struct TLocalList {
        QString Key;
        QString Name;
        QString Description;
    };
    static TLocalList LocalListOf(TOTAAliasKind AKind);
    // The statement of the kind's local list (live rows; the hotel's room types when
    // AHotelNumber is 0 or more), ordered by name; empty for the kinds whose list
    // is not a table (booking statuses, the kind without local key). Unless the
    // hotel (AHotelCustomerNumber) produces its own courses, the products are the
    // overnight ones available to yield.
    static QString LocalListStatement(TOTAAliasKind AKind, int AHotelNumber, int AHotelCustomerNumber = 0);
    // The live overnight products of every hotel (number, name, description) by
    // name: the products a room's mapping may name.
    static QString OvernightProductsStatement();
    // The attributes of the mapping of the local key; all empty when unmapped.
    static TAuxes GetAuxes(int ARequestorID, int ALookupID, TOTAAliasKind AKind);
    // The same, only of the mapping with that channel code.
    static TAuxes GatAuxesAL(int ARequestorID, int ALookupID, TOTAAliasKind AKind, const QString& AAlias);
    // The local reservation status of a channel's booking status name paid by the
    // payment type text; kOTAStatusNone when no mapping has both.
    static int GetAuxesNewStatus(int ARequestorID, TOTAAliasKind AKind, const QString& APaymentType,
                                 const QString& AOTAChannelName);

    // The next open reads the mappings of the kind for the requestor.
    void SelectAliases(int ARequestorID, TOTAAliasKind AKind);
    // The set-up list of one kind: the ordinary mappings (never the prioritised
    // room types) with the local row's columns joined in; the product list with
    // its channel switches and rate level on AIncludeExtendedInfo.
    void SelectAliasesForSetup(int ARequestorID, TOTAAliasKind AKind, bool AIncludeExtendedInfo);
    // Every mapping of the table.
    void SelectForNoTypeSetup();
    // The room types prioritised under the requestor's room-type mappings, with
    // the local room type's text, by SortOrder.
    void SelectPrioritizedForSetup(int ARequestorID);
    // The room-type mapping of the channel code and the room types prioritised
    // under it, by SortOrder.
    static void SelectPrioritizedRoomTypes(TBaseQuery& AQuery, int ARequestorID, const QString& AAlias);

private:
    void NewRecord();
    std::unique_ptr<TqxObserver> FClientObserver;
};

} // namespace vendrix
