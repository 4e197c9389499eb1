#include "core/NumberDate.h"

#include "core/FormatSettings.h"
#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "core/Translation.h"

#include <QCoreApplication>
#include <QMutex>

#include <cmath>
#include <limits>

namespace vendrix {

namespace {

const char* const DayLong[] = {
    QT_TRANSLATE_NOOP("DateTimeKL", "Monday"),   QT_TRANSLATE_NOOP("DateTimeKL", "Tuesday"),
    QT_TRANSLATE_NOOP("DateTimeKL", "Wednesday"), QT_TRANSLATE_NOOP("DateTimeKL", "Thursday"),
    QT_TRANSLATE_NOOP("DateTimeKL", "Friday"),   QT_TRANSLATE_NOOP("DateTimeKL", "Saturday"),
    QT_TRANSLATE_NOOP("DateTimeKL", "Sunday")};
const char* const DayShort[] = {
    QT_TRANSLATE_NOOP("DateTimeKL", "Mon."), QT_TRANSLATE_NOOP("DateTimeKL", "Tue."),
    QT_TRANSLATE_NOOP("DateTimeKL", "Wed."), QT_TRANSLATE_NOOP("DateTimeKL", "Thu."),
    QT_TRANSLATE_NOOP("DateTimeKL", "Fri."), QT_TRANSLATE_NOOP("DateTimeKL", "Sat."),
    QT_TRANSLATE_NOOP("DateTimeKL", "Sun.")};
const char* const MonthLong[] = {
    QT_TRANSLATE_NOOP("DateTimeKL", "January"),   QT_TRANSLATE_NOOP("DateTimeKL", "February"),
    QT_TRANSLATE_NOOP("DateTimeKL", "March"),     QT_TRANSLATE_NOOP("DateTimeKL", "April"),
    QT_TRANSLATE_NOOP("DateTimeKL", "May"),       QT_TRANSLATE_NOOP("DateTimeKL", "June"),
    QT_TRANSLATE_NOOP("DateTimeKL", "July"),      QT_TRANSLATE_NOOP("DateTimeKL", "August"),
    QT_TRANSLATE_NOOP("DateTimeKL", "September"), QT_TRANSLATE_NOOP("DateTimeKL", "October"),
    QT_TRANSLATE_NOOP("DateTimeKL", "November"),  QT_TRANSLATE_NOOP("DateTimeKL", "December")};
// Short month names carry a note of their own: "May" is also the long name.
struct TNotedText {
    const char* Text;
    const char* Note;
};
const TNotedText MonthShort[] = {
    QT_TRANSLATE_NOOP3("DateTimeKL", "Jan", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Feb", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Mar", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Apr", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "May", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Jun", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Jul", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Aug", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Sep", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Oct", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Nov", "short month name"),
    QT_TRANSLATE_NOOP3("DateTimeKL", "Dec", "short month name"),
};

template <size_t N>
QStringList Translated(const char* const (&ATexts)[N])
{
    QStringList list;
    for (const char* text : ATexts)
        list << QCoreApplication::translate("DateTimeKL", text);
    return list;
}

template <size_t N>
QStringList Translated(const TNotedText (&ATexts)[N])
{
    QStringList list;
    for (const TNotedText& text : ATexts)
        list << QCoreApplication::translate("DateTimeKL", text.Text, text.Note);
    return list;
}

// The name tables, read once and again after every change of language.
// Background threads format dates too, while a language change reloads the names
// on the main thread.
struct TDateNames {
    QStringList DayLongNames, DayShortNames, MonthLongNames, MonthShortNames;
    mutable QMutex Lock;
    void Load()
    {
        QStringList dayLong = Translated(DayLong), dayShort = Translated(DayShort);
        QStringList monthLong = Translated(MonthLong), monthShort = Translated(MonthShort);
        const QMutexLocker locker(&Lock);
        DayLongNames = std::move(dayLong);
        DayShortNames = std::move(dayShort);
        MonthLongNames = std::move(monthLong);
        MonthShortNames = std::move(monthShort);
    }
    QStringList Get(QStringList TDateNames::*AList) const
    {
        const QMutexLocker locker(&Lock);
        return this->*AList;
    }
};

class TDateTimeRAH : public TRessourceArrayHandler {
public:
    explicit TDateTimeRAH(TDateNames& ANames) : FNames(ANames) {}
    void ReloadTexts() override { FNames.Load(); }

private:
    TDateNames& FNames;
};

TDateNames& DateNames()
{
    static TDateNames names;
    static const bool registered = [] {
        names.Load();
        TRessourceHandlerList::Shared().Add(std::make_unique<TDateTimeRAH>(names));
        return true;
    }();
    Q_UNUSED(registered);
    return names;
}

bool IsStringValue(const QVariant& AV)
{
    return AV.typeId() == QMetaType::QString || AV.typeId() == QMetaType::QByteArray;
}

} // namespace

QString StartShortDateFormat()
{
    return TFormatSettings::Current().ShortDateFormat;
}

QString StartTimeFormat()
{
    return TFormatSettings::Current().ShortTimeFormat;
}

QString StartDateTimeFormat()
{
    return StartShortDateFormat() + QLatin1Char(' ') + TFormatSettings::Current().LongTimeFormat;
}

QString StartDateShortTimeFormat()
{
    return StartShortDateFormat() + QLatin1Char(' ') + StartTimeFormat();
}

QString DayMonthFormat()
{
    return QStringLiteral("dd") + TFormatSettings::Current().DateSeparator + QStringLiteral("MM");
}

QString DayMonthYearFormat()
{
    return DayMonthFormat() + TFormatSettings::Current().DateSeparator + QStringLiteral("yy");
}

QStringList DayNamesLong() { return DateNames().Get(&TDateNames::DayLongNames); }
QStringList DayNamesShort() { return DateNames().Get(&TDateNames::DayShortNames); }
QStringList MonthNamesLong() { return DateNames().Get(&TDateNames::MonthLongNames); }
QStringList MonthNamesShort() { return DateNames().Get(&TDateNames::MonthShortNames); }

namespace TDateEntryTexts {
QString NotValidDate()
{
    return QCoreApplication::translate("DateTimeKL", "This is not a valid date\r\n\r\nPlease enter a valid date or remove input");
}
QString Month() { return QCoreApplication::translate("DateTimeKL", "Month"); }
QString Week() { return QCoreApplication::translate("DateTimeKL", "Week"); }
QString Day() { return QCoreApplication::translate("DateTimeKL", "Day"); }
QString Date() { return QCoreApplication::translate("DateTimeKL", "Date"); }
} // namespace TDateEntryTexts

namespace TInteger {

std::int64_t Round(double AX)
{
    const double r = std::round(AX);
    if (!(r > -9.2e18 && r < 9.2e18))
        return std::isnan(r) ? 0 : (r < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(r);
}

int VarToIntDef(const QVariant& AValue, int ADefaultValue)
{
    if (AValue.isNull())
        return ADefaultValue;
    auto inRange = [](auto v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    };
    switch (AValue.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Doubles convert the way variants always did: to the nearest, a half to even.
        const double d = std::nearbyint(AValue.toDouble());
        return std::isfinite(d) && inRange(d) ? static_cast<int>(d) : ADefaultValue;
    }
    case QMetaType::Bool:
        return AValue.toBool() ? 1 : 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = AValue.toString().trimmed();
        if (text.isEmpty())
            return ADefaultValue;
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (ok)
            return inRange(n) ? static_cast<int>(n) : ADefaultValue;
        const double d = std::nearbyint(text.toDouble(&ok));
        return ok && inRange(d) ? static_cast<int>(d) : ADefaultValue;
    }
    default: {
        bool ok = false;
        const qlonglong n = AValue.toLongLong(&ok);
        return ok && inRange(n) ? static_cast<int>(n) : ADefaultValue;
    }
    }
}

bool VarToBoolDef(const QVariant& AValue, bool ADefaultValue)
{
    return (VarToIntDef(AValue, ADefaultValue ? 1 : 0) & 0xFF) != 0;
}

int IncR(int& AX, int AN)
{
    int sum = 0;
    if (__builtin_add_overflow(AX, AN, &sum))
        throw Exception(QStringLiteral("Integer overflow"));
    const int old = AX;
    AX = sum;
    return old;
}

int Max(int AValue, int AMax)
{
    return AValue < AMax ? AValue : AMax;
}

int NegAsZero(int AValue)
{
    return AValue < 0 ? 0 : AValue;
}

} // namespace TInteger

int IntegerListCompare(const QStringList& AList, int AIndex1, int AIndex2)
{
    const qlonglong a = AList.at(AIndex1).trimmed().toLongLong();
    const qlonglong b = AList.at(AIndex2).trimmed().toLongLong();
    return a < b ? -1 : (a > b ? 1 : 0);
}

namespace TFloat {

TCurrency Round(TCurrency AValue, int ADecimales)
{
    return AValue.Round(ADecimales);
}

double VarToFloatDef(const QVariant& AValue, double ADefaultValue)
{
    if (AValue.isNull())
        return ADefaultValue;
    if (IsStringValue(AValue)) {
        const QString text = AValue.toString().trimmed();
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? d : TString::ToFloatDef(text, ADefaultValue);
    }
    bool ok = false;
    const double d = AValue.toDouble(&ok);
    return ok ? d : ADefaultValue;
}

} // namespace TFloat

namespace TTDateTime {

QDateTime RoundTimeToHour(const QDateTime& ADateTime)
{
    const QTime t = ADateTime.time();
    int hour = t.hour() + (t.minute() >= 30 ? 1 : 0);
    if (hour == 24)
        hour = 0;
    return QDateTime(ADateTime.date(), QTime(hour, 0));
}

QDateTime DateTimeEx(const QDateTime& ADateTime)
{
    const QTime t = ADateTime.time();
    return QDateTime(ADateTime.date(), QTime(t.hour(), t.minute(), t.second()));
}

TSQLTimeStamp DateTimeToSQLTimeStampEx(const QDateTime& ADateTime)
{
    const QDate d = ADateTime.date();
    const QTime t = ADateTime.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), 0};
}

QDateTime SQLTimeStampToDateTimeEx(const TSQLTimeStamp& ADateTime)
{
    return QDateTime(QDate(ADateTime.Year, ADateTime.Month, ADateTime.Day),
                     QTime(ADateTime.Hour, ADateTime.Minute, ADateTime.Second));
}

QDateTime DateToEndOfMonth(const QDateTime& AValue)
{
    const QDate d = AValue.date();
    return QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), QTime(0, 0));
}

int ExtractHours(const QDateTime& ADatetime)
{
    return ADatetime.time().hour();
}

int ExtractMinutes(const QDateTime& ADatetime)
{
    return ADatetime.time().minute();
}

QDateTime ChangeTimeInDateTime(const QDateTime& ADt, const QTime& ATime)
{
    return QDateTime(ADt.date(), ATime);
}

QDate NthDayInMonth(int ANDay, int ADay, int AMonth, int AYear)
{
    if (ADay < 1 || ADay > 7 || AMonth < 1 || AMonth > 12)
        throw Exception(QStringLiteral("Invalid argument"));
    if (ANDay < 1)
        throw Exception(QStringLiteral("Range check error"));
    QDate first(AYear, AMonth, 1);
    first = first.addDays((ADay - first.dayOfWeek() + 7) % 7);
    QDate result = first.addDays(static_cast<qint64>(ANDay - 1) * 7);
    // Past the month's end: the last such day of the month.
    while (result.month() != AMonth || result.year() != AYear)
        result = result.addDays(-7);
    return result;
}

bool IsWeekend(const QDate& ADateTime, const QString& ADaysInWeekend)
{
    const int day = ADateTime.dayOfWeek();
    if (ADaysInWeekend.isEmpty())
        return day == 6 || day == 7;
    return ADaysInWeekend.contains(QChar(u'0' + day));
}

QString TDaysToStr(TDays ADays)
{
    QString text;
    for (int d = daySunday; d <= daySaturday; ++d)
        if (ADays.Contains(static_cast<TDay>(d)))
            text += QChar(u'0' + d);
    return text;
}

QDateTime VarToDateTimeDef(const QVariant& ADateTime, const QDateTime& ADefault)
{
    if (ADateTime.isNull())
        return ADefault;
    switch (ADateTime.typeId()) {
    case QMetaType::QDateTime:
        return ADateTime.toDateTime();
    case QMetaType::QDate:
        return ADateTime.toDate().startOfDay();
    case QMetaType::QString: {
        QDateTime value;
        return TString::TryStrToDateTime(ADateTime.toString(), value) ? value : ADefault;
    }
    default:
        return ADefault;
    }
}

} // namespace TTDateTime

namespace TVariantCL {

bool VarToBooleanDef(const QVariant& AValue, bool ADefaultValue)
{
    return AValue.typeId() == QMetaType::Bool ? AValue.toBool() : ADefaultValue;
}

QVariant VarToDef(const QVariant& AV, const QVariant& ADefault)
{
    return AV.isNull() ? ADefault : AV;
}

} // namespace TVariantCL

} // namespace vendrix
