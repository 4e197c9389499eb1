#include "diagnostics/ui/RegisterDiagnosticsForms.h"

#include "core/ui/FormRegistry.h"
#include "diagnostics/ui/FormErrorLogView.h"
#include "diagnostics/ui/OrvantaEmailerForms.h"
#include "diagnostics/ui/OrvantaLog.h"
#include "settings/HotelSetupTX.h"

#include <QLabel>

namespace vendrix {

void RegisterDiagnosticsForms()
{
    TFormRegistry::Register(QStringLiteral("TfrmErrorLogView"),
                            {TFormRegistry::NoRoad("the master login's Service › Error log")},
                            [](QWidget* parent) { return new TfrmErrorLogView(parent); });
    // The execution log opens on the business date's rows.
    TFormRegistry::Register(QStringLiteral("TOrvantaLog"),
                            {TFormRegistry::NoRoad("the master login's Service › Log file")}, [](QWidget* parent) {
                                auto* form = new TOrvantaLog(parent);
                                const QDate today = THotelSetupTX::SystemDateGet();
                                auto xx = std::make_unique<TOrvantaExecuterLogXX>();
                                xx->LoadData(today, today);
                                form->SetXX(std::move(xx));
                                return form;
                            });
    // The mailer's editor over an error report to support, and its progress window
    // in the middle of a transmission.
    TFormRegistry::Register(QStringLiteral("TOrvantaEmailerEditorForm"),
                            {TFormRegistry::NoRoad("the master login's Service › Error log › a report's Email")},
                            [](QWidget* parent) {
                                auto* form = new TOrvantaEmailerEditorForm(parent);
                                auto* mail = new TOrvantaEmailerCL;
                                QObject::connect(form, &QObject::destroyed, [mail] { delete mail; });
                                mail->From = {QStringLiteral("reception@hotel.example"), QStringLiteral("Reception")};
                                mail->AddRecipient(QStringLiteral("support@maker.example"));
                                mail->Subject = QStringLiteral("Orvanta Error - Disk full");
                                mail->Body = QStringLiteral("The report of the error is attached.");
                                mail->AttachText(QStringLiteral("Disk full"), QStringLiteral("Message.txt"));
                                mail->AttachStream(QByteArray("PNG", 3), QStringLiteral("ScreenDump.png"));
                                form->SetEmailer(mail);
                                return form;
                            });
    TFormRegistry::Register(QStringLiteral("TOrvantaEmailerProgressForm"),
                            {TFormRegistry::NoRoad("the mail editor's Send, while the mail goes")},
                            [](QWidget* parent) {
                                auto* form = new TOrvantaEmailerProgressForm(parent);
                                form->StatusLabel()->setText(TOrvantaEmailerCL::StatusText(pesStatusText));
                                return form;
                            });
}

} // namespace vendrix
