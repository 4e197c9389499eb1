/*
 * Registers the functions layouts can call by name: totals, counts and lists over a pipeline's
 * rows, due dates and a modulus 10 text. RegisterReportFunctions has to run before an expression
 * looks one of them up. Each registered function does its work inside Guarded, so the exceptions
 * PipelineOf and FieldOf raise for wrong arguments turn into a log line and a neutral result. The
 * row functions resolve the pipeline and its fields first and then read the rows by index through
 * ForEachRow. Forfaldsdato and Modulus10 can also be called directly from C++, without that guard.
 */
#include "reports/engine/ReportFunctions.h"

#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/Validation.h"
#include "data/sets/DataSet.h"
#include "reports/engine/ReportExpression.h"

#include <QLocale>

namespace vendrix {

namespace {

// Runs AWork; an error gives ANeutral and a log line naming the function.
QVariant Guarded(const char* AClass, const QVariant& ANeutral, const std::function<QVariant()>& AWork)
{
    // AWork is finished before Guarded returns, so the callers' lambdas may capture their
    // arguments by reference. An exception of neither type below passes through to the caller.
    try {
        return AWork();
    } catch (const Exception& e) {
        Log().Add(letError, QLatin1String(AClass) + QStringLiteral(".ExecuteFunction"), e.Message());
    } catch (const std::exception& e) {
        Log().Add(letError, QLatin1String(AClass) + QStringLiteral(".ExecuteFunction"), QString::fromUtf8(e.what()));
    }
    return ANeutral;
}

// The count is checked first because reading the first argument needs one to be there; ACount
// includes the pipeline itself. The reference returned is never to a null dataset.
TDataSet& PipelineOf(IReportContext& AContext, const QVariantList& AArgs, int ACount)
{
    if (AArgs.size() != ACount)
        throw EOrvantaException(QString(), QString(), QStringLiteral("%1 arguments expected.").arg(ACount));
    TDataSet* data = PipelineArgument(AContext, AArgs.at(0));
    if (!data)
        throw EOrvantaException(QString(), QString(), QStringLiteral("The first argument is no pipeline."));
    return *data;
}

// Turns a negative index into an error, so the row loops can use the result unchecked. Callers
// look the field up once, before the loop, which also reports a wrong name when there are no rows.
int FieldOf(TDataSet& AData, const QVariant& AName)
{
    const int field = AData.FieldIndex(AName.toString());
    if (field < 0)
        throw EOrvantaException(QString(), QString(), QStringLiteral("No field \"%1\".").arg(AName.toString()));
    return field;
}

// Calls AVisit with each row's index, the cursor untouched.
template <typename F>
void ForEachRow(TDataSet& AData, F AVisit)
{
    // The count is taken once, so AVisit must not add or remove rows.
    const int count = AData.RecordCount();
    for (int row = 0; row < count; ++row)
        AVisit(row);
}

} // namespace

// Moves a due date on a weekend forward to Monday: a Friday plus 8 days is a Saturday and becomes
// the Monday 10 days after the start. Other days stay as they are, public holidays included, and
// the time of day is kept.
QDateTime Forfaldsdato(const QDateTime& ADate, int ADays)
{
    QDateTime due = ADate.addDays(ADays);
    const int day = due.date().dayOfWeek();
    if (day == Qt::Saturday)
        due = due.addDays(2);
    else if (day == Qt::Sunday)
        due = due.addDays(1);
    return due;
}

QString Modulus10(const QString& AText)
{
    // TString::Modulus10 works on the string it is given, so it gets a copy and AText stays as it
    // was.
    QString text = AText;
    TString::Modulus10(text);
    return text;
}

void RegisterReportFunctions()
{
    // Each row adds one entry, in row order: duplicates are kept and an empty value leaves its
    // place, as in "A, , C". No rows give an empty text.
    RegisterReportFunction(QStringLiteral("CommaStr"),
                           QStringLiteral("Function CommaStr(Pipeline : TppDBPipeline; const S : string) : String;"),
                           [](IReportContext& AContext, const QVariantList& AArgs) {
                               return Guarded("TCommaStr", QString(), [&] {
                                   TDataSet& data = PipelineOf(AContext, AArgs, 2);
                                   const int field = FieldOf(data, AArgs[1]);
                                   QStringList values;
                                   ForEachRow(data,
                                              [&](int ARow) { values << data.ValueInRow(ARow, field).toString(); });
                                   return QVariant(values.join(QStringLiteral(", ")));
                               });
                           });
    // The signature is text for the designer only; the argument count is checked in the function.
    // On an error the result is the number 0, not a date.
    RegisterReportFunction(QStringLiteral("Forfaldsdato"),
                           QStringLiteral("Function Forfaldsdato(aDate : TDateTime; Days : integer) : TDateTime;"),
                           [](IReportContext&, const QVariantList& AArgs) {
                               return Guarded("TForfaldsdato", QVariant(0), [&] {
                                   if (AArgs.size() != 2)
                                       throw EOrvantaException(QString(), QString(),
                                                               QStringLiteral("2 arguments expected."));
                                   return QVariant(Forfaldsdato(AArgs[0].toDateTime(), AArgs[1].toInt()));
                               });
                           });
    RegisterReportFunction(
        QStringLiteral("ForfaldsdatoStr"),
        QStringLiteral("Function ForfaldsdatoStr(aDate : TDateTime; Days : integer) : String;"),
        [](IReportContext&, const QVariantList& AArgs) {
            return Guarded("TForfaldsdatoStr", QString(), [&] {
                if (AArgs.size() != 2)
                    throw EOrvantaException(QString(), QString(), QStringLiteral("2 arguments expected."));
                // Days that cannot be read as a number count as 0, which still moves a weekend
                // date to Monday.
                const QDate due = Forfaldsdato(AArgs[0].toDateTime(), AArgs[1].toInt()).date();
                // The function gets no format settings from the report, so the current ones supply
                // the short date.
                return QVariant(QLocale::c().toString(due, TFormatSettings::Current().ShortDateFormat));
            });
        });
    RegisterReportFunction(QStringLiteral("Summering"),
                           QStringLiteral("Function Summering(Pipeline : TppDBPipeline; const S : string): Double;"),
                           [](IReportContext& AContext, const QVariantList& AArgs) {
                               return Guarded("TSummering", QVariant(0.0), [&] {
                                   TDataSet& data = PipelineOf(AContext, AArgs, 2);
                                   const int field = FieldOf(data, AArgs[1]);
                                   double sum = 0;
                                   ForEachRow(data, [&](int ARow) { sum += data.ValueInRow(ARow, field).toDouble(); });
                                   return QVariant(sum);
                               });
                           });
    // The second argument names the field to add up, the third the field to compare, the fourth
    // the value wanted. Amounts 10, 20 and 5 with options 1, 2 and 1 give 15 for the value 1.
    RegisterReportFunction(
        QStringLiteral("SummeringWithOption"),
        QStringLiteral(
            "Function SummeringWithOption(Pipeline : TppDBPipeline; const S, N : string; const V : Variant): "
            "Double;"),
        [](IReportContext& AContext, const QVariantList& AArgs) {
            return Guarded("TSummeringWithOption", QVariant(0.0), [&] {
                TDataSet& data = PipelineOf(AContext, AArgs, 4);
                const int field = FieldOf(data, AArgs[1]);
                const int option = FieldOf(data, AArgs[2]);
                double sum = 0;
                ForEachRow(data, [&](int ARow) {
                    if (SameValue(data.ValueInRow(ARow, option), AArgs[3]))
                        sum += data.ValueInRow(ARow, field).toDouble();
                });
                return QVariant(sum);
            });
        });
    RegisterReportFunction(QStringLiteral("TotalAntal"),
                           QStringLiteral("Function TotalAntal(Pipeline : TppDBPipeline; const S : string): Integer;"),
                           [](IReportContext& AContext, const QVariantList& AArgs) {
                               // Counts all rows. The second argument has to be present but is not
                               // read, so its field name has no effect on the count.
                               return Guarded("TTotalAntal", QVariant(0),
                                              [&] { return QVariant(PipelineOf(AContext, AArgs, 2).RecordCount()); });
                           });
    RegisterReportFunction(
        QStringLiteral("TotalStatus"),
        QStringLiteral("Function TotalStatus(Pipeline : TppDBPipeline; const S : string): Integer;"),
        [](IReportContext& AContext, const QVariantList& AArgs) {
            return Guarded("TTotalStatus", QVariant(0), [&] {
                TDataSet& data = PipelineOf(AContext, AArgs, 2);
                // The field is fixed; the second argument is the status to count, not a field
                // name. Both sides are compared as text with case respected, so a stored number 3
                // matches "3".
                const int field = FieldOf(data, QStringLiteral("PladsStatus"));
                const QString wanted = AArgs[1].toString();
                int count = 0;
                ForEachRow(data, [&](int ARow) { count += data.ValueInRow(ARow, field).toString() == wanted ? 1 : 0; });
                return QVariant(count);
            });
        });
    RegisterReportFunction(
        QStringLiteral("Modulus10"), QStringLiteral("Function Modulus10(const S : string) : String;"),
        [](IReportContext&, const QVariantList& AArgs) {
            return Guarded("TModulus10", QString(), [&] {
                if (AArgs.size() != 1)
                    throw EOrvantaException(QString(), QString(), QStringLiteral("1 argument expected."));
                // The argument is converted to text first, so a layout may pass a number as well.
                return QVariant(Modulus10(AArgs[0].toString()));
            });
        });
}

} // namespace vendrix
