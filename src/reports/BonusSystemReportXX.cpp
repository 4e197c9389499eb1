/*
 * Turns a list of bonus cards, checked hotels and a few switches into one selection of bonus point
 * rows and a printable report job over them. AddCard and CardRead fill the card list, whose
 * customer numbers RunData passes to the query together with the period, sort field and hotels.
 * PrepareNew runs the selection, then hands the open rows, the texts and the expiry day to the
 * static Bind. The query object and expiry day are kept between calls, so Rows and ExpireDate
 * reflect the last RunData.
 */
#include "reports/BonusSystemReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "folio/controller/BonusCardSystem.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "settings/HotelSetupTX.h"
#include "wares/CardTemplates.h"

#include <QCoreApplication>

#include <algorithm>

namespace vendrix {

namespace {

// The context string is part of the translation key: changing it, or a literal passed in, loses
// the existing translation and shows the literal itself.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TBonusSystemReportForm", AText);
}

// The rows are bound under this name and both print hooks read their fields through it, so the two
// uses must stay the same.
const QString kPipeline = QStringLiteral("plBonus");

// The "%s" of AText in turn by the from and to dates.
QString FillPeriod(QString AText, const QDate& AFrom, const QDate& ATo)
{
    const QString format = TFormatSettings::Current().ShortDateFormat;
    // Each pass replaces the first "%s" still left, so the from date must come first. An invalid
    // date leaves its place empty.
    for (const QDate& day : {AFrom, ATo})
        if (const qsizetype at = AText.indexOf(QStringLiteral("%s")); at >= 0)
            AText.replace(at, 2, day.toString(format));
    return AText;
}

// The day of a date column as either engine gives it.
QDate DayOf(const QVariant& AValue)
{
    // Text is cut to its first ten characters, so "2024-03-05 14:30:00" gives 5 March 2024. Text
    // in another form, or a null value, gives an invalid date, which the caller has to test.
    if (AValue.typeId() == QMetaType::QString)
        return QDate::fromString(AValue.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return AValue.toDateTime().date();
}

} // namespace

TBonusSystemReportXX::TBonusSystemReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
}

TBonusSystemReportXX::~TBonusSystemReportXX() = default;

QString TBonusSystemReportXX::CardNumberCaption()
{
    return Text("Card number");
}

bool TBonusSystemReportXX::AddCard(const QString& ANumber)
{
    const QString number = ANumber.trimmed();
    // Duplicates are found by the trimmed number, so " 1001 " counts as the listed "1001". Blank
    // and repeated numbers are refused without a message.
    if (number.isEmpty()
        || std::any_of(Cards.begin(), Cards.end(), [&](const TBonusReportCard& A) { return A.Number == number; }))
        return false;
    const std::shared_ptr<IBonusCardSystem> cards = TBonusCardSystem::Get();
    // The card system looks customers up by the full card string, so one is generated from the
    // typed number first.
    const QString cardString = cards->CardCodeGenerate(cards->GetBonusCardHotelNameHS(), number);
    int customer = 0;
    if (!cards->CustomerCardAssigned(cardString, customer)) {
        TDialog::MessageDLGCenter(nullptr, Text("Card not assigned to any customer"), mtWarning, {mbOK});
        return false;
    }
    Cards.push_back({number, cardString, customer});
    return true;
}

bool TBonusSystemReportXX::CardRead(const QString& ACardString)
{
    TCardTypeSet types;
    QHash<QString, QString> tags;
    // Both tests are needed for a swipe to count as a bonus card: a template must match and the
    // types it reports must include ctBonus. The match also fills the tags that the card number is
    // read from below.
    if (TCardTemplates::Get()->GetTemplate(ACardString, -1, ctBonus, false, types, tags) == 0
        || !types.Contains(ctBonus))
        return false;
    const std::shared_ptr<IBonusCardSystem> cards = TBonusCardSystem::Get();
    const QString cardString = cards->ReformatCard(ACardString, -1);
    const QString number = tags.value(QStringLiteral("CardNumber")).trimmed();
    // Still true, although nothing is added: the result says the swipe was recognised, not that
    // the list grew. AddCard returns false in the same case.
    if (number.isEmpty()
        || std::any_of(Cards.begin(), Cards.end(), [&](const TBonusReportCard& A) { return A.Number == number; }))
        return true;
    int customer = 0;
    if (cards->CustomerCardAssigned(cardString, customer))
        Cards.push_back({number, cardString, customer});
    else
        TDialog::MessageDLGCenter(nullptr, Text("Card not assigned to any customer"), mtWarning, {mbOK});
    return true;
}

QString TBonusSystemReportXX::OrderField() const
{
    switch (Sort) {
    case bsoDate:
        return QStringLiteral("DateStamp");
    case bsoBonusPoints:
        return QStringLiteral("BonusPointsMinusTotal");
    default:
        return QStringLiteral("CustomerNumber");
    }
}

QString TBonusSystemReportXX::CustomerNumbers() const
{
    // Two cards of one customer put that number in twice, as in "12,12". No cards give an empty
    // string.
    QStringList numbers;
    for (const TBonusReportCard& card : Cards)
        numbers << QString::number(card.CustomerNumber);
    return numbers.join(QLatin1Char(','));
}

QString TBonusSystemReportXX::HotelCustomerNumbers() const
{
    QStringList checked;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    // With no hotel checked the customer lookup is skipped and the result is empty.
    return checked.isEmpty() ? QString()
                             : TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
}

bool TBonusSystemReportXX::RunData()
{
    if (!FQuery)
        FQuery = std::make_shared<TBonusPointsManualFX>();
    // Read again on each run, so a changed setting takes effect with the next report. "20240131"
    // gives 31 January 2024; blank or otherwise unreadable text gives an invalid date, and then no
    // row prints in red.
    FExpireDate = QDate::fromString(THotelSetupTX::Setting(hsBonusPointsExpiredDate, 0).trimmed(),
                                    QStringLiteral("yyyyMMdd"));
    TBonusPointsManualFX& q = *FQuery;
    // The query object is reused, so the rows of the previous run are closed before a new
    // selection is set up.
    q.Client().Close();
    q.Close();
    // Invalid dates stand for "no period" when all transactions are wanted.
    q.SelectBonusReport(1, CustomerNumbers(), IncludeAll ? QDate() : GetFromDate(), IncludeAll ? QDate() : GetToDate(),
                        OrderField(), HotelCustomerNumbers(), ManualWaresOnly, IncludeExpired);
    q.Open();
    q.Client().Open();
    q.Client().First();
    return !q.Client().IsEmpty();
}

TDataSet* TBonusSystemReportXX::Rows() const
{
    // Null until the first RunData. The data set belongs to the query object, so callers must not
    // delete it.
    return FQuery ? &FQuery->Client() : nullptr;
}

QString TBonusSystemReportXX::Subject() const
{
    return FillPeriod(Text("Bonus points report on %s to %s"), GetFromDate(), GetToDate());
}

TBonusSystemReportTexts TBonusSystemReportXX::Texts() const
{
    TBonusSystemReportTexts texts;
    texts.Title = IncludeAll ? Text("Bonus points (All transactions)")
                             : FillPeriod(Text("Bonus points on %s to %s"), GetFromDate(), GetToDate());
    QString criteria;
    // Cards 1001 and 1002 with manual wares only give, untranslated, "Types criteria: Card number:
    // 1001 1002. Only turnover from manuel Bonuswares." The final trim drops the space after the
    // last part.
    if (!Cards.isEmpty()) {
        criteria = Text("Types criteria: ") + CardNumberCaption() + QLatin1Char(':');
        for (const TBonusReportCard& card : Cards)
            criteria += QLatin1Char(' ') + card.Number;
        criteria += QStringLiteral(". ");
    }
    if (ManualWaresOnly)
        criteria += Text("Only turnover from manuel Bonuswares") + QStringLiteral(". ");
    if (IncludeExpired)
        criteria += Text("Incl. expired points") + QStringLiteral(". ");
    texts.Criteria = criteria.trimmed();
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.SysInfo = GetSystemInfoText();
    return texts;
}

QString TBonusSystemReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Bonus Points"));
}

// The report keeps a pointer to ARows rather than a copy, so the data set must outlive it.
void TBonusSystemReportXX::Bind(TReport& AReport, TDataSet& ARows, const TBonusSystemReportTexts& ATexts,
                                const QDate& AExpireDate)
{
    AReport.SetTemplateName(QStringLiteral("pprBonusPayment"));
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(kPipeline, &ARows);
    AReport.SetVariable(QStringLiteral("Title"), ATexts.Title);
    AReport.SetVariable(QStringLiteral("HotelNames"), ATexts.HotelNames);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    AReport.SetVariable(QStringLiteral("Criteria"), ATexts.Criteria);
    // The row being printed, not the data set's cursor.
    const TReport* report = &AReport;
    // A row whose Pieces is zero or null prints "Manual" instead of the number; without a running
    // context the text stays as it was.
    AReport.SetGetTextHook(QStringLiteral("ppPiecesGetText"), [report](const TReportComponent&, QString& AText) {
        IReportContext* context = report->RunContext();
        if (context && context->FieldValue(kPipeline, QStringLiteral("Pieces")).toInt() == 0)
            AText = Text("Manual");
    });
    AReport.SetBeforePrintHook(QStringLiteral("ppDetailBeforePrint"), [AExpireDate](TBeforePrintArgs& AArgs) {
        const QDate day = AArgs.Context ? DayOf(AArgs.Context->FieldValue(kPipeline, QStringLiteral("DateStamp")))
                                        : QDate();
        // With an expiry day of 31 January, a row of that day is red and one of 1 February black.
        // Both validity tests matter, because an invalid QDate compares as earlier than a valid
        // one and an undated row would otherwise turn red. Black is set explicitly, so each row
        // gets its own colour.
        AArgs.Color = AExpireDate.isValid() && day.isValid() && day <= AExpireDate ? QColor(Qt::red)
                                                                                   : QColor(Qt::black);
    });
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

std::optional<TReportJob> TBonusSystemReportXX::PrepareNew()
{
    // The inherited preparation runs first and its result is dropped; only then is the output type
    // tested. Raw Excel data yields no job here, and the selection is not run.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    if (!RunData()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtError);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, FQuery->Client(), Texts(), FExpireDate);
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // The job shares ownership of the query, which keeps the bound rows alive for as long as the
    // job holds them, even if this object is destroyed first.
    job.Data = FQuery;
    return job;
}

void TBonusSystemReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty list leaves the current hotel ticks alone instead of clearing them.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TBonusSystemReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    Sort = bsoDate;
}

} // namespace vendrix
