#include "receipts/output/BillOnScreen.h"

#include "core/Log.h"
#include "core/ServicePoint.h"
#include "reports/engine/ReportPreviewer.h"

#include <QDesktopServices>
#include <QUrl>
#include <memory>

namespace vendrix {

namespace {

TServicePoint<TBillOnScreen::TFileOpener> fileOpener("receipts/output: bill PDF opener",
                                                     TServicePoints::kStandInAnswers, [](const QString& AFileName) {
                                                         QDesktopServices::openUrl(QUrl::fromLocalFile(AFileName));
                                                     });

} // namespace

bool TBillOnScreen::Preview(const QString& ADocument, const QStringList& ALines, bool AReceiptPrinter)
{
    // The bill's fixed-pitch font.
    TReportFont font;
    font.Family = QStringLiteral("Monospace");
    font.Size = 10;
    const bool shown = TReportPreviewer::Get()->Preview(
        LinesPreview(ADocument, ALines, font, AReceiptPrinter ? pz100Percent : pzDefault));
    if (!shown)
        Log().Add(letWarning, QStringLiteral("TBillOnScreen.Preview"),
                  QStringLiteral("%1: Preview not available?!?").arg(ADocument));
    return shown;
}

void TBillOnScreen::OpenFile(const QString& AFileName)
{
    if (const TFileOpener opener = fileOpener.Get())
        opener(AFileName);
}

void TBillOnScreen::SetFileOpener(TFileOpener AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

} // namespace vendrix
