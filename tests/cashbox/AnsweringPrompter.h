#pragma once

namespace vendrix {

// A prompter that answers every question with one button and counts the questions,
// installed for the message boxes of logic code (core/Dialog.h) while a test runs.
// Declared apart from the dialogs header, which the customer register's header
// cannot share a file with.

namespace TAnsweringPrompter {
// Installs the prompter; it answers AModalResult (mrYes = 6).
void Install(int AModalResult);
void Remove();
int Questions();
} // namespace TAnsweringPrompter

} // namespace vendrix
