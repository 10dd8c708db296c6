#pragma once

#include <QString>

namespace outland {

/// What a new account is made from.
struct Registration {
    QString playerName;
    QString password;
    QString email; ///< May be empty.
    bool newsletter = false;
};

} // namespace outland
