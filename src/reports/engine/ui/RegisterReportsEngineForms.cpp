#include "reports/engine/ui/RegisterReportsEngineForms.h"

#include "core/ui/FormRegistry.h"
#include "reports/engine/ui/PrintPreview.h"

#include <QStringList>

namespace vendrix {

namespace {

class TPreviewWindow : public IReportPreviewer {
public:
    bool Preview(TReportPreviewRequest ARequest) override
    {
        return TrbPrintPreview::Open(std::move(ARequest)) != nullptr;
    }
};

} // namespace

void RegisterReportsEngineForms()
{
    TFormRegistry::Register(QStringLiteral("TrbPrintPreview"), [](QWidget* AParent) {
        auto* form = new TrbPrintPreview(AParent);
        // A list of two pages, as a report opened by name shows.
        QStringList lines;
        for (int i = 1; i <= 70; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        form->Init(LinesPreview(QStringLiteral("Sample"), lines, TReportFont()));
        return form;
    });
    TReportPreviewer::Install(std::make_shared<TPreviewWindow>());
}

} // namespace vendrix
