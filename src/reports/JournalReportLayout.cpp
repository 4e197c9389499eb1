#include "reports/JournalReportLayout.h"
#include <QDate>
#include <QFile>
namespace vendrix {
QString TJournalReportLayout::Subject(const QDate& AFrom, const QDate& ATo)
{
    return AFrom == ATo ? QStringLiteral("Electronic journal on %1").arg(AFrom.toString())
                        : QStringLiteral("Electronic journal on %1 to %2").arg(AFrom.toString(), ATo.toString());
}
void TJournalReportLayout::Bind(TReport&, TJournalDatasets&, const TJournalReportTexts&) {}
void TJournalReportLayout::WritePdf(const QString& AFileName, TJournalDatasets&, const TJournalReportTexts&,
                                    const QList<QByteArray>&, int*)
{
    QFile f(AFileName);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-stub");
}
} // namespace vendrix
