#pragma once
// Cutting texts into tokens and fields, joining lists into separated texts (plain,
// CSV, SQL-quoted, set members, comma text), looking items up in separated lists and
// wrapping values in simple tags. Positions are 1-based; nothing here keeps state, so
// every function may be called from any thread.

#include "core/EnumSet.h"

#include <QByteArray>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vendrix {

// Elements of any length, despite the name (the result of Explode).
using ShortStringArray = QStringList;

namespace TString {

// Tokens and fields ---------------------------------------------------------------

// Removes the leading token up to the first Token character (which goes too) from S
// and returns it; without one, returns all of S and empties it. No quoting, no
// trimming: an empty token ("a;;b", ";b") looks exactly like the end of the input.
QString ResolveNextToken(QString& AS, QChar AToken);

// The 1-based field FieldIndex of s, trimmed of blanks and control characters. A
// number past the last field gives the last field again; below 1 gives "".
QString GetField(const QString& AS, int AFieldIndex, QChar ADelimiter);

// Every piece between separators, empty ones included, and always the piece after the
// last separator; an empty text gives no pieces.
ShortStringArray Explode(const QString& AStr, QChar ASeparator);

// Host before the first ":", Port after it; without ":" Port is empty.
void SplitIPAddress(QString& AHost, QString& APort, const QString& AValue);

// Joining ----------------------------------------------------------------------------

// 8-bit items, read in the system's code page, joined by the separator.
QString Implode(const QList<QByteArray>& AList, QChar ASeparator);

// Each element wrapped in ABeginStr/AEndStr, joined by ASeparatorStr.
QString ArrayToCSV(const QString& ASeparatorStr, const QString& ABeginStr, const QString& AEndStr,
                   const QStringList& AArray);

// Splits at every character of ADelimiter and gives a comma list of SQL string
// literals ('it''s'), each piece trimmed; "" for an empty text.
QString StringCSVToAnsiQuoted(const QString& AStrCSV, const QString& ADelimiter);

// The elements of a list variant in text form joined by ","; "" for anything else.
QString VarArrayToCSV(const QVariant& AVariant);

QString IntegerArrayToStr(const QList<int>& AArray);

// The inverse of IntegerArrayToStr: pieces cut at ",", trimmed and converted
// strictly; a comma at the very end adds nothing. Raises Exception for a piece
// that is not an integer (an empty one between two commas included).
QList<int> StrToIntegerArray(const QString& AStr);

// Members present in a set given as its bits (bit n = ordinal n, bits 0..31),
// ascending, joined by ",": as ordinals, or as the enumeration's declared names.
QString SetToCSV(quint32 ASet);
QString SetToNamedCSV(const QMetaEnum& ASetType, quint32 ASet);

template <typename Enum>
QString SetToCSV(TEnumSet<Enum> ASet)
{
    return SetToCSV(ASet.Bits());
}

// For enumerations declared with Q_ENUM / Q_ENUM_NS.
template <typename Enum>
QString SetToNamedCSV(TEnumSet<Enum> ASet)
{
    return SetToNamedCSV(QMetaEnum::fromType<Enum>(), ASet.Bits());
}

int StringArrayElementMaxLength(const QStringList& AStringArray);

// Source when Target is empty, else Target + Wildcard + Source.
QString ConcatWithWildcard(const QString& ATarget, const QString& ASource, const QString& AWildcard);

// A platform string list's comma text: items joined by ",", an item quoted (inner
// quotes doubled) when it holds a blank, a control character, a comma or a quote; a
// list of one empty item is "".
QString CommaText(const QStringList& AItems);
// Reads a comma text: items end at commas and also at blanks unless quoted.
QStringList CommaTextToList(const QString& ACommaText);
// Reads a list of names (files) separated by "," as CSV does: a name in double
// quotes is one name, commas and blanks included (a doubled quote stands for one);
// an unquoted name ends only at a comma. Blanks around a name go, empty items are
// left out.
QStringList NameListItems(const QString& AList);
// The list NameListItems reads: names joined by ",", a name that holds a comma or
// a quote (or starts or ends with a blank) in quotes, its quotes doubled.
QString NameListText(const QStringList& ANames);

// Searching separated lists ------------------------------------------------------

// Position of Sep + SubStr + Sep in Str, ignoring case; EmptyValue for an empty Str.
// Str is not wrapped: a list must carry Sep at both ends for its first and last item.
int PosCSV(const QString& ASubStr, const QString& AStr, int AEmptyValue, const QString& ASep);

// Position of SubStr in Str standing between one of several left neighbours and one
// of several right neighbours. A side given as a list offers its first Count
// elements; a side given as a single value offers that value (Null: ""). The smallest
// position over all pairs, or, with BreakAfterFirstMatch, the position of the first
// pair (left neighbours outer) that occurs; 0 when none occurs.
int PosToken(const QString& ASubStr, const QString& AStr, int AStartCount, int AEndCount, const QVariant& AStartValues,
             const QVariant& AEndValues, bool ABreakAfterFirstMatch);

// AElement is an item of the comma text ACommalist, ignoring case.
bool IsElementInCommalist(const QString& AElement, const QString& ACommalist);

// An element equals Value, ignoring ASCII case.
bool IndexOf(const QString& AValue, const QStringList& AArray);

// Every element of Texts occurs in AString, ignoring ASCII case (true when empty).
bool TextInString(const QStringList& ATexts, const QString& AString);

// The elements of Value that are non-negative integers written in digits, as written,
// joined again by Separator.
QString ValidNumberCSV(const QString& AValue, QChar ASeparator);

// Tags ---------------------------------------------------------------------------------

// "<tag>value</tag>", tag and value trimmed.
QString TagAdd(const QString& ATag, const QString& AString);

// False (and AString empty) when "<tag>" is absent (case-sensitive). Otherwise true,
// with AString the text between the opening tag and the first closing tag, or empty
// when the closing tag is missing or stands before the opening one.
bool TaggedToString(const QString& ATag, const QString& ATaggedValue, QString& AString);

// The text between the first "<tag>" and the first "</tag>", both found ignoring
// ASCII case; "" when either is missing or the closing tag comes first.
QString ExtractData(const QString& ATag, const QString& AXMLStr, bool AUpperCaseResult);

// Character arrays ---------------------------------------------------------------------

// Exactly two characters from FromPos (0-based) to the end: second * 65536 + first.
// Anything else gives 0.
int Array2Int(const QList<QChar>& AA, int AFromPos);

// The characters from FromPos (0-based) to the end; "" when FromPos is outside.
QString Array2String(const QList<QChar>& AA, int AFromPos);

} // namespace TString

} // namespace vendrix
