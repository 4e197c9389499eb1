/*
 * Picks the folio a posting belongs to and, when the caller allows it, inserts a new one.
 * FindFolioNumberProc turns the stored procedure's parameters into a TFolioPlace and hands it to
 * FindFolioNumber, which C++ callers can also use directly. The lookups go through Numbers, whose
 * empty result means nothing usable was found; NewFolio is reached last, after the search came
 * back empty and an address is known. Nothing is cached between calls: the answer rests on the
 * place given and the rows read through the caller's state. RegisterFolioPlacementProcedures has
 * to run before the procedure can be found by name.
 */
#include "folio/procedures/FindFolioNumber.h"

#include "core/OrvantaException.h"
#include "customers/addresses/ReservationAddressMX.h"
#include "data/sets/BaseQuery.h"
#include "folio/store/SplitBillFX.h"
#include "schema/fx/BaseFoliosFX.h"
#include "types/SplitBill.h"

#include <vector>

namespace vendrix {

namespace {

const QString kFindFolioNumber = QStringLiteral("FindFolioNumber");

// MIN without GROUP BY yields one row even when no link matches, holding NULL; Numbers drops that
// row, so the caller sees an empty list.
const QString kTableFolio = QStringLiteral(
    "/*FindFolioNumber.TableFolio*/SELECT MIN(FolioNumber) FROM FolioRestResTableChairsXTab"
    " WHERE RestaurantReservationNumber = :pTable");
const QString kGuestFolio = QStringLiteral(
    "/*FindFolioNumber.GuestFolio*/SELECT MIN(FolioNumber) FROM Folios WHERE ReferenceNumber = :pReference"
    " AND GuestNumber = :pGuest");
// The hotel of a reservation, for a folio made without one.
const QString kReservationHotel = QStringLiteral(
    "/*FindFolioNumber.ReservationHotel*/SELECT FkCustomerHotel FROM ReservationMain WHERE REFERENCENUMBER ="
    " :pReference");
// The folios of a reservation guest billed to an address of one type (0: any).
const QString kPayerFolios = QStringLiteral(
    "/*FindFolioNumber.PayerFolios*/SELECT F.FolioNumber FROM Folios F LEFT JOIN ReservationAddress RA"
    " ON RA.AddressNumber = F.ReservationAddressNumber WHERE F.ReferenceNumber = :pReference"
    " AND F.GuestNumber = :pGuest AND (:pType = 0 OR RA.ADDRESSTYPE = :pType) ORDER BY F.FolioNumber");

// Runs a query and collects its first column in row order, leaving out NULL and values of 0 or
// less. Callers can therefore take front() of a non-empty list as a real number and use 0 for
// "none".
std::vector<int> Numbers(TDbState& AState, const QString& ASql, const TSqlParams& AParams)
{
    TBaseQuery q(&AState);
    q.SetCommand(ASql);
    q.CommandParams() = AParams;
    q.Open();
    std::vector<int> numbers;
    for (; !q.Eof(); q.Next())
        if (!q.FieldValue(0).isNull() && q.FieldValue(0).toInt() > 0)
            numbers.push_back(q.FieldValue(0).toInt());
    return numbers;
}

// Inserts an open folio and returns its number. It does not look for an existing folio, so the
// caller must have searched first, or a second one arises.
int NewFolio(TDbState& AState, int AReference, int AGuest, int AHotel, int AAddressNumber)
{
    // A folio is its reservation's hotel's when the caller names none (the
    // procedure's callers cannot): its bill takes that hotel's templates.
    if (AHotel <= 0) {
        TSqlParams params;
        params.Set(QStringLiteral("pReference"), AReference);
        const std::vector<int> hotels = Numbers(AState, kReservationHotel, params);
        // A reservation without a row, or with an empty hotel, leaves 0 here; the hotel field is
        // then not set at all.
        AHotel = hotels.empty() ? 0 : hotels.front();
    }
    TBaseFoliosFX folio(&AState, kFindFolioNumber);
    folio.Insert();
    folio.Properties().SetReferenceNumber(AReference);
    folio.Properties().SetGuestNumber(AGuest);
    if (AHotel > 0)
        folio.Properties().SetHotelCustomerNumber(AHotel);
    folio.Properties().SetReservationAddressNumber(AAddressNumber);
    folio.Properties().SetOpenFolio(true);
    folio.ExecSQL();
    qint64 number = 0;
    // Without this check a missing identity would come back as 0, which callers read as "no
    // folio", although the insert had run.
    if (!folio.GetIdentity(number))
        throw EOrvantaException(kFindFolioNumber, QString(),
                                QStringLiteral("the new folio of reservation %1 got no number").arg(AReference));
    return static_cast<int>(number);
}

int IntParam(const TProcParams& AParams, const QString& AName)
{
    const TProcParam& p = AParams.ParamByName(AName);
    return p.IsNull() ? 0 : p.AsInteger();
}

// Fills the place from the parameters. AddressType, Unique and HotelCustomerNumber have no
// parameter and keep their defaults, so a call by name takes its payer from the split bill alone,
// gets the lowest of several folios, and a new folio takes the reservation's hotel.
int FindFolioNumberProc(TDbState& AState, TProcParams& AParams)
{
    TFolioPlace place;
    place.ReferenceNumber = IntParam(AParams, QStringLiteral("ReferenceNumber"));
    place.GuestNumber = IntParam(AParams, QStringLiteral("GuestNumber"));
    place.UserIDNumber = IntParam(AParams, QStringLiteral("UserIDNumber"));
    place.WareNumber = IntParam(AParams, QStringLiteral("WareNumber"));
    place.SplitbillNumber = IntParam(AParams, QStringLiteral("SplitbillNumber"));
    const TProcParam& create = AParams.ParamByName(QStringLiteral("CreateNewFolioIfNotExists"));
    place.CreateNewFolioIfNotExists = !create.IsNull() && create.AsBoolean();
    place.FirstAddressNumber = IntParam(AParams, QStringLiteral("FirstAddressNumber"));
    place.TableReservationNumber = IntParam(AParams, QStringLiteral("TableReservationNumber"));
    AParams.ParamByName(QStringLiteral("FolioNumber")).Value = FindFolioNumber(AState, place);
    return 0;
}

} // namespace

int FindFolioNumber(TDbState& AState, const TFolioPlace& APlace)
{
    // A table reservation settles the answer here: with no linked folio the result is 0, even if a
    // reservation guest is given too and creation is allowed.
    if (APlace.TableReservationNumber > 0) {
        TSqlParams params;
        params.Set(QStringLiteral("pTable"), APlace.TableReservationNumber);
        const std::vector<int> folios = Numbers(AState, kTableFolio, params);
        return folios.empty() ? 0 : folios.front();
    }
    // Guest 0 passes because it is the reservation head; only a negative guest is refused.
    if (APlace.ReferenceNumber <= 0 || APlace.GuestNumber < 0)
        return 0;

    // The payer: the address type asked for, else the split bill's payer kind of
    // the ware's group, on the head for a main-part kind.
    int guest = APlace.GuestNumber;
    TAddressType payer = atNone;
    if (APlace.AddressType > 0) {
        payer = TAddressType(APlace.AddressType);
    } else if (APlace.SplitbillNumber > 0 && APlace.WareNumber > 0) {
        TSplitBillGuestType kind = sbgNotDefined;
        // The kind is tried as a main-part kind first. For guest 2 and a main-part kind, guest
        // becomes 0, and both the search below and a new folio then use the head; for a plain kind
        // guest stays 2.
        if (TSplitBillWaregroupXTabFX::GuestTypeOfWare(&AState, kind, APlace.WareNumber, APlace.SplitbillNumber)) {
            if (TSplitbillCL::GuestType2AddressType(payer, kind, true))
                guest = 0;
            else
                TSplitbillCL::GuestType2AddressType(payer, kind, false);
        }
    }

    TSqlParams params;
    params.Set(QStringLiteral("pReference"), APlace.ReferenceNumber);
    params.Set(QStringLiteral("pGuest"), guest);
    std::vector<int> folios;
    // Unique needs this query even without a payer, since kGuestFolio returns a single minimum and
    // would hide further folios. Type 0 then matches every folio of the guest, also one without an
    // address row because of the LEFT JOIN.
    if (payer != atNone || APlace.Unique) {
        params.Set(QStringLiteral("pType"), int(payer));
        folios = Numbers(AState, kPayerFolios, params);
    } else {
        folios = Numbers(AState, kGuestFolio, params);
    }
    // This stands before the creation step, so an ambiguous payer never leads to yet another
    // folio. With folios 12 and 15 the answer is 0 under Unique, otherwise 12, as the query sorts
    // ascending.
    if (APlace.Unique && folios.size() > 1)
        return 0;
    if (!folios.empty())
        return folios.front();
    if (!APlace.CreateNewFolioIfNotExists)
        return 0;

    // The payer's own address goes first; FirstAddressNumber steps in when there is no payer or
    // the lookup gives nothing above 0.
    int address = 0;
    if (payer != atNone)
        address = TReservationAddressMX::GetReservationAddressNumberForRefAndGuest(&AState, APlace.ReferenceNumber,
                                                                                   guest, payer);
    if (address <= 0)
        address = APlace.FirstAddressNumber;
    if (address <= 0)
        return 0;
    return NewFolio(AState, APlace.ReferenceNumber, guest, APlace.HotelCustomerNumber, address);
}

void RegisterFolioPlacementProcedures()
{
    // Builds an input parameter with an empty value. The names must match those
    // FindFolioNumberProc reads.
    auto in = [](const char* name, TFieldType type) {
        return TProcParam{QString::fromLatin1(name), type, ptInput, {}};
    };
    TStoredProcRegistry::Register(kFindFolioNumber,
                                  {in("ReferenceNumber", ftInteger), in("GuestNumber", ftInteger),
                                   in("UserIDNumber", ftInteger), in("WareNumber", ftInteger),
                                   in("SplitbillNumber", ftInteger), in("CreateNewFolioIfNotExists", ftBoolean),
                                   in("FirstAddressNumber", ftInteger), in("TableReservationNumber", ftInteger),
                                   TProcParam{QStringLiteral("FolioNumber"), ftInteger, ptOutput, {}}},
                                  &FindFolioNumberProc);
}

} // namespace vendrix
