#pragma once

namespace outland {

/// An account's standing. Only the service's operator can give one more than PLAYER.
enum class UserType { PLAYER, TESTER, MODERATOR, ADMIN };

} // namespace outland
