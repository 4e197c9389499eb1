#pragma once
// The languages customers, reservation addresses and templates are given, with the
// process-wide list the customer card picks from. A language inserted through the
// client shows its new key once written (the client puts the identity into it).

#include "schema/fx/BaseSpokenLanguageFX.h"

namespace vendrix {

class TSpokenLanguageFX : public TBaseSpokenLanguageFX {
public:
    explicit TSpokenLanguageFX(TDbState* AState = nullptr);

    // Every language by its ISO name.
    void SelectLanguages();
    // Only active languages, or every language whose Active is set either way
    // (a language without a value is left out).
    void SelectActive(bool AOnlyActive);
    // The process-wide list of every language by its ISO name, opened on first use.
    static TSpokenLanguageFX& Shared();
};

} // namespace vendrix
