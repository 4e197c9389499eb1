// The till's screen settings without a database: the stored bar texts, the
// members switched on for settings of older versions, the tablet defaults, the
// change event and the values kept per terminal.

#include "folio/screens/VendrixGuiModule.h"
#include "uisettings/IniText.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using V = TVendrix;
// The section every stored value in these tests sits under. The terminal's name is the tail of
// each key, as in "TopBarVisibleSettingT1", so one section holds the values of several terminals
// side by side.
const QString kKey = QStringLiteral("TVendrixGuiOptionsForm");

// A module of terminal AT that counts its change events.
struct TModule {
    // The default name must match the "T1" at the end of the keys the tests write by hand; under
    // another name a read would miss them.
    explicit TModule(const QString& AT = QStringLiteral("T1"))
    {
        // The name is set before the handler is attached, so naming the terminal can never count
        // as a change.
        Module.SetTerminalName(AT);
        // The handler captures this, so a TModule has to stay where it was built; a copy would go
        // on counting in the first object.
        Module.OnGUIChange = [this](QObject*) { ++Fired; };
    }
    TVendrixGuiModule Module;
    int Fired = 0;
};

} // namespace

TEST(TillGuiBars, AStoredBarTextTakesOnlyTheBarsOrdinals)
{
    struct TCase {
        const char* text;
        V::TTopBarSet expected;
    };
    // In the first text 3 and 1 survive, while the word and the too large 99 are dropped. The last
    // text mixes a space, quotes and commas: 0, 5 and 13 are taken, -1 and 14 fall outside the
    // range at either end.
    const TCase cases[] = {
        {"3,x,99,1", {V::btbInvoices, V::btbRooms}},
        {"", {}},
        {"0 \"5\",13,-1,14", {V::btbSales, V::btbTables, V::btbCheckout}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(V::CSV2TopBarSet(QString::fromLatin1(c.text)), c.expected);
    }
    // The range is that of each bar's own enumeration: two ordinals go in here and one member
    // comes out.
    EXPECT_EQ(V::CSV2RightOtherBarSet(QStringLiteral("3,4")), V::TRightOtherBarSet{V::bobCashbox});
    EXPECT_EQ(
        V::SetToCSV(V::TActionFolioBarSet{V::afbCustomer, V::afbOpenRes, V::afbFolioSplit}, V::ActionFolioBarCount),
        QStringLiteral("0,1,5"));
    // A button added to an enumeration without its caption is caught here, as the list would then
    // be shorter than the count.
    EXPECT_EQ(V::TopBarCaptions().size(), V::TopBarCount);
    EXPECT_EQ(V::ActionTransactionBarCaptions().size(), V::ActionTransactionBarCount);
}

TEST(TillGuiSettings, SettingsWithoutAVersionSwitchOnTheButtonsAddedSince)
{
    TIniText file;
    // No "Helper" key is written at first, and that absence is what marks the settings as old. The
    // stored "0" is btbSales alone; btbBill and btbCheckout in the result are added by the read.
    file.WriteString(kKey, QStringLiteral("TopBarVisibleSettingT1"), QStringLiteral("0"));
    file.WriteString(kKey, QStringLiteral("ActionTransactionBarVisibleSettingT1"), QStringLiteral("1"));
    file.WriteString(kKey, QStringLiteral("ActionReceiptBarVisibleSettingT1"), QStringLiteral("2"));
    // A key that is present but empty means that no button was chosen, and it stays so. A missing
    // key is another case: it gives a new terminal its defaults.
    file.WriteString(kKey, QStringLiteral("RightOtherBarVisibleSettingT1"), QString());
    TModule m;
    m.Module.DslReadProperties(file, kKey);
    EXPECT_EQ(m.Module.TopBarSet(), (V::TTopBarSet{V::btbSales, V::btbBill, V::btbCheckout}));
    EXPECT_EQ(m.Module.ActionTransactionBarSet(),
              (V::TActionTransactionBarSet{V::atbMarkAll, V::atbMove, V::atbCreditCityTax}));
    EXPECT_EQ(m.Module.ActionReceiptBarSet(), (V::TActionReceiptBarSet{V::arbReprint, V::arbAddImage}));
    EXPECT_TRUE(m.Module.RightOtherBarSet().IsEmpty());
    EXPECT_EQ(m.Fired, 0) << "reading holds the change event";

    // The current version keeps what was stored.
    file.WriteInteger(kKey, QStringLiteral("TopBarVisibleSettingHelperT1"), 3);
    // The same module reads again, so the read has to replace the set; merging would leave btbBill
    // and btbCheckout from the first read.
    m.Module.DslReadProperties(file, kKey);
    EXPECT_EQ(m.Module.TopBarSet(), V::TTopBarSet{V::btbSales});
    // No helper key was written for the receipt bar, yet arbAddImage is gone as well: the version
    // under the top bar's name counts for this bar too.
    EXPECT_EQ(m.Module.ActionReceiptBarSet(), V::TActionReceiptBarSet{V::arbReprint});
}

TEST(TillGuiSettings, ANewTerminalStartsWithAllButtonsOrTheTabletDefaults)
{
    TIniText file;
    // This value belongs to a terminal named "Other". T1 must still come out at 100, not 150.
    file.WriteInteger(kKey, QStringLiteral("ZoomPercentLinesOther"), 150);
    TModule all;
    // Emptied beforehand, so the full set below can only come from the read and not from what the
    // module was built with.
    all.Module.SetTopBarSet({});
    all.Module.DslReadProperties(file, kKey);
    EXPECT_EQ(all.Module.TopBarSet(), V::Full<V::TTopBar>(V::TopBarCount));
    EXPECT_EQ(all.Module.ZoomPercentLines(), 100);
    EXPECT_EQ(all.Module.WareBtnHeight(), 44);
    EXPECT_EQ(all.Module.WareBtnWidth(), 100);

    // Still no bar is stored for T1; this flag alone swaps the full sets for the shorter tablet
    // ones.
    file.WriteBool(kKey, QStringLiteral("TabletModeHideBtnsT1"), true);
    TModule tablet;
    tablet.Module.DslReadProperties(file, kKey);
    EXPECT_EQ(tablet.Module.TopBarSet(),
              (V::TTopBarSet{V::btbSales, V::btbInvoices, V::btbInvoice, V::btbTables, V::btbTabRm, V::btbKitchen}));
    EXPECT_TRUE(tablet.Module.RightReportBarSet().IsEmpty());
    EXPECT_EQ(tablet.Module.RightSystemBarSet(),
              (V::TRightSystemBarSet{V::bsbRefresh, V::bsbPrint, V::bsbPreview, V::bsbClose}));
}

TEST(TillGuiSettings, OnlyAnEffectiveChangeFires)
{
    TModule m;
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    m.Module.SetBtnFontVendrix({font, 0x102030});
    EXPECT_EQ(m.Fired, 1);
    // A separately built but equal font: the setter compares by value before it fires.
    m.Module.SetBtnFontVendrix({QFont(QStringLiteral("DejaVu Sans"), 11), 0x102030});
    EXPECT_EQ(m.Fired, 1) << "the same name, style, size and colour";
    font.setBold(true);
    m.Module.SetBtnFontVendrix({font, 0x102030});
    EXPECT_EQ(m.Fired, 2);
    m.Module.SetBtnFontVendrix({font, 0x102031});
    EXPECT_EQ(m.Fired, 3);

    // Nothing was read or set before, so 44 and the empty view are what the module already holds,
    // and the count stays at 3.
    m.Module.SetWareBtnHeight(44);
    m.Module.SetFolioTransactionView(QString());
    EXPECT_EQ(m.Fired, 3);
    m.Module.SetWareBtnHeight(60);
    EXPECT_EQ(m.Fired, 4);
    m.Module.HoldFire = true;
    m.Module.SetWareBtnHeight(70);
    EXPECT_EQ(m.Fired, 4);

    // A reset comes back to the first font assigned.
    m.Module.ResetGuiProps();
    // An assertion rather than an expectation, since the lines below dereference the optional. The
    // last font set was bold in 0x102031; the reset must give back the plain one in 0x102030.
    ASSERT_TRUE(m.Module.BtnFontVendrix().has_value());
    EXPECT_FALSE(m.Module.BtnFontVendrix()->Font.bold());
    EXPECT_EQ(m.Module.BtnFontVendrix()->Color, 0x102030u);
}

TEST(TillGuiSettings, EachTerminalKeepsItsOwnValues)
{
    TIniText file;
    {
        // The block ends this module's life before the read, so the values can only travel through
        // the file. Zoom 180 and width 130 differ from the default 100, so a value lost on the way
        // would show.
        TModule t1(QStringLiteral("T1"));
        t1.Module.SetTopBarSet({V::btbRooms});
        t1.Module.SetRightOtherBarSet({});
        t1.Module.SetZoomPercentLines(180);
        t1.Module.SetWareBtnWidth(130);
        t1.Module.SetGroupByTableType(true);
        t1.Module.SetTableGridPendingVisible(false);
        t1.Module.SetWareBtnFont({QFont(QStringLiteral("DejaVu Serif"), 14), 255});
        // The view is itself ini text, with sections, a blank line and line breaks. Stored as it
        // stands, its "[Widths]" would look like a section of the outer file, so it must come back
        // character for character.
        t1.Module.SetFolioTransactionView(QStringLiteral("[Main]\nColumn0=Text\n\n[Widths]\nText=120"));
        t1.Module.DslSaveProperties(file, kKey);
    }
    // Through the stored text, as the settings store keeps it.
    TIniText stored(file.Text());
    TModule again(QStringLiteral("T1"));
    again.Module.DslReadProperties(stored, kKey);
    EXPECT_EQ(again.Module.TopBarSet(), V::TTopBarSet{V::btbRooms});
    EXPECT_TRUE(again.Module.RightOtherBarSet().IsEmpty());
    EXPECT_EQ(again.Module.ZoomPercentLines(), 180);
    EXPECT_EQ(again.Module.WareBtnWidth(), 130);
    EXPECT_TRUE(again.Module.GroupByTableType());
    EXPECT_FALSE(again.Module.TableGridPendingVisible());
    ASSERT_TRUE(again.Module.WareBtnFont().has_value());
    EXPECT_EQ(again.Module.WareBtnFont()->Font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(again.Module.WareBtnFont()->Color, 255u);
    EXPECT_EQ(again.Module.FolioTransactionView(), QStringLiteral("[Main]\nColumn0=Text\n\n[Widths]\nText=120"));

    // The store holds no key ending in T2, so this terminal gets a new terminal's defaults
    // although T1's values lie in the same section.
    TModule other(QStringLiteral("T2"));
    other.Module.DslReadProperties(stored, kKey);
    EXPECT_EQ(other.Module.TopBarSet(), V::Full<V::TTopBar>(V::TopBarCount));
    EXPECT_EQ(other.Module.ZoomPercentLines(), 100);
    EXPECT_TRUE(other.Module.FolioTransactionView().isEmpty());
}

} // namespace vendrix
