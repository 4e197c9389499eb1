#pragma once
// The gift certificate types (GiftTokenType). A type whose
// FK_GlobalGiftTokenHotelId is above 0 is chain-wide: its certificates are also
// kept by the chain's gift-token service, under that issuer id.

#include "schema/fx/BaseGiftTokenTypeFX.h"

#include <memory>

namespace vendrix {

class TBaseQuery;

class TGiftTokenTypeFX : public TBaseGiftTokenTypeFX {
public:
    explicit TGiftTokenTypeFX(TDbState* AState = nullptr);

    // The type of the ware (Ware.FK_GiftTokenTypeId); -1 when it has none.
    static int GetGiftTokenType(int AWareNumber, TDbState* AState = nullptr);
    // The lowest-numbered ware of the payment kind for the type (of any type when
    // AAnyType), its name in AWareName; 0 when there is none.
    static int GetTypeWare(int AGiftTokenTypeId, int APayment, bool AAnyType, QString& AWareName);
    // FK_GlobalGiftTokenHotelId of the type of a certificate row with that number;
    // -1 when none.
    static int GetGlobalHotelIdByGiftTokenNumber(const QString& AGiftTokenNumber);
    // The issuer id of the type in Shared(); -1 when the type is not there, 0 or
    // less for a local type.
    static int GetGlobalHotelId(int AGiftTokenTypeId);

    // Conditions added to the query's next opening: not deleted (a null
    // MarkAsDeleted counts as not deleted); chain-wide (a null issuer id counts as 0).
    void SelectOnlyActive();
    void SelectOnlyGlobal();

    // Every type, and the chain-wide ones, opened on first use; ReloadShared reads
    // both again (after this program changed a type).
    static TGiftTokenTypeFX& Shared();
    static TGiftTokenTypeFX& SharedGlobal();
    static void ReloadShared();

    // The look-up lists of the type set-up, opened on the default state: the gift
    // certificate templates of a kind (TTemplateTypeGiftCertificate; TemplateNumber,
    // Name, by name) and the templates of gift certificate cards (PK_CardTemplate,
    // Note, by note).
    static std::unique_ptr<TBaseQuery> OpenTemplates(int ATemplateType);
    static std::unique_ptr<TBaseQuery> OpenCardTemplates();
};

} // namespace vendrix
