#pragma once
// Named values of the common GUI module are stored as text: the value's type code
// (the numbers of the variant types the suite has always written: 3 integer, 11
// Boolean, 5 floating point, 258 text …), a colon and the value ("3:42").

#include <QString>
#include <QVariant>

namespace vendrix {

namespace TVariantTextCL {
// The type code of a value (1 for a null value).
int TypeCode(const QVariant& AValue);
// "%d:%s": the type code and the value as text (numbers with "." decimals).
QString Encode(const QVariant& AValue);
// The value of a stored text: empty gives Null; without a code (no ":" after the
// first character) the text; code 11 a Boolean (true only for "True" in any
// case), 2, 3 and 16 to 21 an integer (0 when no number), 4 to 6 a floating-point
// number; any other code the text after the colon.
QVariant Decode(const QString& AText);
} // namespace TVariantTextCL

} // namespace vendrix
