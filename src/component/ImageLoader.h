#pragma once
// Places library symbols (icons, logos) as named children, tints them, and loads a remote
// picture into a container.

#include <QSizeF>
#include <QString>
#include <functional>

class QImage;
class QNetworkReply;

namespace platform {
class Node;
class Symbol;
}

class ImageLoader {
public:
    // Adds the symbol as the parent's topmost child. Tint 0 keeps the artwork's own colours;
    // any other tint paints it flat in that colour. Null without a parent.
    static platform::Symbol *movieClipLoader(platform::Node *parent, const QString &symbol, const QString &name,
                                             double alpha, double x, double y, bool buttonMode, bool visible,
                                             bool scaleByApp = false, quint32 tint = 0xFFFFFF);
    // Paints the clip and its children in one colour, each pixel keeping its alpha; replaces
    // an earlier tint.
    static void movieClipColorChange(platform::Node *clip, quint32 color);
    // Adds an empty picture at the clip's origin and fetches url into it, smoothed. The clip
    // has a width once the picture is there; a failed load (network, security, not a picture)
    // calls onError once, later, never from inside this call. Nothing is called on success, and
    // nothing at all once the clip is gone. scene, x and y are not used. With a box (device
    // pixels) the picture is decoded no larger than it takes to cover it.
    static void clipImageLoader(platform::Node *scene, platform::Node *clip, const QString &url, double x = 0,
                                double y = 0, std::function<void()> onError = {}, QSizeF box = {});
    // Fetches and decodes the picture at url, for nobody in particular: done gets it, or a null
    // image on any failure, always later. Returns the reply, which deletes itself, so that a
    // caller may end it early. box, asked when the answer is in (so views that joined the
    // download meanwhile count), gives the box to cover; none or an invalid one: whole.
    static QNetworkReply *fetchPicture(const QString &url, std::function<void(const QImage &)> done,
                                       std::function<QSizeF()> box = {});
    // Takes a picture reply in progress: its body counted against the decoder's cap as it
    // comes, decoded at its end (status 200 only); done as for fetchPicture. fetchPicture hands
    // over the transport's reply, the fuzz target a fake one.
    static void receivePicture(QNetworkReply *reply, std::function<void(const QImage &)> done,
                               std::function<QSizeF()> box = {});
};
