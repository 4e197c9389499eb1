/*
 * Supplies the select over all newsletters; SelectForSetup replaces any earlier select text and
 * leaves opening to the caller.
 */
#include "customers/newsletters/NewsletterFX.h"

namespace vendrix {

TNewsletterFX::TNewsletterFX(TDbState* AState) : TBaseNewsletterFX(AState, QStringLiteral("TNewsletterFX")) {}

void TNewsletterFX::SelectForSetup()
{
    SelectSQL().Clear();
    SelectSQL().Add(QStringLiteral("/*TNewsletterFX.SelectForSetup*/SELECT * FROM Newsletter"));
}

} // namespace vendrix
