/*
 * Opens a bill's PDF through a replaceable opener kept in a file-local service point; the desktop
 * viewer answers until SetFileOpener installs another.
 */
#include "receipts/output/BillOnScreen.h"

#include "core/ServicePoint.h"
#include "core/FileViewer.h"

#include <memory>

namespace vendrix {

namespace {

TServicePoint<TBillOnScreen::TFileOpener> fileOpener("receipts/output: bill PDF opener",
                                                     TServicePoints::kStandInAnswers,
                                                     [](const QString& AFileName) { TFileViewer::Open(AFileName); });

} // namespace

void TBillOnScreen::OpenFile(const QString& AFileName)
{
    // With an empty opener the call does nothing.
    if (const TFileOpener opener = fileOpener.Get())
        opener(AFileName);
}

void TBillOnScreen::SetFileOpener(TFileOpener AOpener)
{
    fileOpener.Install(std::move(AOpener));
}

} // namespace vendrix
