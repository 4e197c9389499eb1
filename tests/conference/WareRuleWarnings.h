#pragma once
// The warning the ware rules give for an arrangement line of APieces of AWare on
// ADay from AFrom to ATo with nothing free, in the user's locale.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace vendrix {

inline QString NothingFreeWarning(const QString& AWare, const QDate& ADay, const QTime& AFrom, const QTime& ATo,
                                  int APieces)
{
    const QLocale locale;
    const QString day = locale.toString(ADay, QLocale::ShortFormat);
    const QString span = QStringLiteral("%1 %2 and %1 %3")
                             .arg(day, locale.toString(AFrom, QLocale::LongFormat),
                                  locale.toString(ATo, QLocale::LongFormat));
    return QStringLiteral("There are 0 %1 available between ").arg(AWare) + span
           + QStringLiteral("\r\nThere would be %1 %2 available when arr.line pieces is incl in calculation between ")
                 .arg(-APieces)
                 .arg(AWare)
           + span;
}

} // namespace vendrix
