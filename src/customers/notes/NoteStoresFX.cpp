/*
 * Reads and writes small notes by their full key. The static writers first look for the row on the
 * caller's state and then choose between insert, edit and, for allotment notes, delete, while the
 * static readers use the default state. Headlines are read once into a shared object held by the
 * nexus. TNotesFX instead works on cached rows and passes its calls on to its client.
 */
#include "customers/notes/NoteStoresFX.h"

#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/SqlDialect.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

const QString kPage = QStringLiteral(
    "/*TNoteContentsFX.Get*/SELECT Contents FROM NoteContents WHERE CustomerNumber = :Customer AND PageNumber = :Page");

const QString kAllotmentNote = QStringLiteral(
    "/*TAllotmentHotelNoteFX.GetNote*/SELECT Note FROM AllotmentHotelNote"
    " WHERE FK_AllotmentNumber = :Allotment AND FK_HotelCustomerNumber = :Hotel AND DateStamp = :Day");

const QString kHeadlines = QStringLiteral(
    "/*TNoteHeadlineFX.Shared*/SELECT PageNumber, Text FROM NoteHeadline ORDER BY PageNumber");

// The first column of the first row, null without a row.
QVariant FirstValue(TBaseQuery& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? QVariant() : AQuery.FieldValue(0);
}

QVariant PageValue(TDbState* AState, int ACustomerNumber, int APage)
{
    TBaseQuery q(AState);
    q.SetCommand(kPage);
    q.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
    q.CommandParams().Set(QStringLiteral("Page"), APage);
    return FirstValue(q);
}

// The day is part of the key and is compared for equality, after the state's dialect has put it
// into the form of a parameter. Reading and saving must therefore use the same day value.
QVariant AllotmentNote(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber, const QDateTime& ADateStamp)
{
    TBaseQuery q(AState);
    q.SetCommand(kAllotmentNote);
    q.CommandParams().Set(QStringLiteral("Allotment"), AAllotmentNumber);
    q.CommandParams().Set(QStringLiteral("Hotel"), AHotelCustomerNumber);
    q.CommandParams().Set(QStringLiteral("Day"), q.State()->Dialect().DateTimeParam(ADateStamp));
    return FirstValue(q);
}

} // namespace

TNoteContentsFX::TNoteContentsFX(TDbState* AState) : TBaseNoteContentsFX(AState, QStringLiteral("TNoteContentsFX")) {}

QString TNoteContentsFX::Get(int ACustomerNumber, int APage)
{
    // An invalid value converts to an empty string, so a missing page reads like an empty one.
    return PageValue(nullptr, ACustomerNumber, APage).toString();
}

void TNoteContentsFX::Add(TDbState* AState, int ACustomerNumber, int APage, const QString& AContents)
{
    // Asks on AState, so that a page added earlier in the same unit of work is found and not
    // inserted twice. isValid tells a page with empty text, which exists, from no page at all.
    const bool exists = PageValue(AState, ACustomerNumber, APage).isValid();
    TNoteContentsFX page(AState);
    page.Properties().SetCustomerNumber(ACustomerNumber);
    page.Properties().SetPageNumber(APage);
    if (exists)
        page.Edit();
    else
        page.Insert();
    // The key is set again after Insert so that the new row carries it.
    if (!exists) {
        page.Properties().SetCustomerNumber(ACustomerNumber);
        page.Properties().SetPageNumber(APage);
    }
    page.Properties().SetContents(AContents);
    page.ExecSQL();
}

TNoteHeadlineFX::TNoteHeadlineFX(TDbState* AState) : TBaseNoteHeadlineFX(AState, QStringLiteral("TNoteHeadlineFX")) {}

// The headlines are loaded inside the factory, before the object is handed to the nexus, so a
// caller never gets it unread. Later calls return the same object without a query; changed
// headlines show only after another Load.
TNoteHeadlineFX& TNoteHeadlineFX::Shared()
{
    using TShared = TObjectComponent<TNoteHeadlineFX>;
    const QString name = QStringLiteral("TNoteHeadlineFX_Shared");
    TShared& shared = GetNexus().FindOrCreate<TShared>(name, [&] {
        auto headlines = std::make_unique<TNoteHeadlineFX>();
        headlines->Load();
        return std::make_unique<TShared>(name, std::move(headlines));
    });
    return *shared.Item;
}

void TNoteHeadlineFX::Load()
{
    TBaseQuery q(State());
    q.SetCommand(kHeadlines);
    q.Open();
    // Cleared only once the query is open, so the earlier headlines survive if opening throws.
    // Should a page number occur twice, the later row wins.
    FHeadlines.clear();
    for (q.First(); !q.Eof(); q.Next())
        FHeadlines.insert(q.FieldValue(0).toInt(), q.FieldValue(1).toString());
}

TAllotmentHotelNoteFX::TAllotmentHotelNoteFX(TDbState* AState)
    : TBaseAllotmentHotelNoteFX(AState, QStringLiteral("TAllotmentHotelNoteFX"))
{
}

// Day zero of the TDateTime count serves as the key of the note that belongs to no particular day.
// The overloads without a day go through it for both reading and saving.
QDateTime TAllotmentHotelNoteFX::GeneralNoteDay()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QString TAllotmentHotelNoteFX::GetNote(int AAllotmentNumber, int AHotelCustomerNumber, const QDateTime& ADateStamp)
{
    return AllotmentNote(nullptr, AAllotmentNumber, AHotelCustomerNumber, ADateStamp).toString();
}

QString TAllotmentHotelNoteFX::GetNote(int AAllotmentNumber, int AHotelCustomerNumber)
{
    return GetNote(AAllotmentNumber, AHotelCustomerNumber, GeneralNoteDay());
}

void TAllotmentHotelNoteFX::Save(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber,
                                 const QDateTime& ADateStamp, const QString& ANote)
{
    // Row and text together decide: a stored row is edited, or deleted when the text is empty;
    // without a row a text is inserted and an empty one ends the call.
    const bool exists = AllotmentNote(AState, AAllotmentNumber, AHotelCustomerNumber, ADateStamp).isValid();
    if (!exists && ANote.isEmpty())
        return;
    TAllotmentHotelNoteFX note(AState);
    // The key is needed before Delete and Edit to address the stored row, and once more after
    // Insert for the new one.
    const auto keys = [&] {
        note.Properties().SetFK_AllotmentNumber(AAllotmentNumber);
        note.Properties().SetFK_HotelCustomerNumber(AHotelCustomerNumber);
        note.Properties().SetDateStamp(ADateStamp);
    };
    keys();
    if (exists && ANote.isEmpty()) {
        note.Delete();
    } else if (exists) {
        note.Edit();
        note.Properties().SetNote(ANote);
    } else {
        note.Insert();
        keys();
        note.Properties().SetNote(ANote);
    }
    note.ExecSQL();
}

void TAllotmentHotelNoteFX::Save(TDbState* AState, int AAllotmentNumber, int AHotelCustomerNumber, const QString& ANote)
{
    Save(AState, AAllotmentNumber, AHotelCustomerNumber, GeneralNoteDay(), ANote);
}

TNotesFX::TNotesFX(TDbState* AState) : TBaseNotesFX(AState, QStringLiteral("TNotesFX")) {}

bool TNotesFX::ApplyUpdates()
{
    return Client().ApplyUpdates();
}

void TNotesFX::CancelUpdates()
{
    // HasClient comes first, so that Client() is not called when there is none; without an active
    // client there is nothing to cancel.
    if (HasClient() && Client().Active())
        Client().CancelUpdates();
}

bool TNotesFX::UpdatesPending()
{
    return HasClient() && Client().UpdatesPending();
}

} // namespace vendrix
