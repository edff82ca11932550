#pragma once

#include <QIODevice>

#include <string>

// A file that takes the place of the one at a path only once it is written whole: it is
// written beside it under a name of its own, synced to the disk, and then renamed over it, so
// that a full disk, a lost folder or a killed program leaves the old file as it was. The path
// is taken as the system names files, byte for byte, so a name in any encoding is the name
// written. Any write that falls short fails every later one and the commit.
class ReplacingFile : public QIODevice {
public:
    // Who may read the file written.
    enum class Readers {
        // Those who could read the old file, or whom the umask leaves for a new one.
        AsBefore,
        // Its owner alone, whatever the old file allowed: a file of passwords.
        OwnerOnly,
    };
    explicit ReplacingFile(std::string path, Readers readers = Readers::AsBefore);
    // Removes what was written if it was not committed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Makes the file beside the path; false, with Error() saying why, when it cannot.
    bool Begin();
    // Puts what was written in the path's place; false, with the old file left as it was and
    // Error() saying why, when anything was not written.
    bool Commit();
    // Why the file could not be written, in words for the user; empty while nothing failed.
    const std::string& Error() const { return m_error; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(int error);
    void Discard();

    std::string m_path;
    const Readers m_readers;
    std::string m_partPath;
    int m_fd = -1;
    std::string m_error;
};
