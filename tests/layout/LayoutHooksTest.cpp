// One install-point mechanism: every service point is listed, says whether it is
// filled, and goes back after each test to what the registrations installed, so a
// test's fake never reaches the next test.

#include "core/Dialog.h"
#include "core/ServicePoint.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

struct IGreeting {
    virtual ~IGreeting() = default;
    virtual QString Text() = 0;
};
struct TNoGreeting : IGreeting {
    static constexpr const char* kServiceName = "layout test: greeting";
    static constexpr const char* kServiceOwner = TServicePoints::kStandInAnswers;
    QString Text() override { return QStringLiteral("none"); }
};
struct THello : IGreeting {
    QString Text() override { return QStringLiteral("hello"); }
};
using TGreeting = TServiceInterface<IGreeting, TNoGreeting>;

TServicePoint<std::function<int()>> counter("layout test: counter", "layout");

// Answers every question with Yes.
class TYesPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString&, TMsgDlgType, TMsgDlgButtons, int) override { return mrYes; }
};
TYesPrompter yes;

} // namespace

TEST(LayoutHooks, APointIsListedAndFilledOnlyWhileSomethingIsInstalled)
{
    EXPECT_TRUE(TServicePoints::Names().contains(QStringLiteral("layout test: greeting")));
    EXPECT_TRUE(TServicePoints::Names().contains(QStringLiteral("core: dialog prompter")));
    EXPECT_TRUE(TServicePoints::Unfilled().contains(QStringLiteral("layout test: counter")));
    EXPECT_EQ(TGreeting::Get()->Text(), QStringLiteral("none")) << "the stand-in answers";
    TGreeting::Install(std::make_shared<THello>());
    EXPECT_EQ(TGreeting::Get()->Text(), QStringLiteral("hello"));
    EXPECT_FALSE(TServicePoints::Unfilled().contains(QStringLiteral("layout test: greeting")));
    const auto previous = counter.Install([] { return 7; });
    EXPECT_FALSE(previous);
    EXPECT_EQ(counter.Get()(), 7);
    TDialog::SetPrompter(&yes);
    EXPECT_EQ(TDialog::MessageDLGCenter(nullptr, QStringLiteral("?"), mtConfirmation, {mbYes, mbNo}), mrYes);
    // Nothing undone here: the test main puts every point back.
}

// Runs after the case above (cases of a suite run in their order): what it installed
// is gone without a hand reset.
TEST(LayoutHooks, TheNextTestFindsEveryPointAsTheRegistrationsLeftIt)
{
    EXPECT_EQ(TGreeting::Get()->Text(), QStringLiteral("none"));
    EXPECT_FALSE(counter.Installed());
    EXPECT_EQ(TDialog::Prompter(), nullptr);
    EXPECT_EQ(TDialog::MessageDLGCenter(nullptr, QStringLiteral("?"), mtConfirmation, {mbYes, mbNo}), mrNone);
}

// A hook kept in storage of its own (a function or an object pointer held by a
// file-scope or static variable) escapes the start-up log and the reset after each
// test. The forms such storage takes; every one of them belongs in a service point.
TEST(LayoutHooks, NoHookKeepsStorageOfItsOwn)
{
    static const QRegularExpression ownStorage(
        QStringLiteral(R"(^(static\s+|inline\s+)*std::function<[^;]*>\s+\w+\s*(\{[^}]*\}|=[^;]*)?;)"
                       R"(|^\s+static\s+(inline\s+)?std::function<)"
                       R"(|^\s*(static\s+)?std::atomic<[^>]*\*>)"),
        QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator it(QStringLiteral(VENDRIX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        ++files;
        auto matches = ownStorage.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext())
            found << file.fileName() + QStringLiteral(": ") + matches.next().captured(0).trimmed();
    }
    EXPECT_GT(files, 100) << "the sources were read";
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace vendrix
