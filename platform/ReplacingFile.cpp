/*
 * Writes a file's new contents under a temporary name in the same folder and swaps it in with a
 * rename. Begin makes the temporary file, writeData fills it through QIODevice's write calls, and
 * Commit syncs, closes and renames it. The first failure is kept in m_error, which blocks later
 * writes and the commit; Discard then removes the temporary file, as the destructor does for one
 * never committed.
 */
#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Tries at a name of its own beside the file before giving up, each name drawn at random.
constexpr int kPartNameTries = 100;

// What a teacher can do something about, said plainly; anything else in the system's words.
std::string ReasonText(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return "空き容量が足りません。";
        case EACCES:
        case EPERM:
        case EROFS:
            return "この場所に書き込む権限がありません。";
        case ENOENT:
        case ENOTDIR:
            return "保存先のフォルダーが見つかりません。";
        case EISDIR:
            return "同じ名前のフォルダーがあります。";
        case ENAMETOOLONG:
            return "ファイルの名前が長すぎます。";
        default:
            return std::string("書き込み中にエラーが起きました（") + std::strerror(error) + "）。";
    }
}

// Where a link points, so the file it names is replaced and the link stays.
std::string ResolvedPath(const std::string& path) {
    // lstat looks at the link itself, where stat would follow it. If the link's target cannot be
    // resolved, the path comes back unchanged, and the rename then replaces the link.
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) {
        return path;
    }
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Masked to 24 bits, so always six hex digits: 0x1a2b gives ".001a2b".
std::string PartSuffix(std::mt19937& engine) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%06x", static_cast<unsigned>(engine() & 0xFFFFFF));
    return suffix;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path, Readers readers)
    : m_path(std::move(path)), m_readers(readers) {}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Begin() {
    if (m_fd >= 0 || !m_error.empty()) {
        return false;
    }
    m_path = ResolvedPath(m_path);
    struct stat old {};
    const bool replacing = stat(m_path.c_str(), &old) == 0;
    // A rename cannot put a file over a folder, so this fails before anything is written.
    if (replacing && S_ISDIR(old.st_mode)) {
        Fail(EISDIR);
        return false;
    }
    std::mt19937 engine(std::random_device{}());
    // O_EXCL refuses a name that exists, so another file is never overwritten; only that refusal
    // (EEXIST) is worth another draw.
    for (int attempt = 0; attempt < kPartNameTries && m_fd < 0; ++attempt) {
        m_partPath = m_path + PartSuffix(engine);
        // The mode the umask leaves, as for any new file.
        m_fd = ::open(m_partPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      m_readers == Readers::OwnerOnly ? 0600 : 0666);
        if (m_fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_fd < 0) {
        m_partPath.clear();
        Fail(errno);
        return false;
    }
    if (replacing && m_readers == Readers::AsBefore) {
        // The old file's readers can read the new one.
        fchmod(m_fd, old.st_mode & 07777);
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 ReplacingFile::readData(char*, qint64) {
    return -1;
}

qint64 ReplacingFile::writeData(const char* data, qint64 size) {
    if (m_fd < 0 || !m_error.empty()) {
        return -1;
    }
    qint64 written = 0;
    // The system may take part of the data: if 4 of 10 bytes are taken, the next turn offers 6
    // from data + 4. A write that takes nothing counts as a full disk, or the loop would not end.
    while (written < size) {
        const ssize_t step = ::write(m_fd, data + written, static_cast<size_t>(size - written));
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            Fail(step < 0 ? errno : ENOSPC);
            return -1;
        }
        written += step;
    }
    return written;
}

bool ReplacingFile::Commit() {
    if (m_fd < 0 || !m_error.empty()) {
        Discard();
        return false;
    }
    QIODevice::close();
    // m_fd is given up first so that Discard cannot close the descriptor twice.
    const int fd = std::exchange(m_fd, -1);
    const bool synced = fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        Fail(synced ? errno : syncError);
    } else if (rename(m_partPath.c_str(), m_path.c_str()) != 0) {
        Fail(errno);
    } else {
        // With the name cleared, the destructor has nothing to unlink.
        m_partPath.clear();
        return true;
    }
    Discard();
    return false;
}

void ReplacingFile::Fail(int error) {
    // The first cause stays; later failures do not replace it.
    if (m_error.empty()) {
        m_error = ReasonText(error);
    }
}

void ReplacingFile::Discard() {
    if (isOpen()) {
        QIODevice::close();
    }
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
    if (!m_partPath.empty()) {
        unlink(m_partPath.c_str());
        m_partPath.clear();
    }
}
