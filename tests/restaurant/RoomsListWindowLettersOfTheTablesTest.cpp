// The tables overview's status letters in every shipped language, checked as
// the front desk list's are: ten letters, the nine that can be typed all
// different; a typed letter adds its status; the overview starts with the booked
// statuses; "No status" never reads back as another status.

#include "restaurant/TablesXX.h"
#include "support/ShippedLanguages.h"

#include <QSet>

namespace vendrix {

TEST(RoomsListWindowLettersOfTheTables, EachStatusHasALetterOfItsOwnInEveryShippedLanguage)
{
    const TReservationStatusSet typed{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative,
                                      rsInhouse,   rsOutOfHouse,  rsCancelled,  rsNoShow};
    const TReservationStatusSet booked{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative};
    for (const char* code : kShippedLanguages) {
        SCOPED_TRACE(code);
        TShippedLanguage language(code);
        const QString letters = TTablesXX::StatusLetters();
        ASSERT_EQ(letters.size(), 10) << letters.toStdString();
        const QString nine = letters.left(9);
        EXPECT_EQ(QSet<QChar>(nine.cbegin(), nine.cend()).size(), 9) << letters.toStdString();

        for (int i = 0; i < 9; ++i) {
            const auto status = TReservationStatus(i);
            const QString others = TTablesXX::LettersOf(TReservationStatusSet(typed).Exclude(status));
            const QChar entered = TTablesXX::StatusKey(others, letters.at(i).toLower());
            ASSERT_FALSE(entered.isNull()) << "status " << i << " cannot be typed";
            EXPECT_EQ(TTablesXX::ParseStatusLetters(others + entered), typed) << i;
            EXPECT_EQ(TTablesXX::ParseStatusLetters(QString(entered)), TReservationStatusSet{status}) << i;
        }

        TTablesXX overview;
        EXPECT_EQ(overview.StatusSet(), booked) << overview.StatusText().toStdString();
        overview.SetSearchStatus({rsNone});
        EXPECT_EQ(TReservationStatusSet(overview.StatusSet()).Exclude(rsNone), booked)
            << overview.StatusText().toStdString();
    }
}

} // namespace vendrix
