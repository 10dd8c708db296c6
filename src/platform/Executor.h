#pragma once

#include <functional>

namespace outland {

/// Does slow work away from the thread that has to stay responsive.
class Executor {
public:
    virtual ~Executor() = default;

    /// Runs `work` on any thread and afterwards `done` on the caller's. With too much work waiting it runs neither,
    /// and returns false.
    virtual bool run(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace outland
