/*
 * Keeps the note texts in memory between one read and the card's save. DisplayNotes fills the
 * pages and sets FLoaded, SetText changes a page and reports the edit to the card, and Write,
 * handed to the card in the constructor, stores the pages. Until FLoaded is set Write does
 * nothing, so notes that were not shown stay as stored.
 */
#include "customers/card/CardNotes.h"

#include "customers/notes/NoteStoresFX.h"

#include <QCoreApplication>

namespace vendrix {

TCardNotes::TCardNotes(TCustomerCardXX& ACard) : FCard(ACard)
{
    FCard.SetSaveWriter(cwsNotes, [this](TCardSaveContext& AContext) { Write(AContext); });
}

QString TCardNotes::NoHeadlineText()
{
    return QCoreApplication::translate("TCardNotes", "No Headline number %d");
}

bool TCardNotes::DisplayNotes()
{
    if (FLoaded)
        return false;
    for (int page = 1; page <= PageCount; ++page) {
        FPages[page - 1].Label = QString(NoHeadlineText()).replace(QLatin1String("%d"), QString::number(page));
        FPages[page - 1].Enabled = false;
    }
    // The first three headlines, in the table's order, name the pages.
    TNoteHeadlineFX headlines;
    headlines.Load();
    const QStringList texts = headlines.Headlines();
    for (int page = 0; page < PageCount && page < texts.size(); ++page) {
        FPages[page].Label = texts[page];
        FPages[page].Enabled = true;
    }
    // A new customer has no stored texts to read, so its pages start empty.
    if (!FCard.NewCustomer)
        for (int number = 1; number <= PageCount; ++number)
            FPages[number - 1].Text = TNoteContentsFX::Get(FCard.CustomerNumber, number);
    FLoaded = true;
    return true;
}

void TCardNotes::SetText(int APage, const QString& AText)
{
    // A page number outside 1..3 throws std::out_of_range here.
    TNotePage& page = FPages.at(APage - 1);
    if (page.Text == AText)
        return;
    page.Text = AText;
    FCard.Edit(QStringLiteral("Notes.%1").arg(APage), AText);
}

QString TCardNotes::StoredText(const QString& AText)
{
    // Blanks and line breaks only: a tab or other space at an end is kept.
    const auto trimmed = [](QChar AChar) {
        return AChar == QLatin1Char(' ') || AChar == QLatin1Char('\r') || AChar == QLatin1Char('\n');
    };
    qsizetype first = 0;
    qsizetype last = AText.size();
    while (first < last && trimmed(AText.at(first)))
        ++first;
    while (last > first && trimmed(AText.at(last - 1)))
        --last;
    // A text of blanks only ends with first equal to last and gives an empty string.
    return AText.mid(first, last - first);
}

void TCardNotes::Write(TCardSaveContext& AContext)
{
    if (!FLoaded || FCard.ReadOnly())
        return;
    // All three pages are written, changed or not, and also those without a headline.
    for (int page = 1; page <= PageCount; ++page)
        TNoteContentsFX::Add(AContext.State, AContext.CustomerNumber, page, StoredText(FPages[page - 1].Text));
}

} // namespace vendrix
