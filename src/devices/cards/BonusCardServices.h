#pragma once
// The bonus and member cards as the folio windows ("folio/controller: bonus card
// system") and the customer card ("customers card: card register") ask them.

#include <memory>

namespace vendrix {

class IBonusCardSystem;
class ICardRegister;

std::shared_ptr<IBonusCardSystem> MakeBonusCardSystem();
std::shared_ptr<ICardRegister> MakeCardRegister();

} // namespace vendrix
