/*
 * Reads the arrangement lines of a period once, sums their pieces per ware and day in a hash, and
 * answers lookups from memory. OpenBetweenDates has to run before Pieces, and each new call drops
 * the sums of the period before. The factory makes a new object each time, so callers share no
 * sums.
 */
#include "conference/arrangements/ArrangementBookingsSource.h"

#include "conference/arrangements/ArrangementLineFX.h"

#include <QHash>

namespace vendrix {

namespace {

class TLineBookings final : public IArrangementBookings {
public:
    void OpenBetweenDates(const QDateTime& AStart, const QDateTime& AEnd, bool AIncludeTentative,
                          const QString& AWareGroupNumbers, const QString& AHotelNumbersCSV) override
    {
        FPieces.clear();
        TArrangementLineFX lines;
        lines.OpenBetweenDates(AStart, AEnd, AIncludeTentative, true, AWareGroupNumbers, AHotelNumbersCSV, QString(),
                               false, false, 0, false);
        lines.Open();
        const int ware = lines.FieldIndex(QStringLiteral("WareNumber"));
        const int date = lines.FieldIndex(QStringLiteral("Date"));
        const int pieces = lines.FieldIndex(QStringLiteral("Pieces"));
        // Lines of the same ware and day add up, as a missing key starts at 0: lines of 2 and 3
        // pieces give 5.
        for (lines.First(); !lines.Eof(); lines.Next())
            FPieces[Key(lines.FieldValue(ware).toInt(),
                        QDate::fromString(lines.FieldValue(date).toString(), QStringLiteral("yyyyMMdd")))] +=
                lines.FieldValue(pieces).toDouble();
    }
    // A ware or day without lines gives 0.
    double Pieces(int AWareNumber, const QDate& ADay) override { return FPieces.value(Key(AWareNumber, ADay)); }

private:
    static QString Key(int AWare, const QDate& ADay)
    {
        return QString::number(AWare) + QLatin1Char('|') + ADay.toString(Qt::ISODate);
    }
    QHash<QString, double> FPieces;
};

} // namespace

void InstallArrangementBookings()
{
    TArrangementBookings::SetFactory([] { return std::make_unique<TLineBookings>(); });
}

} // namespace vendrix
