#pragma once

#include <QObject>

#include <functional>
#include <mutex>
#include <vector>

namespace outland {

/// Work handed to the thread of this object, and run there in the order given. It crosses through a lock of the
/// standard library, which the thread sanitizer sees, where Qt's own queued calls pass through locks that it cannot.
class Mailbox : public QObject {
    Q_OBJECT

public:
    /// Runs `work` at once when called on this object's thread, and else soon from that thread's event loop.
    void post(std::function<void()> work);

protected:
    bool event(QEvent* event) override;

private:
    void deliver();

    std::mutex mutex_;
    std::vector<std::function<void()>> mail_;
    bool isDue_ = false;
};

} // namespace outland
