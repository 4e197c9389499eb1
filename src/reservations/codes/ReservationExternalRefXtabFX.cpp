/*
 * Keeps the link rows between a reservation person and an external-reference root, and resolves
 * them in both directions. Lookups set the known columns on a query and read its first row; writes
 * check for the row first and run at once on the given state. The lookup by several roots works on
 * one shared query instead of a new object.
 */
#include "reservations/codes/ReservationExternalRefXtabFX.h"

#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

void SetLink(TReservationExternalRefXtabFX& ALinks, int AReferenceNumber, int AGuestNumber, int AExternalRef)
{
    ALinks.Properties().SetFK_ReferenceNumber(AReferenceNumber);
    ALinks.Properties().SetFK_GuestNumber(AGuestNumber);
    ALinks.Properties().SetFK_ExternalRefID(AExternalRef);
}

} // namespace

TReservationExternalRefXtabFX::TReservationExternalRefXtabFX(TDbState* AState)
    : TBaseReservationExternalRefXtabFX(AState, QStringLiteral("TReservationExternalRefXtabFX"))
{
}

bool TReservationExternalRefXtabFX::Exists(int AReferenceNumber, int AGuestNumber, int AExternalRef, TDbState* AState)
{
    TReservationExternalRefXtabFX links(AState);
    SetLink(links, AReferenceNumber, AGuestNumber, AExternalRef);
    links.Open();
    return !links.Eof();
}

void TReservationExternalRefXtabFX::Add(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AExternalRef)
{
    // Taken once, so that a new link carries the same time in both stamps.
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    TReservationExternalRefXtabFX link(AState);
    // The check reads on AState, the state written to, so a link added earlier in the same unit of
    // work is found and not inserted twice.
    if (Exists(AReferenceNumber, AGuestNumber, AExternalRef, AState)) {
        // For an update the key is set before Edit() to name the stored row; for an insert it is
        // set after Insert() as new values. CreatedDatetime is left alone here.
        SetLink(link, AReferenceNumber, AGuestNumber, AExternalRef);
        link.Edit();
    } else {
        link.Insert();
        SetLink(link, AReferenceNumber, AGuestNumber, AExternalRef);
        link.Properties().SetCreatedDatetime(now);
    }
    link.Properties().SetUpdatedDatetime(now);
    link.ExecSQL();
}

void TReservationExternalRefXtabFX::Remove(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AExternalRef)
{
    // Removing a link that is not stored does nothing.
    if (!Exists(AReferenceNumber, AGuestNumber, AExternalRef, AState))
        return;
    TReservationExternalRefXtabFX link(AState);
    SetLink(link, AReferenceNumber, AGuestNumber, AExternalRef);
    link.Delete();
    link.ExecSQL();
}

int TReservationExternalRefXtabFX::GetExternalRefID(int AReferenceNumber, int AGuestNumber, TDbState* AState)
{
    TReservationExternalRefXtabFX links(AState);
    links.Properties().SetFK_ReferenceNumber(AReferenceNumber);
    links.Properties().SetFK_GuestNumber(AGuestNumber);
    links.Open();
    return links.Eof() ? -1 : links.Properties().FK_ExternalRefID();
}

int TReservationExternalRefXtabFX::GetInternalReferenceNumber(int AExternalRefID)
{
    TReservationExternalRefXtabFX links;
    links.Properties().SetFK_ExternalRefID(AExternalRefID);
    links.Open();
    return links.Eof() ? 0 : links.Properties().FK_ReferenceNumber();
}

bool TReservationExternalRefXtabFX::GetReferenceAndGuestNumber(int AExternalRefID, int& AReferenceNumber,
                                                               int& AGuestNumber)
{
    TReservationExternalRefXtabFX links;
    links.Properties().SetFK_ExternalRefID(AExternalRefID);
    links.Open();
    // Both outputs are written in either case, so the caller's earlier values do not survive a
    // failed lookup.
    AReferenceNumber = links.Eof() ? -1 : links.Properties().FK_ReferenceNumber();
    AGuestNumber = links.Eof() ? -1 : links.Properties().FK_GuestNumber();
    return !links.Eof();
}

TReservationExternalRefXtabFX&
TReservationExternalRefXtabFX::GetReferenceAndGuestNumbers(const QString& AExternalRefIDs)
{
    TReservationExternalRefXtabFX& links = SharedOpenQuery<TReservationExternalRefXtabFX>(
        QStringLiteral("TReservationExternalRefXtabFX.Shared"), [](TReservationExternalRefXtabFX&) {});
    // The shared query may still hold the rows of an earlier call, so it is closed before its
    // filter changes and then opened again. A result returned earlier is this same object and now
    // shows the new roots; read it to the end before calling again.
    links.Close();
    links.SetAsCSV(
        QStringLiteral("FK_ExternalRefID"),
        CheckedNumberList(AExternalRefIDs, links.ClassName(), QStringLiteral("GetReferenceAndGuestNumbers")));
    links.Open();
    return links;
}

} // namespace vendrix
