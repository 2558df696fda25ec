#pragma once
// The view of one remote picture (a staff or member photo, the zone picture, a QR code): a
// placeholder icon at once, then the picture from the run's cache or the network, scaled to
// cover its box and clipped to a circle or to the box.

#include "platform/Node.h"

#include <QImage>

class QTimer;

class ImageUpload : public platform::Node {
    Q_OBJECT
public:
    // The type of the view's data messages; the one text sent is "error".
    static inline const QString DATA = QStringLiteral("data");

    // placeholder: a library symbol's name, "" for none. Sizes are device pixels. With url ""
    // only the placeholder shows.
    explicit ImageUpload(const QString &placeholder = QString(), double x = 0, double y = 0, double width = 100,
                         double height = 100, double alpha = 1, const QString &url = QString(), bool mask = true,
                         bool circle = true, bool cache = true, quint32 tint = 0);

    void onAddedToStage() override;

    // The container the picture is shown through; null while the view has no URL.
    [[nodiscard]] platform::Node *pictureHolder() const { return m_holder; }

signals:
    // The picture has been put in its place (it shows when the view does).
    void pictureShown();

private:
    // Through the run's cache: one download per address, shared by every view that asks
    // meanwhile, and kept when it arrives even if no view is left to show it.
    void fetchThroughCache();
    void download();
    void watch();
    void showFromCache(const QImage &image);
    void fit();
    void fail();

    QString m_placeholder;
    double m_x, m_y, m_width, m_height, m_alpha;
    QString m_url;
    bool m_mask, m_circle, m_cache;
    quint32 m_tint;

    platform::Node *m_icon = nullptr;
    platform::Node *m_holder = nullptr;
    QTimer *m_frames = nullptr;
    bool m_failed = false;
};
