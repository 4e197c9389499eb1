#pragma once
// The card types (CreditCardType) and the bindings of card payment wares to them
// (CreditCardTypeWareXTab: a ware stands for one card type; card type 0 is no
// binding).

#include "schema/fx/BaseCreditCardTypeFX.h"
#include "schema/fx/BaseCreditCardTypeWareXTabFX.h"

namespace vendrix {

class TCreditCardTypeFX : public TBaseCreditCardTypeFX {
public:
    explicit TCreditCardTypeFX(TDbState* AState = nullptr,
                               const QString& AClassName = QStringLiteral("TCreditCardTypeFX"));

    // The process-wide list of the card types by number, opened at its first use.
    static TCreditCardTypeFX& Shared();
    void SelectAllByNumber();
};

class TCreditCardTypeWareXTabFX : public TBaseCreditCardTypeWareXTabFX {
public:
    explicit TCreditCardTypeWareXTabFX(TDbState* AState = nullptr,
                                       const QString& AClassName = QStringLiteral("TCreditCardTypeWareXTabFX"));

    // The process-wide list of the bindings of wares that are not deleted.
    static TCreditCardTypeWareXTabFX& Shared();
    // The bindings of wares that are not deleted.
    void SelectOnlyActive();
    // The card type the shared list binds the ware to; 0 when none.
    static int LookupIdByWareNumber(int AWareNumber);
    // The card type this open list binds the ware to; 0 when none.
    int IdByWareNumber(int AWareNumber);
    // Binds (AValue) or unbinds the ware and the card type in this open list and
    // writes the change; a pair already bound, or not bound, is left as it is.
    void UpdateCardType(int AWareNumber, int ACardTypeId, bool AValue);
};

} // namespace vendrix
