/*
 * Hooks the print preview into the program with one call that makes three registrations: a form
 * factory with a sample report, a stateless previewer that forwards opening and closing to the
 * preview window's static functions, and a callback for choosing a printer. The previewer passes
 * the owner pointer through unchanged, so windows are closed by the same pointer their request
 * carried.
 */
#include "reports/engine/ui/RegisterReportsEngineForms.h"

#include "core/ui/FormRegistry.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ui/PrintPreview.h"

#include <QApplication>
#include <QStringList>

namespace vendrix {

namespace {

class TPreviewWindow : public IReportPreviewer {
public:
    bool Preview(TReportPreviewRequest ARequest) override
    {
        // The window is freed when the user closes it, so the pointer is compared with null here
        // and not kept.
        return TrbPrintPreview::Open(std::move(ARequest)) != nullptr;
    }
    void Close(const void* AOwner) override { TrbPrintPreview::CloseOwned(AOwner); }
};

} // namespace

void RegisterReportsEngineForms()
{
    TFormRegistry::Register(QStringLiteral("TrbPrintPreview"),
                            {{"TCashBoxReportForm", "aliPreview", false, "sales in the cash box's period"}},
                            [](QWidget* AParent) {
                                auto* form = new TrbPrintPreview(AParent);
                                // A list of two pages, as a report opened by name shows.
                                QStringList lines;
                                for (int i = 1; i <= 70; ++i)
                                    lines << QStringLiteral("Line %1").arg(i);
                                form->Init(LinesPreview(QStringLiteral("Sample"), lines, TReportFont()));
                                return form;
                            });
    TReportPreviewer::Install(std::make_shared<TPreviewWindow>());
    // The program's own prints that ask for a printer get the preview's dialog.
    SetReportPrintDialog([](const QString& ADocument, TReportPrintChoice& AChoice) {
        TPreviewPrintChoice choice{AChoice.Printer, AChoice.Copies, QString()};
        // Returning before the assignment leaves the caller's printer and copies as they were when
        // the dialog is cancelled.
        if (!TrbPrintPreview::ChoosePrint(QApplication::activeWindow(), ADocument, choice))
            return false;
        AChoice = {choice.Printer, choice.Copies};
        return true;
    });
}

} // namespace vendrix
