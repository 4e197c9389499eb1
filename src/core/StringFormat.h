#pragma once
// Turning what a user typed into dates, times and amounts, and numbers, amounts
// and names into the texts that screens, receipts and SQL expect. Typed dates and
// times are completed the way a receptionist means them: "5" is the 5th of this
// month, "0512" the 5th of December this year, "930" half past nine.
//
// Screen conversions read the separators and patterns of a TFormatSettings (the
// workstation's by default) and never change them. FormatPriceSOAP is for files
// and protocols and always writes the invariant form.

#include "core/Currency.h"
#include "core/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace vendrix {

namespace TString {

// --- Dates and times --------------------------------------------------------
// A "no date" result is an invalid QDateTime/QDate; "no time" an invalid QTime.

// The completed text (QualifyDateTime) converted; when that fails, the text as
// given; invalid when neither converts or the text is empty.
QDateTime ToDateTime(const QString& ADate, const TFormatSettings& AFs = TFormatSettings::Current(),
                     const QDate& AToday = QDate::currentDate());
// The date part (before the first blank) completed against today, a blank and the
// completed time part: "5 930" gives "05-03-2024 09:30". Without a time, the date.
QString QualifyDateTime(const QString& ADateTime, const TFormatSettings& AFs = TFormatSettings::Current(),
                        const QDate& AToday = QDate::currentDate());
// Completes a date text against ASystemDate ("5", "0512", "051224", "20241205",
// "05122024", "05.12.2024", "2024-12-05") and writes it with ResultFormat, or the
// short date format when that is empty; empty when no date results.
QString QualifyDate(const QDate& ASystemDate, const QString& ADate, const QString& AResultFormat = QString(),
                    const TFormatSettings& AFs = TFormatSettings::Current());
// Completes a time text ("9", "930", "0930", "09.30", "093015") to hours and
// minutes with the time separator; empty when no time results.
QString QualifyTime(const QString& ATime, const TFormatSettings& AFs = TFormatSettings::Current());
// The time of day of QualifyTime's result; invalid when there is none.
QTime ToTime(const QString& ADate, const TFormatSettings& AFs = TFormatSettings::Current());
// 1000..9999 unchanged, 51..99 -> 1951..1999, 1..50 -> 2001..2050, else empty.
QString QualifyYear(const QString& AYear);
// Short date, a blank and "hh:mm:ss zzz"; the time is left out at exactly midnight.
QString Datetime2Str(const QDateTime& ADatetime, const TFormatSettings& AFs = TFormatSettings::Current());

// Tolerant readings under the given settings: the date's day, month and year in
// the order of the short date format, separated by the date separator (two parts
// take today's year, two-digit years fall within 50 years of today; a first part of
// more than two digits is the year); the time as hours, minutes and optional
// seconds with the time separator.
bool TryStrToDate(const QString& AText, QDate& ADate, const TFormatSettings& AFs = TFormatSettings::Current(),
                  const QDate& AToday = QDate::currentDate());
bool TryStrToTime(const QString& AText, QTime& ATime, const TFormatSettings& AFs = TFormatSettings::Current());
bool TryStrToDateTime(const QString& AText, QDateTime& AValue, const TFormatSettings& AFs = TFormatSettings::Current(),
                      const QDate& AToday = QDate::currentDate());

// --- Numbers and amounts ----------------------------------------------------

// Drops everything but "-", digits and the decimal separator ("1 234,50 kr"), then
// reads the amount; on failure tries the Danish separators; else ADefault.
TCurrency ToCurrDef(const QString& AString, TCurrency ADefault, const TFormatSettings& AFs = TFormatSettings::Current());
TCurrency ToCurr(const QString& AString, const TFormatSettings& AFs = TFormatSettings::Current());
double ToFloatDef(const QString& AValue, double ADefault, const TFormatSettings& AFs = TFormatSettings::Current());
// Splits "1.250,00 DKK" into amount and currency code. An empty text leaves both
// outputs untouched; "DKK 100" gives no amount and the whole text as code.
void ExtractCurrencyNumberAndCurrencyCode(const QString& AStr, TCurrency& ACurrencyValue, QString& ACurrencyCode,
                                          const TFormatSettings& AFs = TFormatSettings::Current());

// Zero-padded on the left to ADigits; a longer number is not cut.
QString FormatNumber(int ANumber, int ADigits);
QString FormatReferenceNumber(int ANumber);
QString FormatGuestNumber(int ANumber);
// "000123/002"; without a guest number "000123" followed by four blanks when
// AFullLength, so that columns line up.
QString FormatCompleteNumber(int AReferenceNumber, int AGuestNumber, bool AFullLength, QChar AChar = QLatin1Char('/'));
// The inverse for "/"; a part that is not a number becomes -1, and the result is
// true when neither is -1.
bool UnformatCompleteNumber(const QString& ACompleteNumber, int& AReferenceNumber, int& AGuestNumber);
// "" for 0 decimals, else "." and that many "0".
QString Decimals(int ANumberOfDecimalsInPrices);
// Grouped thousands and the given decimals, with the screen's separators.
QString FormatPrice(int ANumberOfDecimalsInPrices, TCurrency AValue, const TFormatSettings& AFs = TFormatSettings::Current());
// For files and web services: "." decimals and no grouping, whatever the locale.
QString FormatPriceSOAP(int ANumberOfDecimalsInPrices, TCurrency AValue);
// At least NumDigit digits (no padding above 16), then only the last NumDigit
// characters: (3, 12345) gives "345".
QString LeadingZeros(int ANumDigit, int AValue);
// Right-aligned in NumDigit characters with every blank turned into "0" ("1 2" in
// 5 gives "00102"); only the last NumDigit characters are kept.
QString LeadingZeros(int ANumDigit, const QString& AValue);
// Padded on the left with AChar to ALength, or cut to the first ALength characters.
QString LeftPadStr(const QString& AStr, QChar AChar, int ALength);
QString QXIntToStrNoZero(int AI);
// A stored flag for a grid: "0" -> "", "-1" -> "1", else unchanged.
QString StrToStringGrid(const QString& AS);
QString Space(bool ACondition);

// --- Names and other texts --------------------------------------------------

// A name built by a pattern of the letters F, L and M ("L, F", "F M L", "(L)");
// the literal text before an empty name is left out with it.
QString FormatFullName(const QString& AFormat, const QString& AFirstName, const QString& ALastName,
                       const QString& AMiddleName);
// "AB O'CD-EF" -> "Ab O'Cd-Ef", "mcxyz" -> "McXyz".
QString UpcaseFirstChar(const QString& AString);
// ADefaultValue for a null value (a QVariant without value or a database NULL).
QString VarToStrDef(const QVariant& AVariant, const QString& ADefaultValue);
// The trimmed text, or "(Empty)" in the user's language.
QString Empty(const QString& AStr);
// "mrOK", "mrCancel", ... or "mrNotDefined=" and the number.
QString ModalResultToText(int AValue);

} // namespace TString

} // namespace vendrix
