#pragma once
// The letter merge engine: an RTF template merged with named datasets, named
// variables and user functions into an RTF document. The template is read as
// tokens (core/RtfTokens.h); everything that is no merge mark is written back
// byte for byte, so tables, pictures, fonts and styles of the template stay as
// they were. The marks (README.md of this folder has examples):
//
//   <<Master.GuestName>>               a field of the dataset's current row
//   <<Master.ArrivalDate:"dd. mmmm">>  a date field by a stored pattern
//   <<Master.ArrivalDate:$LongDateFormat>>  ... by the pattern a variable holds
//   <<$LongDateFormat>>                a variable
//   <<QRCode($QRParams)>>              a user function (arguments: $variable,
//                                      "constant", Dataset.Field)
//   <<scan Room>> ... <<endscan>>      repeated for every row of the dataset
//
// A mark is written in one run of text (no formatting change inside it). A scan's
// two marks lie in the same group; the \par right after either mark goes with it,
// so a mark on a paragraph of its own leaves no empty paragraph behind.

#include "core/OrvantaException.h"

#include <QByteArray>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace vendrix {

class TDataSet;

// A merge error: the text says what in the template did not fit.
class ERtfMergeError : public Exception {
public:
    using Exception::Exception;
};

// One argument of a user function as the template wrote it.
struct TMergeArgument {
    enum TKind { Variable, Constant, Field };
    TKind Kind = Constant;
    QString Name; // the variable's name, the constant, or "Dataset.Field"
    QString Text; // the value
};

// A function's result: text, or a picture (PNG) shown at the given size in twips.
struct TMergeValue {
    QString Text;
    QByteArray Png;
    QSize PixelSize;
    QSize Twips;
};

struct TMergeFunction {
    QString Name;
    int MinArguments = 0;
    int MaxArguments = 0;
    // Raises an Exception for a call it cannot answer.
    std::function<TMergeValue(const std::vector<TMergeArgument>&)> OnCalculate;
};

struct TMergeSource {
    QString Name;
    TDataSet* Data = nullptr; // a dataset never made: its regions are left out
};

class TRtfMerge {
public:
    // Dates, times and numbers are written in this locale.
    QLocale Locale = QLocale::c();
    // Called with the dataset at its first row before a region over it is written;
    // the handler may move it (the region runs from the row it is left at).
    std::function<void(const QString& AName, TDataSet& AData)> OnScanBefore;

    void ClearVariables() { FVariables.clear(); }
    void CreateVariable(const QString& AName, const QString& AValue);
    QString Variable(const QString& AName) const;
    bool HasVariable(const QString& AName) const;
    void AddFunction(const TMergeFunction& AFunction);

    // The merged document; raises ERtfMergeError (or the function's or dataset's
    // own exception) when the template does not fit the data.
    QByteArray Merge(const QByteArray& ATemplate, const std::vector<TMergeSource>& ASources) const;

    // The source a template names, found ignoring case; nullptr when none.
    static const TMergeSource* FindSource(const std::vector<TMergeSource>& ASources, const QString& AName);
    // A field's value as the letter writes it (dates in the locale, amounts with
    // two decimals).
    QString FieldText(const QVariant& AValue, const QString& AStoredPattern = QString()) const;

private:
    std::map<QString, QString> FVariables;        // by lower-case name
    std::map<QString, TMergeFunction> FFunctions; // by lower-case name
};

} // namespace vendrix
