/*
 * Keeps one shared current style and a history of the styles it replaced, so that nested
 * BeginStyle and EndStyle calls unwind in reverse order.
 */
#include "forms/ModalFormVisible.h"

#include "core/OrvantaException.h"

namespace vendrix {

TModalFormVisible& TModalFormVisible::Instance()
{
    static TModalFormVisible instance;
    return instance;
}

void TModalFormVisible::BeginStyle(TModalFormVisibleStyle AStyle)
{
    if (!Active)
        return;
    if (!FHistory)
        FHistory = std::make_unique<QList<TModalFormVisibleStyle>>();
    FHistory->push_back(Style);
    Style = AStyle;
}

void TModalFormVisible::EndStyle()
{
    if (!Active)
        return;
    // The history exists only while it holds an entry, so a null pointer means there is nothing to
    // end.
    if (!FHistory)
        throw Exception(QStringLiteral("TModalFormVisible.EndStyle: Trying to end a style that wasn't started."));
    Style = FHistory->takeLast();
    if (FHistory->isEmpty())
        FHistory.reset();
}

} // namespace vendrix
