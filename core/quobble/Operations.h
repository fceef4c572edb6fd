#pragma once
// Arithmetic questions for the addition game and the parental gate.
#include <array>
#include <string>

namespace Quobble {

/// Two operands and the result of a question.
struct Operation {
    int x = 0, y = 0, z = 0;
    Operation() = default;
    Operation(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    /// "x + y = z", with the plus sign whatever the operation.
    std::string ToString() const;
    bool operator==(const Operation&) const = default;
};

class Operations {
public:
    static constexpr std::array<int, 4> divNum{6, 12, 18, 24};
    static constexpr std::array<int, 3> divDen{2, 3, 6};

    /// z in [minResult, maxResult], x in [minResult, z) (minResult when z is minResult), y = z - x.
    static Operation Addition(int minResult, int maxResult);
    /// z in [minResult, maxResult], x from minSumand up to, not including, min(z, maxSumand); y = z - x.
    static Operation Addition(int minResult, int maxResult, int minSumand, int maxSumand);
    /// x and y in [minOperand, maxOperand), the larger first; z = x - y is never negative.
    static Operation Substraction(int minOperand, int maxOperand);
    /// x and y in [minOperand, maxOperand); z = x * y.
    static Operation Multiplication(int minOperand, int maxOperand);
    /// One of divNum over one of divDen; always exact.
    static Operation Division();
};

}  // namespace Quobble
