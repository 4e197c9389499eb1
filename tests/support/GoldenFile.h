#pragma once
// Golden-file tests: tests/golden/<area>/<case>/ holds a case's input and its
// expected output. A test hands the output it made to Matches, which writes it
// beside the expected file as "<file>.<test>.actual", compares the two byte for byte and,
// when they differ, fails with a unified diff. With VENDRIX_GOLDEN_UPDATE=1 in the
// environment Matches rewrites the expected file instead (review the change with
// git diff before committing it).
//
// TForeignLocale switches the process to a foreign locale for the test's run, so
// a file format that must not depend on the workstation's locale is checked under
// ones that write numbers, dates and letters differently (tr_TR, nb_NO).

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace vendrix {

class TGoldenCase {
public:
    TGoldenCase(const QString& AArea, const QString& ACase);

    // The case's folder (tests/golden/<area>/<case>).
    const QString& Folder() const { return FFolder; }
    // The bytes of one of the case's files; fails the test when it is missing.
    QByteArray Read(const QString& AFileName) const;
    ::testing::AssertionResult Matches(const QByteArray& AActual, const QString& AExpectedFile = QStringLiteral("expected.txt")) const;

    // Whether VENDRIX_GOLDEN_UPDATE=1 asks for the expected files to be rewritten.
    static bool Updating();

private:
    QString FFolder;
};

// A C and Qt locale for the life of the object, and UTC as the time zone; the
// previous ones come back afterwards. Available() is false when the system lacks the
// locale (scripts/setup.sh generates the ones the tests use).
class TForeignLocale {
public:
    explicit TForeignLocale(const QByteArray& ALocaleName);
    ~TForeignLocale();
    TForeignLocale(const TForeignLocale&) = delete;
    TForeignLocale& operator=(const TForeignLocale&) = delete;

    bool Available() const { return FAvailable; }

private:
    bool FAvailable = false;
    QByteArray FPreviousLocale;
    QByteArray FPreviousTZ;
    bool FHadTZ = false;
};

} // namespace vendrix
