#pragma once

#include "platform/Random.h"

#include <QByteArray>

#include <initializer_list>
#include <iterator>
#include <optional>

namespace outland::test {

/// Where a random test gets its decisions: from a seed, or from a fuzzer's input, which gives zeros once it is spent.
class Choices {
public:
    explicit Choices(std::uint64_t seed) : dice_(seed) {}
    explicit Choices(QByteArray input) : input_(std::move(input)) {}

    bool isSpent() const { return !dice_ && used_ == input_.size(); }

    /// From 0 to `count` - 1. Up to 256, that takes one byte of the input.
    int below(qsizetype count) {
        if (dice_)
            return dice_->randomizeNumber(0, static_cast<int>(count) - 1);
        int number = 0;
        for (qsizetype span = 1; span < count; span <<= 8)
            number = number << 8 | (isSpent() ? 0 : static_cast<quint8>(input_[used_++]));
        return static_cast<int>(number % count);
    }

    int between(int min, int max) { return min + below(max - min + 1); }
    bool oneIn(int count) { return below(count) == count - 1; }

    /// The range must not be empty.
    auto& among(auto& range) { return *std::next(std::begin(range), below(std::ssize(range))); }

    template <typename T>
    T oneOf(std::initializer_list<T> values) {
        return among(values);
    }

private:
    std::optional<Random> dice_;
    QByteArray input_;
    qsizetype used_ = 0;
};

} // namespace outland::test
