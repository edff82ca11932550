#pragma once

#include "platform/AfxLoadLibrary.h"

#include <cstdint>

class PracticeRecord;

// What the program reaches in the teacher's tools. They are a library of their own, loaded the
// first time the window menu asks for them, with the toolkit's charts and printing that only
// they need: a child who never opens them never pays for them.
struct TeacherPart {
    // The record page until the adult closes it; `gateSeed` deals the grown-up's questions.
    void (*openRecordPage)(PracticeRecord& record, std::uint32_t gateSeed);
};

inline constexpr const char* kTeacherLibrary = "plumora_teacher";

// The library's one entry, which hands out its part.
extern "C" const TeacherPart* PlumoraTeacherPart();

// The part, loaded on first use; nullptr when its library cannot be loaded.
inline const TeacherPart* LoadTeacherPart() {
    return AfxLoadPart<TeacherPart>(kTeacherLibrary, "PlumoraTeacherPart");
}
