/*
 * Answers a view's questions about a channel's restriction set-up straight from one stored set-up,
 * keeping no cell texts of its own. SetSetup replaces that set-up as a whole, and the counts,
 * headers and cells are then worked out from it on request. A row number becomes a day by counting
 * from the first day, and a column number indexes the links.
 */
#include "channel/ui/RestrictionSetupModel.h"

#include <QLocale>
#include <QStringList>

namespace vendrix {

TRestrictionSetupModel::TRestrictionSetupModel(QObject* AParent) : QAbstractTableModel(AParent) {}

void TRestrictionSetupModel::SetSetup(TRestrictionSetup ASetup)
{
    // Both counts come from FSetup, so the swap has to lie between the reset calls; otherwise
    // views would keep indexes of the old range.
    beginResetModel();
    FSetup = std::move(ASetup);
    endResetModel();
}

int TRestrictionSetupModel::rowCount(const QModelIndex& AParent) const
{
    if (AParent.isValid() || !FSetup.From.isValid() || FSetup.To < FSetup.From)
        return 0;
    // Both end days count: a range from the 1st to the 3rd is 2 days apart and gives 3 rows.
    return static_cast<int>(FSetup.From.daysTo(FSetup.To)) + 1;
}

int TRestrictionSetupModel::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : static_cast<int>(FSetup.Links.size());
}

QString TRestrictionSetupModel::CellText(const QDate& ADay, int ALinkColumn) const
{
    if (ALinkColumn < 0 || ALinkColumn >= FSetup.Links.size())
        return QString();
    QStringList parts;
    // A day and link without an entry yield an empty list, and so an empty cell.
    for (const TRestrictionSetupCell& cell : FSetup.Cells.value({ADay, FSetup.Links.at(ALinkColumn).LinkId})) {
        QString text = cell.Name;
        // A length of 0 is left out, but an allocation of 0 is shown: name X, length 3 and
        // allocation 0 give "X 3 (0)". A negative allocation means there is none to show.
        if (cell.Length > 0)
            text += QStringLiteral(" %1").arg(cell.Length);
        if (cell.Allocated >= 0)
            text += QStringLiteral(" (%1)").arg(cell.Allocated);
        parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

QVariant TRestrictionSetupModel::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || (ARole != Qt::DisplayRole && ARole != Qt::ToolTipRole))
        return {};
    return CellText(DayOfRow(AIndex.row()), AIndex.column());
}

QVariant TRestrictionSetupModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (ARole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
    if (AOrientation == Qt::Vertical)
        return QLocale().toString(DayOfRow(ASection), QLocale::ShortFormat);
    if (ASection < 0 || ASection >= FSetup.Links.size())
        return {};
    const TRestrictionSetupLink& link = FSetup.Links.at(ASection);
    return link.Type.isEmpty() ? link.LevelName : link.LevelName + QStringLiteral(" ") + link.Type;
}

} // namespace vendrix
