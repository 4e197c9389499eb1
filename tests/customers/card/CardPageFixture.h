#pragma once
// A customer card opened (editable, as the clerk 301) for the pages' tests, and
// its save with the checks passed.

#include "customers/card/CustomerCardXX.h"

#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

inline std::unique_ptr<TCustomerCardXX> OpenPageCard(int ACustomer, TChosenType AType, int AOpenFrom = 0)
{
    auto card = std::make_unique<TCustomerCardXX>();
    card->CustomerNumber = ACustomer;
    card->NewCustomer = ACustomer == 0;
    card->CustomerType = AType;
    card->AccessLevel = alReadWrite;
    card->OpenFrom = AOpenFrom;
    card->User = TCardUser{301, QStringLiteral("Clerk"), ugUser, false, 0};
    card->Settings = TCardSettings{};
    EXPECT_TRUE(card->Open());
    card->SetInitialized();
    return card;
}

inline bool SavePageCard(TCustomerCardXX& ACard)
{
    TCardInput in = ACard.InputAsLoaded();
    if (in.LastName.isEmpty())
        in.LastName = QStringLiteral("Holm");
    in.CountryText = QStringLiteral("DK");
    in.CountryNumber = 45;
    in.Salesman = 301;
    return ACard.Save(in, cscOkSave);
}

} // namespace vendrix
