#pragma once
// The named slices of the day (TimeInterval) the turnover report can be cut by
// instead of by clock hour. The module only reads them; they are kept elsewhere.

#include "schema/fx/BaseTimeIntervalFX.h"

#include <QList>
#include <QString>
#include <QTime>

namespace vendrix {

// One slice: from its first to its last moment, both included.
struct TTimeIntervalRow {
    int Id = 0;
    QTime FromTime;
    QTime ToTime;

    bool Holds(const QTime& ATime) const { return ATime >= FromTime && ATime <= ToTime; }
    // "hh:nn - hh:nn".
    QString Caption() const;
};

class TTimeIntervalFX : public TBaseTimeIntervalFX {
public:
    explicit TTimeIntervalFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TTimeIntervalFX"));

    // The process-wide list, every row, opened and read once at its first use;
    // rows added later are seen after a restart.
    static TTimeIntervalFX& Shared();
    // The rows of the open list, in its order.
    QList<TTimeIntervalRow> Rows();
    // The slices of the shared list.
    static QList<TTimeIntervalRow> SharedRows();
    // The pairs of slices that share a moment, each "hh:nn - hh:nn / hh:nn -
    // hh:nn"; empty when none do.
    static QStringList Overlaps(const QList<TTimeIntervalRow>& ARows);
};

} // namespace vendrix
