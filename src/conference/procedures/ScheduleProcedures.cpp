/*
 * Answers a stored-procedure call in C++: it reads the events of one resource, works out the
 * stretch each one covers on the asked day, and folds these into one opening and one closing
 * moment. Rows without a rule are cut to the day, while rows with one are placed on it by start
 * time and length. The output parameters are written once, after the last row.
 */
#include "conference/procedures/ScheduleProcedures.h"

#include "conference/halls/HallReads.h"
#include "conference/halls/ScheduleRecurrence.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

const QString kEvents = QStringLiteral(
    "/*GetSchedulerExpressData.Events*/SELECT Start, Finish, RecurrenceInfoTranslated FROM Schedule"
    " WHERE ResourceID = :Resource ORDER BY ScheduleId");

// The moment as the engine hands back a time stamp.
QDateTime Moment(const QVariant& AValue)
{
    if (AValue.typeId() == QMetaType::QDateTime)
        return AValue.toDateTime();
    // A time stamp may arrive as text, so the formats are tried in turn; text that fits none comes
    // back as an invalid moment, and the caller skips that row.
    QDateTime moment = QDateTime::fromString(AValue.toString(), Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(AValue.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!moment.isValid())
        moment = QDateTime::fromString(AValue.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return moment;
}

int GetSchedulerExpressData(TDbState& AState, TProcParams& AParams)
{
    const int resource = AParams.ParamByName(QStringLiteral("AResourceID")).AsInteger();
    const QDate day = AParams.ParamByName(QStringLiteral("ADateTime")).Value.toDateTime().date();
    const QDateTime dayStart(day, QTime(0, 0));
    const QDateTime dayEnd(day.addDays(1), QTime(0, 0));
    QDateTime opening;
    QDateTime closing;
    TBaseQuery q(&AState);
    q.SetCommand(kEvents);
    q.CommandParams() = HallParams({{QStringLiteral("Resource"), resource}});
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QDateTime start = Moment(q.FieldValue(0));
        const QDateTime finish = Moment(q.FieldValue(1));
        if (!start.isValid() || !finish.isValid() || finish < start)
            continue;
        QDateTime open;
        QDateTime close;
        const QString text = q.FieldValue(2).toString().trimmed();
        if (text.isEmpty()) {
            // An event that finishes at exactly 00:00 of this day still counts, with 00:00 as both
            // moments; one that starts at the next 00:00 does not.
            if (start >= dayEnd || finish < dayStart)
                continue;
            open = std::max(start, dayStart);
            close = std::min(finish, dayEnd);
        } else {
            const std::optional<TScheduleRecurrence> rule = TScheduleRecurrence::FromText(text);
            if (!rule || !rule->OccursOn(day))
                continue;
            open = QDateTime(day, start.time());
            // Not cut at midnight, unlike the case above: an event from 22:00 to 02:00 closes at
            // 02:00 on the next day.
            close = open.addSecs(start.secsTo(finish));
        }
        // An invalid opening means no event has counted yet. Gaps are not kept: 09:00 to 11:00 and
        // 14:00 to 18:00 give 09:00 and 18:00.
        if (!opening.isValid() || open < opening)
            opening = open;
        if (!closing.isValid() || close > closing)
            closing = close;
    }
    const bool found = opening.isValid();
    AParams.ParamByName(QStringLiteral("AFound")).Value = found;
    AParams.ParamByName(QStringLiteral("AOpeningDateTime")).Value = found ? opening : dayStart;
    AParams.ParamByName(QStringLiteral("ACloseDateTime")).Value = found ? closing : dayStart;
    return 0;
}

} // namespace

void RegisterScheduleProcedures()
{
    // The names here must match those the procedure passes to ParamByName().
    TStoredProcRegistry::Register(QStringLiteral("GetSchedulerExpressData"),
                                  {TProcParam{QStringLiteral("AResourceID"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("ADateTime"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AFound"), ftBoolean, ptOutput, {}},
                                   TProcParam{QStringLiteral("AOpeningDateTime"), ftDateTime, ptOutput, {}},
                                   TProcParam{QStringLiteral("ACloseDateTime"), ftDateTime, ptOutput, {}}},
                                  &GetSchedulerExpressData);
}

} // namespace vendrix
