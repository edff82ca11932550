#include "platform/IconResource.h"

#include "platform/Resources.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <map>
#include <memory>

namespace {

// Our icons are PNG files, read as nothing else: guessing would load every image plugin the
// toolkit has.
void ReadAsPng(QImageReader& reader, const char* path) {
    reader.setFileName(QString::fromUtf8(path));
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

// An icon whose images are decoded the first time one is drawn or asked for: a window on a
// desktop that shows no window icons never decodes them. Its sizes come from the files' headers.
class ResourceIconEngine final : public QIconEngine {
public:
    explicit ResourceIconEngine(std::span<const char* const> paths) : m_paths(paths) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The caller has scaled `size` to the device's pixels already.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Decoded().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Decoded().actualSize(size, mode, state);
    }
    // The images are the normal, unchecked icon; other looks are made from them when asked.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const char* path : m_paths) {
                QImageReader reader;
                ReadAsPng(reader, path);
                sizes << reader.size();
            }
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new ResourceIconEngine(m_paths); }
    QString key() const override { return QStringLiteral("ResourceIconEngine"); }

private:
    const QIcon& Decoded() {
        if (m_decoded.isNull()) {
            for (const char* path : m_paths) {
                QImageReader reader;
                ReadAsPng(reader, path);
                m_decoded.addPixmap(QPixmap::fromImage(reader.read()));
            }
        }
        return m_decoded;
    }

    std::span<const char* const> m_paths;
    QIcon m_decoded;
};

std::map<UINT, std::unique_ptr<IconResource>>& IconCache() {
    static std::map<UINT, std::unique_ptr<IconResource>> cache;
    return cache;
}

}  // namespace

HICON AfxLoadIcon(UINT id) {
    auto& cache = IconCache();
    if (const auto it = cache.find(id); it != cache.end()) {
        return it->second.get();
    }
    const IconTemplate* tmpl = FindIconTemplate(id);
    if (!tmpl) {
        return nullptr;
    }
    if (cache.empty()) {
        // Icons hold pixmaps, which must go before the application object does.
        qAddPostRoutine([] { IconCache().clear(); });
    }
    auto resource = std::make_unique<IconResource>();
    resource->icon = QIcon(new ResourceIconEngine(tmpl->sizes));
    return cache.emplace(id, std::move(resource)).first->second.get();
}

QIcon IconOf(HICON icon) {
    return icon ? icon->icon : QIcon();
}
