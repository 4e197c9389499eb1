/*
 * Hands the output rules a maker for their look-ups and registers the attachment procedures.
 */
#include "documents/RegisterDocuments.h"

#include "documents/OutputRuleLookups.h"
#include "documents/procedures/AttachmentProcedures.h"

namespace vendrix {

void RegisterDocuments()
{
    TOutputRuleLookups::SetMaker(&MakeDocumentsOutputRuleLookups);
    RegisterAttachmentProcedures();
}

} // namespace vendrix
