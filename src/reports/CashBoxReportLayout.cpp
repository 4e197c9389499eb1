/*
 * Turns a finished set of cash box figures and the texts of one print into a bound report. Bind
 * names the layout, attaches the figures' datasets under their pipeline names and fills the
 * variables; VatCaption supplies the VAT column headings that come from the hotel's settings. The
 * datasets are handed over by pointer, so the figures have to outlive the report.
 */
#include "reports/CashBoxReportLayout.h"

#include "cashbox/fiscal/CashBoxComponent.h"
#include "reports/engine/Report.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

QString TCashBoxReportLayout::VatCaption(const QString& ARate)
{
    bool number = false;
    const double rate = QString(ARate).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&number);
    if (!number || rate == 0)
        return {};
    return QString::number(rate, 'g', 10);
}

void TCashBoxReportLayout::Bind(TReport& AReport, TCashBoxComponent& AFigures, const TCashBoxReportTexts& ATexts)
{
    AReport.SetTemplateName(LayoutName());
    // Comes after the template name, since the first group has to exist before it can be changed.
    AReport.EditLayout().Groups[0].NewPage = ATexts.PagePerCashBox;
    AReport.BindPipeline(QStringLiteral("CashBox"), AFigures.CashBoxMainFX());
    AReport.BindPipeline(QStringLiteral("Sales"), &AFigures.clSales());
    AReport.BindPipeline(QStringLiteral("Discounts"), &AFigures.clDiscounts());
    AReport.BindPipeline(QStringLiteral("Payment"), &AFigures.clPayment());
    AReport.BindPipeline(QStringLiteral("Other"), &AFigures.clOther());
    AReport.BindPipeline(QStringLiteral("VAT"), &AFigures.clVAT());
    AReport.BindPipeline(QStringLiteral("GrandTotal"), &AFigures.clGrandTotal());
    AReport.SetVariable(QStringLiteral("Subject"), ATexts.Subject);
    AReport.SetVariable(QStringLiteral("HotelName"), ATexts.HotelName);
    AReport.SetVariable(QStringLiteral("CVR"), ATexts.CVR);
    AReport.SetVariable(QStringLiteral("CVRCaption"), ATexts.CVRCaption);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    AReport.SetVariable(QStringLiteral("Criteria"), ATexts.Criteria);
    AReport.SetVariable(QStringLiteral("Norway"), ATexts.Norway);
    AReport.SetVariable(QStringLiteral("UserCaption"),
                        ATexts.Norway ? QCoreApplication::translate("TReportLayouts", "User") : QString());
    AReport.SetVariable(QStringLiteral("VatCaption0"), QStringLiteral("0"));
    // A hotel without a customer number (-1) takes its rates from the settings of number 0.
    const int hotel = AFigures.HotelCustomerNumber();
    const TSetting rates[] = {hsVATValue1, hsVATValue2, hsVATValue3, hsVATValue4, hsVATValue5};
    for (int i = 0; i < 5; ++i)
        AReport.SetVariable(QStringLiteral("VatCaption%1").arg(i + 1),
                            VatCaption(THotelSetupTX::Setting(rates[i], hotel < 0 ? 0 : hotel)));
}

} // namespace vendrix
