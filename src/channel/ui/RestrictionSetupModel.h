#pragma once
// The set-up grid of a channel's restrictions as a table: a row per day of the
// range, a column per level link (the level's name, and the room type on a
// room-type link); a cell names the day's restrictions of the link, a length or
// an allocation beside them. A year is 365 rows, whatever the number of links.

#include "channel/restrictions/RateLevelRestrictionMX.h"

#include <QAbstractTableModel>

namespace vendrix {

class TRestrictionSetupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TRestrictionSetupModel(QObject* AParent = nullptr);

    void SetSetup(TRestrictionSetup ASetup);
    const TRestrictionSetup& Setup() const { return FSetup; }
    QDate DayOfRow(int ARow) const { return FSetup.From.addDays(ARow); }
    // The text of a cell, as the grid shows it.
    QString CellText(const QDate& ADay, int ALinkColumn) const;

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;

private:
    TRestrictionSetup FSetup;
};

} // namespace vendrix
