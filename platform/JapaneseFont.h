#pragma once

// The Japanese gothic that Debian ships, which holds every glyph the program writes: the
// dialog asks for it after the template's own family, paper asks for it alone.
inline constexpr const char* kJapaneseFontFamily = "IPAPGothic";
