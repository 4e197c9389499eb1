/*
 * Checks how passwords and PINs are stored and compared across the forms a row may hold: a salted
 * Argon2id hash, an older unsalted hash, plain text, and for PINs a value keyed to the user. The
 * check functions take the stored value first and the typed text second, and return both whether
 * they match and whether the row should be rewritten in the current form. A stored value is never
 * accepted when typed in as the password itself, except where a row holds plain text.
 */
#include "core/Passwords.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// SHA-256 over the UTF-16LE bytes of "secret", as the older rows hold it.
const QString LegacySecret = QStringLiteral("B3AE616D6645DDAB92ACDBD38713274F94E9581C84455782F9ECEBDC268FFAB8");
} // namespace

TEST(Passwords, NewHashesAreSaltedArgon2AndKeepCase)
{
    // The time is only printed, not checked, so a slow machine does not fail the test.
    QElapsedTimer timer;
    timer.start();
    const QString hash = TString::MakePasswordHash("Secret");
    const qint64 ms = timer.elapsed();
    std::cout << "[ info ] one Argon2id hash: " << ms << " ms\n";

    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    EXPECT_TRUE(TString::IsPasswordHash(hash));
    // Because of the salt, hashing the typed text again and comparing the strings can never work;
    // the check has to go through CheckPassword.
    EXPECT_NE(TString::MakePasswordHash("Secret"), hash) << "every hash has its own salt";
    // A text shaped like a stored hash, typed as a password, is hashed like any
    // other: it is never stored as given.
    const QString ofLookalike = TString::MakePasswordHash(hash);
    EXPECT_NE(ofLookalike, hash);
    // The lookalike text is an ordinary password here, so it matches its own new hash.
    EXPECT_TRUE(TString::CheckPassword(ofLookalike, hash).Match);

    const TString::TPasswordCheck ok = TString::CheckPassword(hash, "Secret");
    EXPECT_TRUE(ok.Match);
    EXPECT_FALSE(ok.NeedsUpgrade);
    EXPECT_FALSE(TString::IsSamePassword(hash, "secret"));
    // Typed text is not trimmed: a trailing space makes it another password.
    EXPECT_FALSE(TString::IsSamePassword(hash, "Secret "));
    EXPECT_FALSE(TString::IsSamePassword(hash, ""));
    // Whoever reads the stored value cannot log in with it.
    EXPECT_FALSE(TString::IsSamePassword(hash, hash));
}

TEST(Passwords, LegacyHashesMatchOnlyTheTypedPasswordAndAskForAnUpgrade)
{
    // The capital S is folded away before hashing, so the older form cannot tell case apart. That
    // is why "SECRET" matches below, while an Argon2id row refuses a change of case.
    EXPECT_EQ(TString::LegacyPasswordHash("Secret"), LegacySecret);
    EXPECT_TRUE(TString::IsLegacyPasswordHash(LegacySecret));

    const TString::TPasswordCheck check = TString::CheckPassword(LegacySecret, "SECRET");
    EXPECT_TRUE(check.Match);
    EXPECT_TRUE(check.NeedsUpgrade);
    // The hex digits of a stored row may be in either case.
    EXPECT_TRUE(TString::IsSamePassword(LegacySecret.toLower(), "secret"));
    EXPECT_FALSE(TString::IsSamePassword(LegacySecret, "other"));
    EXPECT_FALSE(TString::IsSamePassword(LegacySecret, LegacySecret));
    // A failed check never asks for an upgrade. A caller acting on the flag would otherwise
    // replace the row with a hash of the wrong password.
    EXPECT_FALSE(TString::CheckPassword(LegacySecret, LegacySecret).NeedsUpgrade);
    // Typed as a new password, 64 hexadecimal digits are hashed like any other text.
    const QString hashed = TString::MakePasswordHash(LegacySecret);
    EXPECT_NE(hashed, LegacySecret);
    EXPECT_TRUE(TString::CheckPassword(hashed, LegacySecret).Match);
    // The digits were hashed as text, so the password behind them does not open the new row.
    EXPECT_FALSE(TString::CheckPassword(hashed, "secret").Match);
}

TEST(Passwords, PlainTextRowsStillLogInAndAskForAnUpgrade)
{
    // Plain rows ignore case as the older hashes do; the row only becomes case-sensitive once it
    // is rewritten as Argon2id.
    const TString::TPasswordCheck check = TString::CheckPassword("Secret", "sECRET");
    EXPECT_TRUE(check.Match);
    EXPECT_TRUE(check.NeedsUpgrade);
    EXPECT_FALSE(TString::IsSamePassword("Secret", "Secret2"));
    EXPECT_FALSE(TString::CheckPassword("Secret", "other").NeedsUpgrade);
    // A plain row never accepts the hash of itself typed in.
    EXPECT_FALSE(TString::IsSamePassword("secret", LegacySecret));
}

TEST(Passwords, OnlyWholeHexTextsOfSixtyFourDigitsLookLikeLegacyHashes)
{
    // One letter and 63 zeros make exactly 64 digits. The cases below spoil the first character,
    // the last character and the length in turn, so a test of only part of the text would be
    // caught.
    const QString hex64 = QString("a") + QString(63, '0');
    EXPECT_TRUE(TString::IsPasswordHash(hex64));
    EXPECT_FALSE(TString::IsPasswordHash(QString("g") + QString(63, '0')));
    EXPECT_FALSE(TString::IsPasswordHash(QString("a") + QString(62, '0') + "x"));
    EXPECT_FALSE(TString::IsPasswordHash(QString(63, 'a')));
    // Another Argon2 variant does not count: the prefix must be that of argon2id.
    EXPECT_FALSE(TString::IsPasswordHash("$argon2i$v=19$m=1,t=1,p=1$xx$yy"));
}

TEST(Passwords, KeyedPinsMatchOnlyTheirUsersPinAndOlderPinFormsAskForTheKeyedOne)
{
    // Unlike a password hash this value has no random part: the same user number and PIN give the
    // same text again, as checked below.
    const QString pin = TString::MakePinHash(7, QStringLiteral("4711"));
    EXPECT_TRUE(TString::IsKeyedPinHash(pin));
    // The two tests of form must not overlap, or a keyed PIN could be taken for a password hash.
    EXPECT_FALSE(TString::IsPasswordHash(pin));
    // The user's number is part of the value: two users with one PIN store different values.
    EXPECT_NE(pin, TString::MakePinHash(8, QStringLiteral("4711")));
    EXPECT_EQ(pin, TString::MakePinHash(7, QStringLiteral("4711")));

    struct Case {
        const char* what;
        QString stored;
        int user;
        QString typed;
        bool match;
        bool upgrade;
    };
    // Only the keyed form is current for a PIN, so a matching Argon2id value, which needs no
    // upgrade as a password, does need one here. Rows that do not match keep the flag off.
    const std::vector<Case> cases = {
        {"keyed, right PIN", pin, 7, QStringLiteral("4711"), true, false},
        {"keyed, wrong PIN", pin, 7, QStringLiteral("4712"), false, false},
        {"keyed, another user's number", pin, 8, QStringLiteral("4711"), false, false},
        {"keyed value typed as the PIN", pin, 7, pin, false, false},
        {"Argon2id PIN", TString::MakePasswordHash(QStringLiteral("4711")), 7, QStringLiteral("4711"), true, true},
        {"Argon2id PIN, wrong", TString::MakePasswordHash(QStringLiteral("4711")), 7, QStringLiteral("1111"), false,
         false},
        {"plain PIN", QStringLiteral("4711"), 7, QStringLiteral("4711"), true, true},
    };
    for (const Case& c : cases) {
        // Names the case in the output when one of the checks below fails.
        SCOPED_TRACE(c.what);
        const TString::TPasswordCheck check = TString::CheckPin(c.stored, c.user, c.typed);
        EXPECT_EQ(check.Match, c.match);
        EXPECT_EQ(check.NeedsUpgrade, c.upgrade);
    }
}

} // namespace vendrix
