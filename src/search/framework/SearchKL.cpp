/*
 * Supplies the texts of the search framework. The find function captions are translated into one
 * process-wide list, filled on first use and replaced by ReloadTexts, with a mutex between readers
 * and a reload. The slide group and auto group captions are fixed texts that are not translated.
 */
#include "search/framework/SearchKL.h"

#include "customers/search/CustomerSearchFX.h"

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>

namespace vendrix {

namespace {

// Indexed by the value of TFindFunction, so the order must follow that enum. One caption too many
// does not compile, but one too few leaves a null pointer at the end.
const char* const kFindFunctionCaptions[TSearchKL::kFindFunctionCount] = {
    QT_TRANSLATE_NOOP("TSearchKL", "Change"),
    QT_TRANSLATE_NOOP("TSearchKL", "Cancel"),
    QT_TRANSLATE_NOOP("TSearchKL", "Name list"),
    QT_TRANSLATE_NOOP("TSearchKL", "Copy"),
    QT_TRANSLATE_NOOP("TSearchKL", "Checkin"),
    QT_TRANSLATE_NOOP("TSearchKL", "Checkout"),
    QT_TRANSLATE_NOOP("TSearchKL", "Add table"),
    QT_TRANSLATE_NOOP("TSearchKL", "Transfer"),
    QT_TRANSLATE_NOOP("TSearchKL", "Transfer to invoice"),
    QT_TRANSLATE_NOOP("TSearchKL", "Open reservation list"),
    QT_TRANSLATE_NOOP("TSearchKL", "Close"),
    QT_TRANSLATE_NOOP("TSearchKL", "Add hall"),
    QT_TRANSLATE_NOOP("TSearchKL", "Invoice"),
    QT_TRANSLATE_NOOP("TSearchKL", "Group"),
};

struct TReloaded {
    QMutex Lock;
    QStringList Captions;
    void Load()
    {
        // Translated into a local list first, so the lock is held only for the swap and a reader
        // gets a caption from the old or the new set.
        QStringList texts;
        for (const char* text : kFindFunctionCaptions)
            texts << QCoreApplication::translate("TSearchKL", text);
        QMutexLocker locker(&Lock);
        Captions = texts;
    }
    QString Caption(int AIndex)
    {
        QMutexLocker locker(&Lock);
        // An index outside the list gives an empty string.
        return Captions.value(AIndex);
    }
};

TReloaded& Reloaded()
{
    static TReloaded texts;
    // Runs the first load once, even when several threads ask for a caption at the same time.
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString TSearchKL::FindFunctionCaption(TFindFunction AFunction)
{
    return Reloaded().Caption(static_cast<int>(AFunction));
}

void TSearchKL::ReloadTexts()
{
    Reloaded().Load();
}

QString TSearchKL::SlideGroupCaption(TSlideGroup AGroup)
{
    static const char* const captions[] = {"[None]", "ABC", "123", "M1", "M2"};
    const int index = static_cast<int>(AGroup);
    // sgMySearch2 is 4, the index of the last of the five captions, so the enum and the array must
    // grow together.
    return index >= 0 && index <= sgMySearch2 ? QString::fromLatin1(captions[index]) : QString();
}

QString TSearchKL::AutoGroupSelectionCaption(int AChoice)
{
    static const char* const captions[] = {"[None]", "ABC <- 123", "ABC -> 123", "ABC <-> 123"};
    return AChoice >= 0 && AChoice < 4 ? QString::fromLatin1(captions[AChoice]) : QString();
}

QString TSearchKL::CustomerFirstName(const TCustomerSearchCriteria& ACriteria)
{
    // A text that stands in both names is shown once, as the last name.
    return ACriteria.FirstName == ACriteria.LastName ? QString() : ACriteria.FirstName;
}

QString TSearchKL::CustomerLastName(const TCustomerSearchCriteria& ACriteria)
{
    return ACriteria.LastName;
}

QString TSearchKL::CustomerPhone(const TCustomerSearchCriteria& ACriteria)
{
    return ACriteria.Phone;
}

QString TSearchKL::CustomerCellPhone(const TCustomerSearchCriteria& ACriteria)
{
    return ACriteria.Mobile;
}

} // namespace vendrix
