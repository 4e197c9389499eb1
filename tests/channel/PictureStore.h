#pragma once
// The picture store of the tests: the FTPS test server on a folder, set up as the
// key file's store (the password enciphered) with the root path "images".

#include "core/TextCipher.h"
#include "customers/CustomerFX.h"
#include "messaging/MailCL.h"
#include "settings/HotelSetupTX.h"
#include "support/FtpTestServer.h"

#include <QDir>
#include <memory>

namespace vendrix {

// The folder of hotel 1's hotel pictures below ARoot, made, when the hotel is named
// "Strand Hotel"; the root path set.
inline QString PictureStoreHotelFolder(const QString& ARoot)
{
    const QString folder = ARoot + QStringLiteral("/images/Strand_Hotel/Hotelpictures");
    QDir().mkpath(folder);
    TCustomerFX::ResetSharedHotels();
    THotelSetupTX::SetSetting(hsOnlineImagesPath, QStringLiteral("images"), 0);
    return folder;
}

inline std::unique_ptr<TFtpTestServer> StartPictureStore(const QString& ARoot)
{
    auto server = std::make_unique<TFtpTestServer>(ARoot, QStringLiteral("pictures"), QStringLiteral("Pic-Secret-1"),
                                                   true);
    TFTPCL::SetCertificateAuthorities(server->CAFile());
    TPictureStore store;
    store.Host = QStringLiteral("127.0.0.1");
    store.Port = server->Port();
    store.UserName = QStringLiteral("pictures");
    store.Password = EncryptText(QStringLiteral("Pic-Secret-1"), TCipherKeys::Installed().Current);
    TMailCL::SetPictureStore(store);
    return server;
}

inline void StopPictureStore()
{
    TMailCL::SetPictureStore(TPictureStore{});
    TFTPCL::SetCertificateAuthorities(QString());
    TCustomerFX::ResetSharedHotels();
}

} // namespace vendrix
