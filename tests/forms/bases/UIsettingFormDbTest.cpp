// Per-user arrangements of forms and of the main window on a database of the
// engine under test: who sees which caption buttons, whose arrangement a form
// gets, the refused save of a plain user, the hotel user's default button, the
// common GUI module's values and placement, and the style repository.

#include "FormsDbFixture.h"
#include "FormsTestSupport.h"
#include "controls/ui/CaptionButton.h"
#include "controls/ui/sImage.h"
#include "core/Passwords.h"
#include "data/Nexus.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "forms/CommonGUIModule.h"
#include "forms/DMStyleRepository.h"
#include "forms/UIsetting.h"
#include "forms/UIsettingMDIForm.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "support/TestDatabase.h"
#include "uisettings/UISettingMX.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The clerk's number is also written out as 502 in a query below, so both must change together.
enum { kBoss = 501, kClerk = 502, kHotelUser = 503 };

// A small form with a text, a check box and a value of its own, enough to see each kind of setting
// stored and read back. As Q_OBJECT stands in a source file, the moc include at the end of the
// file is needed.
class TArrangedForm : public TUIsettingMDIForm {
    Q_OBJECT
public:
    // The name handed to the base class is the one the arrangement is stored under, and the tests
    // use it in their queries and stored texts.
    explicit TArrangedForm(QWidget* AOwner = nullptr) : TUIsettingMDIForm(AOwner, QStringLiteral("TArrangedForm"))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 30, 8, 8);
        Note = new QLineEdit(QStringLiteral("as designed"), this);
        // Object names are the keys of the stored text, as in edtNote.Text. Renaming a control
        // would leave its stored value unread.
        Note->setObjectName(QStringLiteral("edtNote"));
        Wide = new QCheckBox(QStringLiteral("Wide rows"), this);
        Wide->setObjectName(QStringLiteral("chkWide"));
        auto* table = new QTableWidget(3, 2, this);
        table->setHorizontalHeaderLabels({QStringLiteral("Ware"), QStringLiteral("Amount")});
        layout->addWidget(Note);
        layout->addWidget(Wide);
        layout->addWidget(table);
        ApplyModuleColors();
        resize(420, 260);
    }
    // Only counts the calls, which lets a test tell built-in defaults from a stored arrangement
    // that was loaded.
    void SetFormComponents() override { ++Defaults; }
    // Zoom belongs to no control, so it goes into the stored text through these two overrides.
    // Both must use the same key, and a missing value reads as 0.
    void SaveProperties(TIniText& AIni, const QString& AKey) override { AIni.WriteInteger(AKey, "Zoom", Zoom); }
    void ReadProperties(TIniText& AIni, const QString& AKey) override { Zoom = AIni.ReadInteger(AKey, "Zoom", 0); }

    QLineEdit* Note;
    QCheckBox* Wide;
    int Defaults = 0;
    int Zoom = 0;
};

class UIsettingDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since adding users needs the database it prepares.
        TFormsDbTest::SetUp();
        AddUser(kBoss, "BOSS", ugSupervisor, utOrdinary);
        AddUser(kClerk, "CLERK", ugUser, utOrdinary);
        // The hotel user differs from BOSS only in the user type, so differences between the two
        // in the tests come from that type and not from the group.
        AddUser(kHotelUser, "HOTEL", ugSupervisor, utHotel);
    }
    // Logs out whoever is signed in, so a test can change users midway. The function returns void
    // because ASSERT_EQ leaves it with a plain return.
    void SignIn(const char* ACode)
    {
        GetLoginSMX()->Logout(false, false);
        // Takes the lowest department number and then the hotel that department belongs to, so the
        // two always match at login.
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        const int hotel = Scalar("SELECT HotelNumber FROM Departments WHERE PK_Department = "
                                 + QString::number(department));
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"),
                                       department, hotel),
                  erNone)
            << ACode;
    }
    // Reads the stored text past the forms, straight from the settings. A failed load gives an
    // empty string, in which no section is found.
    QString Stored(const QString& AName, int AUser)
    {
        QString text;
        return TUISettingMX::LoadIniFile(AName, AUser, text, uistRosiIniFile) ? text : QString();
    }
    // Lists the signs of the visible buttons only, in the order ButtonsOf gives them, so the
    // comparisons below check order as well as presence.
    static QStringList Signs(QWidget* AForm)
    {
        QStringList signs;
        for (TCaptionButton* b : TCaptionButton::ButtonsOf(AForm))
            if (b->ButtonVisible())
                signs << QString(b->Sign());
        return signs;
    }
};

TEST_F(UIsettingDb, ASupervisorSavesAndReloadsHisArrangement)
{
    SignIn("BOSS");
    {
        TArrangedForm form;
        form.EnsureCreated();
        EXPECT_EQ(Signs(&form), QStringList({"L", "S", "D"}));
        // A line break would split an entry of the stored text in two unless it were encoded, so
        // this value tests that it survives the round trip.
        form.Note->setText(QStringLiteral("two\nlines"));
        form.Wide->setChecked(true);
        form.Zoom = 3;
        EXPECT_TRUE(form.SaveSettings());
        // The second save must replace the row of the first, which the count of one below
        // confirms.
        EXPECT_TRUE(form.SaveSettings());
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UISetting WHERE Name = 'TArrangedForm'"), 1) << "two saves, one row";
    // A second form of the same name starts as designed, so what it shows after EnsureCreated has
    // come from the database.
    TArrangedForm again;
    again.EnsureCreated();
    EXPECT_EQ(again.Note->text(), "two\nlines");
    EXPECT_TRUE(again.Wide->isChecked());
    EXPECT_EQ(again.Zoom, 3);
    // A stored arrangement was found, so the built-in defaults were not asked for.
    EXPECT_EQ(again.Defaults, 0);
}

TEST_F(UIsettingDb, APlainUserSeesOnlyTheDefaultButtonGetsTheDefaultUsersArrangementAndCannotSave)
{
    // The hotel's own user keeps the default arrangement.
    TXStateGuard work(QStringLiteral("UIsettingDb.Default"));
    // Writes the text directly under the hotel user, in the form's own format: a section with the
    // form's name, the control's text and the form's Zoom.
    TUISettingMX::SaveSetting(work.State(), "TArrangedForm", kHotelUser,
                              "[TArrangedForm]\nedtNote.Text=from the hotel\nZoom=2\n", uistRosiIniFile);
    work.Commit();

    SignIn("CLERK");
    TArrangedForm form;
    form.EnsureCreated();
    EXPECT_EQ(Signs(&form), QStringList({"D"}));
    EXPECT_FALSE(form.AllowUISetting());
    // The clerk has nothing stored, so the form falls back to the arrangement of the default user,
    // whose number is checked below.
    EXPECT_EQ(form.Note->text(), "from the hotel");
    EXPECT_EQ(form.Zoom, 2);
    EXPECT_EQ(form.DefaultUISettingUserId(), int(kHotelUser));

    form.Note->setText(QStringLiteral("mine"));
    EXPECT_FALSE(form.SaveSettings()) << "the store refuses a plain user";
    // Tries the same refusal through a keeper used directly, under another name. The count below
    // looks only at the user and so covers both attempts.
    TUIsetting keeper(&form, QStringLiteral("TKeeperOfClerk"), false, false);
    EXPECT_FALSE(keeper.SaveUserSetting());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM UISetting WHERE UserIdNumber = 502"), 0);
}

TEST_F(UIsettingDb, WithoutAnyArrangementTheFormStaysAsDesignedAndTheKeeperSetsItsDefaults)
{
    SignIn("BOSS");
    TArrangedForm form;
    form.EnsureCreated();
    EXPECT_EQ(form.Note->text(), "as designed");
    // Creating the form with nothing stored does not call for the defaults. Only the explicit
    // LoadSettings below does, which brings the count to 1.
    EXPECT_EQ(form.Defaults, 0);
    form.LoadSettings();
    EXPECT_EQ(form.Defaults, 1);

    int keeperDefaults = 0;
    TUIsetting::TEvents events;
    events.OnSetFormComponents = [&] { ++keeperDefaults; };
    // A keeper can work without a form. It then reports through its events, and finding nothing
    // stored under this name leads it to ask for the defaults once.
    TUIsetting keeper(nullptr, QStringLiteral("TNothingStored"), true, false, events);
    keeper.LoadUserSetting();
    EXPECT_EQ(keeperDefaults, 1);
}

TEST_F(UIsettingDb, TheHotelUsersDefaultButtonGivesTheBuiltInDefaults)
{
    TXStateGuard work(QStringLiteral("UIsettingDb.Default"));
    // Only the hotel user gets a row. What BOSS reads under this name can therefore come from
    // nobody else.
    TUISettingMX::SaveSetting(work.State(), "TKeeper", kHotelUser, "[TKeeper]\nx=1\n", uistRosiIniFile);
    work.Commit();
    for (const char* user : {"HOTEL", "BOSS"}) {
        SignIn(user);
        int defaults = 0;
        int reads = 0;
        TUIsetting::TEvents events;
        events.OnSetFormComponents = [&] { ++defaults; };
        events.OnPropSaveMain1ReadProperties = [&](TIniText&, const QString&) { ++reads; };
        TUIsetting keeper(nullptr, QStringLiteral("TKeeper"), false, false, events);
        // For BOSS the default is the hotel user's stored arrangement, giving one read and no
        // defaults. The hotel user is the source of that arrangement, so for him it means the
        // built-in values: one call for defaults and no read.
        keeper.DefaultAction();
        const bool hotelUser = QLatin1String(user) == QLatin1String("HOTEL");
        EXPECT_EQ(defaults, hotelUser ? 1 : 0) << user;
        EXPECT_EQ(reads, hotelUser ? 0 : 1) << user;
    }
}

TEST_F(UIsettingDb, CommonGUIModuleValuesRoundTripAndSaveUiWritesOnlyWhatChanged)
{
    SignIn("BOSS");
    TTestMainWindow main(QRect(40, 30, 640, 420));
    // The module asks for the size through a lambda that holds this variable by reference.
    // Changing the variable later acts as a change of screen.
    QSize desktop(1920, 1080);
    auto module = std::make_unique<TCommonGUIModule>();
    module->DesktopSize = [&] { return desktop; };
    // The placement section carries the desktop size in its name, so each size keeps its own,
    // while the variables share one section for all sizes.
    const QString placement = "TCommonGUIModule_Vendrix_1920x1080";
    const QString variables = "TCommonGUIModule_Vendrix_Variables";

    module->SetVariable("Zoom", 3);
    EXPECT_EQ(module->GetVariable("Zoom"), QVariant(3));
    // The number must come back as an int and not as text, which the comparison of values alone
    // might not show.
    EXPECT_EQ(module->GetVariable("Zoom").typeId(), QMetaType::Int);
    EXPECT_EQ(module->Modified(), 1);
    module->SaveUi(false);
    TIniText stored(Stored("TCommonGUIModule", kBoss));
    EXPECT_TRUE(stored.SectionExists(variables));
    EXPECT_FALSE(stored.SectionExists(placement)) << "a value change alone stores only the values";

    // With true the placement is stored even though the window has not changed since the save
    // before.
    module->SaveUi(true);
    stored.SetText(Stored("TCommonGUIModule", kBoss));
    EXPECT_TRUE(stored.SectionExists(placement));
    EXPECT_EQ(stored.ReadInteger(placement, "BoundsWidth", 0), 640);

    // A fresh run reads the stored values; an unchanged value keeps the marker.
    module = std::make_unique<TCommonGUIModule>();
    // The hook belongs to the object, so the new module needs it set again before it saves.
    module->DesktopSize = [&] { return desktop; };
    EXPECT_EQ(module->GetVariable("Zoom"), QVariant(3));
    // Setting the value that was just read is no change. The marker stays at 0, so the save below
    // is not brought about by the variables.
    module->SetVariable("Zoom", 3);
    EXPECT_EQ(module->Modified(), 0);
    main.window->showMinimized();
    main.window->setWindowState(Qt::WindowMinimized);
    desktop = QSize(1280, 1024);
    // No variable has changed, yet the new desktop size and the window state make even
    // SaveUi(false) write a placement.
    module->SaveUi(false);
    stored.SetText(Stored("TCommonGUIModule", kBoss));
    const QString other = "TCommonGUIModule_Vendrix_1280x1024";
    EXPECT_TRUE(stored.SectionExists(placement)) << "the other desktop size keeps its section";
    EXPECT_EQ(stored.ReadString(other, "WindowState"), "wsMaximized") << "minimised is stored maximised";
    // The minimised window's place is stored from its normal geometry, so the width below is still
    // the 640 it was made with.
    EXPECT_EQ(stored.ReadInteger(other, "BoundsLeft", 0), main.window->normalGeometry().left());
    EXPECT_EQ(stored.ReadInteger(other, "BoundsWidth", 0), 640);
}

TEST_F(UIsettingDb, CommonGUIModuleReadsTextAndNullValues)
{
    SignIn("BOSS");
    TXStateGuard work(QStringLiteral("UIsettingDb.Values"));
    // Three forms of a stored value: plain text, nothing after the equals sign, and a value with a
    // number and colon in front, which comes back as a bool.
    TUISettingMX::SaveSetting(work.State(), "TCommonGUIModule", kBoss,
                              "[TCommonGUIModule_Vendrix_Variables]\nName=abc\nEmpty=\nFlag=11:true\n",
                              uistRosiIniFile);
    work.Commit();
    TCommonGUIModule module;
    EXPECT_EQ(module.GetVariable("Name"), QVariant(QStringLiteral("abc")));
    EXPECT_TRUE(module.GetVariable("Empty").isNull());
    EXPECT_EQ(module.GetVariable("Flag"), QVariant(true));
    // A value that was never stored reads as null, just like the empty one above, so a caller
    // cannot tell the two apart by isNull().
    EXPECT_TRUE(module.GetVariable("Missing").isNull());
}

TEST_F(UIsettingDb, StyleRepositoryFormatsPricesAndFindsPicturesByName)
{
    SignIn("BOSS");
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsNumberOfDecimalsInPrices, 3, 0));
    // Clears the cached settings so that the repository reads the 3 decimals just stored and not
    // an earlier value.
    THotelSetupTX::CacheClear(true);
    TDMStyleRepository styles;
    styles.DataModuleCreate();
    // The part after the semicolon is for negative amounts. Three decimals give three zeros after
    // the point in both parts.
    EXPECT_EQ(styles.CurrencyDisplayFormat(), ",0.000;-,0.000");
    EXPECT_EQ(TDMStyleRepository::CurrencyFormatFor(2), ",0.00;-,0.00");
    EXPECT_EQ(TDMStyleRepository::CurrencyFormatFor(0), ",0;-,0");
    // Zero decimals drop the point altogether, while -1 keeps it with no digits behind it, so the
    // two must not be treated alike.
    EXPECT_EQ(TDMStyleRepository::CurrencyFormatFor(-1), ",0.;-,0.");
    EXPECT_EQ(styles.Style("cxStyleOutForService").Color, TColor(8388608));
    EXPECT_EQ(styles.Style("cxStyleButtonDefault").TextColor, TColor(16777215));

    TsImage image;
    // Starts from a known picture number, so that an assignment that finds no picture can be seen
    // to leave it alone.
    image.SetImageIndex(4);
    styles.AssignObjectImage(&image, oiAllotment);
    EXPECT_EQ(image.ImageIndex(), 4) << "the till's list has no allotment picture";
    styles.AssignObjectImage(&image, oiInvoicePayment);
    EXPECT_EQ(styles.imgVendrix().PictureName(image.ImageIndex()), "payment");
    styles.AssignSalesStatusImage(&image, ssOutOfOrder);
    EXPECT_EQ(image.ImageIndex(), 12);
    // The 12 comes from the sales status above. The checks build on one another, so their order
    // matters.
    styles.AssignCustomerTypeImage(&image, ctDummy, true);
    EXPECT_EQ(image.ImageIndex(), 12) << "a type without a picture changes nothing";
    styles.AssignCustomerTypeImage(&image, ctAgent, true);
    EXPECT_EQ(image.ImageIndex(), 3);

    EXPECT_EQ(styles.imgDots().PictureName(9), "dotAvailable");
    // QPixmap has no comparison of its own, so both are turned into QImage, which compares the
    // pixels.
    EXPECT_EQ(styles.GetStatusBitmap(rsNone).toImage(), styles.imgDots().Picture(9).toImage());
    QPixmap bitmap;
    EXPECT_TRUE(styles.GetStatusBitmap(rsCancelled, bitmap));
    EXPECT_EQ(bitmap.toImage(), styles.imgDots().Picture(7).toImage());
}

TEST_F(UIsettingDb, ALegendLaysOutItsVisiblePicturesAndLabels)
{
    TDMStyleRepository styles;
    QWidget panel;
    QList<QPair<TsImage*, QLabel*>> legend;
    for (int i = 0; i < 3; ++i) {
        auto* image = new TsImage(&panel);
        image->setGeometry(0, 0, 16, 16);
        auto* label = new QLabel(&panel);
        label->setGeometry(0, 0, 40, 16);
        legend << qMakePair(image, label);
    }
    // Only the picture is hidden and its label is not. The expected places show that this alone
    // takes the whole pair out of the row.
    legend[1].first->hide();
    styles.SetLeftForStatus(legend);
    // The row starts at 10. The label follows the 16 wide picture after a gap of 5, at 10 + 16 + 5
    // = 31.
    EXPECT_EQ(legend[0].first->x(), 10);
    EXPECT_EQ(legend[0].second->x(), 31);
    // The label ends at 31 + 40 = 71 and the next pair starts 15 further on, at 86. The hidden
    // pair takes no room, and the last label stands at 86 + 16 + 5 = 107.
    EXPECT_EQ(legend[2].first->x(), 31 + 40 + 15);
    EXPECT_EQ(legend[2].second->x(), 31 + 40 + 15 + 16 + 5);
}

TEST_F(UIsettingDb, TheSettingsFormPicture)
{
    SignIn("BOSS");
    TArrangedForm form;
    form.setWindowTitle(QStringLiteral("Arranged form"));
    form.show();
    const QString path = QDir::temp().filePath(QStringLiteral("vendrix-uisetting-form.png"));
    EXPECT_TRUE(form.grab().save(path));
    const QList<TCaptionButton*> strip = TCaptionButton::ButtonsOf(&form);
    // Stops the test before the list is indexed if the number differs. The list also holds buttons
    // that are not visible, since the same user sees three signs in the first test.
    ASSERT_EQ(strip.size(), 4);
    // Offsets count from the right edge of the form and grow by 34 from one button to the next:
    // 44, 78, 112.
    EXPECT_EQ(strip[0]->LayoutOffset(), 44);
    EXPECT_EQ(strip[1]->LayoutOffset(), 78);
    EXPECT_EQ(strip[2]->LayoutOffset(), 112);
    // The offset becomes a position by subtracting it from the width. At the designed width of 420
    // the first button stands at 376.
    EXPECT_EQ(strip[0]->x(), form.width() - 44);
}

} // namespace

} // namespace vendrix

#include "UIsettingFormDbTest.moc"
