#pragma once
// The languages the program ships, each put in use as the program's own file
// of it (":/i18n/vendrix_<code>.qm"), English as the built-in texts; the
// handlers of cached texts read theirs again at each switch.

#include "core/Translation.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>

namespace vendrix {

inline const char* const kShippedLanguages[] = {"en", "da", "no", "sv", "tr"};

// The language in use while it lives.
class TShippedLanguage {
public:
    explicit TShippedLanguage(const char* ACode)
    {
        if (QLatin1String(ACode) != QLatin1String("en")) {
            EXPECT_TRUE(FFile.load(QStringLiteral(":/i18n/vendrix_%1.qm").arg(QLatin1String(ACode)))) << ACode;
            QCoreApplication::installTranslator(&FFile);
        }
        TRessourceHandlerList::Shared().ChangeLanguage();
    }
    ~TShippedLanguage()
    {
        QCoreApplication::removeTranslator(&FFile);
        TRessourceHandlerList::Shared().ChangeLanguage();
    }
    TShippedLanguage(const TShippedLanguage&) = delete;
    TShippedLanguage& operator=(const TShippedLanguage&) = delete;

private:
    QTranslator FFile;
};

} // namespace vendrix
