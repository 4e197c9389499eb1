#pragma once
// What the payment entry knows of swiped cards: the registry that tells which
// reservation guest or folio a card string belongs to. The key-card area installs
// the registry at start-up; with none installed no card string is known.

#include "types/CardType.h"

#include <QString>
#include <memory>

namespace vendrix {

enum TSwipeCardMember { scmReservation, scmFolio };
enum TPrimaryKey { pkFirst, pkSecond };

// The manager of the owner a card belongs to.
class ISwipeCardMX {
public:
    virtual ~ISwipeCardMX() = default;
    virtual TSwipeCardMember MemberOf() const = 0;
    // A reservation guest's card: pkFirst the reservation, pkSecond the guest. A
    // folio's card: pkFirst the folio, pkSecond -1.
    virtual int GetPrimaryKey(TPrimaryKey AIndex) const = 0;
    virtual TCardType Type() const = 0;
};

class ISwipeCardRegistry {
public:
    virtual ~ISwipeCardRegistry() = default;
    // The manager of the owner whose card links hold the card string; none when
    // no owner holds it.
    virtual std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString) = 0;
};

class TSwipeCardManager {
public:
    // Installs the registry (none removes it).
    static void SetRegistry(std::shared_ptr<ISwipeCardRegistry> ARegistry);
    // The manager that handles the card string; none when no registry is installed
    // or no owner holds the card.
    static std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString);
};

} // namespace vendrix
