#pragma once
// The language of a letter: the QLocale its dates, times and numbers are written
// in, and the format variables stored templates name. The letter holds its own
// locale; nothing here changes the program's locale or format settings, so a
// letter merged on another thread leaves every other formatting as it was.
//
// Stored templates write format patterns the suite's way: d, dd, ddd, dddd for
// the day; m, mm, mmm, mmmm for the month (minutes right after an hour); n, nn
// for minutes; yy, yyyy; h, hh; s, ss; z, zzz; am/pm or ampm; text in double or
// single quotes. Patterns are case-insensitive, as they have always been.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <utility>
#include <vector>

namespace vendrix {

namespace LetterFormats {

// The locale of a language code ("da", "nb", "sv", "tr", "en-GB"): "en" is written
// as British English; an empty or unknown code gives AFallback.
QLocale LocaleOfLanguage(const QString& ACode, const QLocale& AFallback);

// A stored pattern as a QLocale pattern ("dd. mmmm yyyy hh:nn" → "dd. MMMM yyyy HH:mm").
QString ToQtPattern(const QString& AStoredPattern);
// A QLocale pattern as a stored one ("dd.MM.yyyy HH:mm" → "dd.MM.yyyy hh:nn").
QString FromQtPattern(const QString& AQtPattern);

// A date, time or date and time written in the locale by a stored pattern.
QString FormatDateTime(const QLocale& ALocale, const QDateTime& AValue, const QString& AStoredPattern);

// The letter's format variables, in the order templates have always met them.
std::vector<std::pair<QString, QString>> FormatVariables(const QLocale& ALocale);

// Templates made with Cyrillic fonts declared in charset 1 (the default charset)
// show question marks; the declarations of the known Cyrillic fonts are put into
// charset 204. Only a document with a " Cyr;}" font is changed; the answer tells
// whether it was.
bool RepairCyrillicFonts(QByteArray& ARtf);

} // namespace LetterFormats

} // namespace vendrix
