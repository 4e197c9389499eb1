#pragma once
// STUB until the layout lands.
#include "reports/JournalDatasets.h"
#include <QList>
class QDate;
namespace vendrix {
class TReport;
struct TJournalReportTexts {
    QString Subject;
    QString SysInfo;
    QString HotelNames;
    bool GroupByCashBox = false;
};
class TJournalReportLayout {
public:
    static QString LayoutName() { return QStringLiteral("ppJournalReport"); }
    static QString Subject(const QDate& AFrom, const QDate& ATo);
    static void Bind(TReport& AReport, TJournalDatasets& AData, const TJournalReportTexts& ATexts);
    static void WritePdf(const QString& AFileName, TJournalDatasets& AData, const TJournalReportTexts& ATexts,
                         const QList<QByteArray>& AArchivedPageLists, int* APagesHeld = nullptr);
};
} // namespace vendrix
