/*
 * Fills a tick list from the active accounts of the wanted types and converts its ticks to and
 * from a comma list of account numbers. Loading replaces the items and drops earlier ticks, so a
 * saved comma list has to be applied after it.
 */
#include "folio/store/AccountSelection.h"

#include "folio/store/AccountFX.h"

#include <QStringList>
#include <set>

namespace vendrix {

void TAccountSelection::Load(const TAccountTypes& AAccountTypes, TDbState* AState)
{
    TAccountFX accounts(AState);
    accounts.SelectActiveByAccountTypes(AAccountTypes);
    accounts.Open();
    FItems.clear();
    for (accounts.First(); !accounts.Eof(); accounts.Next()) {
        const int number = accounts.Properties().AccountNumber();
        // The number goes in first, so a percent sign in the account text is not taken for a
        // placeholder.
        FItems.push_back({number, QStringLiteral("%1 %2").arg(number).arg(accounts.Properties().AccountText()), false});
    }
}

void TAccountSelection::SetChecked(int AIndex, bool AValue)
{
    // Indexes outside the list are ignored.
    if (AIndex >= 0 && AIndex < int(FItems.size()))
        FItems[std::size_t(AIndex)].Checked = AValue;
}

void TAccountSelection::SelectAll()
{
    for (TItem& item : FItems)
        item.Checked = true;
}

void TAccountSelection::DeselectAll()
{
    for (TItem& item : FItems)
        item.Checked = false;
}

void TAccountSelection::SetCheckedAccountCSV(const QString& ACSV)
{
    // "400, x,1200" gives 400 and 1200; text without a number unticks everything.
    std::set<int> ticked;
    for (const QString& piece : ACSV.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = piece.trimmed().toInt(&ok);
        if (ok)
            ticked.insert(number);
    }
    for (TItem& item : FItems)
        item.Checked = ticked.count(item.AccountNumber) > 0;
}

QString TAccountSelection::CheckedAccountCSV() const
{
    QStringList numbers;
    for (const TItem& item : FItems)
        if (item.Checked)
            numbers << QString::number(item.AccountNumber);
    return numbers.join(QLatin1Char(','));
}

} // namespace vendrix
