#pragma once

#include <cstdint>
#include <random>
#include <string>

// A question an adult answers at once and a young child cannot: the product of two two-digit
// numbers. It stands before the changes a child must not make to the record.
struct GrownUpQuestion {
    int left = 0;
    int right = 0;

    int Answer() const { return left * right; }
    friend bool operator==(const GrownUpQuestion&, const GrownUpQuestion&) = default;
};

// "37 × 48 = ?"
std::string QuestionText(const GrownUpQuestion& question);

// Deals the questions, each unlike the one before, so that an answer seen once over a
// shoulder does not open the gate again. The same seed deals the same questions everywhere.
class GrownUpQuestions {
public:
    explicit GrownUpQuestions(std::uint32_t seed);

    GrownUpQuestion Next();

private:
    // A two-digit factor that is not a multiple of ten, which a child could still work out.
    int DrawFactor();

    std::mt19937 m_engine;
    GrownUpQuestion m_last;
};
