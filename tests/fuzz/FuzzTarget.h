#pragma once

#include "platform/Amf3Writer.h"

#include <cstdlib>
#include <vector>

// Each file in targets/ defines `corpus` and `run`, and becomes one program: a libFuzzer target with the preset "fuzz",
// and otherwise a test that replays the corpus. An input that once found a fault belongs in the corpus.

namespace outland::fuzz {

/// A few well-formed inputs to start from.
std::vector<QByteArray> corpus();

/// Hands the game one input. It may crash only through `check`.
void run(const QByteArray& input);

inline void check(bool holds) {
    if (!holds)
        std::abort();
}

/// A payload before compression. Targets compress their input themselves, or no change would get past the checksum.
inline QByteArray amf3Of(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    return writer.bytes();
}

} // namespace outland::fuzz
