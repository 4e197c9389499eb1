/*
 * Turns account kinds, balance kinds and three fixed labels into captions in the user's language.
 * The source texts sit in constant tables; one lazily built cache holds their translations, and
 * the caption functions read only from it. ReloadTexts refills that cache, so strings handed out
 * earlier keep the old language until callers ask again.
 */
#include "folio/store/AccountKL.h"

#include <QCoreApplication>
#include <QStringList>

namespace vendrix {

namespace {

// Indexed by the account type's number, so the order must follow TAccountType: 1 gives "Stock", 12
// "Acc. Receivable". The macro only marks texts for translation; its context must match the one
// passed to translate().
const char* const kAccountTypes[] = {
    QT_TRANSLATE_NOOP("TAccountKL", "Notdefined"),      QT_TRANSLATE_NOOP("TAccountKL", "Stock"),
    QT_TRANSLATE_NOOP("TAccountKL", "VAT"),             QT_TRANSLATE_NOOP("TAccountKL", "Ware"),
    QT_TRANSLATE_NOOP("TAccountKL", "Payment"),         QT_TRANSLATE_NOOP("TAccountKL", "Debitor"),
    QT_TRANSLATE_NOOP("TAccountKL", "PackDeb"),         QT_TRANSLATE_NOOP("TAccountKL", "Diff"),
    QT_TRANSLATE_NOOP("TAccountKL", "Due deposit"),     QT_TRANSLATE_NOOP("TAccountKL", "Wanted deposit"),
    QT_TRANSLATE_NOOP("TAccountKL", "Forfait, Revenue"), QT_TRANSLATE_NOOP("TAccountKL", "Forfait, Rebooked"),
    QT_TRANSLATE_NOOP("TAccountKL", "Acc. Receivable"),
};
const char* const kBalances[] = {QT_TRANSLATE_NOOP("TAccountKL", "Notdefined"),
                                 QT_TRANSLATE_NOOP("TAccountKL", "Result"),
                                 QT_TRANSLATE_NOOP("TAccountKL", "Balance")};
const char* const kDefault = QT_TRANSLATE_NOOP("TAccountKL", "Default");
const char* const kCustom = QT_TRANSLATE_NOOP("TAccountKL", "Custom");
const char* const kOvernight = QT_TRANSLATE_NOOP("TAccountKL", "Overnight");

struct TCaptions {
    QStringList AccountTypes;
    QStringList Balances;
    QString Default, Custom, Overnight;
    void Load()
    {
        // Without clearing, a reload would append the new texts after the old ones, and index 1
        // would still give the old language.
        AccountTypes.clear();
        for (const char* text : kAccountTypes)
            AccountTypes << QCoreApplication::translate("TAccountKL", text);
        Balances.clear();
        for (const char* text : kBalances)
            Balances << QCoreApplication::translate("TAccountKL", text);
        Default = QCoreApplication::translate("TAccountKL", kDefault);
        Custom = QCoreApplication::translate("TAccountKL", kCustom);
        Overnight = QCoreApplication::translate("TAccountKL", kOvernight);
    }
};

TCaptions& Captions()
{
    // Built on first use rather than at program start, and only once; later language changes go
    // through Load.
    static TCaptions captions = [] {
        TCaptions c;
        c.Load();
        return c;
    }();
    return captions;
}

} // namespace

QString TAccountKL::AccountTypeCaption(int AAccountType)
{
    // value() returns an empty string for an index outside the list, such as -1 or 13.
    return Captions().AccountTypes.value(AAccountType);
}

QString TAccountKL::BalanceCaption(int ABalance)
{
    return Captions().Balances.value(ABalance);
}

QString TAccountKL::DefaultCaption() { return Captions().Default; }
QString TAccountKL::CustomCaption() { return Captions().Custom; }
QString TAccountKL::OvernightCaption() { return Captions().Overnight; }

void TAccountKL::ReloadTexts()
{
    Captions().Load();
}

} // namespace vendrix
