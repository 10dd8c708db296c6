#pragma once

namespace outland {

/// The time after a reset in which news of the old game may still arrive and must not relight the new one. It lasts
/// until the commander's word that it has reset too, which every member hears at the same place among the records.
class ResetWindow {
public:
    bool isRecentlyResetGame() const { return isOpen_; }

    void open() { isOpen_ = true; }
    void close() { isOpen_ = false; }

private:
    bool isOpen_ = false;
};

} // namespace outland
