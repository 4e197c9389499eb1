#include "folio/screens/VendrixTL.h"

namespace vendrix {

QStringList TVendrix::CommaTextItems(const QString& AText)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool any = false;
    for (const QChar c : AText) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == QLatin1Char(',') || c.isSpace())) {
            if (any)
                items << item;
            item.clear();
            any = false;
        } else {
            item += c;
            any = true;
        }
    }
    if (any)
        items << item;
    return items;
}

QStringList TVendrix::TopBarCaptions()
{
    return {tr("Sales"),   tr("Invoices"), tr("Invoice"),  tr("Rooms"),     tr("Res"),  tr("Tables"), tr("TabRm"),
            tr("Bowling"), tr("Kitchen"),  tr("Exchange"), tr("Precharge"), tr("Todo"), tr("Bill"),   tr("Checkout")};
}

QStringList TVendrix::ActionFolioBarCaptions()
{
    return {tr("Customer"), tr("Open reservation"), tr("Early payout"), tr("Zoom"), tr("New folio"), tr("Split folio")};
}

QStringList TVendrix::ActionTransactionBarCaptions()
{
    return {tr("Mark wares"),   tr("Mark all"),       tr("Charge heat"),    tr("Charge product"), tr("Charge power"),
            tr("Cancel cards"), tr("Enviroment fee"), tr("Discount"),       tr("Service charge"), tr("Delete"),
            tr("Multiply"),     tr("Move"),           tr("Credit city tax")};
}

QStringList TVendrix::ActionReceiptBarCaptions()
{
    return {tr("Note"),      tr("EU Spec"), tr("Reprint"), tr("Copy"),
            tr("Statement"), tr("Prebill"), tr("Cancel"),  tr("Add Image")};
}

QStringList TVendrix::RightReportBarCaptions()
{
    return {tr("Settlement"), tr("Turnover"),     tr("Bill no."),  tr("Transactions"),
            tr("Debtor"),     tr("Bonus points"), tr("X/Z report")};
}

QStringList TVendrix::RightOtherBarCaptions()
{
    return {tr("Change project"), tr("Keyboard"), tr("Enter"), tr("Cashbox")};
}

QStringList TVendrix::RightSystemBarCaptions()
{
    return {tr("Refresh"), tr("Print"), tr("Preview"), tr("Excel"), tr("File"), tr("Email"), tr("Close")};
}

} // namespace vendrix
