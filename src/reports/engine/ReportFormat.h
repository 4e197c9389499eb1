#pragma once
// How a data text shows its value: numbers by a display format of up to three
// sections "positive;negative;zero" with 0 (digit), # (digit when needed), ","
// (grouping) and "." (decimals), text around them kept; dates by d, dd, ddd, dddd,
// m, mm, mmm, mmmm, yy, yyyy, h, hh, nn, ss (m after h is minutes) and ddddd (the
// settings' short date). Month and day names are the English ones, so a report
// reads alike under every locale; the separators and the short date are the
// report's own.

#include "core/FormatSettings.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vendrix {

// Whether AValue holds a number (a boolean counts as 0 or 1 when ABooleans).
bool IsReportNumber(const QVariant& AValue, bool ABooleans = false);
QString FormatReportNumber(const QString& AFormat, double AValue, const TFormatSettings& ASettings);
QString FormatReportDate(const QString& AFormat, const QDateTime& AValue,
                         const TFormatSettings& ASettings = TFormatSettings());
// A number, or a number a database gives as exact text (PostgreSQL's numeric).
bool ReportNumberValue(const QVariant& AValue, double& ANumber);
// A date or date-time, or one a database gives as ISO text (SQLite's).
bool ReportDateValue(const QVariant& AValue, QDateTime& AStamp);
// A value by its kind: empty for null and, with ABlankWhenZero, for a zero number.
// Without a format a number shows as it stands, a date in the settings' short form.
QString FormatReportValue(const QVariant& AValue, const QString& AFormat, bool ABlankWhenZero,
                          const TFormatSettings& ASettings);

// The same display formats as a sheet's number formats: "###,##0.00" is
// "#,##0.00", texts around the digits in quotes; "dd.mm.yyyy hh:nn" is
// "dd.mm.yyyy hh:mm", an empty date format and ddddd the settings' short date.
QString SheetNumberFormat(const QString& AFormat);
QString SheetDateFormat(const QString& AFormat, const TFormatSettings& ASettings);

} // namespace vendrix
