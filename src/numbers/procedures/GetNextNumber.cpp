#include "numbers/procedures/GetNextNumber.h"

#include "core/OrvantaException.h"
#include "numbers/SeriesRowsFX.h"

namespace vendrix {

namespace {

int IntegerOr(const TProcParam& AParam, int AFallback)
{
    return AParam.IsNull() ? AFallback : AParam.AsInteger();
}

// The change date is sent as yyyyMMdd; the first day of 1900 stands for none.
QDate ChangeDate(const TProcParam& AParam)
{
    if (AParam.IsNull())
        return {};
    // Read by hand: every draw gives one, and the date format parser costs more
    // than the draw's statement.
    const QString text = AParam.AsString().trimmed();
    if (text.size() != 8 || text == QLatin1String("19000101"))
        return {};
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? QDate(value / 10000, value / 100 % 100, value % 100) : QDate();
}

} // namespace

void RegisterGetNextNumber()
{
    TStoredProcRegistry::Register(QStringLiteral("GetNextNumber"),
                                  {{QStringLiteral("TableName"), ftString, ptInput, {}},
                                   {QStringLiteral("Increase"), ftInteger, ptInput, 1},
                                   {QStringLiteral("HotelCustomerNumber"), ftInteger, ptInput, -1},
                                   {QStringLiteral("PkDepartment"), ftInteger, ptInput, -1},
                                   {QStringLiteral("AChangeDate"), ftString, ptInput, {}},
                                   {QStringLiteral("Identity"), ftInteger, ptOutput, {}}},
                                  &GetNextNumber, true);
}

bool GetNextNumberRegistered()
{
    return TStoredProcRegistry::Find(QStringLiteral("GetNextNumber")) != nullptr;
}

int GetNextNumber(TDbState& AState, TProcParams& AParams)
{
    const QString name = AParams.ParamByName(QStringLiteral("TableName")).AsString().trimmed();
    const int increase = IntegerOr(AParams.ParamByName(QStringLiteral("Increase")), 1);
    const int hotel = IntegerOr(AParams.ParamByName(QStringLiteral("HotelCustomerNumber")), -1);
    const int department = IntegerOr(AParams.ParamByName(QStringLiteral("PkDepartment")), -1);
    const QDate changeDate = ChangeDate(AParams.ParamByName(QStringLiteral("AChangeDate")));
    if (name.isEmpty())
        throw EOrvantaException(QStringLiteral("GetNextNumber"), QString(),
                                QStringLiteral("GetNextNumber: no series name was given"));
    // A block of no numbers would hand out the counter's number again later.
    if (increase < 1)
        throw EOrvantaException(QStringLiteral("GetNextNumber"), QString(),
                                QStringLiteral("GetNextNumber: the increase of series %1 must be 1 or more, not %2")
                                    .arg(name)
                                    .arg(increase));
    TSeriesRowsFX rows(AState, name);
    std::optional<int> first = rows.Draw(increase, hotel, department, changeDate);
    // A missing series is created; a serving row that a set-up removed a moment
    // ago leaves its replacement to be found on the next try.
    for (int attempt = 0; attempt < 2 && !first; ++attempt) {
        rows.CreateServingRow(hotel, department);
        first = rows.Draw(increase, hotel, department, changeDate);
    }
    if (!first)
        throw EOrvantaException(QStringLiteral("GetNextNumber"), QString(),
                                QStringLiteral("GetNextNumber: the series %1 (hotel %2, department %3) cannot take "
                                               "%4 more numbers")
                                    .arg(name)
                                    .arg(hotel)
                                    .arg(department)
                                    .arg(increase));
    AParams.ParamByName(QStringLiteral("Identity")).Value = *first;
    return 0;
}

} // namespace vendrix
