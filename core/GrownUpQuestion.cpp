#include "core/GrownUpQuestion.h"

#include <cstdint>

namespace {

constexpr int kSmallestFactor = 11;
constexpr int kLargestFactor = 99;

}  // namespace

std::string QuestionText(const GrownUpQuestion& question) {
    return std::to_string(question.left) + " × " + std::to_string(question.right) + " = ?";
}

GrownUpQuestions::GrownUpQuestions(std::uint32_t seed) : m_engine(seed) {}

GrownUpQuestion GrownUpQuestions::Next() {
    GrownUpQuestion question;
    do {
        question = {DrawFactor(), DrawFactor()};
    } while (question.Answer() == m_last.Answer());
    m_last = question;
    return question;
}

int GrownUpQuestions::DrawFactor() {
    // std::mt19937's numbers are fixed by the standard, its distributions' are not; the top
    // few numbers short of a whole multiple would favour small factors, so they are redrawn.
    constexpr int kCount = kLargestFactor - kSmallestFactor + 1;
    constexpr std::uint64_t kEngineRange = std::uint64_t{std::mt19937::max()} + 1;
    constexpr std::uint64_t kLimit = kEngineRange - kEngineRange % kCount;
    for (;;) {
        std::uint64_t value = m_engine();
        if (value >= kLimit) {
            continue;
        }
        const int factor = kSmallestFactor + static_cast<int>(value % kCount);
        if (factor % 10 != 0) {
            return factor;
        }
    }
}
