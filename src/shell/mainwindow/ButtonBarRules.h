#pragma once
// Which of the main window's actions and bar groups a user sees, and how tall the
// bars' buttons are, worked out from plain values: the user's access levels to the
// till functions, the bar sets of the till GUI options and the hotel settings. The
// window reads those values and applies the answers to the actions and widgets it
// finds by object name; nothing here touches a widget.

#include "folio/screens/VendrixTL.h"
#include "session/LoginInfo.h"

#include <QMap>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vendrix {

// What the bars of one user are worked out from.
struct TUserBarsInput {
    // The user's level to a till function (area ppVendrix) and the level the folio
    // manager cached for the bill functions; unset answers alNoAccess.
    std::function<TAccessLevel(int AFunction)> Access;
    std::function<TAccessLevel(int AFunction)> CachedAccess;

    TVendrix::TTopBarSet TopBar;
    TVendrix::TActionFolioBarSet FolioBar;
    TVendrix::TActionTransactionBarSet TransactionBar;
    TVendrix::TActionReceiptBarSet ReceiptBar;
    TVendrix::TRightReportBarSet ReportBar;
    TVendrix::TRightOtherBarSet OtherBar;
    TVendrix::TRightSystemBarSet SystemBar;

    // Actions whose windows or areas are not there yet: hidden whatever the rights.
    QSet<QString> Unavailable;

    bool MasterLogin = false;
    // The login hotel is above 0 and has a fiscal control unit.
    bool JournalAvailable = false;
    // The hotel has time intervals to cut the turnover by.
    bool TimeIntervalsAvailable = false;
    // The view of lines not posted can open: its library is installed and the
    // hotel setting switches it on.
    bool NotPostedView = false;
    bool ShowExchangeBtnInTopbar = false;
    bool ShowTodoBtnInTopbar = false;
    bool GiftCertificateEnable = false;
    bool EnableAccountsReceivable = false;
    bool HeatOrMeterSystem = false;
    // Posting products to a folio is an area of its own.
    bool ProductPosting = false;
    // A consumption ware of type power exists, or the flex control interface is on.
    bool PowerCharge = false;
    bool CardTerminalSystem = false;
    // The shared fee ware (sort number 4) exists with a price other than 0.
    bool EnvironmentFeeWare = false;
    bool EnableServiceCharge = false;
    bool ShowDeleteTransaction = false;
    bool OneClickPosting = false;
    bool CityTaxEnable = false;
    bool AddImage = false;
    bool BonusSystemEnabled = false;
    bool FiscalPrinterSweden = false;
    bool ProjectSystemAdvancedEnabled = false;
    bool OnScreenKeyboard = false;
};

// An action's answer: whether it shows, and whether it is enabled (unset: left as it is).
struct TActionBarState {
    bool Visible = false;
    std::optional<bool> Enabled;
    bool operator==(const TActionBarState&) const = default;
};

struct TUserBars {
    // Actions that show or hide, by object name.
    QMap<QString, TActionBarState> Actions;
    // Actions only enabled or disabled (the program menu, the journal report).
    QMap<QString, bool> Enabled;
    // Group captions and panels that show or hide, by object name.
    QMap<QString, bool> Widgets;
    // The multiply button shows raised unless the login posts by one click.
    bool MultiplyRaised = true;
    bool ServiceMenuVisible = false;
};

class TButtonBarRules {
public:
    // The visibility and enabling of every bar action and group for one user.
    static TUserBars UserBars(const TUserBarsInput& AInput);

    // The change a layout refresh answers to.
    enum TLayoutChange { lcNone, lcResize, lcUserChange };
    static TLayoutChange LayoutChange(bool ASignedIn, int AUserId, int AStoredUserId, const QRect& ABounds,
                                      const QRect& APreviousBounds);

    // The heights of the right-hand bar's groups and buttons.
    struct TRightBarHeights {
        // The buttons' height on a tablet; unset when no button shows or off a tablet.
        std::optional<int> ButtonHeight;
        int ReportOwnerHeight = 0;
        // Set only on a tablet with system buttons.
        std::optional<int> SystemOwnerHeight;
    };
    static TRightBarHeights RightBarHeights(bool ATablet, int AReportButtons, int AOtherButtons, int ASystemButtons,
                                            int ABarHeight, int AHeaderHeight, int ASystemPanelHeight);

    // The large buttons of the folio action bar: heights for the visible ones, the
    // multiply button taking what the division leaves; the height of all of them
    // when none is visible.
    struct TActionPanelItem {
        QString Name;
        bool Visible = false;
        bool Large = false;
        int Height = 0;
    };
    static constexpr int kLargeButtonIdleHeight = 15;
    static constexpr const char* kMultiplyButton = "dxBarLargeButtonMultiply";
    // The visible large buttons, counted; compare with the count last sized.
    static int LargeButtonCount(const QList<TActionPanelItem>& AItems);
    static QMap<QString, int> LargeButtonHeights(const QList<TActionPanelItem>& AItems, int ADockHeight);
};

} // namespace vendrix
