/*
 * Lists the allotments of one hotel for the card's customer and stores the ticks made on them.
 * SetTicks puts the whole list of ticked numbers into the card's change set, and Rows prefers that
 * entry to the stored ticks for as long as it waits. Write, which the constructor registers with
 * the card, picks its entries out of the change set by their name prefix and replaces the
 * customer's ticks hotel by hotel.
 */
#include "customers/card/CardAllotments.h"

#include "customers/links/CustomerAllotmentsXTabFX.h"
#include "rooms/allotments/AllotmentFX.h"

namespace vendrix {

namespace {

const QString kPrefix = QStringLiteral("Allotments.");

} // namespace

TCardAllotments::TCardAllotments(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsAllotments, [this](TCardSaveContext& AContext) { Write(AContext); });
}

QString TCardAllotments::EntryName(int AHotelNumber)
{
    return kPrefix + QString::number(AHotelNumber);
}

QList<TCardAllotmentRow> TCardAllotments::Rows(int AHotelNumber) const
{
    TAllotmentFX q(nullptr);
    q.SelectCustomerAllotments(FCard.NewCustomer ? 0 : FCard.CustomerNumber, AHotelNumber);
    q.Open();
    const bool pending = Pending(AHotelNumber);
    const QVariantList ticks = FCard.Changes().Value(EntryName(AHotelNumber)).toList();
    QList<TCardAllotmentRow> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        TCardAllotmentRow row;
        row.AllotmentNumber = q.FieldByName(QStringLiteral("AllotmentNumber")).toInt();
        row.Name = q.FieldByName(QStringLiteral("Name")).toString();
        row.Description = q.FieldByName(QStringLiteral("Description")).toString();
        row.StartDate = q.FieldByName(QStringLiteral("StartDate"));
        row.EndDate = q.FieldByName(QStringLiteral("EndDate"));
        // A waiting entry without ticks differs from no entry: Pending is true then, so all rows
        // show unticked instead of falling back to CHOSEN.
        row.Chosen = pending ? ticks.contains(row.AllotmentNumber)
                             : q.FieldByName(QStringLiteral("CHOSEN")).toInt() != 0;
        rows << row;
    }
    return rows;
}

void TCardAllotments::SetTicks(int AHotelNumber, const QList<int>& AAllotments)
{
    QVariantList ticks;
    for (int allotment : AAllotments)
        ticks << allotment;
    FCard.Edit(EntryName(AHotelNumber), ticks);
}

bool TCardAllotments::Pending(int AHotelNumber) const
{
    return FCard.Changes().Contains(EntryName(AHotelNumber));
}

bool TCardAllotments::Open()
{
    if (FOpen)
        return false;
    FOpen = true;
    return true;
}

void TCardAllotments::Write(TCardSaveContext& AContext)
{
    for (const QString& name : FCard.Changes().Names()) {
        if (!name.startsWith(kPrefix))
            continue;
        // The rest of the name is the hotel: "Allotments.12" gives 12. EntryName must keep
        // building names this way.
        const int hotel = name.mid(kPrefix.size()).toInt();
        QList<int> ticks;
        for (const QVariant& tick : FCard.Changes().Value(name).toList())
            ticks << tick.toInt();
        TCustomerAllotmentsXTabFX::Replace(AContext.State, AContext.CustomerNumber, hotel, ticks);
    }
}

} // namespace vendrix
