/*
 * Checks what a log makes of its input before anything reaches a file. TRecordingLog keeps the
 * posted entries in memory, and the tests read back their kind, method name, lines and values, or
 * render a value list directly. An entry passes through these steps: it takes its method from the
 * call or from the method stack, has its names split and matched with the values, and is then
 * posted. The last test covers the global log, which other code reaches through Log().
 */
#include "core/Log.h"

#include "support/QtPrinters.h"
#include "support/RecordingLog.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

// Renders a value list without a log, so the names are given already split. ppsExtended yields one
// line per value, which are joined here to fit a single expected text.
QString Rendered(TParamPrintStyle AStyle, const QStringList& ANames, const TConstArray& AValues)
{
    TParameterList entry;
    entry.Style = AStyle;
    entry.ParamNameArray = ANames;
    entry.ConstArray = AValues;
    return entry.ParseConstArray().join(QLatin1Char('\n'));
}

} // namespace

TEST(Log, LevelsKeepTheirLabelsAndNames)
{
    EXPECT_EQ(LogEntryLabel(letInfo), QStringLiteral("Info.: "));
    EXPECT_EQ(LogEntryLabel(letDebug), QStringLiteral("Debug: "));
    // Unlike the other three labels this one has no blank at its end; the expected lines of the
    // file log rely on that too.
    EXPECT_EQ(LogEntryLabel(letWarning), QStringLiteral("Warn.:"));
    EXPECT_EQ(LogEntryLabel(letError), QStringLiteral("Error: "));
    EXPECT_EQ(LogEntryLabel(letNone), QString());
    EXPECT_EQ(LogEntryDisplayName(letWarning), QStringLiteral("Warning"));
    // Pins the number behind the name, so reordering the enum makes this fail.
    EXPECT_EQ(int(letDebug), 2);
}

TEST(Log, MethodStackEntersAndExits)
{
    TRecordingLog log;
    EXPECT_EQ(log.MethodCurrent(), QStringLiteral("N/A"));
    log.MethodEnter(QStringLiteral("A"));
    log.MethodEnter(QStringLiteral("B"));
    EXPECT_EQ(log.MethodCurrent(), QStringLiteral("B"));
    log.MethodExit();
    EXPECT_EQ(log.MethodCurrent(), QStringLiteral("A"));
    log.MethodExit();
    EXPECT_EQ(log.MethodStack(), QString());
    EXPECT_EQ(log.MethodCurrent(), QStringLiteral("N/A"));
    // One exit more than there were entries must leave the empty stack as it is.
    log.MethodExit();
    EXPECT_EQ(log.MethodStack(), QString());

    log.MethodEnter(QStringLiteral("A"));
    log.MethodEnter(QStringLiteral("B"));
    // The same name is on the stack twice. The exit must take off the latest one and leave
    // "A";"B", so removal goes by position and not by name.
    log.MethodEnter(QStringLiteral("A"));
    log.MethodExit();
    EXPECT_EQ(log.MethodStack(), QStringLiteral("\"A\";\"B\""));
}

TEST(Log, EntriesCarryTheirMethodTextAndLines)
{
    TRecordingLog log;
    log.MethodEnter(QStringLiteral("TOuter.Run"));
    // Names no method, so the entry takes the top of the stack, TOuter.Run.
    log.Add(letInfo, QStringLiteral("plain"));
    // Both kinds of line break split the text, and the one at the end does not add an empty third
    // line.
    log.Add(letError, QStringLiteral("TFoo.Bar"), QStringLiteral("one\r\ntwo\n"));
    // The step is shown on top of the stack for this one entry and is gone from the stack
    // afterwards.
    log.AddMethodStack(letDebug, QStringLiteral("TInner.Step"));
    log.AddSeparator(QLatin1Char('-'), 80);

    ASSERT_EQ(log.Posted.size(), 4u);
    EXPECT_EQ(log.Lines(0).MethodName, QStringLiteral("TOuter.Run"));
    EXPECT_EQ(log.Lines(0).StringList, QStringList{"plain"});
    EXPECT_EQ(log.Lines(1).EntryType, letError);
    EXPECT_EQ(log.Lines(1).MethodName, QStringLiteral("TFoo.Bar"));
    EXPECT_EQ(log.Lines(1).StringList, (QStringList{"one", "two"}));
    EXPECT_EQ(log.Lines(2).StringList, QStringList{"MethodStack: \"TOuter.Run\";\"TInner.Step\""});
    EXPECT_EQ(log.Lines(3).EntryType, letNone);
    EXPECT_EQ(log.Lines(3).StringList, QStringList{QString(80, QLatin1Char('-'))});
    // A method named for one entry is not left behind on the shared stack.
    EXPECT_EQ(log.MethodStack(), QStringLiteral("\"TOuter.Run\""));
}

TEST(Log, AnEntryNamingItsMethodKeepsItWhileOtherThreadsLog)
{
    TRecordingLog log;
    // Both threads pass their own method to one shared log. If the name took a detour over the
    // shared stack, an entry could pick up the other thread's method and the counts would no
    // longer be 20000 each.
    auto worker = [&log](QString method) {
        for (int i = 0; i < 20000; ++i)
            log.Add(letInfo, method, QStringLiteral("x"));
    };
    std::thread a(worker, QStringLiteral("TA.Run"));
    std::thread b(worker, QStringLiteral("TB.Run"));
    a.join();
    b.join();
    int ownA = 0, ownB = 0;
    // Read without a lock, which is fine only because both workers have been joined.
    for (const auto& entry : log.Posted) {
        ownA += entry->MethodName == QLatin1String("TA.Run");
        ownB += entry->MethodName == QLatin1String("TB.Run");
    }
    EXPECT_EQ(ownA, 20000);
    EXPECT_EQ(ownB, 20000);
}

TEST(Log, ValueListsRenderInEachStyle)
{
    QObject button;
    button.setObjectName(QStringLiteral("btnOk"));
    const QDateTime when(QDate(2026, 12, 16), QTime(10, 0));
    struct Case {
        TParamPrintStyle style;
        QStringList names;
        TConstArray values;
        QString expected;
    };
    // The styles differ in what they show: ppsBasic2 gives name and value, ppsBasic the bare
    // values, ppsExtended a line per value with its type. TCurrency counts in ten-thousandths, so
    // 125000 units show as 12.5 and 500 units as 0.05, without trailing zeros.
    const Case cases[] = {
        {ppsBasic2, {"a", "b"}, {1, "y"}, " (a=1; b=\"y\");"},
        {ppsBasic, {"a", "b"}, {1, "y"}, "(1; \"y\");"},
        {ppsBasic, {}, {}, ");"},
        {ppsExtended, {"Ok"}, {true}, " Ok: Boolean = True"},
        {ppsExtended, {"PID", "Name"}, {1234, "x"}, " PID: Integer = 1234\n Name: UniStr = \"x\""},
        {ppsBasic, {"n"}, {qint64(9000000000)}, "(9000000000);"},
        {ppsExtended, {"n"}, {qint64(9000000000)}, " n: Int64 = 9000000000"},
        {ppsBasic, {"f", "c"}, {2.5, TCurrency::FromUnits(125000)}, "(2.5; 12.5);"},
        {ppsBasic,
         {"a", "b", "c"},
         {TCurrency::FromUnits(500), TCurrency::FromUnits(-30000), TCurrency::FromUnits(123456)},
         "(0.05; -3; 12.3456);"},
        {ppsExtended, {"f"}, {1e20}, " f: Extended = 1E20"},
        {ppsExtended, {"c"}, {'c'}, " c: Char = c"},
        {ppsExtended, {"p"}, {TVarRec::PChar("raw")}, " p: PChar = raw"},
        {ppsExtended, {"i"}, {TVarRec::Interface()}, " i: interface = (Interfaced object)"},
        {ppsExtended, {"k"}, {&QObject::staticMetaObject}, " k: class = QObject"},
        // Without its label a non-text value shows only its first word.
        {ppsBasic, {"d"}, {QVariant(when)}, "(2026-12-16 );"},
        {ppsExtended, {"d"}, {QVariant(when)}, " d: Variant = 2026-12-16 10:00:00"},
        {ppsBasic, {"s"}, {"a b"}, "(\"a b\");"},
        {ppsBasic, {"v"}, {QVariant(QMetaType::fromType<int>())}, "(NULL);"},
        {ppsExtended, {"v"}, {QVariant(QMetaType::fromType<int>())}, " v: NULL"},
        {ppsExtended, {"Sender"}, {&button}, " Sender: TObject = QObject (btnOk)"},
        {ppsBasic2, {"Sender"}, {&button}, " (Sender=QObject (btnOk));"},
        {ppsExtended, {"p"}, {static_cast<const void*>(nullptr)}, " p: Pointer =  ^(NIL)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rendered(c.style, c.names, c.values), c.expected) << c.expected.toStdString();
}

TEST(Log, ObjectsAreDescribedWhenTheEntryIsMade)
{
    TRecordingLog log;
    auto* sender = new QObject;
    sender->setObjectName(QStringLiteral("edtName"));
    log.Add(letInfo, QStringLiteral("TForm.Save"), QStringLiteral("Saved"), QStringLiteral("Sender"), {sender},
            ppsExtended);
    // The sender is gone before its entry is rendered, so Add must have turned it into text
    // already. An entry holding on to the pointer would read freed memory here.
    delete sender;
    ASSERT_EQ(log.Posted.size(), 1u);
    EXPECT_EQ(log.Values(0).ParseConstArray(), QStringList{" Sender: TObject = QObject (edtName)"});
}

TEST(Log, NamesAreCutAtSemicolonsAndCommasAndMustMatchTheValues)
{
    TRecordingLog log;
    log.Add(letInfo, QStringLiteral("Start"), QStringLiteral("a,b;c"), {1, 2, 3}, ppsBasic2);
    // Two names for one value do not match, so the entry is not posted at all; of the four calls
    // only the first and the last arrive.
    log.Add(letInfo, QStringLiteral("Two names, one value"), QStringLiteral("a;b"), {1}, ppsBasic2);
    // The first empty name ends the list, so three values no longer match.
    log.Add(letInfo, QStringLiteral("Gap"), QStringLiteral("a;;c"), {1, 2, 3}, ppsBasic2);
    // No names and no values do match, so this entry is posted, and its list renders as the bare
    // closing ");".
    log.Add(letInfo, QStringLiteral("Nothing"), QString(), {}, ppsBasic);
    ASSERT_EQ(log.Posted.size(), 2u);
    EXPECT_EQ(log.Kinds[0], lmkParameterList);
    EXPECT_EQ(log.Values(0).ParamNameArray, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(log.Values(0).ParseConstArray(), QStringList{" (a=1; b=2; c=3);"});
    EXPECT_EQ(log.Values(1).Text, QStringLiteral("Nothing"));
    EXPECT_EQ(log.Values(1).ParseConstArray(), QStringList{");"});
}

TEST(Log, SecretValuesNeverLeaveTheCaller)
{
    TRecordingLog log;
    // Values are hidden by their names, whatever their type: the numbers given for PinCode and
    // CVV2 turn into asterisks just like the texts, and without quotes.
    log.Add(letInfo, QStringLiteral("TLoginSMX.Login"), QStringLiteral("Login"),
            QStringLiteral("User;Password;CardNumber;PinCode;CVV2;Amount"),
            {"bob", "hunter2", "4111111111111111", 1234, 987, TCurrency::FromInt(5)}, ppsBasic2);
    // In the extended style the type is still shown; only the value is masked.
    log.Add(letInfo, QStringLiteral("x"), QStringLiteral("ApiToken"), {QVariant(QStringLiteral("abc.def"))},
            ppsExtended);
    ASSERT_EQ(log.Posted.size(), 2u);
    EXPECT_EQ(log.Values(0).ParseConstArray(),
              QStringList{" (User=\"bob\"; Password=****; CardNumber=****; PinCode=****; CVV2=****; Amount=5);"});
    EXPECT_EQ(log.Values(1).ParseConstArray(), QStringList{" ApiToken: Variant = ****"});

    struct Case {
        const char* name;
        bool secret;
    };
    // Upper and lower case do not matter for the longer words. "pin" counts only as a word of its
    // own within the name, as in CardPIN, PINCode or pin_code; inside Shipping, Spinner or Opinion
    // it must not hide the value.
    const Case cases[] = {
        {"Password", true}, {"SMTPPassword", true}, {"passwd", true}, {"DbPwd", true}, {"client_secret", true},
        {"AccessToken", true}, {"CardNumber", true}, {"cvv", true}, {"CardTrackTwo", true}, {"PIN", true},
        {"CardPIN", true}, {"PINCode", true}, {"pin_code", true}, {"User", false}, {"Shipping", false},
        {"Spinner", false}, {"Opinion", false}, {"Amount", false}, {"HCN", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSecretValueName(QString::fromUtf8(c.name)), c.secret) << c.name;
}

TEST(Log, TheGlobalLogDiscardsUntilItExistsAndForgetsADestroyedLog)
{
    // Makes sure that no earlier test in this process left a global log behind, as the next step
    // needs there to be none.
    ASSERT_EQ(GetGlobalLog(), nullptr);
    Log().Add(letInfo, QStringLiteral("before login")); // no log yet: nothing happens
    {
        // The inner scope destroys the log while it is still the global one. Its destruction has
        // to clear the global pointer, or the last call of this test would use a dead object.
        TRecordingLog log;
        SetGlobalLog(&log);
        Log().Add(letInfo, QStringLiteral("after login"));
        EXPECT_EQ(log.Posted.size(), 1u);
    }
    EXPECT_EQ(GetGlobalLog(), nullptr);
    Log().Add(letInfo, QStringLiteral("after the log is gone"));
}

} // namespace vendrix
