#pragma once
// The namespaces of the loyalty proxy's services, by their role. Every SOAP action
// is the proxy namespace followed by the operation's name.

#include <QString>

namespace vendrix {
namespace loyalty {

// The loyalty proxy's own target namespace (ends in "/").
inline const QString kProxyNamespace = QStringLiteral("http://loyalty.vendrix-proxy.net/");
// The same without its final "/": the target namespace of the special offer
// registration and of the earning preferences.
inline const QString kProxyNamespaceNoSlash = QStringLiteral("http://loyalty.vendrix-proxy.net");
// The OpenTravel Alliance's response and request namespaces.
inline const QString kOtaResponseNamespace = QStringLiteral("http://www.opentravel.org/OTA/2003/05/betars");
inline const QString kOtaRequestNamespace = QStringLiteral("http://www.opentravel.org/OTA/2003/05/betarq");
// The errors, warnings and success of the three member lookups.
inline const QString kMemberLookupNamespace = QStringLiteral(
    "http://www.opentravel.org/OTA/2003/05/betars/MemberLookup");
// The errors and warnings of the profile details.
inline const QString kProfileDetailsNamespace = QStringLiteral(
    "http://www.opentravel.org/OTA/2003/05/betars/ProfileDetailsGet");

} // namespace loyalty
} // namespace vendrix
