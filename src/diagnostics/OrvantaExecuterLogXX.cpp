/*
 * Holds the period of the log viewer and passes it, with the controller's connection state, to the
 * manager that loads the rows. Columns is the one description of the fields and their captions,
 * and the text export follows it, so both have the same order. Exporting uses the rows already
 * loaded and does not query again.
 */
#include "diagnostics/OrvantaExecuterLogXX.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace vendrix {

TOrvantaExecuterLogXX::TOrvantaExecuterLogXX()
    : TBaseXX(false, QStringLiteral("TOrvantaExecuterLogXX")), FMX(std::make_unique<TOrvantaExecuterLogMX>())
{
    FEditable = false;
}

void TOrvantaExecuterLogXX::LoadData(const QDate& AFromDate, const QDate& AToDate)
{
    // The period is stored first because RefreshData takes no dates and reads these members; a
    // later refresh repeats the load for the same days.
    FFromDate = AFromDate;
    FToDate = AToDate;
    RefreshData();
}

bool TOrvantaExecuterLogXX::RefreshData()
{
    if (!FMX->RefreshData(FState, FFromDate, FToDate)) {
        FEditable = false;
        return false;
    }
    return true;
}

void TOrvantaExecuterLogXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    // The manager gets a copy before the base class takes the value by move; the other way round
    // the manager would receive a moved-from handler.
    FMX->HandleInvalidData = AValue;
    TBaseXX::SetHandleInvalidData(std::move(AValue));
}

std::vector<TOrvantaExecuterLogXX::TColumn> TOrvantaExecuterLogXX::Columns()
{
    // Built anew on each call rather than kept static, so the captions follow a change of
    // language.
    const std::vector<TColumn> columns = {
        {QStringLiteral("ID"), QCoreApplication::translate("TOrvantaLog", "ID"), 100},
        {QStringLiteral("DateStamp"), QCoreApplication::translate("TOrvantaLog", "Date"), 120},
        {QStringLiteral("ModuleName"), QCoreApplication::translate("TOrvantaLog", "Module"), 80},
        {QStringLiteral("LogType"), QCoreApplication::translate("TOrvantaLog", "Type"), 0},
        {QStringLiteral("LogText"), QCoreApplication::translate("TOrvantaLog", "Text"), 600},
        {QStringLiteral("FK_UserIDNumber"), QCoreApplication::translate("TOrvantaLog", "User"), 100},
        {QStringLiteral("ClassName"), QCoreApplication::translate("TOrvantaLog", "Class"), 100},
        {QStringLiteral("ProcedureName"), QCoreApplication::translate("TOrvantaLog", "Procedure"), 100},
        {QStringLiteral("SessionId"), QCoreApplication::translate("TOrvantaLog", "Session"), 100},
    };
    return columns;
}

// Replaces an existing file. Before the first load, or with the dataset closed, the file holds
// just the line of captions.
bool TOrvantaExecuterLogXX::ExportText(const QString& AFileName) const
{
    QFile file(AFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    QStringList captions;
    for (const TColumn& c : Columns())
        captions << c.Caption;
    out << captions.join(QLatin1Char('\t')) << '\n';
    TBasicClient* rows = FMX->GetDetailDataset();
    if (!rows || !rows->Active())
        return out.status() == QTextStream::Ok;
    for (const TRowSetRow& row : rows->AllRows()) {
        QStringList cells;
        for (const TColumn& c : Columns()) {
            const int field = rows->FieldIndex(c.FieldName);
            // A field missing from the dataset gives an empty cell, so the cells after it stay
            // under their own captions.
            const QVariant value = field >= 0 ? row.Current.value(field) : QVariant();
            QString text = c.FieldName == QLatin1String("LogType") ? TOrvantaExecuterLogFX::LogTypeGetText(value)
                                                                   : value.toString();
            // Tabs and line feeds inside a value would be taken for column and row ends, so a text
            // of two lines is written as one with a space between.
            text.replace(QLatin1Char('\t'), QLatin1Char(' '));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << text;
        }
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
    // The stream buffers its output; flushing before the status is read lets a failed write, such
    // as on a full disk, show in the result.
    out.flush();
    return out.status() == QTextStream::Ok;
}

} // namespace vendrix
