#pragma once

#include "core/Worksheet.h"
#include "platform/AfxLoadLibrary.h"

#include <optional>
#include <string>

class CWnd;
class PracticeRecord;

// What the program reaches in paper. It is a library of its own, loaded the first time a
// worksheet is asked for (from the window menu or the command line), with the toolkit's
// printing that only it needs.
struct PaperPart {
    // The worksheet box at `level` until the adult closes it, offering the reviews of
    // `record`'s children (none without a record).
    void (*openWorksheetBox)(int level, PracticeRecord* record, CWnd* parent);
    // As WriteWorksheetPdf in paper/WorksheetPages.h: nothing once written, else why not.
    std::optional<std::string> (*writeWorksheetPdf)(const WorksheetRequest& request,
                                                    const std::string& path);
};

inline constexpr const char* kPaperLibrary = "plumora_paper";

// The library's one entry, which hands out its part.
extern "C" const PaperPart* PlumoraPaperPart();

// The part, loaded on first use; nullptr when its library cannot be loaded.
inline const PaperPart* LoadPaperPart() {
    return AfxLoadPart<PaperPart>(kPaperLibrary, "PlumoraPaperPart");
}
