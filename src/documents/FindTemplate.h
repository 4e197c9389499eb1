#pragma once
// The letter template finder: for the facts of one reservation guest and one kind
// of letter (a TTemplateMode), the active letter template whose conditions (method
// of payment, key system, reservation status, rate product) match the most facts,
// then the hotel's own before an all-hotels template (HotelNumber -1), then one in
// the guest's language, then one for the guest's country.
//
// The facts are read by the caller (messaging reads them for a reservation guest);
// the candidates are the rows of TTemplateFX::SharedConfirmation, narrowed in memory.

#include "core/TemplateTexts.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vendrix {

class TTemplateFX;

// What the finder knows of a reservation guest; 0 is "none" for each but the status.
struct TTemplateFacts {
    int LanguageNumber = 0; // SpokenLanguage of the guest address
    int CountryNumber = 0;  // country of the guest address
    int PaymentMethod = 0;  // the payment ware of the reservation row
    int KeySystem = 0;      // of the allocated room; -1 a room without key puncher
    int ProductNumber = 0;  // the guest's first rate product
    int ReservationStatus = 0;
};

// A condition of the facts: a column of Templates and the fact's value.
struct TFindTemplateField {
    QString FieldName;
    int Value = 0;
    int UseCount = 0;
};

// The conditions of a reservation guest, ordered by how often they were tried.
class TFindTemplateList {
public:
    // Appends a condition not tried yet.
    void Add(const QString& AFieldName, int AValue);
    void IncUseCount(int AIndex);
    // Every condition counts as not tried; the order stays.
    void ResetUseCount();
    // By UseCount, ascending, by the partition sort the choice of condition sets
    // is defined by: conditions of equal count change places, always the same way.
    void Sort();

    int Count() const { return int(FItems.size()); }
    const TFindTemplateField& operator[](int AIndex) const { return FItems.at(size_t(AIndex)); }

private:
    void SortRange(int ALo, int AHi);

    std::vector<TFindTemplateField> FItems;
};

class TFindTemplate {
public:
    TFindTemplate(const TTemplateFacts& AFacts, int AHotelNumber, TTemplateMode AMode);

    // The chosen template number among the rows (the active letter templates with
    // their conditions, by name; SharedConfirmation unless given), 0 when none fits.
    // The rows' cursor is left on the chosen template. temNone is the caller's:
    // it answers 0 here.
    int GetTemplateNumber();
    int GetTemplateNumber(TTemplateFX& ARows);

    // The conditions of the facts, in the order they are tried first: method of
    // payment (above 0), key system (not 0), reservation status, rate product
    // (above 0).
    static TFindTemplateList Criteria(const TTemplateFacts& AFacts);
    // The sets of conditions tried in turn, by their columns: every condition
    // first, then fewer and fewer, none last.
    static std::vector<QStringList> Attempts(const TTemplateFacts& AFacts);

private:
    TTemplateFacts FFacts;
    int FHotelNumber = 0;
    TTemplateMode FMode = temNone;
};

} // namespace vendrix
