// The small outside libraries by the workstation's setting, with each driver: no
// device, the simulator (over TCP) and a shared library. A folio settled on the
// external PMS asks whether the hotel is served, looks the guest up and posts the
// amount; the key card reader gives the room number of a card; the not-posted
// viewer opens. What the program registers is what is used.

#include "DeviceSimProcess.h"
#include "core/ServicePoint.h"
#include "data/framework/RoomInterfaces.h"
#include "devices/RegisterDevices.h"
#include "devices/libraries/SmallLibraries.h"
#include "folio/manager/XpmsSMX.h"
#include "settings/SettingsFixture.h"

#include <QLibrary>

namespace vendrix {

namespace {

// Runs the device libraries against process-wide registrations, so the fixture installs a driver
// through Configure and TearDown takes it out again; a registration left behind would reach the
// next test in the same process.
class DeviceLibraries : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsEnableKeycardControl, QStringLiteral("1"), 0));
    }
    void TearDown() override
    {
        // The environment variable and the registrations outlive the test object, so they are
        // cleared here, before the base fixture takes down its own part.
        qunsetenv("ORVANTA_HOME");
        SmallLibraries::Forget();
        TExternalPmsLibrary::Install(std::make_shared<TNoExternalPmsLibrary>());
        SetRoomInterfaces(nullptr);
        TXpmsSMX::Singleton().ForgetHotels();
        TSettingsTest::TearDown();
    }

    // The workstation's settings file names ADriver for the three kinds; the
    // program registers its devices from it.
    void Configure(const QString& ADriver)
    {
        // One arg call fills all three lines, because QString replaces every occurrence of the
        // lowest place marker: "none" gives ExternalPms=none, KeyCardReader=none and
        // NotPosted=none.
        UseDeviceSettings(FHome, QStringLiteral("ExternalPms=%1\nKeyCardReader=%1\nNotPosted=%1\n").arg(ADriver));
        // A test may call this once per driver, so what was kept from the driver before is dropped
        // before the new one is registered.
        SmallLibraries::Forget();
        TXpmsSMX::Singleton().ForgetHotels();
        RegisterDevices();
    }

    // Deleted with the fixture object, after TearDown, so the settings file stays available for
    // the whole test and each Configure call uses the same directory.
    QTemporaryDir FHome;
};

// Guest 101 with number 5501 and room 214 are the values the test below expects from the simulator
// and from the shared library alike; change them together.
const QJsonObject kSimulated{
    {QStringLiteral("externalPms"),
     QJsonObject{
         {QStringLiteral("guests"), QJsonArray{QJsonObject{{QStringLiteral("number"), QStringLiteral("101")},
                                                           {QStringLiteral("numberIsRefNo"), false},
                                                           {QStringLiteral("guestName"), QStringLiteral("Hansen, Ida")},
                                                           {QStringLiteral("guestNumber"), 5501}}}}}},
    {QStringLiteral("keyCardReader"), QJsonObject{{QStringLiteral("room"), 214}}}};

} // namespace

TEST_F(DeviceLibraries, AFolioIsSettledOnTheExternalPmsByEachDriver)
{
    // Started once, outside the loop. Only one of the three drivers talks to it, which is why
    // exactly one post and one view can be expected of it.
    TDeviceSimProcess sim(TDeviceSimProcess::Tcp, kSimulated);
    // Loading the same file that the library driver names gives the test the same image in this
    // process, so the exports resolved here see the calls the driver made.
    QLibrary library(QStringLiteral(DEVICE_TEST_LIBRARY));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    using TLastPost = int (*)(char*, std::int64_t*, std::int32_t*, std::int32_t*);
    using TViews = int (*)();
    // The cast is unchecked: the signatures above must match the library's exports by hand. A name
    // that is not found resolves to null, which the assertion below catches.
    const auto lastPost = reinterpret_cast<TLastPost>(library.resolve("TestLibraryLastPost"));
    const auto views = reinterpret_cast<TViews>(library.resolve("TestLibraryViews"));
    ASSERT_TRUE(lastPost && views);

    for (const QString& driver :
         {QStringLiteral("none"), sim.Setting(), QStringLiteral("library ") + QStringLiteral(DEVICE_TEST_LIBRARY)}) {
        SCOPED_TRACE(driver.toStdString());
        Configure(driver);
        const bool none = driver == QLatin1String("none");
        TXpmsSMX& pms = TXpmsSMX::Singleton();
        bool refNo = false;
        QString name;
        // Both refNo and name are filled in by the call; they are checked only for the drivers
        // that serve the hotel.
        ASSERT_EQ(pms.Exists(0, 1, refNo, name), !none);
        if (none) {
            // The stand-in's answers: nothing served, found or read.
            EXPECT_FALSE(pms.GetGuest(0, 0, 101, 900, 3, 7, 1));
            EXPECT_EQ(RoomInterfaces().ReadRoomKey(1), 0);
            EXPECT_FALSE(SmallLibraries::NotPosted().ViewNotPosted(0));
            continue;
        }
        EXPECT_TRUE(refNo);
        EXPECT_FALSE(name.isEmpty());
        ASSERT_TRUE(pms.GetGuest(0, 0, 101, 900, 3, 7, 1)) << pms.GetMsgByErrorCode().toStdString();
        EXPECT_EQ(pms.GuestXpmsInfo().GuestName, QStringLiteral("Hansen, Ida"));
        EXPECT_EQ(pms.GuestXpmsInfo().GuestNumber, 5501);
        // Post is given only the amount here, so the number 101, guest 5501 and folio 900 checked
        // below stem from the GetGuest call before it. Amounts arrive in ten-thousandths: 125.5
        // becomes 1255000.
        ASSERT_TRUE(pms.Post(0, TCurrency::FromDouble(125.5)));
        // A room the external system does not know finds no guest.
        EXPECT_FALSE(pms.GetGuest(0, 0, 102, 900, 3, 7, 1));

        char number[32] = {};
        std::int64_t amount = 0;
        std::int32_t guest = 0, folio = 0;
        if (driver.startsWith(QLatin1String("simulator"))) {
            const QJsonArray posts =
                sim.State().value(QStringLiteral("externalPms")).toObject().value(QStringLiteral("posts")).toArray();
            // Fatal on purpose, since the next line reads the first element.
            ASSERT_EQ(posts.size(), 1);
            const QJsonObject post = posts[0].toObject();
            EXPECT_EQ(post.value(QStringLiteral("number")).toString(), QStringLiteral("101"));
            EXPECT_EQ(post.value(QStringLiteral("amount")).toInteger(), 1255000);
            EXPECT_EQ(post.value(QStringLiteral("guestNumber")).toInt(), 5501);
            EXPECT_EQ(post.value(QStringLiteral("folio")).toInt(), 900);
        } else {
            ASSERT_EQ(lastPost(number, &amount, &guest, &folio), 1);
            EXPECT_STREQ(number, "101");
            EXPECT_EQ(amount, 1255000);
            EXPECT_EQ(guest, 5501);
            EXPECT_EQ(folio, 900);
        }
        EXPECT_EQ(RoomInterfaces().ReadRoomKey(1), 214);
        // The library's counter lasts as long as the library stays loaded, so only the increase is
        // compared, while the simulator's count starts with its own process and must be exactly 1.
        const int viewsBefore = driver.startsWith(QLatin1String("library")) ? views() : 0;
        EXPECT_TRUE(SmallLibraries::NotPosted().ViewNotPosted(0));
        if (driver.startsWith(QLatin1String("library")))
            EXPECT_EQ(views(), viewsBefore + 1);
        else
            EXPECT_EQ(sim.State().value(QStringLiteral("notPosted")).toObject().value(QStringLiteral("views")).toInt(),
                      1);
    }
}

TEST_F(DeviceLibraries, AMissingLibraryOrEntryIsAnErrorThatNamesIt)
{
    // Built directly from a parsed setting, without registering anything. A file that cannot be
    // loaded does not make the constructor throw: the object reports itself disabled and the view
    // returns false, and only asking for an entry raises the exception.
    TNotPostedTransactionsDLL missing(TDeviceSetting::Parse(QStringLiteral("library /nonexistent/libviewer.so")));
    EXPECT_FALSE(missing.IsEnabled());
    EXPECT_FALSE(missing.ViewNotPosted(0));
    try {
        missing.GetProcAddress(QStringLiteral("ViewNotPosted"));
        // Reached only if nothing was thrown; without it a silent success would pass the test.
        ADD_FAILURE() << "an entry of a missing library";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("/nonexistent/libviewer.so isn't loaded."));
    }
    TNotPostedTransactionsDLL present(
        TDeviceSetting::Parse(QStringLiteral("library ") + QStringLiteral(DEVICE_TEST_LIBRARY)));
    try {
        present.GetProcAddress(QStringLiteral("NoSuchEntry"));
        ADD_FAILURE() << "a missing entry was found";
    } catch (const Exception& e) {
        // The message is compared letter for letter, so its wording cannot change without this
        // line.
        EXPECT_EQ(e.Message(), QStringLiteral("DllEntry NoSuchEntry for %1 doesn't exists.").arg(DEVICE_TEST_LIBRARY));
    }
    // Freeing can be repeated: the second call finds nothing loaded and still returns true.
    EXPECT_TRUE(present.FreeLibrary());
    EXPECT_FALSE(present.IsLoaded());
    EXPECT_TRUE(present.FreeLibrary());
}

} // namespace vendrix
