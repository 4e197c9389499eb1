// The front desk list's status letters in every shipped language: ten letters,
// the nine that can be typed all different; each mode's default letters read
// back as the mode's statuses on every shown day; a typed letter adds its
// status, and "No status" never reads back as another. A language whose names
// begin alike takes its own letters, or the English ones (and is reported) when
// it gives none that differ.

#include "frontdesk/multipurpose/MultiPurposeXX.h"
#include "support/ShippedLanguages.h"

#include <QSet>

namespace vendrix {

namespace {

const TReservationStatusSet kBooked{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative};
const TReservationStatusSet kArrived{rsInhouse, rsOutOfHouse, rsCancelled, rsNoShow};
const TReservationStatusSet kStaying{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative, rsInhouse};
const TReservationStatusSet kTyped{rsConfirmed, rsProvisional, rsGuaranteed, rsWaitinglist, rsTentative,
                                   rsInhouse,   rsOutOfHouse,  rsCancelled,  rsNoShow};

const struct {
    TMultiPurposeFunctionMode Mode;
    TReservationStatusSet Past;
    TReservationStatusSet Today;
    TReservationStatusSet Future;
} kModes[] = {
    {mpfmNotAssigned, {}, {}, {}},
    {mpfmArrival, kArrived, kBooked, kBooked},
    {mpfmInhouse, {rsInhouse, rsOutOfHouse}, {rsInhouse}, kStaying},
    {mpfmDeparture, {rsOutOfHouse}, {rsInhouse}, kStaying},
    {mpfmAllocate, kArrived, kBooked, kBooked},
    {mpfmCheckIn, kArrived, kBooked, kBooked},
    {mpfmCheckOut, {rsOutOfHouse}, {rsInhouse}, kStaying},
    {mpfmGroup, kStaying, kStaying, kStaying},
    {mpfmUnhandledArrivals, kArrived, kBooked, kBooked},
};

// Danish status names as a customer's own file might have them: "Out of house"
// and "Noshow" both begin with "U"; Letters is its translation of the letters.
class TOwnLanguageFile : public QTranslator {
public:
    explicit TOwnLanguageFile(const char* ALetters) : FLetters(ALetters) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        if (qstrcmp(AContext, "TReservationKL") == 0 && qstrcmp(ASource, "CPGWTIOXN") == 0 && FLetters)
            return QLatin1String(FLetters);
        if (qstrcmp(AContext, "vendrix::TMultiPurposeXX") != 0)
            return {};
        if (qstrcmp(ASource, "Out of house") == 0)
            return QStringLiteral("Udchecket");
        if (qstrcmp(ASource, "Noshow") == 0)
            return QStringLiteral("Udeblevet");
        return {};
    }

private:
    const char* FLetters;
};

} // namespace

TEST(RoomsListWindowLetters, EachStatusHasALetterOfItsOwnInEveryShippedLanguage)
{
    for (const char* code : kShippedLanguages) {
        SCOPED_TRACE(code);
        TShippedLanguage language(code);
        const QString letters = TMultiPurposeXX::StatusLetters();
        ASSERT_EQ(letters.size(), 10) << letters.toStdString();
        const QString typed = letters.left(9);
        EXPECT_EQ(QSet<QChar>(typed.cbegin(), typed.cend()).size(), 9) << letters.toStdString();
        EXPECT_EQ(TMultiPurposeXX::LetterCollisions(), QStringList());

        for (const auto& m : kModes) {
            SCOPED_TRACE(TMultiPurposeXX::Title(m.Mode).toStdString());
            EXPECT_EQ(TMultiPurposeXX::StatusesOf(TMultiPurposeXX::DefaultLetters(m.Mode, sdPast)), m.Past);
            EXPECT_EQ(TMultiPurposeXX::StatusesOf(TMultiPurposeXX::DefaultLetters(m.Mode, sdToday)), m.Today);
            EXPECT_EQ(TMultiPurposeXX::StatusesOf(TMultiPurposeXX::DefaultLetters(m.Mode, sdFuture)), m.Future);
        }

        // Each typed letter, in small or capital, adds its status to the others'.
        for (int i = 0; i < 9; ++i) {
            const auto status = TReservationStatus(i);
            const QString others = TMultiPurposeXX::LettersOf(TReservationStatusSet(kTyped).Exclude(status));
            for (const QChar key : {TMultiPurposeXX::Letter(status).toLower(), TMultiPurposeXX::Letter(status)}) {
                const QChar entered = TMultiPurposeXX::TypedStatusKey(others, key);
                ASSERT_FALSE(entered.isNull()) << "status " << i << " cannot be typed";
                EXPECT_EQ(TMultiPurposeXX::StatusesOf(others + entered), kTyped) << i;
                EXPECT_EQ(TMultiPurposeXX::StatusesOf(QString(entered)), TReservationStatusSet{status}) << i;
            }
        }
        EXPECT_TRUE(TMultiPurposeXX::StatusesOf(TMultiPurposeXX::LettersOf({rsNone})).IsEmpty())
            << "\"No status\" reads back as another status";
    }
}

TEST(RoomsListWindowLetters, ALanguageWhoseNamesBeginAlikeTypesByItsOwnLettersOrElseTheEnglish)
{
    const struct {
        const char* Letters; // the file's translation of the letters
        const char* Typed;   // the nine letters then typed
        bool Reported;
    } cases[] = {
        {"CPGWTIUXE", "CPGWTIUXE", false}, {"cpgwtiuxe", "CPGWTIUXE", false}, {nullptr, "CPGWTIOXN", true},
        {"CPGWTIUXU", "CPGWTIOXN", true},  {"CPGWTIUX", "CPGWTIOXN", true},   {"CPGWTIUX1", "CPGWTIOXN", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Letters ? c.Letters : "(none)");
        TOwnLanguageFile file(c.Letters);
        QCoreApplication::installTranslator(&file);
        EXPECT_EQ(TMultiPurposeXX::StatusLetters(), QLatin1String(c.Typed) + QLatin1Char('N'));
        EXPECT_EQ(TMultiPurposeXX::LetterCollisions(),
                  c.Reported ? QStringList{QStringLiteral("U: Udchecket, Udeblevet")} : QStringList());
        EXPECT_EQ(TMultiPurposeXX::StatusesOf(TMultiPurposeXX::DefaultLetters(mpfmDeparture, sdPast)),
                  TReservationStatusSet{rsOutOfHouse});
        QCoreApplication::removeTranslator(&file);
    }
}

} // namespace vendrix
