#pragma once
// The one-time move of the pictures that lay in the picture store's root into
// one folder per hotel and kind, their link rows given the folder in front of
// the name. Each picture is moved and its rows rewritten in one short unit of
// work, so a run that stops (the server gone) is taken up by the next where it
// stopped; the move counts as done (hsMoveOnlineImagesCompleted) only after a
// run without an error. A picture the server does not have stays as it is and
// is no error.

#include "channel/online/OnlineImageStore.h"

#include <functional>
#include <memory>

namespace vendrix {

class TMoveOnlineImages {
public:
    // On the store's server of the key file; raises when none is set up.
    TMoveOnlineImages();
    explicit TMoveOnlineImages(std::unique_ptr<TOnlineImageFTP> AFTP);
    ~TMoveOnlineImages();

    // Makes the folders and moves the pictures, unless done already.
    void DoIt();
    // The last run met an error (the move is then tried again next time).
    bool Failed() const { return FFailed; }

    std::function<void(const QString& AFolder)> OnNewFolder;
    std::function<void(const QString& AOldFolder, const QString& ANewFolder, const QString& AImageName)> OnImageMoved;
    std::function<void(int ACount)> OnBeforeMoveImages;
    std::function<void()> OnBeforeCreateFolders;

private:
    bool CreateFolders();
    void MoveImages();

    std::unique_ptr<TOnlineImageFTP> FFTP;
    bool FFailed = false;
};

} // namespace vendrix
