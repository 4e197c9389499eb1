#include "diagnostics/ui/RegisterDiagnosticsForms.h"

#include "core/ui/FormRegistry.h"
#include "diagnostics/ui/FormErrorLogView.h"
#include "diagnostics/ui/OrvantaLog.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void RegisterDiagnosticsForms()
{
    TFormRegistry::Register(QStringLiteral("TfrmErrorLogView"),
                            [](QWidget* parent) { return new TfrmErrorLogView(parent); });
    // The execution log opens on the business date's rows.
    TFormRegistry::Register(QStringLiteral("TOrvantaLog"), [](QWidget* parent) {
        auto* form = new TOrvantaLog(parent);
        const QDate today = THotelSetupTX::SystemDateGet();
        auto xx = std::make_unique<TOrvantaExecuterLogXX>();
        xx->LoadData(today, today);
        form->SetXX(std::move(xx));
        return form;
    });
}

} // namespace vendrix
