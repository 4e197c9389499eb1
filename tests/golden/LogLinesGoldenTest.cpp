// Log lines as the file log writes them, under foreign locales: the prefix (time,
// session, user, level, method) and logged values must read the same on every
// workstation, whatever its language writes for decimals and letters.

#include "core/Log.h"
#include "core/LogFile.h"
#include "support/GoldenFile.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace vendrix {

namespace {

class LogLines : public ::testing::TestWithParam<const char*> {};

// One line per input line "level|method|user|session|message|number|amount".
QByteArray Render(const QByteArray& AInput)
{
    // 17 May 2026 10:15:02.347 UTC.
    const qint64 t = QDateTime(QDate(2026, 5, 17), QTime(10, 15, 2, 347), QTimeZone::utc()).toMSecsSinceEpoch();
    QString out;
    for (const QString& line : QString::fromUtf8(AInput).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != 7) {
            ADD_FAILURE() << "malformed input line " << line.toStdString();
            continue;
        }
        for (const TFileNameFormat format : {TFileNameFormat{fnsDate}, TFileNameFormat{fnsDateTime, fnsPerUser}}) {
            out += TParser::ParsePost(TParser::ParsePre(TLog::PrefixTemplate(format), t),
                                      static_cast<TLogEntryType>(f[0].toInt()), f[1], f[2].toInt(), f[3]);
            out += f[4] + QStringLiteral(" [") + TVarRec(f[5].toDouble()).Render(true) + QStringLiteral(", ")
                   + TVarRec(TCurrency::FromString(f[6]).value_or(TCurrency())).Render(true) + QStringLiteral(", ")
                   + TVarRec(f[4].toUpper()).Render(false) + QStringLiteral("]\n");
        }
    }
    return out.toUtf8();
}

} // namespace

TEST_P(LogLines, ReadTheSameUnderEveryLocale)
{
    const TForeignLocale locale(GetParam());
    if (!locale.Available())
        GTEST_SKIP() << "the locale " << GetParam() << " is not installed; scripts/setup.sh generates it";
    ASSERT_NE(QLocale().decimalPoint(), QStringLiteral(".")) << "the foreign locale is in force";
    const TGoldenCase golden(QStringLiteral("core"), QStringLiteral("log_lines"));
    EXPECT_TRUE(golden.Matches(Render(golden.Read(QStringLiteral("input.txt")))));
}

INSTANTIATE_TEST_SUITE_P(ForeignLocales, LogLines, ::testing::Values("tr_TR.UTF-8", "nb_NO.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

} // namespace vendrix
