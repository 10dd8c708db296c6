#pragma once

#include <QString>

#include <array>
#include <optional>

namespace outland {

/// An account's standing. Only the service's operator can give one more than PLAYER.
enum class UserType { PLAYER, TESTER, MODERATOR, ADMIN };

inline constexpr std::array kUserTypeNames{"PLAYER", "TESTER", "MODERATOR", "ADMIN"};

inline QString userTypeName(UserType type) {
    return QString::fromLatin1(kUserTypeNames[static_cast<std::size_t>(type)]);
}

inline std::optional<UserType> userTypeNamed(const QString& name) {
    for (std::size_t index = 0; index < kUserTypeNames.size(); ++index) {
        if (name == QLatin1String(kUserTypeNames[index]))
            return static_cast<UserType>(index);
    }
    return std::nullopt;
}

} // namespace outland
