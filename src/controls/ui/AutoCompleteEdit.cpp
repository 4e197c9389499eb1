/*
 * Completes typed text inline from the rows of a statement. The completer is bound to a string
 * list model at construction, and UpdateLookupItems later replaces that model's contents, so the
 * completer itself is never rebuilt.
 */
#include "controls/ui/AutoCompleteEdit.h"

#include "data/sets/BaseQuery.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCompleter>
#include <QStringListModel>

namespace vendrix {

TcxTextEdit::TcxTextEdit(QWidget* AParent) : QLineEdit(AParent), FItems(new QStringListModel(this))
{
    auto* completer = new QCompleter(FItems, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    setCompleter(completer);
}

QStringList TcxTextEdit::LookupItems() const
{
    return FItems->stringList();
}

void TcxTextEdit::UpdateLookupItems()
{
    if (FAutoCompleteDone || FAutoCompleteSQL.join(QString()).trimmed().isEmpty())
        return;
    TLoginSMX* login = GetLoginSMX();
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    if (!THotelSetupTX::SettingBool(hsUseAutoComplete, hotel))
        return;
    // Set before the query runs, so the statement is tried once even when it yields no rows, and a
    // statement assigned later is not run. The returns above leave the flag unset, so a later call
    // can still fill the list.
    FAutoCompleteDone = true;
    TBaseQuery q;
    q.SetCommand(FAutoCompleteSQL.join(QLatin1Char('\n')));
    q.Open();
    QStringList items;
    const int field = FAutoCompleteFieldName.isEmpty() ? 0 : q.FieldIndex(FAutoCompleteFieldName);
    // A negative field index skips the loop and leaves the list empty.
    for (q.First(); !q.Eof() && field >= 0; q.Next())
        items << q.FieldValue(field).toString();
    FItems->setStringList(items);
}

} // namespace vendrix
