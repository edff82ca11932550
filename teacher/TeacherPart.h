#pragma once

#include "platform/AfxLoadLibrary.h"

#include <cstdint>

class PracticeRecord;
class SchoolServerAccess;

// What the program reaches in the teacher's tools. They are a library of their own, loaded the
// first time the window menu asks for them, with the toolkit's charts and printing that only
// they need: a child who never opens them never pays for them.
struct TeacherPart {
    // The record page until the adult closes it; `gateSeed` deals the grown-up's questions.
    // With a school's server set up (`server` may set one up), the page reads the teacher's
    // class from it while it answers, and `record`, this machine's, while it does not.
    void (*openRecordPage)(PracticeRecord& record, std::uint32_t gateSeed,
                           SchoolServerAccess* server);
};

inline constexpr const char* kTeacherLibrary = "plumora_teacher";

// The library's one entry, which hands out its part.
extern "C" const TeacherPart* PlumoraTeacherPart();

// The part, loaded on first use; nullptr when its library cannot be loaded.
inline const TeacherPart* LoadTeacherPart() {
    return AfxLoadPart<TeacherPart>(kTeacherLibrary, "PlumoraTeacherPart");
}
