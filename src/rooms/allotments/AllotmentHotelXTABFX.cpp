/*
 * Reads and replaces the links between an allotment and its hotels. The two lookups work on a set
 * of their own, opened without a caller's state, while Save runs on the state it is given. Save
 * deletes the old links and then inserts one row per number, so both steps belong in one
 * transaction.
 */
#include "rooms/allotments/AllotmentHotelXTABFX.h"

#include "core/NumberList.h"

#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TAllotmentHotelXTABFX");

} // namespace

TAllotmentHotelXTABFX::TAllotmentHotelXTABFX(TDbState* AState) : TBaseAllotmentHotelXTABFX(AState, kClass) {}

bool TAllotmentHotelXTABFX::BelongsToHotel(int AAllotmentNumber, int AHotelCustomerNumber)
{
    TAllotmentHotelXTABFX links;
    links.Properties().SetAllotmentNumber(AAllotmentNumber);
    links.Properties().SetHotelCustomerNumber(AHotelCustomerNumber);
    links.Open();
    return !links.Eof();
}

QString TAllotmentHotelXTABFX::HotelCustomerNumbersAsCSV(int AAllotmentNumber)
{
    TAllotmentHotelXTABFX links;
    links.Properties().SetAllotmentNumber(AAllotmentNumber);
    // Sorting makes the text independent of the order of storage: links to 12 and 7 give "7,12".
    links.TableDef()->GetItem(QStringLiteral("HotelCustomerNumber")).SortNumber = 1;
    links.Open();
    QStringList numbers;
    for (links.First(); !links.Eof(); links.Next())
        numbers << QString::number(links.Properties().HotelCustomerNumber());
    return numbers.join(QLatin1Char(','));
}

void TAllotmentHotelXTABFX::Save(TDbState* AState, int AAllotmentNumber, const QString& AHotelCustomerNumbers)
{
    const QString checked = CheckedNumberList(AHotelCustomerNumbers, kClass, QStringLiteral("Save"));
    TAllotmentHotelXTABFX old(AState);
    old.SelectSQL().Add(
        kClass, QStringLiteral("Save"),
        QStringLiteral("DELETE FROM AllotmentHotelXTAB WHERE AllotmentNumber = %1").arg(AAllotmentNumber));
    old.ExecSQL();
    // Splitting an empty text would still yield one empty piece, which toInt turns into a link to
    // hotel 0.
    if (checked.isEmpty())
        return;
    for (const QString& number : checked.split(QLatin1Char(','))) {
        TAllotmentHotelXTABFX link(AState);
        link.Insert();
        link.Properties().SetAllotmentNumber(AAllotmentNumber);
        link.Properties().SetHotelCustomerNumber(number.toInt());
        link.ExecSQL();
    }
}

} // namespace vendrix
