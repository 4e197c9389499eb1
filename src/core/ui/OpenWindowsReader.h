#pragma once
// After a language switch, the texts of every window the program holds (shown or
// not) are read again in the new language: titles, labels, buttons, group boxes,
// tabs, menu items and the captions of grids whose model keeps them. A text is
// known by what it showed in the language left (TLocalization::Retranslated);
// names, numbers and texts built from parts stay as they are, and windows that
// build such texts retranslate them themselves on QEvent::LanguageChange.

namespace vendrix {

namespace TOpenWindowsReader {

// Makes every language change with Retranslate re-read the open windows.
void Install();
// Re-reads the open windows' texts, shown in AFromLanguage, in the language now in use.
void ReadAgain(int AFromLanguage);

} // namespace TOpenWindowsReader

} // namespace vendrix
