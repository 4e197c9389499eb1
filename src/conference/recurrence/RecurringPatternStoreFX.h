#pragma once
// The statements of a pattern's save and delete (TRecurringPatternMX runs them in
// the caller's unit of work).

#include <QString>

namespace vendrix {

class TRecurringPatternStoreFX {
public:
    static const QString& InsertPattern();
    static const QString& InsertWare();
    static const QString& InsertRule();
    static const QString& DeleteProducts();
    static const QString& DeleteWares();
    static const QString& DeleteRules();
    static const QString& DeleteOccurrences();
    static const QString& DeletePattern();
    // The lowest rule kind of the set (%1, written as numbers) that another pattern
    // of the ware carries while one of its live occurrences holds the start or the
    // end of an occurrence of this pattern starting from :From to :To.
    static const QString& CheckForOtherPattern();
    // One occurrence (:Pattern, :S, :E, :No).
    static const QString& OccurrenceInsert();
};

} // namespace vendrix
