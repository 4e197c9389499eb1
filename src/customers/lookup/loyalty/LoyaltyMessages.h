#pragma once
// The message types of the loyalty proxy's services as tables of their members
// (core/net/SoapMessage.h), in the order they travel. The tables are built once,
// on the first use (RegisterLoyaltyMessages() at start-up), and only read after.
//
// A type is found by its name; where two services declare a type of the same
// name in their own namespaces, the name is prefixed with the service's port
// type ("WS_MemberLookupSoap.ErrorType"). The request message of the earning
// preferences is "BWI_UpdateEarningPrefRQ".

#include "core/net/SoapMessage.h"

#include <QString>
#include <QStringList>

namespace vendrix {
namespace loyalty {

// The enumerations' values in order; the first is an unset member's.
inline const QStringList kMFType{QStringLiteral("F"), QStringLiteral("M"), QString()};
inline const QStringList kYNType{QString(), QStringLiteral("Y"), QStringLiteral("N")};
inline const QStringList kEmailTypeType{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")};
inline const QStringList kYNStrictType{QStringLiteral("Y"), QStringLiteral("N")};
inline const QStringList kYNNAType{QStringLiteral("NA"), QStringLiteral("Y"), QStringLiteral("N")};
inline const QStringList kYNEmptyType{QString(), QStringLiteral("Y"), QStringLiteral("N")};
inline const QStringList kPMType{QStringLiteral("P"), QStringLiteral("M")};

// Builds the tables (once; later calls do nothing).
void RegisterLoyaltyMessages();
// The type of that name; an unknown name raises EOrvantaException.
const TSoapTypeDef& LoyaltyMessageType(const QString& AName);
// The names of every registered type (tests walk them).
QStringList LoyaltyMessageTypeNames();

} // namespace loyalty
} // namespace vendrix
