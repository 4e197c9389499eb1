/*
 * Selects gift certificates by period, hotel, staff, type and state and binds the rows to a
 * printable report. SetToggle keeps the state flags consistent; StatusSet and SortOrder read them
 * and the sort flags for the query. PrepareNew drives a run: RunData fills FQuery, Texts words the
 * headings from the same flags, and Bind joins both to a new report. Prolongations take their own
 * path, with another selection, sort choice and template. Staff and Types must be loaded before
 * saved choices can be applied to them.
 */
#include "reports/GiftCertificateReportXX.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"
#include "gift/GiftCertificateKL.h"
#include "gift/GiftTokenTypeFX.h"
#include "reports/engine/EmailInfo.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportExpression.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

#include <algorithm>

namespace vendrix {

namespace {

// The context is the form's name, as ClassName gives it, and not this class's. It is part of the
// lookup key, so changing it would lose the translations.
QString Text(const char* AText)
{
    return QCoreApplication::translate("TGiftCertificateReportForm", AText);
}

using ReportCheckList::Apply;
using ReportCheckList::Ids;
using ReportCheckList::KeysCSV;

// The status toggles of the criteria line, in its order, with their states.
constexpr std::pair<TGiftReportToggle, TGiftCertificateStatus> kStatusToggles[] = {
    {grtIssued, gcsIssue},
    {grtRedeemed, gcsRedeem},
    {grtCanceled, gcsCancel},
    {grtExpired, gcsExpire},
    {grtGlobalRedeemed, gcsRedeemGlobal},
    {grtPartlyRedeemed, gcsRedeemPartly}};

// The sort toggles that order certificates, in the order they are asked.
constexpr std::pair<TGiftReportSort, TGiftCertificateSortOrder> kSorts[] = {
    {grsIssueDate, gcsoIssueDate},         {grsRedeemDate, gcsoRedeemDate},         {grsExpireDate, gcsoExpireDate},
    {grsTypeIssue, gcsoGiftCertTypeIssue}, {grsTypeRedeem, gcsoGiftCertTypeRedeem}, {grsNumber, gcsoGiftCertNumber}};

// One legend entry, the initial and the word: a status text "Issued" gives "I=Issued". The initial
// is cut from the same text, so the two cannot drift apart.
QString Letter(TGiftCertificateStatus AStatus)
{
    return GiftCertificateStatusText(AStatus).left(1) + QLatin1Char('=') + GiftCertificateStatusText(AStatus);
}

} // namespace

TGiftCertificateReportXX::TGiftCertificateReportXX(const QString& AReportName)
    : TReportFormXX(AReportName.isEmpty() ? SettingsName() : AReportName)
{
    // The same starting choice as SetFormComponents makes, but Staff and Types stay empty until
    // they are loaded. RunData takes an empty Staff list as no staff condition.
    Toggles[grtAll] = true;
    Sorts[grsIssueDate] = true;
}

TGiftCertificateReportXX::~TGiftCertificateReportXX() = default;

// All and Expired each stand alone, while the other states can be combined. Prolonged clears only
// All and Expired, and is itself cleared when one of the combinable states is switched, on or off.
// With Issued and Redeemed on, switching Expired on leaves Expired alone; switching Issued on
// after that clears Expired again.
void TGiftCertificateReportXX::SetToggle(TGiftReportToggle AToggle, bool AOn)
{
    Toggles[AToggle] = AOn;
    // Only the issue date flag is set here. The other sort flags keep their values, so a chosen
    // staff sort still comes first in SortOrder.
    const auto issueDateOnly = [this] {
        Sorts[grsIssueDate] = true;
        ProlongDateEnabled = false;
    };
    if (AToggle == grtAll || AToggle == grtExpired) {
        // Switching All or Expired off touches no other toggle and can leave none on. StatusSet
        // then returns the same empty set as for All.
        if (!AOn)
            return;
        for (int i = 0; i < kGiftReportToggleCount; ++i)
            if (i != AToggle)
                Toggles[i] = false;
        issueDateOnly();
        return;
    }
    Toggles[grtExpired] = false;
    Toggles[grtAll] = false;
    // Returns before the reset below, so the sort flags stay as they are and the prolong date
    // becomes a valid choice.
    if (AToggle == grtProlonged && AOn) {
        ProlongDateEnabled = true;
        return;
    }
    Toggles[grtProlonged] = false;
    issueDateOnly();
}

void TGiftCertificateReportXX::LoadStaff()
{
    // The last argument asks for active users only, hence the negation.
    QList<TPersonnelFX::TUserListRow> users = TPersonnelFX::SelectPersonelByPKDepartmentStr(QString(), {},
                                                                                            !IncludeDeletedStaff);
    // A stable sort keeps users with the same first name in the order the selection gave them.
    std::stable_sort(users.begin(), users.end(),
                     [](const auto& A, const auto& B) { return A.FirstName.localeAwareCompare(B.FirstName) < 0; });
    // The list is rebuilt with everyone checked, so an earlier choice is lost and has to be
    // applied again afterwards, as ReadProperties does.
    Staff.clear();
    for (const TPersonnelFX::TUserListRow& user : users)
        Staff.push_back({user.UserIDNumber, (user.FirstName + QLatin1Char(' ') + user.LastName).trimmed(), true});
}

void TGiftCertificateReportXX::LoadTypes()
{
    Types.clear();
    // The key -1 stands for certificates without a type. It goes into the selection and the saved
    // properties like a real id.
    Types.push_back({-1, GiftCertificateNoTypeText(), true});
    TBasicClient& types = TGiftTokenTypeFX::Shared().Client();
    // This walks the shared data set with its own cursor and leaves it at the end, so other code
    // must not count on its position across this call.
    for (types.First(); !types.Eof(); types.Next())
        Types.push_back({types.FieldByName(QStringLiteral("Id")).toInt(),
                         types.FieldByName(QStringLiteral("Text")).toString(), true});
}

// Expired excludes the other states. Otherwise each toggle that is on adds its status: Issued and
// Redeemed give gcsIssue and gcsRedeem. All and Prolonged have no entry in kStatusToggles and add
// nothing, so All yields an empty set.
TGiftCertificateStatusSet TGiftCertificateReportXX::StatusSet() const
{
    TGiftCertificateStatusSet set;
    if (Toggles[grtExpired]) {
        set.Include(gcsExpire);
        return set;
    }
    for (const auto& [toggle, status] : kStatusToggles)
        if (status != gcsExpire && Toggles[toggle])
            set.Include(status);
    return set;
}

// Several sort flags may be set at once, and the first match wins: staff, then the order of
// kSorts. With issue date and number both set, the result is gcsoIssueDate.
TGiftCertificateSortOrder TGiftCertificateReportXX::SortOrder() const
{
    // Prolongations are ordered by prolong date or by expiry date; the other sort flags are
    // ignored here.
    if (Toggles[grtProlonged])
        return Sorts[grsProlongDate] && ProlongDateEnabled ? gcsoProlongDate : gcsoExpireDate;
    if (Sorts[grsStaff])
        return gcsoUser;
    for (const auto& [sort, order] : kSorts)
        if (Sorts[sort])
            return order;
    // Reached when no flag is set, or only the prolong date without Prolonged.
    return gcsoExpireDate;
}

// The list holds hotel numbers, but the selection wants customer numbers, so they are translated
// here. With no hotel checked the lookup is skipped and the result is empty.
QString TGiftCertificateReportXX::HotelCustomerNumbers() const
{
    QStringList checked;
    for (const THotelListEntry& hotel : HotelList.Entries)
        if (hotel.Checked)
            checked << QString::number(hotel.HotelNumber);
    return checked.isEmpty() ? QString()
                             : TCustomerFX::GetCustomerNumbersFromHotelNumbers(checked.join(QLatin1Char(',')));
}

bool TGiftCertificateReportXX::RunData()
{
    if (!FQuery)
        FQuery = std::make_shared<TGiftTokenFX>();
    TGiftTokenFX& q = *FQuery;
    // The query object is reused between runs. The balance filter of the last run has to go, or it
    // would still hide rows of the new one.
    q.Client().SetFiltered(false);
    q.Client().Close();
    q.Close();
    // Every staff member checked is no condition, so that rows of users no longer
    // listed still show.
    const bool allStaff = std::all_of(Staff.begin(), Staff.end(), [](const auto& A) { return A.Checked; });
    const QString staff = allStaff ? QString() : KeysCSV(Staff, true);
    // An empty staff string already means no condition, so a list with nobody checked must stop
    // here; passed on, it would select everybody's certificates.
    if (!allStaff && staff.isEmpty())
        return false;
    const QString types = KeysCSV(Types, true);
    const QString hotels = HotelCustomerNumbers();
    // Prolongations leave before the amount and balance steps below: the states, OnlyOtherHotel
    // and OnlyWithBalance have no effect on them.
    if (Toggles[grtProlonged]) {
        q.SelectForGiftCertificateReportProlong(types, hotels, staff, GetFromDate(), GetToDate(), SortOrder(),
                                                GiftTokenNumber);
        q.Open();
        q.Client().Open();
        return !q.Client().IsEmpty();
    }
    q.SelectForGiftCertificateReport(types, hotels, staff, GetFromDate(), GetToDate(), StatusSet(), SortOrder(),
                                     OnlyOtherHotel, GiftTokenNumber);
    q.Open();
    TBasicClient& rows = q.Client();
    rows.Open();
    // Each certificate's issue amount once: on its first row by issue time.
    rows.AddIndex(QStringLiteral("ByNumber"), QStringLiteral("GiftTokenNumber;DateStampIssue"));
    // The index puts rows of one certificate next to each other, so comparing with the previous
    // number is enough. PriceOverwrite is not part of the key, so editing it does not move the row
    // during the walk.
    rows.SetIndexName(QStringLiteral("ByNumber"));
    QVariant previous;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QVariant number = rows.FieldByName(QStringLiteral("GiftTokenNumber"));
        if (previous.isValid() && number.toString() == previous.toString()) {
            // A certificate with three rows of 500 becomes 500, 0, 0 and adds 500 to a total
            // instead of 1500.
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("PriceOverwrite"), 0);
            rows.Post();
        }
        previous = number;
    }
    // The index served only the pass above. It is dropped so that the report prints in the order
    // chosen by SortOrder.
    rows.SetIndexName(QString());
    if (OnlyWithBalance) {
        // The filter gets bare values, so the column is looked up once beforehand. If it were
        // absent, the index would be -1, value() would give an empty variant that reads as 0, and
        // no row would pass.
        const int balance = rows.FieldNames().indexOf(QStringLiteral("GiftTokenBalance"));
        rows.SetFilter([balance](const QVariantList& AValues) { return AValues.value(balance).toDouble() != 0; });
        rows.SetFiltered(true);
    }
    rows.First();
    return !rows.IsEmpty();
}

// Null before the first RunData. The data set belongs to FQuery and is closed and refilled by the
// next run.
TDataSet* TGiftCertificateReportXX::Rows() const
{
    return FQuery ? &FQuery->Client() : nullptr;
}

QString TGiftCertificateReportXX::Subject() const
{
    const TDatedText subject = GetFromDate() == GetToDate()
                                   ? TDatedText{Text("Gift Certificate on %s"), {GetFromDate()}}
                                   : TDatedText{Text("Gift Certificate on %0:s to %1:s"), {GetFromDate(), GetToDate()}};
    return subject.Text(TFormatSettings::Current().ShortDateFormat);
}

// Title carries the dates already formatted, while DatedTitle keeps pattern and dates apart so
// that Bind can have them formatted at print time.
TGiftCertificateReportTexts TGiftCertificateReportXX::Texts() const
{
    TGiftCertificateReportTexts texts;
    const bool prolonged = Toggles[grtProlonged];
    if (GetFromDate() == GetToDate())
        texts.DatedTitle = {prolonged ? Text("Prolonged Gift Certificate on %s") : Text("Gift Certificate on %s"),
                            {GetFromDate()}};
    else
        texts.DatedTitle = {prolonged ? Text("Prolonged Gift Certificate on %0:s to %1:s")
                                      : Text("Gift Certificate on %0:s to %1:s"),
                            {GetFromDate(), GetToDate()}};
    texts.Title = texts.DatedTitle.Text(TFormatSettings::Current().ShortDateFormat);
    QStringList shown;
    // The names follow the order of kStatusToggles, not the order in which they were switched on.
    for (const auto& [toggle, status] : kStatusToggles)
        if (Toggles[toggle])
            shown << GiftCertificateStatusText(status);
    texts.Showing = Text("Showing: ") + (Toggles[grtAll] ? Text("All") : shown.join(QStringLiteral(", ")));
    QStringList tail;
    // The global and partly redeemed states are explained only where the hotel's settings enable
    // them.
    if (THotelSetupTX::SettingBool(hsGiftCertificateGlobalEnable, 0))
        tail << Letter(gcsRedeemGlobal);
    if (THotelSetupTX::SettingBool(hsGiftCertificateAllowPartlyRedeem, 0))
        tail << Letter(gcsRedeemPartly);
    QString legend = Text("Gift Certificate Status: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s");
    const TGiftCertificateStatus named[] = {gcsIssue, gcsRedeem, gcsCancel};
    // In "%%1:s" only the "%1" is filled by arg, so i = 1 yields the placeholders "%2:s" and
    // "%3:s", for the initial and the word of gcsRedeem.
    for (int i = 0; i < 3; ++i)
        legend.replace(QStringLiteral("%%1:s").arg(2 * i), GiftCertificateStatusText(named[i]).left(1))
            .replace(QStringLiteral("%%1:s").arg(2 * i + 1), GiftCertificateStatusText(named[i]));
    texts.StatusLegend = legend.replace(QStringLiteral("%6:s"), tail.join(QLatin1Char(' '))).trimmed();
    // Without optional states the legend ends in ", " once "%6:s" is gone; trimmed() takes the
    // blank and this takes the comma.
    if (texts.StatusLegend.endsWith(QLatin1Char(',')))
        texts.StatusLegend.chop(1);
    texts.HotelNames = GetHotelNameString(&HotelList);
    texts.SysInfo = GetSystemInfoText();
    texts.ShowFooter = !IsExcelFormat() || THotelSetupTX::SettingBool(hsShowHeaderFooterInExcelExport, 0);
    return texts;
}

QString TGiftCertificateReportXX::SplashCaption() const
{
    return Text("Building %s report...").replace(QStringLiteral("%s"), Text("Gift Certificate"));
}

// Works on its arguments alone, so rows and texts can come from elsewhere than a form. The
// template is set first because the bands edited next belong to it.
void TGiftCertificateReportXX::Bind(TReport& AReport, TDataSet& ARows, const TGiftCertificateReportTexts& ATexts,
                                    bool AProlonged)
{
    AReport.SetTemplateName(AProlonged ? QStringLiteral("ppGiftCertificateProlong")
                                       : QStringLiteral("ppGiftCertificate"));
    for (TReportBand& band : AReport.EditLayout().Bands)
        if (band.Kind == TBandKind::PageFooter)
            band.Visible = ATexts.ShowFooter ? QString() : QStringLiteral("1 = 0");
    AReport.DocumentName = ATexts.Title;
    AReport.BindPipeline(QStringLiteral("plGiftToken"), &ARows);
    AReport.SetVariable(QStringLiteral("Title"), ATexts.Title);
    AReport.SetVariable(QStringLiteral("Showing"), ATexts.Showing);
    AReport.SetVariable(QStringLiteral("StatusLegend"), ATexts.StatusLegend);
    AReport.SetVariable(QStringLiteral("HotelNames"), ATexts.HotelNames);
    AReport.SetVariable(QStringLiteral("SysInfo"), ATexts.SysInfo);
    if (!ATexts.DatedTitle.Pattern.isEmpty())
        TReportFormXX::SetDatedTextHook(AReport, QStringLiteral("pplblTitle"), ATexts.DatedTitle);
    // The row being printed, not the data set's cursor.
    const TReport* report = &AReport;
    // The hook keeps a plain pointer to the report, so AReport must stay in place for as long as
    // it can run.
    AReport.SetGetTextHook(QStringLiteral("ppStatusRedeem"), [report](const TReportComponent&, QString& AText) {
        IReportContext* context = report->RunContext();
        const QVariant status = context
                                    ? context->FieldValue(QStringLiteral("plGiftToken"), QStringLiteral("StatusRedeem"))
                                    : QVariant();
        // A null status would convert to 0 and could print as a real state, so it is left blank.
        AText = status.isNull() || !status.isValid() ? QString() : GiftCertificateStatusText(status.toInt());
    });
    TReportFormXX::SetPageOfPagesHook(AReport, QStringLiteral("pplblPageGetText"), Text("Page %0:s of %1:s"));
}

std::optional<TReportJob> TGiftCertificateReportXX::PrepareNew()
{
    // The base class prepares first in every case and its result is dropped. Excel data output
    // then ends here without a job.
    if (TReportFormXX::PrepareNew(); ReportOutputType == rotExcelData)
        return std::nullopt;
    if (!RunData()) {
        TellNothingToShow(Text("No items meet selected criteria"), mtInformation);
        return std::nullopt;
    }
    auto report = std::make_shared<TReport>();
    Bind(*report, FQuery->Client(), Texts(), Toggles[grtProlonged]);
    GetEmailInfo().Subject = Subject();
    TReportJob job;
    job.Report = report;
    // The report refers to rows owned by the query, so the job shares ownership and the rows can
    // outlive this form.
    job.Data = FQuery;
    return job;
}

void TGiftCertificateReportXX::SetHotelNumberCSV(const QString& AValue)
{
    TReportFormXX::SetHotelNumberCSV(AValue);
    // An empty list keeps the hotels checked as they are.
    if (!AValue.isEmpty())
        CheckHotels(HotelList, AValue);
}

void TGiftCertificateReportXX::SetFormComponents()
{
    TReportFormXX::SetFormComponents();
    Toggles.fill(false);
    Sorts.fill(false);
    // SetToggle also restores the issue date sort and disables the prolong date, so it must follow
    // the two fills.
    SetToggle(grtAll, true);
    OnlyOtherHotel = false;
    OnlyWithBalance = false;
    GiftTokenNumber.clear();
    // Has to be set before LoadStaff, which reads it.
    IncludeDeletedStaff = true;
    LoadTypes();
    LoadStaff();
}

// Of this class's own choices only the checked types and staff are stored; toggles, sorts and the
// other options are not.
void TGiftCertificateReportXX::SaveProperties(TIniText& APSFile, const QString& AKey) const
{
    TReportFormXX::SaveProperties(APSFile, AKey);
    APSFile.WriteString(AKey, QStringLiteral("Type"), KeysCSV(Types, true));
    APSFile.WriteString(AKey, QStringLiteral("User"), KeysCSV(Staff, true));
}

void TGiftCertificateReportXX::ReadProperties(const TIniText& APSFile, const QString& AKey)
{
    TReportFormXX::ReadProperties(APSFile, AKey);
    // The lists are loaded first because the stored keys are applied to their entries. If a value
    // is missing, its list stays fully checked.
    LoadTypes();
    LoadStaff();
    if (APSFile.ValueExists(AKey, QStringLiteral("Type")))
        Apply(Types, Ids(APSFile.ReadString(AKey, QStringLiteral("Type"), QString())), true);
    if (APSFile.ValueExists(AKey, QStringLiteral("User")))
        Apply(Staff, Ids(APSFile.ReadString(AKey, QStringLiteral("User"), QString())), true);
}

} // namespace vendrix
