#pragma once
// The functions stored layouts call by name: texts joined from a pipeline's rows,
// sums and counts over them, due dates that avoid weekends and the modulus-10
// check digit of payment lines. The pipeline functions read the rows without
// moving the dataset's cursor, so a band that calls one keeps its row; an error
// gives the neutral value ("" or 0) and a log line.

#include <QDateTime>
#include <QString>

namespace vendrix {

// Registers the eight names with their signatures (RegisterReportsEngine does).
void RegisterReportFunctions();

// The due date: ADate + ADays, a Saturday moved on by 2 days, a Sunday by 1; the
// time of day stays.
QDateTime Forfaldsdato(const QDateTime& ADate, int ADays);
// AText followed by its Luhn check digit; a character that is no digit counts 0.
QString Modulus10(const QString& AText);

} // namespace vendrix
