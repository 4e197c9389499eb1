#pragma once
// The filter lists of the report windows: check lists whose entries carry a
// record's key, saved per user as the keys of the checked (or of the unchecked)
// entries joined by ",".

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vendrix {

// An entry of a filter list: its key, its text and whether it is checked.
struct TReportCheckItem {
    int Id = 0;
    QString Text;
    bool Checked = true;
};
using TReportCheckList = QList<TReportCheckItem>;

namespace ReportCheckList {

// The keys of the checked (AChecked) or unchecked entries joined by ",".
inline QString KeysCSV(const TReportCheckList& AList, bool AChecked)
{
    QStringList ids;
    for (const TReportCheckItem& item : AList)
        if (item.Checked == AChecked)
            ids << QString::number(item.Id);
    return ids.join(QLatin1Char(','));
}

inline QSet<int> Ids(const QString& ACSV)
{
    QSet<int> ids;
    for (const QString& id : ACSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.insert(id.trimmed().toInt());
    return ids;
}

// Checks the listed entries (AChecked) or all but them (!AChecked).
inline void Apply(TReportCheckList& AList, const QSet<int>& AIds, bool AChecked)
{
    for (TReportCheckItem& item : AList)
        item.Checked = AIds.contains(item.Id) == AChecked;
}

inline void CheckAll(TReportCheckList& AList, bool AChecked)
{
    for (TReportCheckItem& item : AList)
        item.Checked = AChecked;
}

// The list's summary as a report prints it: the one checked entry's text, "All"
// (AAll) when every entry is checked, else "Several" (ASeveral).
inline QString Summary(const TReportCheckList& AList, const QString& AAll, const QString& ASeveral)
{
    int checked = 0;
    QString text;
    for (const TReportCheckItem& item : AList)
        if (item.Checked && ++checked == 1)
            text = item.Text;
    if (checked == AList.size() && checked != 1)
        return AAll;
    return checked == 1 ? text : ASeveral;
}

} // namespace ReportCheckList

} // namespace vendrix
