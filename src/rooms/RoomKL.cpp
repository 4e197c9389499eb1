#include "rooms/RoomKL.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace vendrix {

namespace {

QString Translated(const char* AText)
{
    return QCoreApplication::translate("TRoomKL", AText);
}

QStringList TranslatedList(std::initializer_list<const char*> ATexts)
{
    QStringList texts;
    for (const char* text : ATexts)
        texts << Translated(text);
    return texts;
}

// The lists the language reloader reads again.
struct TReloaded {
    QMutex Lock;
    QStringList Frequences;
    QStringList Filters;
    void Load()
    {
        Frequences = TranslatedList({QT_TRANSLATE_NOOP("TRoomKL", "Day"), QT_TRANSLATE_NOOP("TRoomKL", "Week"),
                                     QT_TRANSLATE_NOOP("TRoomKL", "Month")});
        Filters = TranslatedList({QT_TRANSLATE_NOOP("TRoomKL", "All"), QT_TRANSLATE_NOOP("TRoomKL", "Only available")});
    }
};

TReloaded& Reloaded()
{
    static TReloaded texts;
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

QString Item(const QStringList& AList, int AIndex)
{
    return AIndex >= 0 && AIndex < AList.size() ? AList[AIndex] : QString();
}

} // namespace

QString TRoomKL::CleanStatusName(TCleaningStatus AStatus)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TRoomKL", "Clean"),     QT_TRANSLATE_NOOP("TRoomKL", "Used"),
        QT_TRANSLATE_NOOP("TRoomKL", "Pick-up"),   QT_TRANSLATE_NOOP("TRoomKL", "Urgent"),
        QT_TRANSLATE_NOOP("TRoomKL", "Ongoing"),   "",
        QT_TRANSLATE_NOOP("TRoomKL", "Departure"), QT_TRANSLATE_NOOP("TRoomKL", "Stay")};
    const int index = static_cast<int>(AStatus);
    if (index < 0 || index >= 8 || AStatus == csNoCleanStatus)
        return QString();
    return Translated(names[index]);
}

QStringList TRoomKL::OwnerSettlementTypeNames()
{
    return TranslatedList({QT_TRANSLATE_NOOP("TRoomKL", "<None>"), QT_TRANSLATE_NOOP("TRoomKL", "Percentage"),
                           QT_TRANSLATE_NOOP("TRoomKL", "Fixed rate"), QT_TRANSLATE_NOOP("TRoomKL", "Product"),
                           QT_TRANSLATE_NOOP("TRoomKL", "Rule")});
}

QString TRoomKL::ShowRoomOptionName(TShowRoomOption AOption)
{
    return Item({QStringLiteral("Rooms"), QStringLiteral("Beds"), QStringLiteral("Both")}, AOption);
}

QString TRoomKL::OverBookTypeName(TOverBookType AType)
{
    return Item({QString(), QStringLiteral("Type"), QStringLiteral("Total"), QStringLiteral("Type closed"),
                 QStringLiteral("Total closed")},
                AType);
}

QString TRoomKL::FrequenceName(TRoomNumberPlanFrequence AFrequence)
{
    TReloaded& texts = Reloaded();
    QMutexLocker locker(&texts.Lock);
    return Item(texts.Frequences, AFrequence);
}

QStringList TRoomKL::RoomListFilterNames()
{
    TReloaded& texts = Reloaded();
    QMutexLocker locker(&texts.Lock);
    return texts.Filters;
}

void TRoomKL::ReloadTexts()
{
    TReloaded& texts = Reloaded();
    QMutexLocker locker(&texts.Lock);
    texts.Load();
}

QString TRoomKL::AllocationLockedNotice()
{
    return Translated(QT_TRANSLATE_NOOP("TRoomKL", "Allocation is locked on this reservation."));
}

QString TRoomKL::AllocationLockedQuestion()
{
    return AllocationLockedNotice() + QLatin1Char('\r')
           + Translated(QT_TRANSLATE_NOOP("TRoomKL", "Do you wish to continue?"));
}

} // namespace vendrix
