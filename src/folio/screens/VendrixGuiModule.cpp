/*
 * Keeps a till user's GUI settings in memory and moves them to and from a settings text. A setter
 * compares, stores and then fires OnGUIChange through Fire and FireGUIChange, while ResetGuiProps
 * and SetTabletDefaults assign the fields directly and stay silent. DslSettingLoad starts from the
 * defaults and lets TUIsetting call back into DslReadProperties. DslSaveProperties writes the
 * names that DslReadProperties looks up, so the two must change together. HoldFire is the switch
 * shared with the options form: whoever sets it must clear it again, also after an exception.
 */
#include "folio/screens/VendrixGuiModule.h"

#include "forms/UIsetting.h"
#include "session/LoginSMX.h"
#include "uisettings/IniText.h"

#include <QPointer>

namespace vendrix {

namespace {

// Does not own the module. QPointer turns null by itself when the object is destroyed, so Instance
// cannot return a dangling pointer and the destructor has nothing to clear.
QPointer<TVendrixGuiModule> instance;

// The version of the stored bar sets: members added since version 0, 1 and 2 are
// switched on when older settings are read.
constexpr int kBarSetVersion = 3;

// Sets AField and fires when the value changed.
template <typename T>
bool Change(T& AField, const T& AValue)
{
    // The helper only answers whether the value differed; the calling setter does the firing.
    // Setting a zoom of 100 over 100 returns false here and causes no redraw.
    if (AField == AValue)
        return false;
    AField = AValue;
    return true;
}

} // namespace

// Compares chosen attributes instead of the whole QFont, the same ones that ReadFont and WriteFont
// keep. bold() is a yes or no answer, so a change from DemiBold to Bold counts as the same font
// and SetFont does not store it.
bool TGuiFont::SameAs(const TGuiFont& AOther) const
{
    return Font.family() == AOther.Font.family() && Font.bold() == AOther.Font.bold()
           && Font.italic() == AOther.Font.italic() && Font.underline() == AOther.Font.underline()
           && Font.strikeOut() == AOther.Font.strikeOut() && Font.pointSize() == AOther.Font.pointSize()
           && Color == AOther.Color;
}

TVendrixGuiModule::TVendrixGuiModule(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("VendrixGuiModule"));
    // No initial font is recorded yet at this point, so both button fonts stay empty after the
    // reset.
    ResetGuiProps();
    // The module constructed last is the one Instance answers, even if an earlier one still
    // exists.
    instance = this;
}

TVendrixGuiModule::~TVendrixGuiModule() = default;

// Only records the pair; it neither loads that user's settings nor fires.
void TVendrixGuiModule::UpdateLoginInfo(int ADepartmentId, int AUserId)
{
    FLoginInfo.DepartmentId = ADepartmentId;
    FLoginInfo.UserID = AUserId;
}

void TVendrixGuiModule::FireGUIChange(QObject* AMainWindow)
{
    // A change made under HoldFire is not queued. Nothing fires when the flag is cleared, so the
    // code that held it has to announce the result itself.
    if (!HoldFire && OnGUIChange)
        OnGUIChange(AMainWindow);
}

void TVendrixGuiModule::Fire()
{
    // The sender is the module's parent, so a handler gets null when the module was created
    // without an owner.
    FireGUIChange(parent());
}

TVendrixGuiModule* TVendrixGuiModule::Instance()
{
    return instance.data();
}

// ---------------------------------------------------------------- setters

void TVendrixGuiModule::SetTopBarSet(TVendrix::TTopBarSet AValue)
{
    // The bar setters replace the whole set. To switch a single button, a caller has to start from
    // the current set and pass the changed copy.
    if (Change(FTopBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetActionFolioBarSet(TVendrix::TActionFolioBarSet AValue)
{
    if (Change(FActionFolioBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetActionTransactionBarSet(TVendrix::TActionTransactionBarSet AValue)
{
    if (Change(FActionTransactionBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetActionReceiptBarSet(TVendrix::TActionReceiptBarSet AValue)
{
    if (Change(FActionReceiptBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetRightReportBarSet(TVendrix::TRightReportBarSet AValue)
{
    if (Change(FRightReportBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetRightOtherBarSet(TVendrix::TRightOtherBarSet AValue)
{
    if (Change(FRightOtherBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetRightSystemBarSet(TVendrix::TRightSystemBarSet AValue)
{
    if (Change(FRightSystemBarSet, AValue))
        Fire();
}

void TVendrixGuiModule::SetZoomPercentLines(int AValue)
{
    // The value is stored as given; the options form's slider is what keeps its input between 100
    // and 250.
    if (Change(FZoomPercentLines, AValue))
        Fire();
}

void TVendrixGuiModule::SetWareBtnHeight(int AValue)
{
    if (Change(FWareBtnHeight, AValue))
        Fire();
}

void TVendrixGuiModule::SetWareBtnWidth(int AValue)
{
    if (Change(FWareBtnWidth, AValue))
        Fire();
}

void TVendrixGuiModule::SetFolioTransactionView(const QString& AValue)
{
    // The layout is one text with lines separated by a newline, and empty text means that no
    // layout is saved. DslSaveProperties splits at that character and DslReadProperties joins with
    // it.
    if (Change(FFolioTransactionView, AValue))
        Fire();
}

void TVendrixGuiModule::SetTableGridPendingVisible(bool AValue)
{
    if (Change(FTableGridPendingVisible, AValue))
        Fire();
}

void TVendrixGuiModule::SetGroupByTableType(bool AValue)
{
    if (Change(FGroupByTableType, AValue))
        Fire();
}

void TVendrixGuiModule::SetFont(std::optional<TGuiFont>& AFont, std::optional<TGuiFont>& AInitial,
                                const TGuiFont& AValue)
{
    // Recorded once and never replaced, because ResetGuiProps restores it. Assigning 9 points,
    // then 12, then resetting gives 9 points again.
    if (!AInitial)
        AInitial = AValue;
    // An empty AFont counts as a change, so the first assignment is stored whatever its value.
    if (AFont && AFont->SameAs(AValue))
        return;
    AFont = AValue;
    Fire();
}

void TVendrixGuiModule::SetWareBtnFont(const TGuiFont& AValue)
{
    SetFont(FWareBtnFont, FInitialWareBtnFont, AValue);
}

void TVendrixGuiModule::SetBtnFontVendrix(const TGuiFont& AValue)
{
    SetFont(FBtnFontVendrix, FInitialBtnFontVendrix, AValue);
}

// ---------------------------------------------------------------- defaults

void TVendrixGuiModule::ResetGuiProps()
{
    FZoomPercentLines = 100;
    FTabletMode = false;
    FWareBtnHeight = 44;
    FWareBtnWidth = 100;
    FTopBarSet = TVendrix::Full<TVendrix::TTopBar>(TVendrix::TopBarCount);
    FActionFolioBarSet = TVendrix::Full<TVendrix::TActionFolioBar>(TVendrix::ActionFolioBarCount);
    FActionTransactionBarSet = TVendrix::Full<TVendrix::TActionTransactionBar>(TVendrix::ActionTransactionBarCount);
    FActionReceiptBarSet = TVendrix::Full<TVendrix::TActionReceiptBar>(TVendrix::ActionReceiptBarCount);
    FRightReportBarSet = TVendrix::Full<TVendrix::TRightReportBar>(TVendrix::RightReportBarCount);
    FRightOtherBarSet = TVendrix::Full<TVendrix::TRightOtherBar>(TVendrix::RightOtherBarCount);
    FRightSystemBarSet = TVendrix::Full<TVendrix::TRightSystemBar>(TVendrix::RightSystemBarCount);
    // Until a font has been assigned there is nothing to come back to, and the guards leave the
    // fonts as they are.
    if (FInitialWareBtnFont)
        FWareBtnFont = FInitialWareBtnFont;
    if (FInitialBtnFontVendrix)
        FBtnFontVendrix = FInitialBtnFontVendrix;
    FTableGridPendingVisible = true;
    FGroupByTableType = false;
}

// Replaces the bar sets only; sizes, zoom, fonts and table options keep their values. The right
// report bar loses all its buttons.
void TVendrixGuiModule::SetTabletDefaults()
{
    using V = TVendrix;
    FTopBarSet = {V::btbSales, V::btbInvoices, V::btbInvoice, V::btbTables, V::btbTabRm, V::btbKitchen};
    FActionFolioBarSet = {V::afbCustomer, V::afbOpenRes, V::afbZoom};
    FActionTransactionBarSet = {V::atbMarkWares,   V::atbMarkAll,  V::atbCancelCards, V::atbDiscount,
                                V::atbDeleteTrans, V::atbMultiply, V::atbMove,        V::atbCreditCityTax};
    FActionReceiptBarSet = {V::arbReprint, V::arbBillCopy, V::arbPrebill, V::arbCancel};
    FRightReportBarSet = {};
    FRightOtherBarSet = {V::bobChangeProject, V::bobEnter, V::bobCashbox};
    FRightSystemBarSet = {V::bsbRefresh, V::bsbPrint, V::bsbPreview, V::bsbClose};
}

QString TVendrixGuiModule::TerminalName() const
{
    // A name set explicitly wins over the login's. Without either the result is empty, and value
    // names then carry no suffix.
    if (!FTerminalName.isEmpty())
        return FTerminalName;
    return GetLoginSMX() ? GetLoginSMX()->Terminal() : QString();
}

// ---------------------------------------------------------------- load, read, save

void TVendrixGuiModule::DslSettingLoad()
{
    // FSetting doubles as the mark that loading was done, so a second call returns here and keeps
    // what was changed since.
    if (FSetting)
        return;
    // Defaults come first because DslReadProperties returns at once for a missing section and
    // otherwise uses the current values for whatever is not stored.
    ResetGuiProps();
    TUIsetting::TEvents events;
    // The callback is handed over with the constructor so that it is in place before
    // LoadUserSetting runs.
    events.OnPropSaveMain1ReadProperties = [this](TIniText& file, const QString& key) { DslReadProperties(file, key); };
    FSetting = new TUIsetting(this, QString::fromLatin1(SettingName), true, false, events);
    FSetting->LoadUserSetting();
    // One announcement for the whole load. It calls the handler directly, so HoldFire is not
    // consulted and the sender is the module itself instead of its parent.
    if (OnGUIChange)
        OnGUIChange(this);
}

std::optional<TGuiFont> TVendrixGuiModule::ReadFont(const TIniText& AFile, const QString& ASection)
{
    // The name decides whether a font is stored at all; without it, size, style and colour are
    // ignored.
    if (!AFile.ValueExists(ASection, QStringLiteral("Font.Name")))
        return std::nullopt;
    TGuiFont font;
    font.Font.setFamily(AFile.ReadString(ASection, QStringLiteral("Font.Name")));
    // QFont accepts only point sizes above zero, and pointSize() answers -1 for a font sized in
    // pixels. A stored -1 or 0 therefore becomes 1, and a missing value becomes 9.
    font.Font.setPointSize(qMax(1, AFile.ReadInteger(ASection, QStringLiteral("Font.Size"), 9)));
    // A bit mask: 1 is bold, 2 italic, 4 underline and 8 strikeout, so a stored 5 gives a bold,
    // underlined font. WriteFont has to use the same bits.
    const int style = AFile.ReadInteger(ASection, QStringLiteral("Font.Style"), 0);
    font.Font.setBold(style & 1);
    font.Font.setItalic(style & 2);
    font.Font.setUnderline(style & 4);
    font.Font.setStrikeOut(style & 8);
    // The colour is stored as decimal text; toUInt answers 0 for text that is not a number.
    font.Color = TColor(AFile.ReadString(ASection, QStringLiteral("Font.Color"), QStringLiteral("0")).toUInt());
    return font;
}

void TVendrixGuiModule::WriteFont(TIniText& AFile, const QString& ASection, const std::optional<TGuiFont>& AFont)
{
    // Without a font nothing is written, so this function does not remove a font stored earlier.
    if (!AFont)
        return;
    const QFont& f = AFont->Font;
    AFile.WriteString(ASection, QStringLiteral("Font.Name"), f.family());
    AFile.WriteInteger(ASection, QStringLiteral("Font.Size"), f.pointSize());
    AFile.WriteInteger(ASection, QStringLiteral("Font.Style"),
                       (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
    AFile.WriteString(ASection, QStringLiteral("Font.Color"), QString::number(AFont->Color));
}

void TVendrixGuiModule::DslReadProperties(TIniText& APSFile, const QString& AKey)
{
    // Returning before HoldFire is touched leaves fields, fonts and flag exactly as they were.
    if (!APSFile.SectionExists(AKey))
        return;
    const QString t = TerminalName();
    // Appends the terminal to the value name: for a terminal T1, WareBtnHeight is looked up as
    // WareBtnHeightT1. DslSaveProperties must build its names the same way.
    const auto name = [&t](const char* AName) { return QLatin1String(AName) + t; };
    // The font setters further down would otherwise fire in the middle of the read, with half of
    // the values still old.
    HoldFire = true;
    try {
        FZoomPercentLines = APSFile.ReadInteger(AKey, name("ZoomPercentLines"), FZoomPercentLines);
        // The top bar's value stands for all the bar sets: if it exists, the others are read too
        // and the tablet flag is not looked at.
        if (APSFile.ValueExists(AKey, name("TopBarVisibleSetting"))) {
            using V = TVendrix;
            // Settings stored without this number count as version 0 and pass all three checks
            // below.
            const int version = APSFile.ReadInteger(AKey, name("TopBarVisibleSettingHelper"), 0);
            const auto text = [&](const char* AName, const QString& ACurrent) {
                return APSFile.ReadString(AKey, name(AName), ACurrent);
            };
            // A missing value falls back to the current set, written as CSV and parsed again, so
            // that bar keeps its buttons.
            FTopBarSet = V::CSV2TopBarSet(text("TopBarVisibleSetting", V::SetToCSV(FTopBarSet, V::TopBarCount)));
            FActionFolioBarSet = V::CSV2ActionFolioBarSet(
                text("ActionFolioBarVisibleSetting", V::SetToCSV(FActionFolioBarSet, V::ActionFolioBarCount)));
            FActionTransactionBarSet = V::CSV2ActionTransactionBarSet(
                text("ActionTransactionBarVisibleSetting",
                     V::SetToCSV(FActionTransactionBarSet, V::ActionTransactionBarCount)));
            FActionReceiptBarSet = V::CSV2ActionReceiptBarSet(
                text("ActionReceiptBarVisibleSetting", V::SetToCSV(FActionReceiptBarSet, V::ActionReceiptBarCount)));
            FRightReportBarSet = V::CSV2RightReportBarSet(
                text("RightReportBarVisibleSetting", V::SetToCSV(FRightReportBarSet, V::RightReportBarCount)));
            FRightOtherBarSet = V::CSV2RightOtherBarSet(
                text("RightOtherBarVisibleSetting", V::SetToCSV(FRightOtherBarSet, V::RightOtherBarCount)));
            FRightSystemBarSet = V::CSV2RightSystemBarSet(
                text("RightSystemBarVisibleSetting", V::SetToCSV(FRightSystemBarSet, V::RightSystemBarCount)));
            // Buttons that came after the stored version are shown.
            if (version == 0)
                FTopBarSet.Include(V::btbBill).Include(V::btbCheckout);
            // The checks add up: version 0 passes all three, version 1 this one and the next,
            // version 2 only the next, version 3 none. A new button needs a further check and a
            // higher kBarSetVersion.
            if (version <= 1)
                FActionReceiptBarSet.Include(V::arbAddImage);
            if (version <= 2)
                FActionTransactionBarSet.Include(V::atbMove).Include(V::atbCreditCityTax);
        } else if (APSFile.ReadBool(AKey, name("TabletModeHideBtns"), FTabletMode)) {
            // Reached only while no bar sets are stored for this terminal. DslSaveProperties
            // writes them, so after a save the flag no longer decides.
            SetTabletDefaults();
        } else {
            ResetGuiProps();
        }
        // Font values carry no terminal suffix, so terminals that read the same AKey share them.
        // Going through the setter also records the font as the initial one if none was assigned
        // before.
        if (auto font = ReadFont(APSFile, AKey))
            SetWareBtnFont(*font);
        // The second font uses the same value names as the first and therefore needs a section of
        // its own, AKey followed by 1.
        if (auto font = ReadFont(APSFile, AKey + QLatin1Char('1')))
            SetBtnFontVendrix(*font);
        FWareBtnHeight = APSFile.ReadInteger(AKey, name("WareBtnHeight"), FWareBtnHeight);
        FWareBtnWidth = APSFile.ReadInteger(AKey, name("WareBtnWidth"), FWareBtnWidth);
        FTableGridPendingVisible = APSFile.ReadBool(AKey, name("TableGridPendingVisible"), FTableGridPendingVisible);
        FGroupByTableType = APSFile.ReadBool(AKey, name("GroupByTableType"), FGroupByTableType);
        // The layout's lines, numbered so that its own section lines survive.
        QStringList lines;
        const QString view = AKey + t;
        // Reading stops at the first missing number: with 1, 2 and 4 stored, only two lines come
        // back. With none stored, the layout becomes empty.
        for (int i = 1; APSFile.ValueExists(view, QString::number(i)); ++i)
            lines << APSFile.ReadString(view, QString::number(i));
        FFolioTransactionView = lines.join(QLatin1Char('\n'));
    } catch (...) {
        // Without this a failed read would leave the module silent from then on. Values read
        // before the failure stay changed, and the error goes on to the caller.
        HoldFire = false;
        throw;
    }
    // The flag is cleared, not restored to an earlier state, so a hold set by the caller ends here
    // as well.
    HoldFire = false;
}

void TVendrixGuiModule::DslSaveProperties(TIniText& APSFile, const QString& AKey)
{
    using V = TVendrix;
    const QString t = TerminalName();
    const auto name = [&t](const char* AName) { return QLatin1String(AName) + t; };
    APSFile.WriteInteger(AKey, name("ZoomPercentLines"), FZoomPercentLines);
    // Stored beside the bar sets so that the next read does not switch on again the newer buttons
    // the user has hidden.
    APSFile.WriteInteger(AKey, name("TopBarVisibleSettingHelper"), kBarSetVersion);
    APSFile.WriteString(AKey, name("TopBarVisibleSetting"), V::SetToCSV(FTopBarSet, V::TopBarCount));
    APSFile.WriteString(AKey, name("ActionFolioBarVisibleSetting"),
                        V::SetToCSV(FActionFolioBarSet, V::ActionFolioBarCount));
    APSFile.WriteString(AKey, name("ActionTransactionBarVisibleSetting"),
                        V::SetToCSV(FActionTransactionBarSet, V::ActionTransactionBarCount));
    APSFile.WriteString(AKey, name("ActionReceiptBarVisibleSetting"),
                        V::SetToCSV(FActionReceiptBarSet, V::ActionReceiptBarCount));
    APSFile.WriteString(AKey, name("RightReportBarVisibleSetting"),
                        V::SetToCSV(FRightReportBarSet, V::RightReportBarCount));
    APSFile.WriteString(AKey, name("RightOtherBarVisibleSetting"),
                        V::SetToCSV(FRightOtherBarSet, V::RightOtherBarCount));
    APSFile.WriteString(AKey, name("RightSystemBarVisibleSetting"),
                        V::SetToCSV(FRightSystemBarSet, V::RightSystemBarCount));
    APSFile.WriteInteger(AKey, name("WareBtnHeight"), FWareBtnHeight);
    APSFile.WriteInteger(AKey, name("WareBtnWidth"), FWareBtnWidth);
    APSFile.WriteBool(AKey, name("TableGridPendingVisible"), FTableGridPendingVisible);
    APSFile.WriteBool(AKey, name("GroupByTableType"), FGroupByTableType);
    // The layout stays in memory: its lines go into the section as numbered values.
    const QString view = AKey + t;
    // Erasing first removes surplus lines: two lines saved over five would otherwise leave 3 to 5
    // for the next read to append.
    APSFile.EraseSection(view);
    if (!FFolioTransactionView.isEmpty()) {
        const QStringList lines = FFolioTransactionView.split(QLatin1Char('\n'));
        // Numbers begin at 1 and have no gaps, as the reading loop requires. A text of two lines
        // is stored under 1 and 2.
        for (int i = 0; i < lines.size(); ++i)
            APSFile.WriteString(view, QString::number(i + 1), lines.at(i));
    }
    // The fonts are written after the erase because, for a terminal named 1, the layout's section
    // and the second font's section are the same.
    WriteFont(APSFile, AKey, FWareBtnFont);
    WriteFont(APSFile, AKey + QLatin1Char('1'), FBtnFontVendrix);
}

} // namespace vendrix
