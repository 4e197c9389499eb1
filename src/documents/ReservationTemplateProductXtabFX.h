#pragma once
// The product certificates issued to reservation guests (table
// ReservationTemplateProductXtab): per reservation guest and product link
// (TemplateProductXtab) the certificate's expiry and its ProductCertificate row.
// The class functions write in the caller's unit of work and read on the default
// read state; the selections leave opening to the caller. Nothing is kept.

#include "schema/fx/BaseReservationTemplateProductXtabFX.h"

#include <QDateTime>

namespace vendrix {

class TReservationTemplateProductXtabFX : public TBaseReservationTemplateProductXtabFX {
public:
    explicit TReservationTemplateProductXtabFX(TDbState* AState = nullptr);

    // Records the product link as issued to the guest with that expiry; a second
    // issue of the same link only changes the expiry. One statement on AState.
    static void Add(TDbState* AState, int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber,
                    const QDateTime& AExpiryDate);
    static bool Exists(int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber);
    // The certificate's expiry; invalid when the link was not issued to the guest.
    static QDateTime GetExpiryDateFXx(int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber);
    // The guest's certificates marked as printed (ProductCertificate.IsProductCertificatePrinted).
    static int GetNumberOfPrintedCertificates(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static void Remove(TDbState* AState, int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber);
    static void RemoveAll(TDbState* AState, int AReferenceNumber, int AGuestNumber);

    // Every issued certificate with its printed flag (0 without a certificate row),
    // printed date and print template's name; a link whose product link or print
    // template is gone is left out. By reservation and guest.
    void SelectForCertificatePrinted();
    // The certificate rows of one guest with their print templates' names.
    void SelectForRefGuestCertificatesPrinted(int AReferenceNumber, int AGuestNumber);
    // The issued links of one guest.
    void SelectRefGuest(int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
