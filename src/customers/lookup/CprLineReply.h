#pragma once
// The reply of the civil registry's line server as a record: UTF-7 decoded, ended
// before the first "º" or "ð" (what follows is ignored), split at ";" with the
// delimited-text reader. At least eight fields make a person: 2 the last name, 3
// the first name, 4 the address, 5 the zip code, 6 the city, 7 the home phone.

#include <QByteArray>
#include <QStringList>

namespace vendrix {

// No fields for an empty reply.
QStringList CprLineReplyFields(const QByteArray& AReply);

} // namespace vendrix
