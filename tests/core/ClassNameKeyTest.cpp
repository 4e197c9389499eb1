// Class names used as keys, in log lines and in error reports keep the form they
// had before the code moved into the namespace vendrix: "TFoo", not "vendrix::TFoo".

#include "core/ClassNameKey.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"

#include <QObject>
#include <gtest/gtest.h>

namespace vendrix {

TEST(ClassNameKey, DropsOnlyTheLeadingProjectNamespace)
{
    struct Case {
        const char* Name;
        const char* Key;
    };
    const Case cases[] = {
        {"vendrix::TLogBase", "TLogBase"},
        {"TLogBase", "TLogBase"},
        {"QFrame", "QFrame"},
        {"vendrix::TString::TPart", "TString::TPart"},
        {"other::vendrix::TFoo", "other::vendrix::TFoo"},
        {"vendrix:", "vendrix:"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassNameKey(c.Name), QLatin1String(c.Key)) << c.Name;
    EXPECT_EQ(ClassNameKey(static_cast<const char*>(nullptr)), QString());
    EXPECT_EQ(ClassNameKey(static_cast<const QMetaObject*>(nullptr)), QString());
}

TEST(ClassNameKey, AMetaObjectOfOursAnswersTheBareNameAndQtsItsOwn)
{
    ASSERT_EQ(QLatin1String(TLogBase::staticMetaObject.className()), QLatin1String("vendrix::TLogBase"))
        << "moc names the class with its namespace";
    EXPECT_EQ(ClassNameKey(&TLogBase::staticMetaObject), QStringLiteral("TLogBase"));
    EXPECT_EQ(ClassNameKey(&QObject::staticMetaObject), QStringLiteral("QObject"));
}

// The class names that reach logs and error reports others read.
TEST(ClassNameKey, LogValuesAndErrorReportsNameTheBareClass)
{
    const QString logged = TVarRec(&TLogBase::staticMetaObject).Render(false);
    EXPECT_TRUE(logged.contains(QStringLiteral("TLogBase"))) << logged.toStdString();
    EXPECT_FALSE(logged.contains(QStringLiteral("vendrix::"))) << logged.toStdString();

    const TExceptionInfo info =
        TExceptionInfo::Of(EOrvantaException(QStringLiteral("TFolioMX"), QStringLiteral("Post"), QStringLiteral("x")));
    EXPECT_EQ(info.ClassName, QStringLiteral("EOrvantaException"));
}

} // namespace vendrix
