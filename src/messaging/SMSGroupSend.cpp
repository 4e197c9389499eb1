#include "messaging/SMSGroupSend.h"

#include "core/SystemCL.h"
#include "data/sets/DataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportTemplates.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace vendrix {

namespace {

QString StateTr(const char* AText)
{
    return QCoreApplication::translate("TSMSTemplateSendStateDialog", AText);
}

// The characters above "~" that the default alphabet has.
const QString kStandardLatin1 = QString::fromUtf8("¡£¤¥§¿ÄÅÆÇÉÑÖØÜßàäåæèéìñòöøùü");

bool StandardSMSChar(QChar AChar)
{
    const char16_t c = AChar.unicode();
    if (c == u'\n' || c == u'\r' || c == 27)
        return true;
    if ((c >= 32 && c <= 95) || (c >= u'a' && c <= u'z') || c == u'{' || c == u'}' || c == u'~')
        return true;
    return c <= 255 && kStandardLatin1.contains(AChar);
}

} // namespace

int FirstNonStandardSMSChar(const QString& AText)
{
    for (int i = 0; i < AText.size(); ++i)
        if (!StandardSMSChar(AText.at(i)))
            return i;
    return -1;
}

bool TSMSGroupSend::MaySend(QString& AReason)
{
    TLoginSMX* login = GetLoginSMX();
    const bool may = login && login->SignedIn()
                     && (login->IsMasterLogin() || login->GrantedAccess(ppReception, kAccessFunction) == alReadWrite);
    AReason = may ? QString()
                  : QCoreApplication::translate("TSMSTemplateDialog",
                                                "You have no right to send text messages to a group of guests.");
    return may;
}

QString TSMSGroupSend::StateText(TSMSMultipleSendState AState)
{
    switch (AState) {
    case smssAllOK:
        return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "All of your SMS's has been sent."));
    case smssAllBad:
        return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "None of your SMS's has been sent."));
    case smssOutcomeUnknown:
        return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog",
                                         "Whether all of your SMS's were sent is not known: the gateway did not answer "
                                         "for some of them."));
    case smssSomeBad:
        break;
    }
    return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Some of your SMS's could no be sent."));
}

QString TSMSGroupSend::InfoText(const TCustomSMSTagResolverResults* AResults)
{
    if (!AResults)
        return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Detail status cannot be shown."));
    if (AResults->HasAllOK())
        return StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "There were no error's detected."));
    QStringList lines;
    const std::pair<int, const char*> counts[] = {
        {AResults->CountBlankTag(),
         QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "There was %1 SMS's where tags were blank.")},
        {AResults->CountParseError(),
         QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "There was %1 SMS's that couldn't be built.")},
        {AResults->CountSendError(),
         QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "There was %1 SMS's that couldn't be sent.")},
        {AResults->CountOutcomeUnknown(),
         QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog",
                           "There was %1 SMS's that the gateway did not answer for: check at the gateway whether "
                           "they were sent before sending them again.")},
    };
    for (const auto& [count, text] : counts)
        if (count > 0)
            lines << StateTr(text).arg(count);
    return lines.join(QLatin1Char('\n'));
}

QList<TSMSSendStateRow> TSMSGroupSend::Rows(const TCustomSMSTagResolverResults& AResults)
{
    const std::pair<TSMSTagResolverItemState, const char*> words[] = {
        {strisBlankTag, QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Blank tag")},
        {strisParseError, QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Parse error")},
        {strisSendError, QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Send error")},
        {strisOutcomeUnknown, QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "Not known")},
    };
    QList<TSMSSendStateRow> rows;
    for (int i = 0; i < AResults.Count(); ++i) {
        const TCustomSMSTagResolverResultItem& item = AResults.Items(i);
        QStringList states;
        for (const auto& [state, word] : words)
            if (item.States.Contains(state))
                states << StateTr(word);
        rows << TSMSSendStateRow{item.CountryCode, item.PhoneNumber,
                                 states.isEmpty() ? StateTr(QT_TRANSLATE_NOOP("TSMSTemplateSendStateDialog", "OK"))
                                                  : states.join(QLatin1Char(',')),
                                 item.Text};
    }
    return rows;
}

TSMSGroupSend::TReportOfRows TSMSGroupSend::Report(const QList<TSMSSendStateRow>& ARows)
{
    TReportOfRows out;
    QList<TFieldDef> fields;
    for (const char* name : {"CountryCode", "PhoneNumber", "Status", "Text"})
        fields << TFieldDef{QLatin1String(name), ftString, name == std::string_view("Text") ? 2000 : 100};
    out.Rows = std::make_shared<TRowSet>(fields);
    for (const TSMSSendStateRow& row : ARows) {
        out.Rows->Append();
        out.Rows->SetFieldByName(QStringLiteral("CountryCode"), row.CountryCode);
        out.Rows->SetFieldByName(QStringLiteral("PhoneNumber"), row.PhoneNumber);
        out.Rows->SetFieldByName(QStringLiteral("Status"), row.Status);
        out.Rows->SetFieldByName(QStringLiteral("Text"), row.Text);
        out.Rows->Post();
    }
    out.Rows->First();
    out.Report = std::make_shared<TReport>(LoadReportLayout(QStringLiteral("ppSMSSendState")));
    out.Report->BindPipeline(QStringLiteral("Pipeline"), out.Rows.get());
    return out;
}

TServicePoint<TCardManageSMSDialogFunction>& CardManageSMSDialogPoint()
{
    static TServicePoint<TCardManageSMSDialogFunction> point("messaging: card-management SMS dialog", "messaging");
    return point;
}

} // namespace vendrix
