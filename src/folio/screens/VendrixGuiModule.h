#pragma once
// The till user's screen settings, one module per process: which buttons the main
// window's bars show, the size of ware and payment buttons, the folio grid's zoom,
// the two button fonts, the table plan's options and the saved column layout of the
// folio lines. Every effective change fires OnGUIChange (the main window redraws).
// The settings are the user's UI setting "TVendrixGuiOptionsForm", and inside it
// every value is kept per terminal. It also keeps the login (user and department)
// to which the main window last applied them; a department below 1 means nothing
// was applied yet: the first login of the process.

#include "core/SystemCL.h"
#include "folio/screens/VendrixTL.h"

#include <QFont>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TIniText;
class TUIsetting;

// The user and department whose settings are applied.
struct TGuiLoginInfo {
    int DepartmentId = 0;
    int UserID = 0;
};

// A button font: the font and its colour.
struct TGuiFont {
    QFont Font;
    TColor Color = 0;
    // Name, style, size and colour; what a change is measured by.
    bool SameAs(const TGuiFont& AOther) const;
};

class TVendrixGuiModule : public QObject {
    Q_OBJECT
public:
    explicit TVendrixGuiModule(QObject* AOwner = nullptr);
    ~TVendrixGuiModule() override;

    const TGuiLoginInfo& LoginInfo() const { return FLoginInfo; }
    void UpdateLoginInfo(int ADepartmentId, int AUserId);

    // Suppresses OnGUIChange while settings are loaded or applied.
    bool HoldFire = false;
    // Fired after every effective change, with the main window as sender.
    std::function<void(QObject* ASender)> OnGUIChange;
    // Calls OnGUIChange with AMainWindow unless HoldFire is set or none is assigned.
    void FireGUIChange(QObject* AMainWindow);

    // The one module of the running program (made at start-up); none before.
    static TVendrixGuiModule* Instance();

    // --- the settings (each setter fires only on a change)
    static constexpr const char* SettingName = "TVendrixGuiOptionsForm";
    TVendrix::TTopBarSet TopBarSet() const { return FTopBarSet; }
    void SetTopBarSet(TVendrix::TTopBarSet AValue);
    TVendrix::TActionFolioBarSet ActionFolioBarSet() const { return FActionFolioBarSet; }
    void SetActionFolioBarSet(TVendrix::TActionFolioBarSet AValue);
    TVendrix::TActionTransactionBarSet ActionTransactionBarSet() const { return FActionTransactionBarSet; }
    void SetActionTransactionBarSet(TVendrix::TActionTransactionBarSet AValue);
    TVendrix::TActionReceiptBarSet ActionReceiptBarSet() const { return FActionReceiptBarSet; }
    void SetActionReceiptBarSet(TVendrix::TActionReceiptBarSet AValue);
    TVendrix::TRightReportBarSet RightReportBarSet() const { return FRightReportBarSet; }
    void SetRightReportBarSet(TVendrix::TRightReportBarSet AValue);
    TVendrix::TRightOtherBarSet RightOtherBarSet() const { return FRightOtherBarSet; }
    void SetRightOtherBarSet(TVendrix::TRightOtherBarSet AValue);
    TVendrix::TRightSystemBarSet RightSystemBarSet() const { return FRightSystemBarSet; }
    void SetRightSystemBarSet(TVendrix::TRightSystemBarSet AValue);
    int ZoomPercentLines() const { return FZoomPercentLines; }
    void SetZoomPercentLines(int AValue);
    int WareBtnHeight() const { return FWareBtnHeight; }
    void SetWareBtnHeight(int AValue);
    int WareBtnWidth() const { return FWareBtnWidth; }
    void SetWareBtnWidth(int AValue);
    // The fonts; none until one is assigned (the first one assigned is what a
    // reset comes back to).
    const std::optional<TGuiFont>& WareBtnFont() const { return FWareBtnFont; }
    void SetWareBtnFont(const TGuiFont& AValue);
    const std::optional<TGuiFont>& BtnFontVendrix() const { return FBtnFontVendrix; }
    void SetBtnFontVendrix(const TGuiFont& AValue);
    QString FolioTransactionView() const { return FFolioTransactionView; }
    void SetFolioTransactionView(const QString& AValue);
    bool TableGridPendingVisible() const { return FTableGridPendingVisible; }
    void SetTableGridPendingVisible(bool AValue);
    bool GroupByTableType() const { return FGroupByTableType; }
    void SetGroupByTableType(bool AValue);

    // The defaults, without firing.
    void ResetGuiProps();
    // Loads the signed-in user's settings once (the defaults when none are stored).
    void DslSettingLoad();
    // The stored values inside section AKey, each name suffixed by the terminal.
    void DslReadProperties(TIniText& APSFile, const QString& AKey);
    void DslSaveProperties(TIniText& APSFile, const QString& AKey);
    // The terminal the values are kept for: the login's unless one is set.
    QString TerminalName() const;
    void SetTerminalName(const QString& AValue) { FTerminalName = AValue; }

private:
    void Fire();
    void SetTabletDefaults();
    void SetFont(std::optional<TGuiFont>& AFont, std::optional<TGuiFont>& AInitial, const TGuiFont& AValue);
    static std::optional<TGuiFont> ReadFont(const TIniText& AFile, const QString& ASection);
    static void WriteFont(TIniText& AFile, const QString& ASection, const std::optional<TGuiFont>& AFont);

    TGuiLoginInfo FLoginInfo;
    TVendrix::TTopBarSet FTopBarSet;
    TVendrix::TActionFolioBarSet FActionFolioBarSet;
    TVendrix::TActionTransactionBarSet FActionTransactionBarSet;
    TVendrix::TActionReceiptBarSet FActionReceiptBarSet;
    TVendrix::TRightReportBarSet FRightReportBarSet;
    TVendrix::TRightOtherBarSet FRightOtherBarSet;
    TVendrix::TRightSystemBarSet FRightSystemBarSet;
    int FZoomPercentLines = 100;
    int FWareBtnHeight = 44;
    int FWareBtnWidth = 100;
    bool FTabletMode = false;
    bool FTableGridPendingVisible = true;
    bool FGroupByTableType = false;
    QString FFolioTransactionView;
    std::optional<TGuiFont> FWareBtnFont;
    std::optional<TGuiFont> FBtnFontVendrix;
    std::optional<TGuiFont> FInitialWareBtnFont;
    std::optional<TGuiFont> FInitialBtnFontVendrix;
    QString FTerminalName;
    TUIsetting* FSetting = nullptr;
};

} // namespace vendrix
