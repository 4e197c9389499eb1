#include "receipts/output/BillOnScreen.h"

#include "core/ServicePoint.h"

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
