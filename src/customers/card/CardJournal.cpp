/*
 * Holds the single service point for the journal list and hands callers a reference to it.
 */
#include "customers/card/CardJournal.h"

namespace vendrix {

namespace {

TServicePoint<TCardJournalMaker> journalMaker("customers card: journal attachment list", "documents/letters");

} // namespace

TServicePoint<TCardJournalMaker>& CardJournalMaker()
{
    return journalMaker;
}

} // namespace vendrix
